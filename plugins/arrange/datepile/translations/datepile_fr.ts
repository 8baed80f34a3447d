<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Datepile</name>
    <message>
        <source>Organize by Date</source>
        <translation>Classer par date</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Organizing the checked images by date. Are you sure you want to do this?</source>
        <translation>Les images cochées vont être classées par date. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>* If the information of the shot date is not exist, the file update date will be regarded as the shot date (displayed in gray).</source>
        <translation>* Si la date de prise de vue manque, la date de modification du fichier en tient lieu (affichée en gris).</translation>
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
        <source>Reading(%1/%2)[%3]</source>
        <translation>Lecture (%1/%2) [%3]</translation>
    </message>
    <message>
        <source>Read images to be processed</source>
        <translation>Lecture des images à classer</translation>
    </message>
    <message>
        <source>Registering(%1/%2)[%3]</source>
        <translation>Enregistrement (%1/%2) [%3]</translation>
    </message>
    <message>
        <source>Register processed images</source>
        <translation>Enregistrement des images classées</translation>
    </message>
    <message>
        <source>%1 images could not be registered in the media database.</source>
        <translation>%1 images n&apos;ont pas pu être enregistrées dans la base de données multimédia.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Shot Date</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>Par date</translation>
    </message>
</context>
</TS>
