<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Favvane</name>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Reno&amp;mmer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cou&amp;per</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Deleting the favourites [%1].
(Only the link file will be deleted and the actual folder will not be deleted.)</source>
        <translation>Suppression du favori [%1].
(Seul le lien est supprimé ; le dossier lui-même est conservé.)</translation>
    </message>
    <message>
        <source>%1 properties</source>
        <translation>Propriétés de %1</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Displays the favourites folder.</source>
        <translation>Affiche le dossier des favoris.</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;ropriétés</translation>
    </message>
    <message>
        <source>&amp;Delete from Favourites</source>
        <translation>&amp;Supprimer des favoris</translation>
    </message>
</context>
</TS>
