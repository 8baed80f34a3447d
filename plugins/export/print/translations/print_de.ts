<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CExpImagePrintPage</name>
    <message>
        <source>Trimming</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Trim upward.</source>
        <translation>Nach oben verschieben.</translation>
    </message>
    <message>
        <source>Trim leftward.</source>
        <translation>Nach links verschieben.</translation>
    </message>
    <message>
        <source>Trim downward.</source>
        <translation>Nach unten verschieben.</translation>
    </message>
    <message>
        <source>Trim rightward.</source>
        <translation>Nach rechts verschieben.</translation>
    </message>
    <message>
        <source>Centring</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Centre.</source>
        <translation>In die Mitte setzen.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Date pos</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Comment pos</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>text font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Printing position alignment</source>
        <translation>Druckposition ausrichten</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Display Position</source>
        <translation>Anzeigeposition</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Schrifteinstellungen</translation>
    </message>
</context>
<context>
    <name>CExpIndexPrintPage</name>
    <message>
        <source>large</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>small</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>Fits to paper</source>
        <translation>An Papier anpassen</translation>
    </message>
    <message>
        <source>Print thumbnail info</source>
        <translation>Miniaturinfo drucken</translation>
    </message>
    <message>
        <source>Print file info</source>
        <translation>Dateiinfo drucken</translation>
    </message>
    <message>
        <source>Print camera info</source>
        <translation>Kamerainfo drucken</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>text font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Miniaturgröße</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>Schrifteinstellungen</translation>
    </message>
    <message>
        <source>Printing method</source>
        <translation>Druckart</translation>
    </message>
</context>
<context>
    <name>CExpPrintDialog</name>
    <message>
        <source>Print Dialogue</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Could not obtain the printer information and could not activate printing. 
Check that the printer has been set correctly.</source>
        <translation>Die Druckerinformationen konnten nicht abgerufen werden, der Druck kann nicht starten. 
Prüfen Sie, ob der Drucker richtig eingerichtet ist.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>No &apos;Print&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Print&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Es sind keine von „Drucken“ unterstützten Dateien ausgewählt. Wählen Sie eine unterstützte Datei aus und starten Sie das Programm erneut. 
Die Funktion „Drucken“ unterstützt Dateien mit den folgenden Endungen.
        ( %1 )</translation>
    </message>
    <message>
        <source>Simple Print</source>
        <translation>Einfacher Druck</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Index Print</source>
        <translation>Indexdruck</translation>
    </message>
    <message>
        <source>Start printing.</source>
        <translation>Druck starten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close the print dialogue.</source>
        <translation>Druckfenster schließen.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>CExpPrintPreviewDialog</name>
    <message>
        <source>Pages %1-%2</source>
        <translation>Seiten %1-%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Zwei Seiten</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>On&amp;e Page</source>
        <translation>&amp;Eine Seite</translation>
    </message>
</context>
<context>
    <name>CExpPrintingDialog</name>
    <message>
        <source>Printing...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ending printing...</source>
        <translation>Druck wird beendet...</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Drucken fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>%1 / %2 Page</source>
        <translation>Seite %1 / %2</translation>
    </message>
</context>
<context>
    <name>CExpSimplePrintPage</name>
    <message>
        <source>Print date.</source>
        <translation>Datum drucken</translation>
    </message>
    <message>
        <source>Print all pages.</source>
        <translation>Alle Seiten drucken</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
</context>
<context>
    <name>Printrova</name>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Could not start printing. 
 Set a file.</source>
        <translation>Der Druck konnte nicht starten. 
 Wählen Sie eine Datei.</translation>
    </message>
    <message>
        <source>No &apos;Print&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Print&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Es sind keine von „Drucken“ unterstützten Dateien ausgewählt. Wählen Sie eine unterstützte Datei aus und starten Sie das Programm erneut. 
Die Funktion „Drucken“ unterstützt Dateien mit den folgenden Endungen.
        ( %1 )</translation>
    </message>
    <message>
        <source>The number of files exceeds 1000. 
The 1001st file or after cannot be sent. Do you want to continue anyway?</source>
        <translation>Es sind mehr als 1000 Dateien. 
Ab der 1001. Datei wird nichts gesendet. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Wird gelesen...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Carry out the printing output.</source>
        <translation>Bilder drucken.</translation>
    </message>
    <message>
        <source>Select an image to be printed, 
then click the Print button.</source>
        <translation>Wählen Sie ein zu druckendes Bild aus 
und klicken Sie dann auf „Drucken“.</translation>
    </message>
    <message>
        <source>Select an image to be printed, 
then select Print.</source>
        <translation>Wählen Sie ein zu druckendes Bild aus 
und wählen Sie dann „Drucken“.</translation>
    </message>
</context>
</TS>
