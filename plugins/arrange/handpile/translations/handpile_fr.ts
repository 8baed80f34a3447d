<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Handpile</name>
    <message>
        <source>By Keyword</source>
        <translation>Par mot-clé</translation>
    </message>
    <message>
        <source>Organize by Keyword</source>
        <translation>Classer par mot-clé</translation>
    </message>
    <message>
        <source>Organize by dragging and dropping into the right-hand window.</source>
        <translation>Classez les images en les faisant glisser dans la fenêtre de droite.</translation>
    </message>
    <message>
        <source>Create New Category Folder</source>
        <translation>Créer un dossier de catégorie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message>
        <source>Enter a keyword.</source>
        <translation>Saisissez un mot-clé.</translation>
    </message>
    <message>
        <source>There are no images to be processed.</source>
        <translation>Il n&apos;y a aucune image à traiter.</translation>
    </message>
    <message>
        <source>You have selected files that do not exist on the HDD. 
These files can&apos;t be registered.</source>
        <translation>Vous avez sélectionné des fichiers qui ne se trouvent pas sur le disque dur. 
Ces fichiers ne peuvent pas être enregistrés.</translation>
    </message>
    <message>
        <source>The number of files exceeds the maximum that can be organized at a time. 
Select %1 supported files or less and try to organize them again.</source>
        <translation>Le nombre de fichiers dépasse le maximum qui peut être classé en une fois. 
Sélectionnez au plus %1 fichiers pris en charge et recommencez.</translation>
    </message>
    <message>
        <source>Could not read all the images due to insufficient system resources.
To read all the images, restart the PC and try to perform the organize function again.</source>
        <translation>Toutes les images n&apos;ont pas pu être lues faute de ressources système.
Pour lire toutes les images, redémarrez le PC et relancez le classement.</translation>
    </message>
    <message>
        <source>Read images to be processed</source>
        <translation>Lecture des images à classer</translation>
    </message>
    <message>
        <source>Reading(%1/%2)[%3]</source>
        <translation>Lecture (%1/%2) [%3]</translation>
    </message>
    <message>
        <source>Copying images to the category folder</source>
        <translation>Copie des images dans le dossier de catégorie</translation>
    </message>
    <message>
        <source>Copying(%1/%2)[%3]</source>
        <translation>Copie (%1/%2) [%3]</translation>
    </message>
    <message>
        <source>Sorted Images are being check-marked.</source>
        <translation>Les images classées sont cochées.</translation>
    </message>
    <message>
        <source>Checking(%1/%2)[%3]</source>
        <translation>Marquage (%1/%2) [%3]</translation>
    </message>
    <message>
        <source>Register processed images</source>
        <translation>Enregistrement des images classées</translation>
    </message>
    <message>
        <source>Registering(%1/%2)[%3]</source>
        <translation>Enregistrement (%1/%2) [%3]</translation>
    </message>
    <message>
        <source>No more category folders can be created.</source>
        <translation>Impossible de créer d&apos;autres dossiers de catégorie.</translation>
    </message>
    <message>
        <source>Deletes this category folder. 
Are you sure you want to proceed?</source>
        <translation>Ce dossier de catégorie va être supprimé. 
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Deletes images in this category folder. 
Are you sure you want to proceed?</source>
        <translation>Les images de ce dossier de catégorie vont être retirées. 
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Can&apos;t delete.</source>
        <translation>Suppression impossible.</translation>
    </message>
    <message>
        <source>The following characters can&apos;t be used. </source>
        <translation>Les caractères suivants ne peuvent pas être utilisés. </translation>
    </message>
    <message>
        <source>Enter a keyword of 64 bytes or less.</source>
        <translation>Saisissez un mot-clé de 64 octets au plus.</translation>
    </message>
    <message>
        <source>There is a category folder containing no images. 
Do you want to continue registration?</source>
        <translation>Un dossier de catégorie ne contient aucune image. 
Voulez-vous poursuivre l&apos;enregistrement ?</translation>
    </message>
    <message>
        <source>You can register up to 10000 files at a time.</source>
        <translation>Vous pouvez enregistrer au plus 10000 fichiers à la fois.</translation>
    </message>
    <message>
        <source>You can register up to 1000 keywords per file.</source>
        <translation>Vous pouvez enregistrer au plus 1000 mots-clés par fichier.</translation>
    </message>
    <message>
        <source>%1 images could not be registered in the media database.</source>
        <translation>%1 images n&apos;ont pas pu être enregistrées dans la base de données multimédia.</translation>
    </message>
</context>
</TS>
