// Texts of where a figure was read in its document.
// {value}, {supplier}, {currency} and {rate} are filled in by the screen.

import type { FeatureEntries } from './entry';

export const EVIDENCE_ENTRIES: FeatureEntries = {
  'evidence.show': {
    en: "Show {value} in {supplier}'s document",
    cs: 'Zobrazit {value} v dokumentu dodavatele {supplier}',
    sk: 'Zobraziť {value} v dokumente dodávateľa {supplier}',
    de: '{value} im Dokument von {supplier} anzeigen',
    it: 'Mostrare {value} nel documento di {supplier}',
    es: 'Mostrar {value} en el documento de {supplier}',
  },
  'evidence.markedHint': {
    en: 'The figure is marked where it was read. Escape returns to the value.',
    cs: 'Údaj je vyznačen tam, kde byl přečten. Klávesa Esc vrací k hodnotě.',
    sk: 'Údaj je vyznačený tam, kde bol prečítaný. Kláves Esc vracia k hodnote.',
    de: 'Der Wert ist dort markiert, wo er gelesen wurde. Esc führt zum Wert zurück.',
    it: 'Il dato è evidenziato dove è stato letto. Esc riporta al valore.',
    es: 'La cifra está marcada donde se leyó. Esc vuelve al valor.',
  },
  'evidence.blank': {
    en: 'This value has no text to find in the document.',
    cs: 'K této hodnotě není v dokumentu co hledat.',
    sk: 'K tejto hodnote nie je v dokumente čo hľadať.',
    de: 'Zu diesem Wert gibt es im Dokument keinen Text zu finden.',
    it: 'Per questo valore non c’è testo da cercare nel documento.',
    es: 'Este valor no tiene texto que buscar en el documento.',
  },
  'evidence.notFound': {
    en: 'This value was not found in the document text.',
    cs: 'Tato hodnota nebyla v textu dokumentu nalezena.',
    sk: 'Táto hodnota sa v texte dokumentu nenašla.',
    de: 'Dieser Wert wurde im Text des Dokuments nicht gefunden.',
    it: 'Questo valore non è stato trovato nel testo del documento.',
    es: 'Este valor no se encontró en el texto del documento.',
  },
  'evidence.notAccepted': {
    en: 'The document text holds this value only as part of another figure.',
    cs: 'Text dokumentu obsahuje tuto hodnotu jen jako součást jiného údaje.',
    sk: 'Text dokumentu obsahuje túto hodnotu len ako súčasť iného údaja.',
    de: 'Der Text des Dokuments enthält diesen Wert nur als Teil einer anderen Zahl.',
    it: 'Il testo del documento contiene questo valore solo come parte di un altro dato.',
    es: 'El texto del documento contiene este valor solo como parte de otra cifra.',
  },
  'evidence.unmappable': {
    en: 'The place of this value in the document text cannot be shown.',
    cs: 'Místo této hodnoty v textu dokumentu nelze zobrazit.',
    sk: 'Miesto tejto hodnoty v texte dokumentu nie je možné zobraziť.',
    de: 'Die Stelle dieses Werts im Text des Dokuments kann nicht angezeigt werden.',
    it: 'La posizione di questo valore nel testo del documento non può essere mostrata.',
    es: 'No se puede mostrar el lugar de este valor en el texto del documento.',
  },
  'evidence.rateUsed': {
    en: 'Exchange rate 1 {currency} = {rate}',
    cs: 'Směnný kurz 1 {currency} = {rate}',
    sk: 'Výmenný kurz 1 {currency} = {rate}',
    de: 'Wechselkurs 1 {currency} = {rate}',
    it: 'Tasso di cambio 1 {currency} = {rate}',
    es: 'Tipo de cambio 1 {currency} = {rate}',
  },
  'evidence.priceBreak': {
    en: 'price break from {quantity}',
    cs: 'cenové pásmo od {quantity}',
    sk: 'cenové pásmo od {quantity}',
    de: 'Staffelpreis ab {quantity}',
    it: 'prezzo a scaglione da {quantity}',
    es: 'precio por tramo desde {quantity}',
  },
  'evidence.computed': {
    en: 'Computed',
    cs: 'Vypočteno',
    sk: 'Vypočítané',
    de: 'Berechnet',
    it: 'Calcolato',
    es: 'Calculado',
  },
};
