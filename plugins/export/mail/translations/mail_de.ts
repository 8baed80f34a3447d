<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CMailDlg</name>
    <message>
        <source>Picture size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Expansion/
reduction ratio</source>
        <translation>Vergrößerungs-/
Verkleinerungsfaktor</translation>
    </message>
    <message>
        <source>Length-to-width ratio fixed</source>
        <translation>Seitenverhältnis fest</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Breite :</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Höhe :</translation>
    </message>
    <message>
        <source>File Size :</source>
        <translation>Dateigröße :</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Carry out mail output.</source>
        <translation>Mailausgabe ausführen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close the mail transmission dialogue.</source>
        <translation>Mailversandfenster schließen.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Show Preview.</source>
        <translation>Vorschau anzeigen.</translation>
    </message>
    <message>
        <source>Orig Image Prop</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Show Properties.</source>
        <translation>Eigenschaften anzeigen.</translation>
    </message>
    <message>
        <source>Applies to all files</source>
        <translation>Auf alle Dateien</translation>
    </message>
    <message>
        <source>Applies these information to all files.</source>
        <translation>Diese Einstellungen auf alle Dateien anwenden.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Display the previous image.</source>
        <translation>Vorheriges Bild anzeigen.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Display the next image.</source>
        <translation>Nächstes Bild anzeigen.</translation>
    </message>
    <message>
        <source>If you set the expansion ratio exceeding this ratio, the image size after change will exceed the maximum allowable size.
Therefore, you cannot set any value exceeding this.</source>
        <translation>Mit einem größeren Vergrößerungsfaktor würde das Bild die größte zulässige Größe überschreiten.
Daher kann kein größerer Wert eingestellt werden.</translation>
    </message>
    <message>
        <source>Do not specify.</source>
        <translation>Keine Angabe</translation>
    </message>
    <message>
        <source>About 10 KB</source>
        <translation>Etwa 10 KB</translation>
    </message>
    <message>
        <source>About 50 KB</source>
        <translation>Etwa 50 KB</translation>
    </message>
    <message>
        <source>About 100 KB</source>
        <translation>Etwa 100 KB</translation>
    </message>
    <message>
        <source>About 300 KB</source>
        <translation>Etwa 300 KB</translation>
    </message>
    <message>
        <source>Mail Transmission Dialogue</source>
        <translation>Mailversand</translation>
    </message>
    <message>
        <source>About 5 KB</source>
        <translation>Etwa 5 KB</translation>
    </message>
    <message>
        <source>Mobile Phone Mail Transmission Dialogue</source>
        <translation>Mailversand an Mobiltelefone</translation>
    </message>
    <message>
        <source>The image size after change exceeds the maximum allowable size.
The expansion ratio to reduce the image size within the maximum allowable size is used.</source>
        <translation>Die Bildgröße nach der Änderung überschreitet die größte zulässige Größe.
Es wird der Faktor verwendet, mit dem das Bild in der zulässigen Größe bleibt.</translation>
    </message>
    <message>
        <source>Could not display the properties.</source>
        <translation>Die Eigenschaften konnten nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Cannot show the preview screen.</source>
        <translation>Die Vorschau kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Image Conversion</source>
        <translation>Bildumwandlung</translation>
    </message>
    <message>
        <source>File Conversion</source>
        <translation>Dateiumwandlung</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Disk space is insufficient.</source>
        <translation>Der Speicherplatz reicht nicht aus.</translation>
    </message>
    <message>
        <source>Could not send.</source>
        <translation>Senden nicht möglich.</translation>
    </message>
    <message>
        <source>The standard mail software has not been set. Set the standard mail software.</source>
        <translation>Es ist kein Standard-Mailprogramm eingestellt. Stellen Sie ein Standard-Mailprogramm ein.</translation>
    </message>
    <message>
        <source>The standard mail software does not support the automatic attachment function. Set standard mail software that supports the automatic attachment function.</source>
        <translation>Das Standard-Mailprogramm kann Anhänge nicht automatisch übernehmen. Stellen Sie ein Mailprogramm ein, das dies kann.</translation>
    </message>
    <message>
        <source>The standard mail software does not support the automatic attachment function or cannot run. 
