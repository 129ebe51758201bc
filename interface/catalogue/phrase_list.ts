// Sentence keys kept as parallel lists: the English list is both the keys and the English
// texts, and each other language's list holds the translation at the same position.
// Every position stays, including the sample comparison's texts that no screen shows,
// so a translation never slides onto another key. Czech and Slovak address the user
// informally here, German formally, Italian and Spanish informally.

import type { TranslatedLanguage } from './languages';

export const PHRASE_LIST: readonly string[] = [
  "Dashboard", // 1
  "Comparisons", // 2
  "History", // 3
  "Settings", // 4
  "New comparison", // 5
  "Comparison result", // 6
  "Welcome, Tarvin", // 7
  "Compare your supplier quotes in one place.", // 8
  "Import quotes", // 9
  "Recent comparisons", // 10
  "Packaging materials", // 11
  "Demo", // 12
  "Language", // 13
  "Local workspace", // 14
  "Preview · Files are not analyzed", // 15
  "Drop supplier quotes here", // 16
  "Select 2–5 PDF files", // 17
  "Browse files", // 18
  "Selected files", // 19
  "Remove", // 20
  "Only PDF files can be selected.", // 21
  "Maximum 5 files. The first 5 were selected.", // 22
  "Ready to compare", // 23
  "Compare quotes", // 24
  "Demo only. File contents are not read or uploaded.", // 25
  "No saved comparisons yet", // 26
  "This preview does not save comparisons.", // 27
  "Start a comparison", // 28
  "Application", // 29
  "Comparison mode", // 30
  "Static demo", // 31
  "File processing", // 32
  "Not enabled", // 33
  "Open comparison", // 34
  "Supplier", // 35
  "Total price", // 36
  "Unit price", // 37
  "Shipping", // 38
  "MOQ", // 39
  "Delivery", // 40
  "Payment terms", // 41
  "Validity", // 42
  "Not provided", // 43
  "units", // 44
  "days", // 45
  "50% upfront", // 46
  "Net 30", // 47
  "Observations", // 48
  "Shipping cost missing", // 49
  "Confirm shipping with supplier B.", // 50
  "Different MOQ", // 51
  "Supplier B requires 1,000 units; others require 500.", // 52
  "Longer delivery time", // 53
  "Supplier C: 30 days. Supplier A: 14 days.", // 54
  "Illustrative values, not extracted from your files.", // 55
  "Supplier B total excludes shipping. Totals may not be comparable.", // 56
  "Name", // 57
  "Status", // 58
  "Comparison details", // 59
  "3 suppliers · 1,000 units · USD", // 60
  "Files stay on your device", // 61
];

