<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Classvane</name>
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
        <source>Deletes Category [%1]. 
(The actual files will not be deleted.) 
Confirm the deletion.</source>
        <translation>Suppression de la catégorie [%1]. 
(Les fichiers eux-mêmes ne seront pas supprimés.) 
Confirmez la suppression.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Displays the sorted category.</source>
        <translation>Affiche les catégories triées.</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>&amp;Supprimer la catégorie</translation>
    </message>
    <message>
        <source>The category could not be deleted from the media database.
%1</source>
        <translation>La catégorie n&apos;a pas pu être supprimée de la base de médias.
%1</translation>
    </message>
</context>
</TS>
