// Errors of reading a PDF and processing a quote, raised in the interface as English
// sentences that are their own keys.

import type { FeatureEntries } from './entry';

export const PDF_READING_ENTRIES: FeatureEntries = {
  'PDF is larger than 15 MB.': {
    en: 'PDF is larger than 15 MB.',
    cs: 'PDF je větší než 15 MB.',
    sk: 'PDF je väčšie ako 15 MB.',
    de: 'PDF ist größer als 15 MB.',
    it: 'Il PDF supera 15 MB.',
    es: 'El PDF supera los 15 MB.',
  },
  'This test supports at most 30 PDF pages.': {
    en: 'This test supports at most 30 PDF pages.',
    cs: 'Tato testovací verze podporuje nejvýše 30 stran PDF.',
    sk: 'Táto testovacia verzia podporuje najviac 30 strán PDF.',
    de: 'Diese Testversion unterstützt höchstens 30 PDF-Seiten.',
    it: 'Questa versione di prova supporta al massimo 30 pagine PDF.',
    es: 'Esta versión de prueba admite como máximo 30 páginas PDF.',
  },
  'PDF contains more than 24,000 characters. Use a shorter quote.': {
    en: 'PDF contains more than 24,000 characters. Use a shorter quote.',
    cs: 'PDF obsahuje více než 24\u00a0000 znaků. Použijte kratší nabídku.',
    sk: 'PDF obsahuje viac ako 24\u00a0000 znakov. Použite kratšiu ponuku.',
    de: 'PDF enthält mehr als 24.000 Zeichen. Verwenden Sie ein kürzeres Angebot.',
    it: "Il PDF contiene più di 24.000 caratteri. Usa un'offerta più breve.",
    es: 'El PDF contiene más de 24.000 caracteres. Usa una oferta más corta.',
  },
  'No readable text found. Use a PDF with selectable text.': {
    en: 'No readable text found. Use a PDF with selectable text.',
    cs: 'Nebyl nalezen žádný čitelný text. Použijte PDF s označitelným textem.',
    sk: 'Nenašiel sa žiadny čitateľný text. Použite PDF s označiteľným textom.',
    de: 'Kein lesbarer Text gefunden. Verwenden Sie ein PDF mit markierbarem Text.',
    it: 'Nessun testo leggibile trovato. Usa un PDF con testo selezionabile.',
    es: 'No se ha encontrado texto legible. Usa un PDF con texto seleccionable.',
  },
  'Password-protected PDFs are not supported.': {
    en: 'Password-protected PDFs are not supported.',
    cs: 'PDF chráněná heslem nejsou podporována.',
    sk: 'PDF chránené heslom nie sú podporované.',
    de: 'Passwortgeschützte PDFs werden nicht unterstützt.',
    it: 'I PDF protetti da password non sono supportati.',
    es: 'No se admiten PDF protegidos con contraseña.',
  },
  'Quote processing returned an invalid result.': {
    en: 'Quote processing returned an invalid result.',
    cs: 'Zpracování nabídky vrátilo neplatný výsledek.',
    sk: 'Spracovanie ponuky vrátilo neplatný výsledok.',
    de: 'Die Angebotsverarbeitung lieferte ein ungültiges Ergebnis.',
    it: "L'elaborazione dell'offerta ha restituito un risultato non valido.",
    es: 'El procesamiento de la oferta devolvió un resultado no válido.',
  },
  'No verifiable quote fields were extracted.': {
    en: 'No verifiable quote fields were extracted.',
    cs: 'Nepodařilo se vytěžit žádná ověřitelná pole nabídky.',
    sk: 'Nepodarilo sa vyťažiť žiadne overiteľné polia ponuky.',
    de: 'Es wurden keine überprüfbaren Angebotsfelder extrahiert.',
    it: "Non è stato estratto alcun campo verificabile dell'offerta.",
    es: 'No se ha extraído ningún campo verificable de la oferta.',
  },
  'Invalid extraction object.': {
    en: 'Invalid extraction object.',
    cs: 'Neplatný objekt vytěžení.',
    sk: 'Neplatný objekt vyťaženia.',
    de: 'Ungültiges Extraktionsobjekt.',
    it: 'Oggetto di estrazione non valido.',
    es: 'Objeto de extracción no válido.',
  },
  'Invalid PDF structure.': {
    en: 'Invalid PDF structure.',
    cs: 'Neplatná struktura PDF.',
    sk: 'Neplatná štruktúra PDF.',
    de: 'Ungültige PDF-Struktur.',
    it: 'Struttura PDF non valida.',
    es: 'Estructura de PDF no válida.',
  },
  'Could not process this PDF. Check the file and local service, then retry.': {
    en: 'Could not process this PDF. Check the file and local service, then retry.',
    cs: 'Toto PDF nelze zpracovat. Zkontrolujte soubor a místní službu a zkuste to znovu.',
    sk: 'Toto PDF sa nepodarilo spracovať. Skontrolujte súbor a miestnu službu a skúste to znova.',
    de: 'Dieses PDF konnte nicht verarbeitet werden. Prüfen Sie die Datei und den lokalen Dienst und versuchen Sie es erneut.',
    it: 'Impossibile elaborare questo PDF. Controlla il file e il servizio locale, poi riprova.',
    es: 'No se pudo procesar este PDF. Comprueba el archivo y el servicio local y vuelve a intentarlo.',
  },
};
