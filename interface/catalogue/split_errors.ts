// Error keys that the core and the interface report, and the window controls.
// Row one: English, Czech, German; row two: Slovak, Italian, Spanish.

import type { SplitTable } from './split_entry';

export const ERROR_AND_WINDOW_TEXTS: SplitTable = {
  'error.storage': [
    [
      "Could not access local storage. Check disk space and permissions.",
      "Nelze pracovat s místními daty. Zkontrolujte místo na disku a oprávnění.",
      "Lokaler Speicher nicht verfügbar. Speicherplatz und Berechtigungen prüfen.",
    ],
    [
      "Miestne dáta nie sú dostupné. Skontrolujte miesto na disku a oprávnenia.",
      "Impossibile accedere ai dati locali. Verifica spazio su disco e autorizzazioni.",
      "No se pudo acceder a los datos locales. Comprueba espacio en disco y permisos.",
    ],
  ],
  'error.databaseVersion': [
    [
      "This database requires a newer Tendrix version.",
      "Tato databáze vyžaduje novější verzi Tendrix.",
      "Diese Datenbank erfordert eine neuere Tendrix-Version.",
    ],
    [
      "Táto databáza vyžaduje novšiu verziu Tendrix.",
      "Questo database richiede una versione più recente di Tendrix.",
      "Esta base de datos requiere una versión más reciente de Tendrix.",
    ],
  ],
  'error.input': [
    ["Please check the entered values.", "Zkontrolujte prosím zadané hodnoty.", "Bitte prüfen Sie die eingegebenen Werte."],
    ["Skontrolujte prosím zadané hodnoty.", "Controlla i valori inseriti.", "Revisa los valores introducidos."],
  ],
  'error.accountInput': [
    [
      "Enter your name, username and a password of at least 12 characters.",
      "Zadejte své jméno, uživatelské jméno a heslo o délce alespoň 12 znaků.",
      "Geben Sie Ihren Namen, Benutzernamen und ein Passwort mit mindestens 12 Zeichen ein.",
    ],
    [
      "Zadajte svoje meno, používateľské meno a heslo s dĺžkou aspoň 12 znakov.",
      "Inserisci nome, nome utente e una password di almeno 12 caratteri.",
      "Introduce tu nombre, tu usuario y una contraseña de al menos 12 caracteres.",
    ],
  ],
  'error.accountExists': [
    [
      "A local account already exists. Please sign in.",
      "Místní účet již existuje. Přihlaste se prosím.",
      "Es gibt bereits ein lokales Konto. Bitte melden Sie sich an.",
    ],
    ["Miestny účet už existuje. Prihláste sa prosím.", "Esiste già un account locale. Accedi.", "Ya existe una cuenta local. Inicia sesión."],
  ],
  'error.passwordMatch': [
    ["Passwords do not match.", "Hesla se neshodují.", "Die Passwörter stimmen nicht überein."],
    ["Heslá sa nezhodujú.", "Le password non coincidono.", "Las contraseñas no coinciden."],
  ],
  'error.login': [
    ["Incorrect username or password.", "Nesprávné uživatelské jméno nebo heslo.", "Benutzername oder Passwort falsch."],
    ["Nesprávne používateľské meno alebo heslo.", "Nome utente o password errati.", "Usuario o contraseña incorrectos."],
  ],
  'error.loginRequired': [
    ["Please sign in to continue.", "Pro pokračování se přihlaste.", "Bitte anmelden, um fortzufahren."],
    ["Na pokračovanie sa prihláste.", "Accedi per continuare.", "Inicia sesión para continuar."],
  ],
  'error.rateLimit': [
    ["Too many attempts. Wait 30 seconds.", "Příliš mnoho pokusů. Počkejte 30 sekund.", "Zu viele Versuche. Warten Sie 30 Sekunden."],
    ["Príliš veľa pokusov. Počkajte 30 sekúnd.", "Troppi tentativi. Attendi 30 secondi.", "Demasiados intentos. Espera 30 segundos."],
  ],
  'error.comparisonInput': [
    [
      "Enter a positive quantity, a supported unit and a valid base currency.",
      "Zadejte kladné množství, podporovanou jednotku a platnou základní měnu.",
      "Geben Sie eine positive Menge, eine unterstützte Einheit und eine gültige Basiswährung ein.",
    ],
    [
      "Zadajte kladné množstvo, podporovanú jednotku a platnú základnú menu.",
      "Inserisci una quantità positiva, un'unità supportata e una valuta di base valida.",
      "Introduce una cantidad positiva, una unidad admitida y una moneda base válida.",
    ],
  ],
  'error.desktop': [
    [
      "Open the installed Tendrix desktop application.",
      "Otevřete nainstalovanou desktopovou aplikaci Tendrix.",
      "Öffnen Sie die installierte Tendrix-Desktopanwendung.",
    ],
    ["Otvorte nainštalovanú desktopovú aplikáciu Tendrix.", "Apri l'applicazione desktop Tendrix installata.", "Abre la aplicación de escritorio Tendrix instalada."],
  ],

  // window controls
  'window.minimize': [
    ["Minimize", "Minimalizovat", "Minimieren"],
    ["Minimalizovať", "Riduci a icona", "Minimizar"],
  ],
  'window.maximize': [
    ["Maximize", "Maximalizovat", "Maximieren"],
    ["Maximalizovať", "Ingrandisci", "Maximizar"],
  ],
  'window.restore': [
    ["Restore window", "Obnovit okno", "Fenster wiederherstellen"],
    ["Obnoviť okno", "Ripristina finestra", "Restaurar ventana"],
  ],
  'window.close': [
    ["Close", "Zavřít", "Schließen"],
    ["Zavrieť", "Chiudi", "Cerrar"],
  ],
  'window.error': [
    ["Window action unavailable.", "Akce okna není k dispozici.", "Fensteraktion nicht verfügbar."],
    ["Akcia okna nie je k dispozícii.", "Azione della finestra non disponibile.", "Acción de ventana no disponible."],
  ],
};
