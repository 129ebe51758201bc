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
    en: 'Document processing is included in the application and runs locally on this device.',
    cs: 'Zpracování dokumentů je součástí aplikace a probíhá místně v tomto zařízení.',
    sk: 'Spracovanie dokumentov je súčasťou aplikácie a prebieha lokálne v tomto zariadení.',
    de: 'Die Dokumentverarbeitung ist in der Anwendung enthalten und läuft lokal auf diesem Gerät.',
    it: "L'elaborazione dei documenti è inclusa nell'applicazione e avviene in locale su questo dispositivo.",
    es: 'El procesamiento de documentos está incluido en la aplicación y se ejecuta localmente en este dispositivo.',
  },
};
