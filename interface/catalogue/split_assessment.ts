// Texts of an offer's assessment: risks, delivery and payment terms, missing information
// and the supplier clarification request, and offer revisions.
// Row one: English, Czech, German; row two: Slovak, Italian, Spanish.
// The clarification request is written to a supplier, so it is formal in every language.

import type { SplitTable } from './split_entry';

export const ASSESSMENT_TEXTS: SplitTable = {
  // risks
  'risk.multipleItems': [
    [
      "Multiple line items need reconciliation before a shared price ranking.",
      "Více položek je nutné před společným cenovým pořadím sladit.",
      "Mehrere Positionen müssen vor einer gemeinsamen Preisrangfolge abgeglichen werden.",
    ],
    [
      "Viacero položiek treba pred spoločným cenovým poradím zosúladiť.",
      "Più righe d'ordine vanno riconciliate prima di una classifica comune dei prezzi.",
      "Varias líneas de pedido deben conciliarse antes de una clasificación común de precios.",
    ],
  ],
  'risk.quantityInput': [
    [
      "Enter the requested quantity to calculate costs.",
      "Pro výpočet nákladů zadejte požadované množství.",
      "Geben Sie die gewünschte Menge ein, um die Kosten zu berechnen.",
    ],
    [
      "Na výpočet nákladov zadajte požadované množstvo.",
      "Inserisci la quantità richiesta per calcolare i costi.",
      "Introduce la cantidad solicitada para calcular los costes.",
    ],
  ],
  'risk.expired': [
    ["Offer validity has expired", "Platnost nabídky vypršela", "Angebotsgültigkeit ist abgelaufen"],
    ["Platnosť ponuky vypršala", "La validità dell'offerta è scaduta", "La validez de la oferta ha vencido"],
  ],
  'risk.deliveryTerms': [
    [
      "Different delivery terms or destination; confirm a common delivery basis",
      "Odlišné dodací podmínky nebo místo určení; ověřte společný základ dodání",
      "Abweichende Lieferbedingungen oder Bestimmungsort; bestätigen Sie eine gemeinsame Lieferbasis",
    ],
    [
      "Odlišné dodacie podmienky alebo miesto určenia; overte spoločný základ dodania",
      "Condizioni o destinazione di consegna diverse; conferma una base di consegna comune",
      "Condiciones o destino de entrega diferentes; confirma una base de entrega común",
    ],
  ],
  'risk.duplicate': [
    ["Duplicate offer · excluded from ranking", "Duplicitní nabídka · vyřazena z pořadí", "Doppeltes Angebot · von der Rangfolge ausgeschlossen"],
    ["Duplicitná ponuka · vyradená z poradia", "Offerta duplicata · esclusa dalla classifica", "Oferta duplicada · excluida de la clasificación"],
  ],
  'risk.specHard': [
    ["Hard specification mismatch", "Zásadní neshoda specifikace", "Wesentliche Spezifikationsabweichung"],
    ["Zásadná nezhoda špecifikácie", "Discrepanza sostanziale nella specifica", "Discrepancia grave de especificación"],
  ],
  'risk.specSoft': [
    [
      "Main specification appears compatible, but a secondary technical difference was detected. Verify before final selection.",
      "Hlavní specifikace se zdá kompatibilní, ale byl zjištěn vedlejší technický rozdíl. Před konečným výběrem jej ověřte.",
      "Die Hauptspezifikation scheint kompatibel, aber es wurde eine technische Nebenabweichung erkannt. Prüfen Sie dies vor der endgültigen Auswahl.",
    ],
    [
      "Hlavná špecifikácia sa javí ako kompatibilná, ale zistil sa vedľajší technický rozdiel. Pred konečným výberom ho overte.",
      "La specifica principale sembra compatibile, ma è stata rilevata una differenza tecnica secondaria. Verifica prima della scelta finale.",
      "La especificación principal parece compatible, pero se ha detectado una diferencia técnica secundaria. Verifícala antes de la selección final.",
    ],
  ],
  'risk.fx': [
    ["Exchange rate missing or invalid", "Chybí směnný kurz nebo je neplatný", "Wechselkurs fehlt oder ist ungültig"],
    ["Chýba výmenný kurz alebo je neplatný", "Tasso di cambio mancante o non valido", "Tipo de cambio ausente o no válido"],
  ],
  'risk.unit': [
    ["Unit not specified", "Jednotka není uvedena", "Einheit nicht angegeben"],
    ["Jednotka nie je uvedená", "Unità non specificata", "Unidad no especificada"],
  ],
  'risk.unitMismatch': [
    ["Different unit; no automatic conversion", "Odlišná jednotka; bez automatického převodu", "Abweichende Einheit; keine automatische Umrechnung"],
    ["Odlišná jednotka; bez automatického prevodu", "Unità diversa; nessuna conversione automatica", "Unidad diferente; sin conversión automática"],
  ],
  'risk.price': [
    ["Unit price missing", "Chybí jednotková cena", "Stückpreis fehlt"],
    ["Chýba jednotková cena", "Prezzo unitario mancante", "Falta el precio unitario"],
  ],
  'risk.moq': [
    ["Requested quantity is below supplier MOQ", "Požadované množství je pod MOQ dodavatele", "Gewünschte Menge liegt unter der MOQ des Lieferanten"],
    ["Požadované množstvo je pod MOQ dodávateľa", "La quantità richiesta è inferiore al MOQ del fornitore", "La cantidad solicitada está por debajo del MOQ del proveedor"],
  ],
  'risk.normalized': [
    ["Different quantity · analytical price only", "Odlišné množství · pouze analytická cena", "Abweichende Menge · nur rechnerischer Preis"],
    ["Odlišné množstvo · iba analytická cena", "Quantità diversa · solo prezzo analitico", "Cantidad diferente · solo precio analítico"],
  ],
  'risk.shipping': [
    ["Shipping cost unknown", "Náklady na dopravu nejsou známy", "Versandkosten unbekannt"],
    ["Náklady na dopravu nie sú známe", "Costo di spedizione sconosciuto", "Coste de envío desconocido"],
  ],
  'risk.fees': [
    [
      "Other costs not confirmed; enter 0 only if confirmed",
      "Ostatní náklady nejsou potvrzeny; 0 zadejte jen po potvrzení",
      "Sonstige Kosten nicht bestätigt; geben Sie 0 nur nach Bestätigung ein",
    ],
    [
      "Ostatné náklady nie sú potvrdené; 0 zadajte len po potvrdení",
      "Altri costi non confermati; inserisci 0 solo se confermati",
      "Otros costes sin confirmar; introduce 0 solo si están confirmados",
    ],
  ],
  'risk.incoterm': [
    ["Incoterm not specified", "Incoterm není uveden", "Incoterm nicht angegeben"],
    ["Incoterm nie je uvedený", "Incoterm non specificato", "Incoterm no especificado"],
  ],
  'risk.spec': [
    ["Specification mismatch against reference", "Specifikace neodpovídá referenci", "Spezifikation weicht von der Referenz ab"],
    ["Špecifikácia nezodpovedá referencii", "Specifica non conforme al riferimento", "La especificación no coincide con la referencia"],
  ],
  'risk.specUnknown': [
    ["Specification incomplete", "Neúplná specifikace", "Spezifikation unvollständig"],
    ["Neúplná špecifikácia", "Specifica incompleta", "Especificación incompleta"],
  ],
  'risk.review': [
    ["Technical and commercial review required", "Nutná technická a obchodní kontrola", "Technische und kaufmännische Prüfung erforderlich"],
    ["Potrebná technická a obchodná kontrola", "Revisione tecnica e commerciale necessaria", "Se requiere revisión técnica y comercial"],
  ],
  'risk.total': [
    ["Quoted total conflicts with calculated values", "Nabídnutá celková částka nesouhlasí s vypočtenými hodnotami", "Angebotssumme widerspricht den berechneten Werten"],
    ["Ponúknutá celková suma nesúhlasí s vypočítanými hodnotami", "Il totale offerto non concorda con i valori calcolati", "El total ofertado no cuadra con los valores calculados"],
  ],

  // delivery and payment terms; the day words follow a number
  'terms.workingDays': [
    ["working days", "pracovních dní", "Arbeitstage"],
    ["pracovných dní", "giorni lavorativi", "días hábiles"],
  ],
  'terms.days': [
    ["days", "dní", "Tage"],
    ["dní", "giorni", "días"],
  ],
  'terms.daysNet': [
    ["days net", "dní netto", "Tage netto"],
    ["dní netto", "giorni netti", "días netos"],
  ],
  'terms.confirmation': [
    ["After order confirmation", "Po potvrzení objednávky", "Nach Auftragsbestätigung"],
    ["Po potvrdení objednávky", "Dopo la conferma d'ordine", "Tras la confirmación del pedido"],
  ],
  'terms.receipt': [
    ["After receipt of order", "Po obdržení objednávky", "Nach Auftragseingang"],
    ["Po prijatí objednávky", "Dopo il ricevimento dell'ordine", "Tras la recepción del pedido"],
  ],
  'terms.payment': [
    ["After payment", "Po zaplacení", "Nach Zahlung"],
    ["Po zaplatení", "Dopo il pagamento", "Tras el pago"],
  ],
  'terms.unspecified': [
    ["Start of delivery period not specified", "Začátek dodací lhůty není uveden", "Beginn der Lieferfrist nicht angegeben"],
    ["Začiatok dodacej lehoty nie je uvedený", "Inizio del periodo di consegna non specificato", "Inicio del plazo de entrega no especificado"],
  ],
  'terms.incoterm': [
    ["Delivery terms", "Dodací podmínky", "Lieferbedingungen"],
    ["Dodacie podmienky", "Condizioni di consegna", "Condiciones de entrega"],
  ],

  // missing information; the item texts are joined into lists, so they start in lower case
  'missing.validity': [
    ["offer validity date", "datum platnosti nabídky", "Gültigkeitsdatum des Angebots"],
    ["dátum platnosti ponuky", "data di validità dell'offerta", "fecha de validez de la oferta"],
  ],
  'missing.title': [
    ["Missing information", "Chybějící informace", "Fehlende Angaben"],
    ["Chýbajúce informácie", "Informazioni mancanti", "Información que falta"],
  ],
  'missing.shipping': [
    ["shipping cost", "náklady na dopravu", "Versandkosten"],
    ["náklady na dopravu", "costo di spedizione", "coste de envío"],
  ],
  'missing.fees': [
    [
      "other costs, including any applicable tax or duties",
      "ostatní náklady, včetně případných daní nebo cel",
      "sonstige Kosten, einschließlich etwaiger Steuern oder Zölle",
    ],
    [
      "ostatné náklady, vrátane prípadných daní alebo ciel",
      "altri costi, incluse eventuali imposte o dazi",
      "otros costes, incluidos los impuestos o aranceles aplicables",
    ],
  ],
  'missing.incoterm': [
    ["Incoterm", "Incoterm", "Incoterm"],
    ["Incoterm", "Incoterm", "Incoterm"],
  ],
  'missing.payment': [
    ["payment terms", "platební podmínky", "Zahlungsbedingungen"],
    ["platobné podmienky", "condizioni di pagamento", "condiciones de pago"],
  ],
  'missing.quantity': [
    ["order quantity", "objednané množství", "Bestellmenge"],
    ["objednané množstvo", "quantità ordinata", "cantidad del pedido"],
  ],
  'missing.moq': [
    ["minimum order quantity", "minimální objednací množství", "Mindestbestellmenge"],
    ["minimálne objednávacie množstvo", "quantità minima d'ordine", "cantidad mínima de pedido"],
  ],
  'missing.spec': [
    ["complete technical specification", "úplná technická specifikace", "vollständige technische Spezifikation"],
    ["úplná technická špecifikácia", "specifica tecnica completa", "especificación técnica completa"],
  ],
  'missing.unit': [
    ["quantity unit", "jednotka množství", "Mengeneinheit"],
    ["jednotka množstva", "unità di quantità", "unidad de cantidad"],
  ],
  'missing.price': [
    ["unit price", "jednotková cena", "Stückpreis"],
    ["jednotková cena", "prezzo unitario", "precio unitario"],
  ],
  'missing.generate': [
    ["Generate supplier clarification", "Vytvořit dotaz pro dodavatele", "Rückfrage an Lieferanten erstellen"],
    ["Vytvoriť dotaz pre dodávateľa", "Genera richiesta di chiarimento", "Generar aclaración para el proveedor"],
  ],
  'missing.prefix': [
    [
      "Hello, please confirm the following details for your offer:",
      "Dobrý den, potvrďte prosím následující údaje k vaší nabídce:",
      "Guten Tag, bitte bestätigen Sie die folgenden Angaben zu Ihrem Angebot:",
    ],
    [
      "Dobrý deň, potvrďte prosím nasledujúce údaje k vašej ponuke:",
      "Buongiorno, vi chiediamo di confermare i seguenti dettagli della vostra offerta:",
      "Hola, les rogamos que confirmen los siguientes datos de su oferta:",
    ],
  ],
  'missing.quantityQuestion': [
    [
      "Please also confirm whether the quoted unit price and shipping apply to this order quantity:",
      "Potvrďte prosím také, zda nabídnutá jednotková cena a doprava platí pro toto objednané množství:",
      "Bitte bestätigen Sie auch, ob der angebotene Stückpreis und der Versand für diese Bestellmenge gelten:",
    ],
    [
      "Potvrďte prosím aj to, či ponúknutá jednotková cena a doprava platia pre toto objednané množstvo:",
      "Vi chiediamo inoltre di confermare se il prezzo unitario e la spedizione offerti valgono per questa quantità:",
      "Confirmen también si el precio unitario y el envío ofertados se aplican a esta cantidad de pedido:",
    ],
  ],
  'missing.thanks': [
    ["Thank you.", "Děkuji.", "Vielen Dank."],
    ["Ďakujem.", "Grazie.", "Gracias."],
  ],

  // offer revisions
  'revision.supplierMismatch': [
    [
      "This document names a different supplier. Start a new comparison instead of replacing this offer.",
      "Tento dokument uvádí jiného dodavatele. Místo nahrazení této nabídky začněte nové porovnání.",
      "Dieses Dokument nennt einen anderen Lieferanten. Starten Sie einen neuen Vergleich, statt dieses Angebot zu ersetzen.",
    ],
    [
      "Tento dokument uvádza iného dodávateľa. Namiesto nahradenia tejto ponuky začnite nové porovnanie.",
      "Questo documento indica un fornitore diverso. Avvia un nuovo confronto invece di sostituire questa offerta.",
      "Este documento indica otro proveedor. Inicia una nueva comparación en lugar de sustituir esta oferta.",
    ],
  ],
  'revision.title': [
    ["Offer revisions", "Revize nabídek", "Angebotsrevisionen"],
    ["Revízie ponúk", "Revisioni delle offerte", "Revisiones de ofertas"],
  ],
  'revision.replace': [
    ["Replace with revised PDF", "Nahradit upraveným PDF", "Durch überarbeitetes PDF ersetzen"],
    ["Nahradiť upraveným PDF", "Sostituisci con il PDF rivisto", "Sustituir por el PDF revisado"],
  ],
  'revision.hint': [
    [
      "Choose the offer being revised. The original stays in the saved revision history.",
      "Vyberte nabídku, kterou revidujete. Původní verze zůstane v uložené historii revizí.",
      "Wählen Sie das überarbeitete Angebot. Das Original bleibt im gespeicherten Revisionsverlauf.",
    ],
    [
      "Vyberte ponuku, ktorú revidujete. Pôvodná verzia zostane v uloženej histórii revízií.",
      "Scegli l'offerta da rivedere. L'originale resta nella cronologia delle revisioni salvata.",
      "Elige la oferta que se revisa. La original se conserva en el historial de revisiones guardado.",
    ],
  ],
  'revision.noChanges': [
    ["No changed values", "Žádné změněné hodnoty", "Keine geänderten Werte"],
    ["Žiadne zmenené hodnoty", "Nessun valore modificato", "Ningún valor modificado"],
  ],
};