Check the settings of the mail software.</source>
        <translation>Das Standard-Mailprogramm kann Anhänge nicht automatisch übernehmen oder startet nicht. 
Prüfen Sie die Einstellungen des Mailprogramms.</translation>
    </message>
</context>
<context>
    <name>CSendCheckDlg</name>
    <message>
        <source>Check Sending</source>
        <translation>Versand prüfen</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Image size (length x width)</source>
        <translation>Bildgröße (Länge x Breite)</translation>
    </message>
    <message>
        <source>File size (KB)</source>
        <translation>Dateigröße (KB)</translation>
    </message>
    <message>
        <source>File size set (KB)</source>
        <translation>Gewünschte Größe (KB)</translation>
    </message>
    <message>
        <source>Total file size :</source>
        <translation>Gesamtgröße :</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Do not specify.</source>
        <translation>Keine Angabe</translation>
    </message>
    <message>
        <source>The sizes of some files after conversion exceed the file size that was set. Do you wish to transmit them as is?
(The file sizes exceeding the file size that was set are indicated in red.)</source>
        <translation>Einige Dateien sind nach der Umwandlung größer als die eingestellte Größe. Möchten Sie sie trotzdem senden?
(Die zu großen Dateigrößen sind rot markiert.)</translation>
    </message>
    <message>
        <source>The conversion of the image to be transmitted was successful. The file size after the conversion is less than the file size that was set. Do you wish to transmit this file?</source>
        <translation>Die Bilder wurden umgewandelt. Die Dateigrößen liegen unter der eingestellten Größe. Möchten Sie die Dateien senden?</translation>
    </message>
</context>
<context>
    <name>Mailrova</name>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>No &apos;Mail&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Mail&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Es sind keine Dateien gewählt, die „Mail“ unterstützt. Wählen Sie eine unterstützte Datei und starten Sie erneut. 
„Mail“ unterstützt Dateien mit diesen Endungen:
        ( %1 )</translation>
    </message>
    <message>
        <source>No &apos;Mobile Phone&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Mobile Phone&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Es sind keine Dateien gewählt, die „Mobiltelefon“ unterstützt. Wählen Sie eine unterstützte Datei und starten Sie erneut. 
„Mobiltelefon“ unterstützt Dateien mit diesen Endungen:
        ( %1 )</translation>
    </message>
    <message>
        <source>DVF files or TTL files cannot be used.
If you want to use them, convert them to another format by format conversion and save them. 
Then, use the files saved.</source>
        <translation>DVF- und TTL-Dateien können nicht verwendet werden.
Wandeln Sie sie mit der Formatumwandlung in ein anderes Format um und speichern Sie sie. 
Verwenden Sie dann die gespeicherten Dateien.</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Carry out mail transmission.</source>
        <translation>Mailversand ausführen.</translation>
    </message>
    <message>
        <source>Carry out mobile phone mail transmission.</source>
        <translation>Mailversand an ein Mobiltelefon ausführen.</translation>
    </message>
    <message>
        <source>Select an image to be sent, 
then click the Mail button.</source>
        <translation>Wählen Sie ein zu sendendes Bild 
und klicken Sie dann auf „Mail“.</translation>
    </message>
    <message>
        <source>Select an image to be sent, 
then select Mail.</source>
        <translation>Wählen Sie ein zu sendendes Bild 
und dann „Mail“.</translation>
    </message>
    <message>
        <source>Select an image to be sent, 
then click the Mobile Phone button.</source>
        <translation>Wählen Sie ein zu sendendes Bild 
und klicken Sie dann auf „Mobiltelefon“.</translation>
    </message>
    <message>
        <source>Select an image to be sent, 
then select Mobile Phone.</source>
        <translation>Wählen Sie ein zu sendendes Bild 
und dann „Mobiltelefon“.</translation>
    </message>
    <message>
        <source>The number of files exceeds 20. 
The 21st file or after cannot be sent. Do you want to continue anyway?</source>
        <translation>Es sind mehr als 20 Dateien. 
Ab der 21. Datei kann nichts gesendet werden. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>The number of files exceeds one. 
The 2nd file or after cannot be sent. Do you want to continue anyway?</source>
        <translation>Es ist mehr als eine Datei. 
Ab der 2. Datei kann nichts gesendet werden. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lesen...</translation>
    </message>
</context>
</TS>
