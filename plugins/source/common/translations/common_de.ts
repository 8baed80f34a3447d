<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Favourites</name>
    <message>
        <source>The maximum number of folders registerable in Favourites is 256. 
Registering more than 256 folders is not possible.</source>
        <translation>In den Favoriten können höchstens 256 Ordner eingetragen werden. 
Mehr als 256 Ordner sind nicht möglich.</translation>
    </message>
    <message>
        <source>The folder name is too long to be registered in favourites.</source>
        <translation>Der Ordnername ist zu lang, um in die Favoriten eingetragen zu werden.</translation>
    </message>
</context>
<context>
    <name>FolderColor</name>
    <message>
        <source>Folder Icon Colour</source>
        <translation>Farbe des Ordnersymbols</translation>
    </message>
    <message>
        <source>First Colour</source>
        <translation>Ursprüngliche Farbe</translation>
    </message>
</context>
<context>
    <name>FolderProperties</name>
    <message>
        <source>%1 bytes (%2 bytes)</source>
        <translation>%1 Byte (%2 Byte)</translation>
    </message>
    <message>
        <source>%1 KB (%2 bytes)</source>
        <translation>%1 KB (%2 Byte)</translation>
    </message>
    <message>
        <source>%1 MB (%2 bytes)</source>
        <translation>%1 MB (%2 Byte)</translation>
    </message>
    <message>
        <source>%1 GB (%2 bytes)</source>
        <translation>%1 GB (%2 Byte)</translation>
    </message>
    <message>
        <source>%1 TB (%2 bytes)</source>
        <translation>%1 TB (%2 Byte)</translation>
    </message>
    <message>
        <source>%1 Files, %2 Folders</source>
        <translation>%1 Dateien, %2 Ordner</translation>
    </message>
    <message>
        <source>Folder Information</source>
        <translation>Ordnerinformationen</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Versteckt</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attribute:</translation>
    </message>
</context>
<context>
    <name>ShellFolderTree</name>
    <message>
        <source>File System</source>
        <translation>Dateisystem</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Cannot access %1. 

The device is not ready.</source>
        <translation>Auf %1 kann nicht zugegriffen werden. 

Das Gerät ist nicht bereit.</translation>
    </message>
</context>
</TS>
