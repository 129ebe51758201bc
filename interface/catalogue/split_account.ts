// Texts of onboarding, sign-in, privacy and the settings sections.
// Row one: English, Czech, German; row two: Slovak, Italian, Spanish.

import type { SplitTable } from './split_entry';

export const ACCOUNT_TEXTS: SplitTable = {
  // onboarding
  'onboard.language': [
    ["Select your language", "Vyberte si jazyk", "Wählen Sie Ihre Sprache"],
    ["Vyberte si jazyk", "Seleziona la tua lingua", "Selecciona tu idioma"],
  ],
  'onboard.account': [
    ["Create your local account", "Vytvořte si místní účet", "Erstellen Sie Ihr lokales Konto"],
    ["Vytvorte si miestny účet", "Crea il tuo account locale", "Crea tu cuenta local"],
  ],
  'onboard.privacy': [
    ["Your data. On this device.", "Vaše data. V tomto zařízení.", "Ihre Daten. Auf diesem Gerät."],
    ["Vaše dáta. V tomto zariadení.", "I tuoi dati. Su questo dispositivo.", "Tus datos. En este dispositivo."],
  ],
  'onboard.finish': [
    ["Your workspace is ready", "Váš pracovní prostor je připraven", "Ihr Arbeitsbereich ist bereit"],
    ["Váš pracovný priestor je pripravený", "Il tuo spazio di lavoro è pronto", "Tu espacio de trabajo está listo"],
  ],
  'onboard.start': [
    ["Open workspace", "Otevřít pracovní prostor", "Arbeitsbereich öffnen"],
    ["Otvoriť pracovný priestor", "Apri lo spazio di lavoro", "Abrir espacio de trabajo"],
  ],
  'onboard.subtitle': [
    [
      "A private workspace for confident purchasing decisions.",
      "Soukromý pracovní prostor pro jistá nákupní rozhodnutí.",
      "Ein privater Arbeitsbereich für sichere Einkaufsentscheidungen.",
    ],
    [
      "Súkromný pracovný priestor pre isté nákupné rozhodnutia.",
      "Uno spazio di lavoro privato per decisioni d'acquisto sicure.",
      "Un espacio de trabajo privado para decidir tus compras con confianza.",
    ],
  ],

  // sign-in and account
  'auth.login': [
    ["Sign in", "Přihlásit se", "Anmelden"],
    ["Prihlásiť sa", "Accedi", "Iniciar sesión"],
  ],
  'auth.welcome': [
    ["Welcome", "Vítejte", "Willkommen"],
    ["Vitajte", "Benvenuto", "Bienvenido"],
  ],
  'auth.name': [
    ["Your name", "Vaše jméno", "Ihr Name"],
    ["Vaše meno", "Il tuo nome", "Tu nombre"],
  ],
  'auth.username': [
    ["Username or email", "Uživatelské jméno nebo e-mail", "Benutzername oder E-Mail"],
    ["Používateľské meno alebo e-mail", "Nome utente o email", "Usuario o correo electrónico"],
  ],
  'auth.password': [
    ["Password", "Heslo", "Passwort"],
    ["Heslo", "Password", "Contraseña"],
  ],
  'auth.confirm': [
    ["Confirm password", "Potvrzení hesla", "Passwort bestätigen"],
    ["Potvrdenie hesla", "Conferma password", "Confirmar contraseña"],
  ],
  'auth.hint': [
    [
      "At least 12 characters. This account exists only on this computer.",
      "Alespoň 12 znaků. Tento účet existuje pouze v tomto počítači.",
      "Mindestens 12 Zeichen. Dieses Konto existiert nur auf diesem Computer.",
    ],
    [
      "Aspoň 12 znakov. Tento účet existuje iba v tomto počítači.",
      "Almeno 12 caratteri. Questo account esiste solo su questo computer.",
      "Al menos 12 caracteres. Esta cuenta solo existe en este equipo.",
    ],
  ],
  'auth.forgot': [
    [
      "Forgot your password? This is a local account. There is no email recovery. Keep your password safely; contact your administrator before resetting app data.",
      "Zapomněli jste heslo? Jde o místní účet. Obnovení přes e-mail neexistuje. Heslo si bezpečně uschovejte; před resetováním dat aplikace kontaktujte svého správce.",
      "Passwort vergessen? Dies ist ein lokales Konto. Eine Wiederherstellung per E-Mail gibt es nicht. Bewahren Sie Ihr Passwort sicher auf; wenden Sie sich an Ihren Administrator, bevor Sie die App-Daten zurücksetzen.",
    ],
    [
      "Zabudli ste heslo? Ide o miestny účet. Obnovenie cez e-mail neexistuje. Heslo si bezpečne uschovajte; pred resetovaním údajov aplikácie kontaktujte svojho správcu.",
      "Hai dimenticato la password? Questo è un account locale. Non esiste il recupero via email. Conserva la password al sicuro; contatta l'amministratore prima di reimpostare i dati dell'app.",
      "¿Has olvidado tu contraseña? Es una cuenta local. No hay recuperación por correo electrónico. Guarda bien tu contraseña; contacta con tu administrador antes de restablecer los datos de la app.",
    ],
  ],
  'auth.logout': [
    ["Sign out", "Odhlásit se", "Abmelden"],
    ["Odhlásiť sa", "Esci", "Cerrar sesión"],
  ],

  // data and privacy
  'privacy.title': [
    ["Data & privacy", "Data a soukromí", "Daten & Datenschutz"],
    ["Dáta a súkromie", "Dati e privacy", "Datos y privacidad"],
  ],
  'privacy.local': [
    [
      "Tendrix stores application data locally on this computer. Documents and extracted supplier data remain on this device.",
      "Tendrix ukládá data aplikace místně v tomto počítači. Dokumenty a vytěžené údaje dodavatelů zůstávají v tomto zařízení.",
      "Tendrix speichert Anwendungsdaten lokal auf diesem Computer. Dokumente und extrahierte Lieferantendaten bleiben auf diesem Gerät.",
    ],
    [
      "Tendrix ukladá dáta aplikácie lokálne v tomto počítači. Dokumenty a vyťažené údaje dodávateľov zostávajú v tomto zariadení.",
      "Tendrix memorizza i dati dell'applicazione in locale su questo computer. I documenti e i dati dei fornitori estratti restano su questo dispositivo.",
      "Tendrix guarda los datos de la aplicación localmente en este equipo. Los documentos y los datos de proveedores extraídos permanecen en este dispositivo.",
    ],
  ],
  'privacy.source': [
    [
      "Original PDFs are read locally and are not copied into the database. Saved comparisons include source text and extracted values.",
      "Původní PDF se čtou místně a do databáze se nekopírují. Uložená porovnání obsahují zdrojový text a vytěžené hodnoty.",
      "Original-PDFs werden lokal gelesen und nicht in die Datenbank kopiert. Gespeicherte Vergleiche enthalten den Quelltext und die extrahierten Werte.",
    ],
    [
      "Pôvodné PDF sa čítajú lokálne a do databázy sa nekopírujú. Uložené porovnania obsahujú zdrojový text a vyťažené hodnoty.",
      "I PDF originali vengono letti in locale e non sono copiati nel database. I confronti salvati includono il testo sorgente e i valori estratti.",
      "Los PDF originales se leen localmente y no se copian en la base de datos. Las comparaciones guardadas incluyen el texto original y los valores extraídos.",
    ],
  ],
  'privacy.security': [
    [
      "Your account and automatic sign-in are stored in your user profile on this computer. The database is not encrypted; protect your user account and disk.",
      "Váš účet a automatické přihlášení jsou uloženy ve vašem uživatelském profilu v tomto počítači. Databáze není šifrovaná; chraňte svůj uživatelský účet i disk.",
      "Ihr Konto und die automatische Anmeldung sind in Ihrem Benutzerprofil auf diesem Computer gespeichert. Die Datenbank ist nicht verschlüsselt; schützen Sie Ihr Benutzerkonto und Ihre Festplatte.",
    ],
    [
      "Váš účet a automatické prihlásenie sú uložené vo vašom používateľskom profile v tomto počítači. Databáza nie je šifrovaná; chráňte svoj používateľský účet aj disk.",
      "Il tuo account e l'accesso automatico sono memorizzati nel tuo profilo utente su questo computer. Il database non è crittografato; proteggi il tuo account utente e il disco.",
      "Tu cuenta y el inicio de sesión automático se guardan en tu perfil de usuario de este equipo. La base de datos no está cifrada; protege tu cuenta de usuario y el disco.",
    ],
  ],
  'privacy.processing': [
    ["Document processing", "Zpracování dokumentů", "Dokumentverarbeitung"],
    ["Spracovanie dokumentov", "Elaborazione dei documenti", "Procesamiento de documentos"],
  ],
  'privacy.localOnly': [
    ["Local · on this device", "Místně · v tomto zařízení", "Lokal · auf diesem Gerät"],
    ["Lokálne · v tomto zariadení", "Locale · su questo dispositivo", "Local · en este dispositivo"],
  ],
  'privacy.database': [
    ["Database location", "Umístění databáze", "Speicherort der Datenbank"],
    ["Umiestnenie databázy", "Posizione del database", "Ubicación de la base de datos"],
  ],
  'privacy.open': [
    ["Open data folder", "Otevřít složku s daty", "Datenordner öffnen"],
    ["Otvoriť priečinok s dátami", "Apri la cartella dei dati", "Abrir carpeta de datos"],
  ],
  'privacy.service': [
    [
      "Document processing is included in the application and runs locally on this device.",
      "Zpracování dokumentů je součástí aplikace a probíhá místně v tomto zařízení.",
      "Die Dokumentverarbeitung ist in der Anwendung enthalten und läuft lokal auf diesem Gerät.",
    ],
    [
      "Spracovanie dokumentov je súčasťou aplikácie a prebieha lokálne v tomto zariadení.",
      "L'elaborazione dei documenti è inclusa nell'applicazione e avviene in locale su questo dispositivo.",
      "El procesamiento de documentos está incluido en la aplicación y se ejecuta localmente en este dispositivo.",
    ],
  ],

  // settings sections
  'settings.account': [
    ["Account", "Účet", "Konto"],
    ["Účet", "Account", "Cuenta"],
  ],
  'settings.language': [
    ["Language", "Jazyk", "Sprache"],
    ["Jazyk", "Lingua", "Idioma"],
  ],
  'settings.comparison': [
    ["Comparison defaults", "Výchozí nastavení porovnání", "Standardwerte für Vergleiche"],
    ["Predvolené nastavenia porovnania", "Impostazioni predefinite del confronto", "Valores predeterminados de comparación"],
  ],
  'settings.about': [
    ["About", "O aplikaci", "Über"],
    ["O aplikácii", "Informazioni", "Acerca de"],
  ],
};
