// Texts of print, PDF and spreadsheet export.

import type { FeatureEntries } from './entry';

export const SHARING_ENTRIES: FeatureEntries = {
  'sharing.actions': { en: 'Share', cs: 'Sdílet', sk: 'Zdieľať', de: 'Teilen', it: 'Condividi', es: 'Compartir' },
  'sharing.savePdf': { en: 'Save as PDF…', cs: 'Uložit jako PDF…', sk: 'Uložiť ako PDF…', de: 'Als PDF speichern…', it: 'Salva come PDF…', es: 'Guardar como PDF…' },
  'sharing.print': { en: 'Print…', cs: 'Tisk…', sk: 'Tlač…', de: 'Drucken…', it: 'Stampa…', es: 'Imprimir…' },
  'sharing.exportTable': { en: 'Export table…', cs: 'Exportovat tabulku…', sk: 'Exportovať tabuľku…', de: 'Tabelle exportieren…', it: 'Esporta tabella…', es: 'Exportar tabla…' },
  'sharing.formats': { en: 'Table format', cs: 'Formát tabulky', sk: 'Formát tabuľky', de: 'Tabellenformat', it: 'Formato della tabella', es: 'Formato de la tabla' },
  'sharing.csv': { en: 'CSV (comma-separated values)', cs: 'CSV (hodnoty oddělené čárkami)', sk: 'CSV (hodnoty oddelené čiarkami)', de: 'CSV (kommagetrennte Werte)', it: 'CSV (valori separati da virgole)', es: 'CSV (valores separados por comas)' },
  'sharing.xlsx': { en: 'Excel workbook (.xlsx)', cs: 'Sešit Excel (.xlsx)', sk: 'Zošit Excel (.xlsx)', de: 'Excel-Arbeitsmappe (.xlsx)', it: 'Cartella di lavoro Excel (.xlsx)', es: 'Libro de Excel (.xlsx)' },
  'sharing.preparing': { en: 'Preparing the file…', cs: 'Připravuji soubor…', sk: 'Pripravujem súbor…', de: 'Datei wird vorbereitet…', it: 'Preparazione del file…', es: 'Preparando el archivo…' },
  'sharing.saved': { en: 'File saved:', cs: 'Soubor uložen:', sk: 'Súbor uložený:', de: 'Datei gespeichert:', it: 'File salvato:', es: 'Archivo guardado:' },
  'sharing.defaultName': { en: 'Comparison', cs: 'Porovnání', sk: 'Porovnanie', de: 'Vergleich', it: 'Confronto', es: 'Comparación' },
  'sharing.file': { en: 'File', cs: 'Soubor', sk: 'Súbor', de: 'Datei', it: 'File', es: 'Archivo' },
  'sharing.status': { en: 'Status', cs: 'Stav', sk: 'Stav', de: 'Status', it: 'Stato', es: 'Estado' },
  'sharing.rate': { en: 'Exchange rate', cs: 'Směnný kurz', sk: 'Výmenný kurz', de: 'Wechselkurs', it: 'Tasso di cambio', es: 'Tipo de cambio' },
  'sharing.reviewed': { en: 'Verified against the source', cs: 'Ověřeno podle zdroje', sk: 'Overené podľa zdroja', de: 'Mit der Quelle abgeglichen', it: 'Verificato sulla fonte', es: 'Verificado con el original' },
  'sharing.notReviewed': { en: 'Not verified', cs: 'Neověřeno', sk: 'Neoverené', de: 'Nicht abgeglichen', it: 'Non verificato', es: 'No verificado' },
  'sharing.sheet': { en: 'Comparison', cs: 'Porovnání', sk: 'Porovnanie', de: 'Vergleich', it: 'Confronto', es: 'Comparación' },
  'sharing.table': { en: 'Comparison table', cs: 'Srovnávací tabulka', sk: 'Porovnávacia tabuľka', de: 'Vergleichstabelle', it: 'Tabella di confronto', es: 'Tabla comparativa' },
  'sharing.rates': { en: 'Exchange rates used', cs: 'Použité směnné kurzy', sk: 'Použité výmenné kurzy', de: 'Verwendete Wechselkurse', it: 'Tassi di cambio usati', es: 'Tipos de cambio usados' },
  'sharing.ratesTime': { en: 'Rates set', cs: 'Kurzy zadány', sk: 'Kurzy zadané', de: 'Kurse festgelegt', it: 'Tassi impostati', es: 'Tipos fijados' },
  'sharing.noRates': {
    en: 'Every offer is quoted in the base currency; no exchange rate was used.',
    cs: 'Všechny nabídky jsou v základní měně; nebyl použit žádný kurz.',
    sk: 'Všetky ponuky sú v základnej mene; nebol použitý žiadny kurz.',
    de: 'Alle Angebote lauten auf die Basiswährung; kein Wechselkurs wurde verwendet.',
    it: 'Tutte le offerte sono nella valuta di base; nessun tasso di cambio usato.',
    es: 'Todas las ofertas están en la moneda base; no se usó ningún tipo de cambio.',
  },
  'sharing.revision': { en: 'Revision', cs: 'Revize', sk: 'Revízia', de: 'Revision', it: 'Revisione', es: 'Revisión' },
  'sharing.unsaved': { en: 'Not saved', cs: 'Neuloženo', sk: 'Neuložené', de: 'Nicht gespeichert', it: 'Non salvato', es: 'No guardado' },
  'sharing.page': { en: 'Page', cs: 'Strana', sk: 'Strana', de: 'Seite', it: 'Pagina', es: 'Página' },
};
