<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Cardvane</name>
    <message>
        <source>Memory Card (%1)</source>
        <translation>Carte mémoire (%1)</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>Dossier d&apos;images</translation>
    </message>
    <message>
        <source>Video Folder</source>
        <translation>Dossier de vidéos</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>Dossier audio</translation>
    </message>
    <message>
        <source>Title Folder</source>
        <translation>Dossier de titres</translation>
    </message>
    <message>
        <source>From Memory Card</source>
        <translation>Depuis la carte mémoire</translation>
    </message>
    <message>
        <source>Memory Card</source>
        <translation>Carte mémoire</translation>
    </message>
    <message>
        <source>Acquire from a Memory Card.</source>
        <translation>Importer depuis une carte mémoire.</translation>
    </message>
    <message>
        <source>Displays a Memory Card.</source>
        <translation>Affiche une carte mémoire.</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Dossier</translation>
    </message>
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
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copie en cours...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>vers</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>Le fichier n&apos;a pas pu être copié.</translation>
    </message>
    <message>
        <source>Getting folder or file to be processed. 
Please wait.</source>
        <translation>Recherche des dossiers ou fichiers à traiter.
Veuillez patienter.</translation>
    </message>
</context>
</TS>
