<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Favvane</name>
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
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Deleting the favourites [%1].
(Only the link file will be deleted and the actual folder will not be deleted.)</source>
        <translation>Der Favorit [%1] wird gelöscht.
(Nur die Verknüpfung wird gelöscht, der Ordner selbst bleibt erhalten.)</translation>
    </message>
    <message>
        <source>%1 properties</source>
        <translation>Eigenschaften von %1</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Displays the favourites folder.</source>
        <translation>Zeigt den Favoritenordner an.</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Delete from Favourites</source>
        <translation>Aus den Favoriten &amp;löschen</translation>
    </message>
</context>
</TS>
