<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Cardvane</name>
    <message>
        <source>Memory Card (%1)</source>
        <translation>Speicherkarte (%1)</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>Bildordner</translation>
    </message>
    <message>
        <source>Video Folder</source>
        <translation>Videoordner</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>Audioordner</translation>
    </message>
    <message>
        <source>Title Folder</source>
        <translation>Titelordner</translation>
    </message>
    <message>
        <source>From Memory Card</source>
        <translation>Von Speicherkarte</translation>
    </message>
    <message>
        <source>Memory Card</source>
        <translation>Speicherkarte</translation>
    </message>
    <message>
        <source>Acquire from a Memory Card.</source>
        <translation>Von einer Speicherkarte übernehmen.</translation>
    </message>
    <message>
        <source>Displays a Memory Card.</source>
        <translation>Zeigt eine Speicherkarte an.</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Wird kopiert...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>nach</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>Die Datei konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Getting folder or file to be processed. 
Please wait.</source>
        <translation>Die zu verarbeitenden Ordner oder Dateien werden ermittelt.
Bitte warten.</translation>
    </message>
</context>
</TS>
