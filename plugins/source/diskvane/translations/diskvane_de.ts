<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Diskvane</name>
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
        <source>P&amp;roperties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>Change folder &amp;icon colour...</source>
        <translation>Farbe des Ordner&amp;symbols ändern...</translation>
    </message>
    <message>
        <source>Add &amp;Favourites</source>
        <translation>Zu den &amp;Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Access rejected.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>This disc is write-protected. 
Remove the write protection and try again.</source>
        <translation>Dieser Datenträger ist schreibgeschützt. 
Heben Sie den Schreibschutz auf und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Not enough area on disk.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz.</translation>
    </message>
    <message>
        <source>Writing into this folder is not possible.</source>
        <translation>In diesen Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Folder structure is displayed.</source>
        <translation>Zeigt die Ordnerstruktur an.</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Eigenschaften von %1</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Folder making error</source>
        <translation>Fehler beim Erstellen des Ordners</translation>
    </message>
    <message>
        <source>Do you want to move &quot;%1&quot; to the trash?</source>
        <translation>Möchten Sie „%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Do you want to move these %1 folders to the trash?</source>
        <translation>Möchten Sie diese %1 Ordner in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the trash, since its volume has none.
Do you want to delete it for good? It cannot be restored.</source>
        <translation>„%1“ kann nicht in den Papierkorb verschoben werden, da sein Datenträger keinen hat.
Möchten Sie es endgültig löschen? Es kann nicht wiederhergestellt werden.</translation>
    </message>
</context>
</TS>
