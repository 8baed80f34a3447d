<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>retouch::CEffectCommands</name>
    <message>
        <source>&amp;Brightness &amp;&amp; Contrast...</source>
        <translation>&amp;Helligkeit und Kontrast...</translation>
    </message>
    <message>
        <source>&amp;Hue &amp;&amp; Saturation...</source>
        <translation>&amp;Farbton und Sättigung...</translation>
    </message>
    <message>
        <source>S&amp;harpness...</source>
        <translation>&amp;Schärfe...</translation>
    </message>
    <message>
        <source>&amp;Sepia</source>
        <translation>S&amp;epia</translation>
    </message>
    <message>
        <source>&amp;Negative</source>
        <translation>&amp;Negativ</translation>
    </message>
    <message>
        <source>&amp;Grey Scale</source>
        <translation>&amp;Graustufen</translation>
    </message>
    <message>
        <source>&amp;Auto Enhancement</source>
        <translation>&amp;Automatische Verbesserung</translation>
    </message>
    <message>
        <source>&amp;Red Eye Remove...</source>
        <translation>&amp;Rote Augen entfernen...</translation>
    </message>
    <message>
        <source>&amp;Crop Image...</source>
        <translation>Bild &amp;zuschneiden...</translation>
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
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Object</source>
        <translation>&amp;Objekt</translation>
    </message>
    <message>
        <source>Send to &amp;Front</source>
        <translation>In den &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>In den &amp;Hintergrund</translation>
    </message>
    <message>
        <source>Send F&amp;orward</source>
        <translation>Eine Ebene nach v&amp;orne</translation>
    </message>
    <message>
        <source>Send Back&amp;ward</source>
        <translation>Eine Ebene nach hin&amp;ten</translation>
    </message>
    <message>
        <source>The specified file %1 cannot be identified as a supported type.</source>
        <translation>Die angegebene Datei %1 kann keinem unterstützten Dateityp zugeordnet werden.</translation>
    </message>
    <message>
        <source>&amp;Drawing Property...</source>
        <translation>&amp;Zeichnungseigenschaften...</translation>
    </message>
    <message>
        <source>Effe&amp;ct</source>
        <translation>Effe&amp;kte</translation>
    </message>
</context>
</TS>
