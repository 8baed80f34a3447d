<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>pagorna::CBrowserWarningDlg</name>
    <message>
        <source>Do not ask me this again.</source>
        <translation>Nicht mehr fragen.</translation>
    </message>
    <message>
        <source>If the standard browser (default web browser) is not based on Chromium, the pages may not be displayed correctly.</source>
        <translation>Wenn der Standardbrowser nicht auf Chromium beruht, werden die Seiten möglicherweise nicht richtig angezeigt.</translation>
    </message>
</context>
<context>
    <name>pagorna::CHtmlOutputDlg</name>
    <message>
        <source>HTML Output</source>
        <translation>HTML-Ausgabe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>pagorna::COutputSizeDlg</name>
    <message>
        <source>Do not ask me this again.</source>
        <translation>Nicht mehr fragen.</translation>
    </message>
    <message>
        <source>Image Output Method</source>
        <translation>Bildausgabe</translation>
    </message>
    <message>
        <source>The size of the output images is set to &quot;Reduce Size&quot;.
Are you sure you output it with this setting?</source>
        <translation>Die Größe der ausgegebenen Bilder ist auf „Verkleinern“ eingestellt.
Möchten Sie mit dieser Einstellung ausgeben?</translation>
    </message>
    <message>
        <source>Yes: the images are output with this setting.
No: the images are output in their original size.</source>
        <translation>Ja: Die Bilder werden mit dieser Einstellung ausgegeben.
Nein: Die Bilder werden in Originalgröße ausgegeben.</translation>
    </message>
</context>
<context>
    <name>pagorna::CReadScopeDlg</name>
    <message>
        <source>Selected image</source>
        <translation>Ausgewähltes Bild</translation>
    </message>
    <message>
        <source>All images in the folder</source>
        <translation>Alle Bilder im Ordner</translation>
    </message>
    <message>
        <source>Expanded images</source>
        <translation>Aufgeklappte Bilder</translation>
    </message>
    <message>
        <source>Read Image Setup</source>
        <translation>Einzulesende Bilder</translation>
    </message>
    <message>
        <source>Select Read Image</source>
        <translation>Einzulesende Bilder wählen</translation>
    </message>
</context>
<context>
    <name>pagorna::CReadingDlg</name>
    <message>
        <source>Reading the file. 
Please wait a while...</source>
        <translation>Die Datei wird gelesen. 
Bitte warten Sie einen Moment...</translation>
    </message>
</context>
</TS>
