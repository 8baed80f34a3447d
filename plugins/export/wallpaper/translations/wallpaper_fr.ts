<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CWallpaperDlg</name>
    <message>
        <source>Wallpaper Setup</source>
        <translation>Réglage du fond d&apos;écran</translation>
    </message>
    <message>
        <source>Are you sure you want to set the image for the wallpaper?</source>
        <translation>Utiliser cette image comme fond d&apos;écran ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Carry out wallpaper settings.</source>
        <translation>Définir le fond d&apos;écran.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Restore to mode selection</source>
        <translation>Revenir au choix du mode</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Could not set the wallpaper.</source>
        <translation>Impossible de définir le fond d&apos;écran.</translation>
    </message>
    <message>
        <source>You are attempting to set an image larger than the current desktop size to the wall paper. 
Change the image size to the current desktop size, then set it to the wallpaper. 
 Do you want to change the size?
</source>
        <translation>L&apos;image est plus grande que le bureau. 
Elle peut être ramenée à la taille du bureau, puis définie comme fond d&apos;écran. 
 Voulez-vous changer sa taille ?
</translation>
    </message>
    <message>
        <source>Could not set the wallpaper. 
Disk space is insufficient.</source>
        <translation>Impossible de définir le fond d&apos;écran. 
L&apos;espace disque est insuffisant.</translation>
    </message>
</context>
<context>
    <name>Wallrova</name>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>No &apos;Wallpaper&apos;-supported files are selected. Select a supported file, then re-run the program. 
The &apos;Wallpaper&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Aucun fichier pris en charge par « Fond d&apos;écran » n&apos;est sélectionné. Sélectionnez un fichier pris en charge, puis relancez. 
« Fond d&apos;écran » prend en charge les fichiers ayant ces extensions :
        ( %1 )</translation>
    </message>
    <message>
        <source>DVF files or TTL files cannot be used.
If you want to use them, convert them to another format by format conversion and save them. 
Then, use the files saved.</source>
        <translation>Les fichiers DVF et TTL ne peuvent pas être utilisés.
Pour les utiliser, convertissez-les dans un autre format et enregistrez-les. 
Utilisez ensuite les fichiers enregistrés.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fond d&apos;écran</translation>
    </message>
    <message>
        <source>Carry out wallpaper settings.</source>
        <translation>Définir le fond d&apos;écran.</translation>
    </message>
    <message>
        <source>Select an image to be set for wallpaper, 
then click the Wallpaper button.</source>
        <translation>Sélectionnez l&apos;image du fond d&apos;écran, 
puis cliquez sur le bouton Fond d&apos;écran.</translation>
    </message>
    <message>
        <source>Select an image to be set for wallpaper, 
then click Wallpaper.</source>
        <translation>Sélectionnez l&apos;image du fond d&apos;écran, 
puis cliquez sur Fond d&apos;écran.</translation>
    </message>
    <message>
        <source>No &apos;Wallpaper&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Wallpaper&apos;  function supports files with the following extensions.
        ( %1 )</source>
        <translation>Aucun fichier pris en charge par « Fond d&apos;écran » n&apos;est sélectionné. Sélectionnez un fichier pris en charge, puis relancez. 
« Fond d&apos;écran » prend en charge les fichiers ayant ces extensions :
        ( %1 )</translation>
    </message>
    <message>
        <source>The number of files exceeds 1. 
The 2nd file or after cannot be set. Do you want to continue anyway?</source>
        <translation>Il y a plus d&apos;un fichier. 
À partir du 2e, les fichiers ne peuvent pas être définis. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
</context>
</TS>
