<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>pagorna::CPageGenerator</name>
    <message>
        <source>MMMM yyyy</source>
        <extracomment>The format of a month with its year, as in the menu&apos;s links to the calendar pages</extracomment>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>Home Page Creation</source>
        <translation>Création de page d&apos;accueil</translation>
    </message>
    <message>
        <source>Could not create a Home Page due to the insufficient memory. 
If any other applications are active, exit from them and try again.</source>
        <translation>Impossible de créer la page d&apos;accueil : mémoire insuffisante. 
Fermez les autres applications ouvertes, puis réessayez.</translation>
    </message>
    <message>
        <source>The save destination drive is write-protected. 
In order to save onto the disk, remove write protection.</source>
        <translation>Le lecteur de destination est protégé en écriture. 
Pour enregistrer sur ce disque, retirez la protection en écriture.</translation>
    </message>
    <message>
        <source>The target drive space is insufficient.  
Change the target drive or increase the capacity of the drive, then try again.</source>
        <translation>L&apos;espace libre du lecteur de destination est insuffisant.  
Choisissez une autre destination ou libérez de l&apos;espace sur le lecteur, puis réessayez.</translation>
    </message>
    <message>
        <source>The template is damaged and cannot be used. 
Choose another template.</source>
        <translation>Le modèle est endommagé et ne peut pas être utilisé. 
Choisissez un autre modèle.</translation>
    </message>
    <message>
        <source>A picture could not be read. 
Operation is aborted.</source>
        <translation>Une image n&apos;a pas pu être lue. 
L&apos;opération est annulée.</translation>
    </message>
    <message>
        <source>A picture of the home page would replace its own original. 
Choose another folder.</source>
        <translation>Une image de la page d&apos;accueil remplacerait son propre original. 
Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Could not create a Home Page. 
 Operation is aborted.</source>
        <translation>Impossible de créer la page d&apos;accueil. 
 L&apos;opération est annulée.</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>To previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>To the home page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>To next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Write a comment for this image.</source>
        <translation>Écrire un commentaire sur cette image.</translation>
    </message>
    <message>
        <source>Tessavo </source>
        <translation>Tessavo </translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Arial</source>
        <translation>Arial</translation>
    </message>
    <message>
        <source>Template Image</source>
        <translation>Image du modèle</translation>
    </message>
    <message>
        <source>List^^Date^^Keyword^^ ^^Person name</source>
        <extracomment>The page kinds, split at &quot;^^&quot;: the list of all pictures, dates, keywords, places and persons. The place kind is named in Japanese only; elsewhere it is a single blank.</extracomment>
        <translation>Liste^^Date^^Mot-clé^^ ^^Nom de personne</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>To Main</source>
        <translation>Vers l&apos;accueil</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
</context>
<context>
    <name>pagorna::CTemplateList</name>
    <message>
        <source>hplist-eng</source>
        <extracomment>The file that holds the templates&apos; names in this language: hplist-jpn, hplist-deu or hplist-fra</extracomment>
        <translation>hplist-fra</translation>
    </message>
</context>
</TS>
