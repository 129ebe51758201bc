// Texts of the comparison workspace: common buttons, comparison settings and offer
// cards, and the supplier price history.
// Row one: English, Czech, German; row two: Slovak, Italian, Spanish.

import type { SplitTable } from './split_entry';

export const WORKSPACE_TEXTS: SplitTable = {
  // common buttons and states
  'common.continue': [
    ["Continue", "Pokračovat", "Weiter"],
    ["Pokračovať", "Continua", "Continuar"],
  ],
  'common.back': [
    ["Back", "Zpět", "Zurück"],
    ["Späť", "Indietro", "Atrás"],
  ],
  'common.save': [
    ["Save comparison", "Uložit porovnání", "Vergleich speichern"],
    ["Uložiť porovnanie", "Salva confronto", "Guardar comparación"],
  ],
  'common.saved': [
    ["Saved locally", "Uloženo místně", "Lokal gespeichert"],
    ["Uložené lokálne", "Salvato in locale", "Guardado localmente"],
  ],
  'common.loading': [
    ["Opening workspace…", "Otevírání pracovního prostoru…", "Arbeitsbereich wird geöffnet…"],
    ["Otváranie pracovného priestoru…", "Apertura dello spazio di lavoro…", "Abriendo el espacio de trabajo…"],
  ],
  'common.retry': [
    ["Try again", "Zkusit znovu", "Erneut versuchen"],
    ["Skúsiť znova", "Riprova", "Reintentar"],
  ],
  'common.unknown': [
    ["Not specified", "Neuvedeno", "Nicht angegeben"],
    ["Neuvedené", "Non specificato", "No especificado"],
  ],
  'common.none': [
    ["None", "Žádné", "Keine"],
    ["Žiadne", "Nessuna", "Ninguna"],
  ],
  'common.copy': [
    ["Copy text", "Kopírovat text", "Text kopieren"],
    ["Kopírovať text", "Copia testo", "Copiar texto"],
  ],
  'common.copied': [
    ["Copied", "Zkopírováno", "Kopiert"],
    ["Skopírované", "Copiato", "Copiado"],
  ],

  // comparison settings, offer cards and decision
  'comparison.title': [
    ["Comparison name", "Název porovnání", "Name des Vergleichs"],
    ["Názov porovnania", "Nome del confronto", "Nombre de la comparación"],
  ],
  'comparison.currency': [
    ["Base currency", "Základní měna", "Basiswährung"],
    ["Základná mena", "Valuta di base", "Moneda base"],
  ],
  'comparison.quantity': [
    ["Requested quantity", "Požadované množství", "Gewünschte Menge"],
    ["Požadované množstvo", "Quantità richiesta", "Cantidad solicitada"],
  ],
  'comparison.unit': [
    ["Unit", "Jednotka", "Einheit"],
    ["Jednotka", "Unità", "Unidad"],
  ],
  'comparison.reference': [
    ["Reference specification", "Referenční specifikace", "Referenzspezifikation"],
    ["Referenčná špecifikácia", "Specifica di riferimento", "Especificación de referencia"],
  ],
  'comparison.fx': [
    ["Manual exchange rates", "Ruční směnné kurzy", "Manuelle Wechselkurse"],
    ["Manuálne výmenné kurzy", "Tassi di cambio manuali", "Tipos de cambio manuales"],
  ],
  'comparison.fxHint': [
    [
      "1 source currency = entered amount in base currency. These are manual rates, not live quotes.",
      "1 zdrojová měna = zadaná částka v základní měně. Jde o ruční kurzy, ne o aktuální kotace.",
      "1 Ausgangswährung = eingegebener Betrag in der Basiswährung. Dies sind manuelle Kurse, keine Live-Kurse.",
    ],
    [
      "1 zdrojová mena = zadaná suma v základnej mene. Ide o manuálne kurzy, nie o aktuálne kotácie.",
      "1 valuta di origine = importo inserito nella valuta di base. Sono tassi manuali, non quotazioni in tempo reale.",
      "1 moneda de origen = importe introducido en la moneda base. Son tipos manuales, no cotizaciones en tiempo real.",
    ],
  ],
  'comparison.totalCost': [
    ["Estimated landed cost", "Odhadované pořizovací náklady", "Geschätzte Einstandskosten"],
    ["Odhadované obstarávacie náklady", "Costo stimato franco destino", "Coste estimado puesto en destino"],
  ],
  'comparison.goods': [
    ["Goods", "Zboží", "Ware"],
    ["Tovar", "Merce", "Mercancía"],
  ],
  'comparison.fees': [
    ["Other costs (original currency)", "Ostatní náklady (původní měna)", "Sonstige Kosten (Originalwährung)"],
    ["Ostatné náklady (pôvodná mena)", "Altri costi (valuta originale)", "Otros costes (moneda original)"],
  ],
  'comparison.shipping': [
    ["Shipping", "Doprava", "Versand"],
    ["Doprava", "Spedizione", "Envío"],
  ],
  'comparison.complete': [
    ["Comparable", "Srovnatelné", "Vergleichbar"],
    ["Porovnateľné", "Confrontabile", "Comparable"],
  ],
  'comparison.partial': [
    ["Partially comparable", "Částečně srovnatelné", "Teilweise vergleichbar"],
    ["Čiastočne porovnateľné", "Parzialmente confrontabile", "Parcialmente comparable"],
  ],
  'comparison.not': [
    ["Not comparable", "Nesrovnatelné", "Nicht vergleichbar"],
    ["Neporovnateľné", "Non confrontabile", "No comparable"],
  ],
  'comparison.incomplete': [
    ["Total cost incomplete", "Celkové náklady nejsou úplné", "Gesamtkosten unvollständig"],
    ["Celkové náklady nie sú úplné", "Costo totale incompleto", "Coste total incompleto"],
  ],
  // The purchaser's own statement beside a check box.
  'comparison.review': [
    [
      "I verified technical equivalence and commercial terms against the source.",
      "Technickou shodu a obchodní podmínky mám ověřené podle zdroje.",
      "Ich habe technische Gleichwertigkeit und kaufmännische Bedingungen anhand der Quelle geprüft.",
    ],
    [
      "Technickú zhodu a obchodné podmienky mám overené podľa zdroja.",
      "Ho verificato l'equivalenza tecnica e le condizioni commerciali rispetto alla fonte.",
      "He verificado la equivalencia técnica y las condiciones comerciales con el original.",
    ],
  ],
  'comparison.normalized': [
    [
      "Analytical normalization only; confirm unit price and freight for this quantity with the supplier.",
      "Pouze analytický přepočet; jednotkovou cenu a dopravu pro toto množství ověřte u dodavatele.",
      "Nur rechnerische Normierung; bestätigen Sie Stückpreis und Fracht für diese Menge mit dem Lieferanten.",
    ],
    [
      "Iba analytický prepočet; jednotkovú cenu a dopravu pre toto množstvo overte u dodávateľa.",
      "Solo normalizzazione analitica; conferma con il fornitore prezzo unitario e trasporto per questa quantità.",
      "Solo normalización analítica; confirma con el proveedor el precio unitario y el flete para esta cantidad.",
    ],
  ],
  'comparison.original': [
    ["Original unit price", "Původní jednotková cena", "Ursprünglicher Stückpreis"],
    ["Pôvodná jednotková cena", "Prezzo unitario originale", "Precio unitario original"],
  ],
  'comparison.converted': [
    ["Converted unit price", "Přepočtená jednotková cena", "Umgerechneter Stückpreis"],
    ["Prepočítaná jednotková cena", "Prezzo unitario convertito", "Precio unitario convertido"],
  ],
  'comparison.select': [
    ["Select for decision", "Vybrat pro rozhodnutí", "Für Entscheidung auswählen"],
    ["Vybrať na rozhodnutie", "Seleziona per la decisione", "Seleccionar para la decisión"],
  ],
  'comparison.selected': [
    ["Selected offer", "Vybraná nabídka", "Ausgewähltes Angebot"],
    ["Vybraná ponuka", "Offerta selezionata", "Oferta seleccionada"],
  ],
  'comparison.note': [
    ["Decision notes", "Poznámky k rozhodnutí", "Entscheidungsnotizen"],
    ["Poznámky k rozhodnutiu", "Note sulla decisione", "Notas de la decisión"],
  ],
  'comparison.noHistory': [
    [
      "Save your first comparison to build a supplier history.",
      "Uložte své první porovnání a vytvořte si historii dodavatelů.",
      "Speichern Sie Ihren ersten Vergleich, um einen Lieferantenverlauf aufzubauen.",
    ],
    [
      "Uložte svoje prvé porovnanie a vytvorte si históriu dodávateľov.",
      "Salva il tuo primo confronto per creare uno storico dei fornitori.",
      "Guarda tu primera comparación para crear un historial de proveedores.",
    ],
  ],

  // supplier price history
  'supplier.history': [
    ["Supplier price history", "Cenová historie dodavatele", "Preisverlauf des Lieferanten"],
    ["Cenová história dodávateľa", "Storico prezzi del fornitore", "Historial de precios del proveedor"],
  ],
  'supplier.priceTrend': [
    ["Change since first recorded offer", "Změna od první zaznamenané nabídky", "Änderung seit dem ersten erfassten Angebot"],
    ["Zmena od prvej zaznamenanej ponuky", "Variazione dalla prima offerta registrata", "Cambio desde la primera oferta registrada"],
  ],
  'supplier.previous': [
    ["Previous price", "Předchozí cena", "Vorheriger Preis"],
    ["Predchádzajúca cena", "Prezzo precedente", "Precio anterior"],
  ],
  'supplier.last': [
    ["Last price", "Poslední cena", "Letzter Preis"],
    ["Posledná cena", "Ultimo prezzo", "Último precio"],
  ],
  'supplier.incomparable': [
    ["Insufficient like-for-like observations", "Nedostatek srovnatelných záznamů", "Zu wenige vergleichbare Beobachtungen"],
    ["Nedostatok porovnateľných záznamov", "Osservazioni omogenee insufficienti", "Observaciones equivalentes insuficientes"],
  ],
};