export const PHRASE_TRANSLATIONS: Readonly<Record<TranslatedLanguage, readonly string[]>> = {
  cs: [
    "Přehled", // 1
    "Porovnání", // 2
    "Historie", // 3
    "Nastavení", // 4
    "Nové porovnání", // 5
    "Výsledek porovnání", // 6
    "Vítej, Tarvine", // 7
    "Porovnej nabídky dodavatelů na jednom místě.", // 8
    "Importovat nabídky", // 9
    "Nedávná porovnání", // 10
    "Obalové materiály", // 11
    "Ukázka", // 12
    "Jazyk", // 13
    "Místní pracovní prostor", // 14
    "Náhled · Soubory se neanalyzují", // 15
    "Přetáhni sem nabídky dodavatelů", // 16
    "Vyber 2–5 souborů PDF", // 17
    "Procházet soubory", // 18
    "Vybrané soubory", // 19
    "Odebrat", // 20
    "Vybrat lze jen soubory PDF.", // 21
    "Nejvýše 5 souborů. Vybráno bylo prvních 5.", // 22
    "Připraveno k porovnání", // 23
    "Porovnat nabídky", // 24
    "Jen ukázka. Obsah souborů se nečte ani nenahrává.", // 25
    "Zatím žádná uložená porovnání", // 26
    "Tento náhled porovnání neukládá.", // 27
    "Začni porovnání", // 28
    "Aplikace", // 29
    "Režim porovnání", // 30
    "Statická ukázka", // 31
    "Zpracování souborů", // 32
    "Nezapnuto", // 33
    "Otevřít porovnání", // 34
    "Dodavatel", // 35
    "Celková cena", // 36
    "Jednotková cena", // 37
    "Doprava", // 38
    "MOQ", // 39
    "Dodání", // 40
    "Platební podmínky", // 41
    "Platnost", // 42
    "Neuvedeno", // 43
    "ks", // 44
    "dní", // 45
    "50\u00a0% předem", // 46
    "30 dní netto", // 47
    "Postřehy", // 48
    "Chybí náklady na dopravu", // 49
    "Ověř dopravu u dodavatele B.", // 50
    "Odlišné MOQ", // 51
    "Dodavatel B vyžaduje 1\u00a0000 ks; ostatní 500 ks.", // 52
    "Delší dodací lhůta", // 53
    "Dodavatel C: 30 dní. Dodavatel A: 14 dní.", // 54
    "Ilustrativní hodnoty, nejsou vytěžené z tvých souborů.", // 55
    "Celková cena dodavatele B nezahrnuje dopravu. Součty nemusí být srovnatelné.", // 56
    "Název", // 57
    "Stav", // 58
    "Podrobnosti porovnání", // 59
    "3 dodavatelé · 1\u00a0000 ks · USD", // 60
    "Soubory zůstávají ve tvém zařízení", // 61
  ],
  sk: [
    "Prehľad", // 1
    "Porovnania", // 2
    "História", // 3
    "Nastavenia", // 4
    "Nové porovnanie", // 5
    "Výsledok porovnania", // 6
    "Vitaj, Tarvin", // 7
    "Porovnaj ponuky dodávateľov na jednom mieste.", // 8
    "Importovať ponuky", // 9
    "Nedávne porovnania", // 10
    "Obalové materiály", // 11
    "Ukážka", // 12
    "Jazyk", // 13
    "Miestny pracovný priestor", // 14
    "Náhľad · Súbory sa neanalyzujú", // 15
    "Presuň sem ponuky dodávateľov", // 16
    "Vyber 2–5 súborov PDF", // 17
    "Prehľadávať súbory", // 18
    "Vybrané súbory", // 19
    "Odobrať", // 20
    "Vybrať možno iba súbory PDF.", // 21
    "Najviac 5 súborov. Vybralo sa prvých 5.", // 22
    "Pripravené na porovnanie", // 23
    "Porovnať ponuky", // 24
    "Iba ukážka. Obsah súborov sa nečíta ani nenahráva.", // 25
    "Zatiaľ žiadne uložené porovnania", // 26
    "Tento náhľad porovnania neukladá.", // 27
    "Začni porovnanie", // 28
    "Aplikácia", // 29
    "Režim porovnania", // 30
    "Statická ukážka", // 31
    "Spracovanie súborov", // 32
    "Nezapnuté", // 33
    "Otvoriť porovnanie", // 34
    "Dodávateľ", // 35
    "Celková cena", // 36
    "Jednotková cena", // 37
    "Doprava", // 38
    "MOQ", // 39
    "Dodanie", // 40
    "Platobné podmienky", // 41
    "Platnosť", // 42
    "Neuvedené", // 43
    "ks", // 44
    "dní", // 45
    "50\u00a0% vopred", // 46
    "30 dní netto", // 47
    "Postrehy", // 48
    "Chýbajú náklady na dopravu", // 49
    "Over dopravu u dodávateľa B.", // 50
    "Odlišné MOQ", // 51
    "Dodávateľ B vyžaduje 1\u00a0000 ks; ostatní 500 ks.", // 52
    "Dlhšia dodacia lehota", // 53
    "Dodávateľ C: 30 dní. Dodávateľ A: 14 dní.", // 54
    "Ilustračné hodnoty, nie sú vyťažené z tvojich súborov.", // 55
    "Celková cena dodávateľa B nezahŕňa dopravu. Súčty nemusia byť porovnateľné.", // 56
    "Názov", // 57
    "Stav", // 58
    "Podrobnosti porovnania", // 59
    "3 dodávatelia · 1\u00a0000 ks · USD", // 60
    "Súbory zostávajú v tvojom zariadení", // 61
  ],
  de: [
    "Übersicht", // 1
    "Vergleiche", // 2
    "Verlauf", // 3
    "Einstellungen", // 4
    "Neuer Vergleich", // 5
    "Vergleichsergebnis", // 6
    "Willkommen, Tarvin", // 7
    "Vergleichen Sie Ihre Lieferantenangebote an einem Ort.", // 8
    "Angebote importieren", // 9
    "Letzte Vergleiche", // 10
    "Verpackungsmaterial", // 11
    "Demo", // 12
    "Sprache", // 13
    "Lokaler Arbeitsbereich", // 14
    "Vorschau · Dateien werden nicht analysiert", // 15
    "Lieferantenangebote hier ablegen", // 16
    "2–5 PDF-Dateien auswählen", // 17
    "Dateien durchsuchen", // 18
    "Ausgewählte Dateien", // 19
    "Entfernen", // 20
    "Es können nur PDF-Dateien ausgewählt werden.", // 21
    "Höchstens 5 Dateien. Die ersten 5 wurden ausgewählt.", // 22
    "Bereit zum Vergleich", // 23
    "Angebote vergleichen", // 24
    "Nur Demo. Dateiinhalte werden weder gelesen noch hochgeladen.", // 25
    "Noch keine gespeicherten Vergleiche", // 26
    "Diese Vorschau speichert keine Vergleiche.", // 27
    "Vergleich starten", // 28
    "Anwendung", // 29
    "Vergleichsmodus", // 30
    "Statische Demo", // 31
    "Dateiverarbeitung", // 32
    "Nicht aktiviert", // 33
    "Vergleich öffnen", // 34
    "Lieferant", // 35
    "Gesamtpreis", // 36
    "Stückpreis", // 37
    "Versand", // 38
    "MOQ", // 39
    "Lieferung", // 40
    "Zahlungsbedingungen", // 41
    "Gültigkeit", // 42
    "Nicht angegeben", // 43
    "Stück", // 44
    "Tage", // 45
    "50\u00a0% im Voraus", // 46
    "30 Tage netto", // 47
    "Beobachtungen", // 48
    "Versandkosten fehlen", // 49
    "Klären Sie den Versand mit Lieferant B.", // 50
    "Abweichende MOQ", // 51
    "Lieferant B verlangt 1.000 Stück; die anderen 500.", // 52
    "Längere Lieferzeit", // 53
    "Lieferant C: 30 Tage. Lieferant A: 14 Tage.", // 54
    "Beispielwerte, nicht aus Ihren Dateien extrahiert.", // 55
    "Die Summe von Lieferant B enthält keinen Versand. Die Summen sind eventuell nicht vergleichbar.", // 56
    "Name", // 57
    "Status", // 58
    "Vergleichsdetails", // 59
    "3 Lieferanten · 1.000 Stück · USD", // 60
    "Dateien bleiben auf Ihrem Gerät", // 61
  ],
  it: [
    "Panoramica", // 1
    "Confronti", // 2
    "Cronologia", // 3
    "Impostazioni", // 4
    "Nuovo confronto", // 5
    "Risultato del confronto", // 6
    "Benvenuto, Tarvin", // 7
    "Confronta le offerte dei tuoi fornitori in un unico posto.", // 8
    "Importa offerte", // 9
    "Confronti recenti", // 10
    "Materiali da imballaggio", // 11
    "Demo", // 12
    "Lingua", // 13
    "Spazio di lavoro locale", // 14
    "Anteprima · I file non vengono analizzati", // 15
    "Trascina qui le offerte dei fornitori", // 16
    "Seleziona 2–5 file PDF", // 17
    "Sfoglia file", // 18
    "File selezionati", // 19
    "Rimuovi", // 20
    "Puoi selezionare solo file PDF.", // 21
    "Massimo 5 file. Sono stati selezionati i primi 5.", // 22
    "Pronto per il confronto", // 23
    "Confronta le offerte", // 24
    "Solo demo. Il contenuto dei file non viene letto né caricato.", // 25
    "Ancora nessun confronto salvato", // 26
    "Questa anteprima non salva i confronti.", // 27
    "Avvia un confronto", // 28
    "Applicazione", // 29
    "Modalità di confronto", // 30
    "Demo statica", // 31
    "Elaborazione dei file", // 32
    "Non attivata", // 33
    "Apri il confronto", // 34
    "Fornitore", // 35
    "Prezzo totale", // 36
    "Prezzo unitario", // 37
    "Spedizione", // 38
    "MOQ", // 39
    "Consegna", // 40
    "Condizioni di pagamento", // 41
    "Validità", // 42
    "Non indicato", // 43
    "unità", // 44
    "giorni", // 45
    "50% anticipato", // 46
    "30 giorni netti", // 47
    "Osservazioni", // 48
    "Costo di spedizione mancante", // 49
    "Conferma la spedizione con il fornitore B.", // 50
    "MOQ diverso", // 51
    "Il fornitore B richiede 1.000 unità; gli altri 500.", // 52
    "Tempi di consegna più lunghi", // 53
    "Fornitore C: 30 giorni. Fornitore A: 14 giorni.", // 54
    "Valori illustrativi, non estratti dai tuoi file.", // 55
    "Il totale del fornitore B esclude la spedizione. I totali potrebbero non essere confrontabili.", // 56
    "Nome", // 57
    "Stato", // 58
    "Dettagli del confronto", // 59
    "3 fornitori · 1.000 unità · USD", // 60
    "I file restano sul tuo dispositivo", // 61
  ],
  es: [
    "Resumen", // 1
    "Comparaciones", // 2
    "Historial", // 3
    "Ajustes", // 4
    "Nueva comparación", // 5
    "Resultado de comparación", // 6
    "Bienvenido, Tarvin", // 7
    "Compara las ofertas de tus proveedores en un solo lugar.", // 8
    "Importar ofertas", // 9
    "Comparaciones recientes", // 10
    "Materiales de embalaje", // 11
    "Demo", // 12
    "Idioma", // 13
    "Espacio de trabajo local", // 14
    "Vista previa · Los archivos no se analizan", // 15
    "Suelta aquí las ofertas de proveedores", // 16
    "Selecciona 2–5 archivos PDF", // 17
    "Examinar archivos", // 18
    "Archivos seleccionados", // 19
    "Quitar", // 20
    "Solo puedes seleccionar archivos PDF.", // 21
    "Máximo 5 archivos. Se han seleccionado los 5 primeros.", // 22
    "Listo para comparar", // 23
    "Comparar ofertas", // 24
    "Solo demo. El contenido de los archivos no se lee ni se sube.", // 25
    "Aún no hay comparaciones guardadas", // 26
    "Esta vista previa no guarda comparaciones.", // 27
    "Empieza una comparación", // 28
    "Aplicación", // 29
    "Modo de comparación", // 30
    "Demo estática", // 31
    "Procesamiento de archivos", // 32
    "No activado", // 33
    "Abrir comparación", // 34
    "Proveedor", // 35
    "Precio total", // 36
    "Precio unitario", // 37
    "Envío", // 38
    "MOQ", // 39
    "Entrega", // 40
    "Condiciones de pago", // 41
    "Validez", // 42
    "No indicado", // 43
    "unidades", // 44
    "días", // 45
    "50\u00a0% por adelantado", // 46
    "30 días netos", // 47
    "Observaciones", // 48
    "Falta el coste de envío", // 49
    "Confirma el envío con el proveedor B.", // 50
    "MOQ diferente", // 51
    "El proveedor B exige 1000 unidades; los demás, 500.", // 52
    "Plazo de entrega más largo", // 53
    "Proveedor C: 30 días. Proveedor A: 14 días.", // 54
    "Valores ilustrativos, no extraídos de tus archivos.", // 55
    "El total del proveedor B no incluye el envío. Puede que los totales no sean comparables.", // 56
    "Nombre", // 57
    "Estado", // 58
    "Detalles de la comparación", // 59
    "3 proveedores · 1000 unidades · USD", // 60
    "Los archivos se quedan en tu dispositivo", // 61
  ],
};
