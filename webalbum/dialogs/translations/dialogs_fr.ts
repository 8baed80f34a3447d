<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>pagorna::CBrowserWarningDlg</name>
    <message>
        <source>Do not ask me this again.</source>
        <translation>Ne plus me demander.</translation>
    </message>
    <message>
        <source>If the standard browser (default web browser) is not based on Chromium, the pages may not be displayed correctly.</source>
        <translation>Si le navigateur par défaut n&apos;est pas basé sur Chromium, les pages risquent de ne pas s&apos;afficher correctement.</translation>
    </message>
</context>
<context>
    <name>pagorna::CHtmlOutputDlg</name>
    <message>
        <source>HTML Output</source>
        <translation>Sortie HTML</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>pagorna::COutputSizeDlg</name>
    <message>
        <source>Do not ask me this again.</source>
        <translation>Ne plus me demander.</translation>
    </message>
    <message>
        <source>Image Output Method</source>
        <translation>Mode de sortie des images</translation>
    </message>
    <message>
        <source>The size of the output images is set to &quot;Reduce Size&quot;.
Are you sure you output it with this setting?</source>
        <translation>La taille des images de sortie est réglée sur « Réduire ».
Voulez-vous vraiment les sortir avec ce réglage ?</translation>
    </message>
    <message>
        <source>Yes: the images are output with this setting.
No: the images are output in their original size.</source>
        <translation>Oui : les images sont sorties avec ce réglage.
Non : les images sont sorties dans leur taille d&apos;origine.</translation>
    </message>
</context>
<context>
    <name>pagorna::CReadScopeDlg</name>
    <message>
        <source>Selected image</source>
        <translation>Image sélectionnée</translation>
    </message>
    <message>
        <source>All images in the folder</source>
        <translation>Toutes les images du dossier</translation>
    </message>
    <message>
        <source>Expanded images</source>
        <translation>Images développées</translation>
    </message>
    <message>
        <source>Read Image Setup</source>
        <translation>Images à lire</translation>
    </message>
    <message>
        <source>Select Read Image</source>
        <translation>Choisir les images à lire</translation>
    </message>
</context>
<context>
    <name>pagorna::CReadingDlg</name>
    <message>
        <source>Reading the file. 
Please wait a while...</source>
        <translation>Lecture du fichier. 
Veuillez patienter...</translation>
    </message>
</context>
</TS>
