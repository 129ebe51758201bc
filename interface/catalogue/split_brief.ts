// The decision brief's texts. Row one: English, Czech, German; row two: Slovak, Italian, Spanish.

import type { SplitTable } from './split_entry';

export const BRIEF_TEXTS: SplitTable = {
  'brief.priceChoice': [
    ["Lowest quoted cost", "Nejnižší nabídková cena", "Niedrigste Angebotskosten"],
    ["Najnižšia ponuková cena", "Costo offerto più basso", "Menor coste ofertado"],
  ],
  'brief.deliveryChoice': [
    ["Shortest stated lead time", "Nejkratší uvedená dodací lhůta", "Kürzeste angegebene Lieferzeit"],
    ["Najkratšia uvedená dodacia lehota", "Tempo di consegna dichiarato più breve", "Plazo de entrega indicado más corto"],
  ],
  'brief.paymentChoice': [
    ["Longest stated net term", "Nejdelší uvedená splatnost", "Längstes angegebenes Zahlungsziel"],
    ["Najdlhšia uvedená splatnosť", "Termine di pagamento dichiarato più lungo", "Plazo de pago neto indicado más largo"],
  ],
  'brief.conclusion': [
    ["Purchasing overview", "Nákupní přehled", "Einkaufsübersicht"],
    ["Nákupný prehľad", "Riepilogo acquisti", "Resumen de compra"],
  ],
  'brief.advance': [
    ["Advance payment", "Platba předem", "Vorauszahlung"],
    ["Platba vopred", "Pagamento anticipato", "Pago por adelantado"],
  ],
  'brief.quotedScope': [
    [
      "Ranking uses verified quoted amounts including shipping. Unspecified extras remain unknown; confirm them before ordering.",
      "Pořadí vychází z ověřených nabídnutých částek včetně dopravy. Neuvedené příplatky zůstávají neznámé; před objednáním je ověřte.",
      "Die Rangfolge nutzt geprüfte Angebotsbeträge einschließlich Versand. Nicht angegebene Zusatzkosten bleiben unbekannt; bestätigen Sie diese vor der Bestellung.",
    ],
    [
      "Poradie vychádza z overených ponúknutých súm vrátane dopravy. Neuvedené príplatky zostávajú neznáme; pred objednaním ich overte.",
      "La classifica usa gli importi offerti verificati, spedizione inclusa. Gli extra non indicati restano sconosciuti; confermali prima di ordinare.",
      "La clasificación usa los importes ofertados verificados, envío incluido. Los extras no indicados siguen siendo desconocidos; confírmalos antes de hacer el pedido.",
    ],
  ],
  'brief.deliveryScope': [
    [
      "Lead times use the stated starting event shown on each offer. Net terms alone do not assess all payment conditions.",
      "Dodací lhůty se počítají od výchozí události uvedené u každé nabídky. Samotná splatnost nehodnotí všechny platební podmínky.",
      "Lieferzeiten beziehen sich auf das bei jedem Angebot genannte Startereignis. Das Zahlungsziel allein bewertet nicht alle Zahlungsbedingungen.",
    ],
    [
      "Dodacie lehoty sa počítajú od východiskovej udalosti uvedenej pri každej ponuke. Samotná splatnosť nehodnotí všetky platobné podmienky.",
      "I tempi di consegna partono dall'evento iniziale indicato in ogni offerta. Il solo termine di pagamento non valuta tutte le condizioni di pagamento.",
      "Los plazos de entrega parten del evento inicial indicado en cada oferta. El plazo de pago neto por sí solo no valora todas las condiciones de pago.",
    ],
  ],
  'brief.priceSection': [
    ["Quoted price", "Nabídnutá cena", "Angebotspreis"],
    ["Ponúknutá cena", "Prezzo offerto", "Precio ofertado"],
  ],
  // Follows "+" and an amount.
  'brief.priceDifference': [
    ["above lowest quoted cost", "nad nejnižší nabídkovou cenou", "über den niedrigsten Angebotskosten"],
    ["nad najnižšou ponukovou cenou", "sopra il costo offerto più basso", "por encima del menor coste ofertado"],
  ],
  'brief.conditions': [
    ["Conditions & missing information", "Podmínky a chybějící informace", "Bedingungen & fehlende Angaben"],
    ["Podmienky a chýbajúce informácie", "Condizioni e informazioni mancanti", "Condiciones e información que falta"],
  ],
  'brief.sourceConditions': [
    [
      "Review full conditions in the source text below.",
      "Úplné podmínky zkontrolujte ve zdrojovém textu níže.",
      "Prüfen Sie die vollständigen Bedingungen im Quelltext unten.",
    ],
    [
      "Úplné podmienky skontrolujte v zdrojovom texte nižšie.",
      "Controlla le condizioni complete nel testo sorgente qui sotto.",
      "Revisa las condiciones completas en el texto original de abajo.",
    ],
  ],
  'brief.partialProcessing': [
    [
      "Only directly verified document fields are shown. Review the source for additional information.",
      "Zobrazena jsou pouze přímo ověřená pole dokumentu. Další informace zkontrolujte ve zdroji.",
      "Es werden nur direkt geprüfte Dokumentfelder angezeigt. Weitere Angaben finden Sie in der Quelle.",
    ],
    [
      "Zobrazujú sa iba priamo overené polia dokumentu. Ďalšie informácie skontrolujte v zdroji.",
      "Sono mostrati solo i campi del documento verificati direttamente. Controlla la fonte per altre informazioni.",
      "Solo se muestran los campos del documento verificados directamente. Revisa el original para más información.",
    ],
  ],
  'brief.spec.same': [
    ["Main specification matches", "Hlavní specifikace se shoduje", "Hauptspezifikation stimmt überein"],
    ["Hlavná špecifikácia sa zhoduje", "La specifica principale corrisponde", "La especificación principal coincide"],
  ],
  'brief.spec.soft': [
    ["Secondary difference · verify", "Vedlejší rozdíl · ověřte", "Nebenabweichung · prüfen"],
    ["Vedľajší rozdiel · overte", "Differenza secondaria · verifica", "Diferencia secundaria · verifica"],
  ],
  'brief.spec.hard': [
    ["Different specification", "Odlišná specifikace", "Abweichende Spezifikation"],
    ["Odlišná špecifikácia", "Specifica diversa", "Especificación diferente"],
  ],
  'brief.spec.missing': [
    ["Product match needs confirmation", "Shodu produktu je třeba potvrdit", "Produktübereinstimmung muss bestätigt werden"],
    ["Zhodu produktu treba potvrdiť", "La corrispondenza del prodotto va confermata", "La coincidencia del producto requiere confirmación"],
  ],
  'brief.detailTable': [
    ["Detailed comparison & adjustments", "Podrobné porovnání a úpravy", "Detailvergleich & Anpassungen"],
    ["Podrobné porovnanie a úpravy", "Confronto dettagliato e modifiche", "Comparación detallada y ajustes"],
  ],
  // Follows the number of distinct offers (two to five in practice).
  'brief.distinct': [
    ["distinct offers", "různé nabídky", "unterschiedliche Angebote"],
    ["rôzne ponuky", "offerte distinte", "ofertas distintas"],
  ],
  'brief.recommendation': [
    ["Recommended candidate", "Doporučená nabídka", "Empfohlenes Angebot"],
    ["Odporúčaná ponuka", "Offerta consigliata", "Oferta recomendada"],
  ],
  'brief.tradeoff': [
    ["Lowest price · compare the terms", "Nejnižší cena · porovnejte podmínky", "Niedrigster Preis · Bedingungen vergleichen"],
    ["Najnižšia cena · porovnajte podmienky", "Prezzo più basso · confronta le condizioni", "Precio más bajo · compara las condiciones"],
  ],
  'brief.needsInfo': [
    ["Clarification needed", "Nutné upřesnění", "Klärung erforderlich"],
    ["Potrebné upresnenie", "Chiarimento necessario", "Se necesita aclaración"],
  ],
  'brief.completeFirst': [
    ["Compare the known values below", "Porovnejte známé hodnoty níže", "Vergleichen Sie die bekannten Werte unten"],
    ["Porovnajte známe hodnoty nižšie", "Confronta i valori noti qui sotto", "Compara los valores conocidos a continuación"],
  ],
  'brief.equalCost': [
    ["Same total cost as the alternatives", "Stejné celkové náklady jako alternativy", "Gleiche Gesamtkosten wie die Alternativen"],
    ["Rovnaké celkové náklady ako alternatívy", "Stesso costo totale delle alternative", "Mismo coste total que las alternativas"],
  ],
  'brief.noHigherCost': [
    ["No higher total cost than the alternatives", "Celkové náklady nejsou vyšší než u alternativ", "Keine höheren Gesamtkosten als die Alternativen"],
    ["Celkové náklady nie sú vyššie ako pri alternatívach", "Costo totale non superiore alle alternative", "Coste total no superior al de las alternativas"],
  ],
  'brief.betterDelivery': [
    ["Shorter stated delivery time.", "Kratší uvedená dodací lhůta.", "Kürzere angegebene Lieferzeit."],
    ["Kratšia uvedená dodacia lehota.", "Tempo di consegna dichiarato più breve.", "Plazo de entrega indicado más corto."],
  ],
  'brief.betterPayment': [
    ["Longer net payment term.", "Delší lhůta splatnosti.", "Längeres Zahlungsziel."],
    ["Dlhšia lehota splatnosti.", "Termine di pagamento netto più lungo.", "Plazo de pago neto más largo."],
  ],
  'brief.tradeoffHint': [
    [
      "The lowest cost is shown, but delivery and payment involve a trade-off or are incomplete. There is no single best offer on all known criteria.",
      "Zobrazeny jsou nejnižší náklady, ale dodání a platba vyžadují kompromis nebo nejsou úplné. Žádná nabídka není nejlepší ve všech známých kritériích.",
      "Die niedrigsten Kosten werden angezeigt, aber Lieferung und Zahlung erfordern einen Kompromiss oder sind unvollständig. Kein Angebot ist bei allen bekannten Kriterien das beste.",
    ],
    [
      "Zobrazené sú najnižšie náklady, ale dodanie a platba vyžadujú kompromis alebo nie sú úplné. Žiadna ponuka nie je najlepšia vo všetkých známych kritériách.",
      "È indicato il costo più basso, ma consegna e pagamento richiedono un compromesso o sono incompleti. Nessuna offerta è la migliore su tutti i criteri noti.",
      "Se muestra el coste más bajo, pero la entrega y el pago implican un compromiso o están incompletos. Ninguna oferta es la mejor en todos los criterios conocidos.",
    ],
  ],
  'brief.missingHint': [
    [
      "See the specific missing values and exclusions on each offer. Unknown costs are not treated as zero.",
      "Konkrétní chybějící hodnoty a výluky najdete u každé nabídky. Neznámé náklady se nepočítají jako nula.",
      "Die konkreten fehlenden Werte und Ausschlüsse finden Sie bei jedem Angebot. Unbekannte Kosten werden nicht als null gewertet.",
    ],
    [
      "Konkrétne chýbajúce hodnoty a výluky nájdete pri každej ponuke. Neznáme náklady sa nepočítajú ako nula.",
      "Vedi i valori mancanti e le esclusioni specifiche in ogni offerta. I costi sconosciuti non vengono considerati pari a zero.",
      "Consulta los valores que faltan y las exclusiones concretas en cada oferta. Los costes desconocidos no se cuentan como cero.",
    ],
  ],
  'brief.reviewScope': [
    [
      "Based on quoted cost, delivery, net payment and MOQ. Confirm specification, delivery destination, taxes and terms before ordering; supplier quality is not assessed.",
      "Vychází z nabídnutých nákladů, dodání, splatnosti a MOQ. Před objednáním ověřte specifikaci, místo dodání, daně a podmínky; kvalita dodavatele se nehodnotí.",
      "Basiert auf Angebotskosten, Lieferung, Zahlungsziel und MOQ. Bestätigen Sie vor der Bestellung Spezifikation, Lieferort, Steuern und Bedingungen; die Qualität des Lieferanten wird nicht bewertet.",
    ],
    [
      "Vychádza z ponúknutých nákladov, dodania, splatnosti a MOQ. Pred objednaním overte špecifikáciu, miesto dodania, dane a podmienky; kvalita dodávateľa sa nehodnotí.",
      "Basato su costo offerto, consegna, pagamento netto e MOQ. Conferma specifica, destinazione di consegna, imposte e condizioni prima di ordinare; la qualità del fornitore non viene valutata.",
      "Basado en el coste ofertado, la entrega, el pago neto y el MOQ. Confirma la especificación, el destino de entrega, los impuestos y las condiciones antes de hacer el pedido; no se evalúa la calidad del proveedor.",
    ],
  ],
  // The rank badge: "#1 · cost".
  'brief.costRank': [
    ["cost", "náklady", "Kosten"],
    ["náklady", "costo", "coste"],
  ],
  'brief.unranked': [
    ["Not price-ranked", "Bez cenového pořadí", "Ohne Preisrang"],
    ["Bez cenového poradia", "Non classificata per prezzo", "Sin clasificación por precio"],
  ],
  'brief.delivered': [
    ["Quoted cost incl. shipping", "Nabídková cena vč. dopravy", "Angebotskosten inkl. Versand"],
    ["Ponuková cena vr. dopravy", "Costo offerto incl. spedizione", "Coste ofertado con envío"],
  ],
  'brief.duplicates': [
    ["Duplicate files counted only once:", "Duplicitní soubory započítány jen jednou:", "Doppelte Dateien nur einmal gezählt:"],
    ["Duplicitné súbory započítané len raz:", "File duplicati contati una sola volta:", "Archivos duplicados contados una sola vez:"],
  ],
  'brief.title': [
    ["Tendrix Decision Brief", "Rozhodovací shrnutí Tendrix", "Tendrix-Entscheidungsvorlage"],
    ["Rozhodovacie zhrnutie Tendrix", "Sintesi decisionale Tendrix", "Informe de decisión de Tendrix"],
  ],
  'brief.best': [
    ["Best cost candidate", "Nejlepší nabídka podle nákladů", "Bestes Angebot nach Kosten"],
    ["Najlepšia ponuka podľa nákladov", "Migliore offerta per costo", "Mejor oferta por coste"],
  ],
  'brief.fastest': [
    ["Fastest stated delivery", "Nejrychlejší uvedené dodání", "Schnellste angegebene Lieferung"],
    ["Najrýchlejšie uvedené dodanie", "Consegna dichiarata più rapida", "Entrega indicada más rápida"],
  ],
  'brief.moq': [
    ["Lowest MOQ", "Nejnižší MOQ", "Niedrigste MOQ"],
    ["Najnižšie MOQ", "MOQ più basso", "MOQ más bajo"],
  ],
  'brief.risk': [
    ["Risk / mismatch", "Riziko / neshoda", "Risiko / Abweichung"],
    ["Riziko / nezhoda", "Rischio / discrepanza", "Riesgo / discrepancia"],
  ],
  'brief.noWinner': [
    [
      "No reliable recommendation: at least two reviewed, technically matching offers with complete costs and matching quantities are required.",
      "Spolehlivé doporučení není možné: jsou potřeba alespoň dvě zkontrolované, technicky shodné nabídky s úplnými náklady a shodným množstvím.",
      "Keine verlässliche Empfehlung: Mindestens zwei geprüfte, technisch übereinstimmende Angebote mit vollständigen Kosten und gleichen Mengen sind erforderlich.",
    ],
    [
      "Spoľahlivé odporúčanie nie je možné: sú potrebné aspoň dve skontrolované, technicky zhodné ponuky s úplnými nákladmi a zhodným množstvom.",
      "Nessuna raccomandazione affidabile: servono almeno due offerte verificate e tecnicamente corrispondenti, con costi completi e quantità corrispondenti.",
      "Sin recomendación fiable: se necesitan al menos dos ofertas revisadas y técnicamente equivalentes, con costes completos y cantidades coincidentes.",
    ],
  ],
  'brief.scope': [
    [
      "Based only on known values. Missing or ambiguous lead times are excluded; confirm delivery basis and terms with the supplier.",
      "Vychází pouze ze známých hodnot. Chybějící nebo nejednoznačné dodací lhůty jsou vyloučeny; základ dodání a podmínky ověřte u dodavatele.",
      "Basiert nur auf bekannten Werten. Fehlende oder mehrdeutige Lieferzeiten sind ausgeschlossen; klären Sie Lieferbasis und Bedingungen mit dem Lieferanten.",
    ],
    [
      "Vychádza iba zo známych hodnôt. Chýbajúce alebo nejednoznačné dodacie lehoty sú vylúčené; základ dodania a podmienky overte u dodávateľa.",
      "Basato solo sui valori noti. I tempi di consegna mancanti o ambigui sono esclusi; conferma con il fornitore la base di consegna e le condizioni.",
      "Basado solo en valores conocidos. Los plazos de entrega ausentes o ambiguos se excluyen; confirma con el proveedor la base de entrega y las condiciones.",
    ],
  ],
};
