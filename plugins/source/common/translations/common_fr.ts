<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Favourites</name>
    <message>
        <source>The maximum number of folders registerable in Favourites is 256. 
Registering more than 256 folders is not possible.</source>
        <translation>Les favoris peuvent contenir au plus 256 dossiers. 
Il n&apos;est pas possible d&apos;en enregistrer davantage.</translation>
    </message>
    <message>
        <source>The folder name is too long to be registered in favourites.</source>
        <translation>Le nom du dossier est trop long pour être ajouté aux favoris.</translation>
    </message>
</context>
<context>
    <name>FolderColor</name>
    <message>
        <source>Folder Icon Colour</source>
        <translation>Couleur de l&apos;icône du dossier</translation>
    </message>
    <message>
        <source>First Colour</source>
        <translation>Couleur d&apos;origine</translation>
    </message>
</context>
<context>
    <name>FolderProperties</name>
    <message>
        <source>%1 bytes (%2 bytes)</source>
        <translation>%1 octets (%2 octets)</translation>
    </message>
    <message>
        <source>%1 KB (%2 bytes)</source>
        <translation>%1 Ko (%2 octets)</translation>
    </message>
    <message>
        <source>%1 MB (%2 bytes)</source>
        <translation>%1 Mo (%2 octets)</translation>
    </message>
    <message>
        <source>%1 GB (%2 bytes)</source>
        <translation>%1 Go (%2 octets)</translation>
    </message>
    <message>
        <source>%1 TB (%2 bytes)</source>
        <translation>%1 To (%2 octets)</translation>
    </message>
    <message>
        <source>%1 Files, %2 Folders</source>
        <translation>%1 fichiers, %2 dossiers</translation>
    </message>
    <message>
        <source>Folder Information</source>
        <translation>Informations sur le dossier</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Contenu :</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Créé le :</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attributs :</translation>
    </message>
</context>
<context>
    <name>ShellFolderTree</name>
    <message>
        <source>File System</source>
        <translation>Système de fichiers</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Cannot access %1. 

The device is not ready.</source>
        <translation>Impossible d&apos;accéder à %1. 

Le périphérique n&apos;est pas prêt.</translation>
    </message>
</context>
</TS>
