<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Datepile</name>
    <message>
        <source>Organize by Date</source>
        <translation>Nach Datum ordnen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Organizing the checked images by date. Are you sure you want to do this?</source>
        <translation>Die markierten Bilder werden nach Datum geordnet. Möchten Sie das tun?</translation>
    </message>
    <message>
        <source>* If the information of the shot date is not exist, the file update date will be regarded as the shot date (displayed in gray).</source>
        <translation>* Fehlt das Aufnahmedatum, gilt das Änderungsdatum der Datei als Aufnahmedatum (grau dargestellt).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>There are no images to be processed.</source>
        <translation>Es gibt keine Bilder, die verarbeitet werden können.</translation>
    </message>
    <message>
        <source>You have selected files that do not exist on the HDD. 
These files can&apos;t be registered.</source>
        <translation>Sie haben Dateien gewählt, die nicht auf der Festplatte liegen. 
Diese Dateien können nicht registriert werden.</translation>
    </message>
    <message>
        <source>The number of files exceeds the maximum that can be organized at a time. 
Select %1 supported files or less and try to organize them again.</source>
        <translation>Es sind mehr Dateien, als auf einmal geordnet werden können. 
Wählen Sie höchstens %1 unterstützte Dateien und ordnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>Reading(%1/%2)[%3]</source>
        <translation>Lesen (%1/%2) [%3]</translation>
    </message>
    <message>
        <source>Read images to be processed</source>
        <translation>Zu ordnende Bilder lesen</translation>
    </message>
    <message>
        <source>Registering(%1/%2)[%3]</source>
        <translation>Registrieren (%1/%2) [%3]</translation>
    </message>
    <message>
        <source>Register processed images</source>
        <translation>Geordnete Bilder registrieren</translation>
    </message>
    <message>
        <source>%1 images could not be registered in the media database.</source>
        <translation>%1 Bilder konnten nicht in der Mediendatenbank registriert werden.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Shot Date</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>Nach Datum</translation>
    </message>
</context>
</TS>
