<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Peoplepile</name>
    <message>
        <source>By Person Name</source>
        <translation>Nach Personenname</translation>
    </message>
    <message>
        <source>Organize by Person Name</source>
        <translation>Nach Personenname ordnen</translation>
    </message>
    <message>
        <source>Organize by dragging and dropping into the right-hand window.</source>
        <translation>Ordnen Sie die Bilder, indem Sie sie in das rechte Fenster ziehen.</translation>
    </message>
    <message>
        <source>Create New Category Folder</source>
        <translation>Neuen Kategorieordner anlegen</translation>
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
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Person Name</source>
        <translation>Personenname</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message>
        <source>Enter a person&apos;s name.</source>
        <translation>Geben Sie den Namen einer Person ein.</translation>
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
        <source>Could not read all the images due to insufficient system resources.
To read all the images, restart the PC and try to perform the organize function again.</source>
        <translation>Wegen zu knapper Systemressourcen konnten nicht alle Bilder gelesen werden.
Starten Sie den PC neu und ordnen Sie die Bilder erneut, um alle zu lesen.</translation>
    </message>
    <message>
        <source>Read images to be processed</source>
        <translation>Zu ordnende Bilder lesen</translation>
    </message>
    <message>
        <source>Reading(%1/%2)[%3]</source>
        <translation>Lesen (%1/%2) [%3]</translation>
    </message>
    <message>
        <source>Copying images to the category folder</source>
        <translation>Bilder werden in den Kategorieordner kopiert</translation>
    </message>
    <message>
        <source>Copying(%1/%2)[%3]</source>
        <translation>Kopieren (%1/%2) [%3]</translation>
    </message>
    <message>
        <source>Sorted Images are being check-marked.</source>
        <translation>Geordnete Bilder werden mit einem Häkchen versehen.</translation>
    </message>
    <message>
        <source>Checking(%1/%2)[%3]</source>
        <translation>Markieren (%1/%2) [%3]</translation>
    </message>
    <message>
        <source>Register processed images</source>
        <translation>Geordnete Bilder registrieren</translation>
    </message>
    <message>
        <source>Registering(%1/%2)[%3]</source>
        <translation>Registrieren (%1/%2) [%3]</translation>
    </message>
    <message>
        <source>No more category folders can be created.</source>
        <translation>Es können keine weiteren Kategorieordner angelegt werden.</translation>
    </message>
    <message>
        <source>Deletes this category folder. 
Are you sure you want to proceed?</source>
        <translation>Dieser Kategorieordner wird gelöscht. 
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Deletes images in this category folder. 
Are you sure you want to proceed?</source>
        <translation>Die Bilder in diesem Kategorieordner werden entfernt. 
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Can&apos;t delete.</source>
        <translation>Löschen nicht möglich.</translation>
    </message>
    <message>
        <source>The following characters can&apos;t be used. </source>
        <translation>Die folgenden Zeichen können nicht verwendet werden. </translation>
    </message>
    <message>
        <source>Enter 64 bytes or less for a person&apos;s name.</source>
        <translation>Geben Sie für den Namen einer Person höchstens 64 Byte ein.</translation>
    </message>
    <message>
        <source>There is a category folder containing no images. 
Do you want to continue registration?</source>
        <translation>Ein Kategorieordner enthält keine Bilder. 
Möchten Sie mit der Registrierung fortfahren?</translation>
    </message>
    <message>
        <source>You can register up to 10000 files at a time.</source>
        <translation>Sie können höchstens 10000 Dateien auf einmal registrieren.</translation>
    </message>
    <message>
        <source>You can register up to 1000 person&apos;s names per file.</source>
        <translation>Sie können pro Datei höchstens 1000 Personennamen registrieren.</translation>
    </message>
    <message>
        <source>%1 images could not be registered in the media database.</source>
        <translation>%1 Bilder konnten nicht in der Mediendatenbank registriert werden.</translation>
    </message>
</context>
</TS>
