// Texts of the data and privacy section.

import type { FeatureEntries } from './entry';

export const PRIVACY_ENTRIES: FeatureEntries = {
  'privacy.title': {
    en: 'Data & privacy',
    cs: 'Data a soukromí',
    sk: 'Dáta a súkromie',
    de: 'Daten & Datenschutz',
    it: 'Dati e privacy',
    es: 'Datos y privacidad',
  },
  'privacy.local': {
    en: 'Tendrix stores application data locally on this computer. Documents and extracted supplier data remain on this device.',
    cs: 'Tendrix ukládá data aplikace místně v tomto počítači. Dokumenty a vytěžené údaje dodavatelů zůstávají v tomto zařízení.',
    sk: 'Tendrix ukladá dáta aplikácie lokálne v tomto počítači. Dokumenty a vyťažené údaje dodávateľov zostávajú v tomto zariadení.',
    de: 'Tendrix speichert Anwendungsdaten lokal auf diesem Computer. Dokumente und extrahierte Lieferantendaten bleiben auf diesem Gerät.',
    it: "Tendrix memorizza i dati dell'applicazione in locale su questo computer. I documenti e i dati dei fornitori estratti restano su questo dispositivo.",
    es: 'Tendrix guarda los datos de la aplicación localmente en este equipo. Los documentos y los datos de proveedores extraídos permanecen en este dispositivo.',
  },
  'privacy.source': {
    en: 'Original PDFs are read locally and are not copied into the database. Saved comparisons include source text and extracted values.',
    cs: 'Původní PDF se čtou místně a do databáze se nekopírují. Uložená porovnání obsahují zdrojový text a vytěžené hodnoty.',
    sk: 'Pôvodné PDF sa čítajú lokálne a do databázy sa nekopírujú. Uložené porovnania obsahujú zdrojový text a vyťažené hodnoty.',
    de: 'Original-PDFs werden lokal gelesen und nicht in die Datenbank kopiert. Gespeicherte Vergleiche enthalten den Quelltext und die extrahierten Werte.',
    it: 'I PDF originali vengono letti in locale e non sono copiati nel database. I confronti salvati includono il testo sorgente e i valori estratti.',
    es: 'Los PDF originales se leen localmente y no se copian en la base de datos. Las comparaciones guardadas incluyen el texto original y los valores extraídos.',
  },
  'privacy.security': {
    en: 'Your account and automatic sign-in are stored in your user profile on this computer. The database is not encrypted; protect your user account and disk.',
    cs: 'Váš účet a automatické přihlášení jsou uloženy ve vašem uživatelském profilu v tomto počítači. Databáze není šifrovaná; chraňte svůj uživatelský účet i disk.',
    sk: 'Váš účet a automatické prihlásenie sú uložené vo vašom používateľskom profile v tomto počítači. Databáza nie je šifrovaná; chráňte svoj používateľský účet aj disk.',
    de: 'Ihr Konto und die automatische Anmeldung sind in Ihrem Benutzerprofil auf diesem Computer gespeichert. Die Datenbank ist nicht verschlüsselt; schützen Sie Ihr Benutzerkonto und Ihre Festplatte.',
    it: "Il tuo account e l'accesso automatico sono memorizzati nel tuo profilo utente su questo computer. Il database non è crittografato; proteggi il tuo account utente e il disco.",
    es: 'Tu cuenta y el inicio de sesión automático se guardan en tu perfil de usuario de este equipo. La base de datos no está cifrada; protege tu cuenta de usuario y el disco.',
  },
  'privacy.processing': {
    en: 'Document processing',
    cs: 'Zpracování dokumentů',
    sk: 'Spracovanie dokumentov',
    de: 'Dokumentverarbeitung',
    it: 'Elaborazione dei documenti',
    es: 'Procesamiento de documentos',
  },
  'privacy.localOnly': {
    en: 'Local · on this device',
    cs: 'Místně · v tomto zařízení',
    sk: 'Lokálne · v tomto zariadení',
    de: 'Lokal · auf diesem Gerät',
    it: 'Locale · su questo dispositivo',
    es: 'Local · en este dispositivo',
  },
  'privacy.database': {
    en: 'Database location',
    cs: 'Umístění databáze',
    sk: 'Umiestnenie databázy',
    de: 'Speicherort der Datenbank',
    it: 'Posizione del database',
    es: 'Ubicación de la base de datos',
  },
  'privacy.open': {
    en: 'Open data folder',
    cs: 'Otevřít složku s daty',
    sk: 'Otvoriť priečinok s dátami',
    de: 'Datenordner öffnen',
    it: 'Apri la cartella dei dati',
    es: 'Abrir carpeta de datos',
  },
  'privacy.service': {
    en: 'Documents are read on this device by a reader that comes with Tendrix. A reading model, which reads more of each quote, is one download away under Settings → Document reading.',
    cs: 'Dokumenty čte v tomto zařízení čtečka, která je součástí aplikace Tendrix. Model pro čtení, který z každé nabídky přečte víc, stačí stáhnout v Nastavení → Čtení dokumentů.',
    sk: 'Dokumenty číta v tomto zariadení čítačka, ktorá je súčasťou aplikácie Tendrix. Model na čítanie, ktorý z každej ponuky prečíta viac, stačí stiahnuť v Nastaveniach → Čítanie dokumentov.',
    de: 'Dokumente werden auf diesem Gerät von einem Leser gelesen, der mit Tendrix geliefert wird. Ein Lesemodell, das mehr aus jedem Angebot liest, ist unter Einstellungen → Dokumente lesen nur einen Download entfernt.',
    it: 'I documenti vengono letti su questo dispositivo da un lettore incluso in Tendrix. Un modello di lettura, che legge di più da ogni offerta, si scarica in Impostazioni → Lettura dei documenti.',
    es: 'Los documentos se leen en este dispositivo con un lector que viene con Tendrix. Un modelo de lectura, que lee más de cada oferta, está a una descarga en Ajustes → Lectura de documentos.',
  },
};
