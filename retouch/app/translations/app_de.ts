<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>retouch::CMainFrame</name>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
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
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Editing Panels</source>
        <translation>Bearbeitungsfelder</translation>
    </message>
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
        <source>Editing &amp;Panels</source>
        <translation>&amp;Bearbeitungsfelder</translation>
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
        <source>Retouch Files (*.qrt)</source>
        <translation>Retusche-Dateien (*.qrt)</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg *.jpe *.png *.tif *.tiff)</source>
        <translation>Bilder (*.bmp *.jpg *.jpeg *.jpe *.png *.tif *.tiff)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Retusche</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
</TS>
