<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>retouch::CDlgBarEditing</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text Attributes</source>
        <translation>Textattribute</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgBarGeneral</name>
    <message>
        <source>Layout Mode</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgFile</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Retouch Files (*.qrt)</source>
        <translation>Retusche-Dateien (*.qrt)</translation>
    </message>
    <message>
        <source>Windows Bitmap Files (*.bmp)</source>
        <translation>Windows-Bitmap-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg;*.jpe;*.jpeg)</source>
        <translation>JPEG-Dateien (*.jpg;*.jpe;*.jpeg)</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif;*.tiff)</source>
        <translation>TIFF-Dateien (*.tif;*.tiff)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg)</source>
        <translation>JPEG-Dateien (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif)</source>
        <translation>TIFF-Dateien (*.tif)</translation>
    </message>
    <message>
        <source>Do not delete camera information in &amp;Exif</source>
        <translation>Kamerainformationen in &amp;Exif nicht löschen</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Retusche</translation>
    </message>
    <message>
        <source>Can not overwrite %1.</source>
        <translation>%1 kann nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Incorrect filename.</source>
        <translation>Ungültiger Dateiname.</translation>
    </message>
    <message>
        <source>The specified file %1 cannot be identified as a supported type.</source>
        <translation>Die angegebene Datei %1 hat kein unterstütztes Format.</translation>
    </message>
    <message>
        <source>The length of file name is over the limit of %1 bytes.</source>
        <translation>Der Dateiname ist länger als die Grenze von %1 Byte.</translation>
    </message>
    <message>
        <source>The length of full path name is over the limit of %1 bytes.</source>
        <translation>Der vollständige Pfad ist länger als die Grenze von %1 Byte.</translation>
    </message>
    <message>
        <source>A file name cannot contain any of the following characters:
\ / : , ; * ? &quot; &lt; &gt; |</source>
        <translation>Ein Dateiname darf keines der folgenden Zeichen enthalten:
\ / : , ; * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>File attribute is read-only.
Can not overwrite %1.</source>
        <translation>Die Datei ist schreibgeschützt.
%1 kann nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>File %1 already exists, replace it?</source>
        <translation>Die Datei %1 ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>Edit information will lose when save in format other than .qrt.
Continue save?</source>
        <translation>Beim Speichern in einem anderen Format als .qrt gehen die Bearbeitungsinformationen verloren.
Trotzdem speichern?</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgLayoutSettings</name>
    <message>
        <source>Layout Settings</source>
        <translation>Layout-Einstellungen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>&amp;Solid</source>
        <translation>&amp;Einfarbig</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
</context>
<context>
    <name>retouch::CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Layout Mode</source>
        <translation>&amp;Anordnungsmodus</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>&amp;Fit Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>F&amp;rame Line</source>
        <translation>&amp;Rahmenlinien</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Retouch...</source>
        <translation>&amp;Über Retusche...</translation>
    </message>
    <message>
        <source>About Retouch</source>
        <translation>Über Retusche</translation>
    </message>
    <message>
        <source>Retouch, version %1</source>
        <translation>Retusche, Version %1</translation>
    </message>
    <message>
        <source>Lays photographs out on a page, draws and writes on them, and keeps the work as a project.</source>
        <translation>Ordnet Fotos auf einer Seite an, zeichnet und schreibt darauf und bewahrt die Arbeit als Projekt auf.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 - Retouch</source>
        <translation>%1 - Retusche</translation>
    </message>
    <message>
        <source>%1
This file is no retouch project, or it is damaged.</source>
        <translation>%1
Diese Datei ist kein Retusche-Projekt, oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Retusche</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Editing Pane</source>
        <translation>Bearbeitungsbereich</translation>
    </message>
    <message>
        <source>General Pane</source>
        <translation>Allgemeiner Bereich</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;General Pane</source>
        <translation>&amp;Allgemeiner Bereich</translation>
    </message>
    <message>
        <source>Editing &amp;Pane</source>
        <translation>&amp;Bearbeitungsbereich</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Nicht genügend Speicherplatz.</translation>
    </message>
    <message>
        <source>Edit information will lose when save in format other than .qrt.
Continue save?</source>
        <translation>Beim Speichern in einem anderen Format als .qrt gehen die Bearbeitungsinformationen verloren.
Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Failed to export data into image file format.</source>
        <translation>Der Export als Bilddatei ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Layout...</source>
        <translation>&amp;Layout...</translation>
    </message>
</context>
</TS>
