<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CLauncherMenuWnd</name>
    <message>
        <source>Not registered</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Programs and desktop entries (*)</source>
        <translation>Programmes et entrées de bureau (*)</translation>
    </message>
    <message>
        <source>Desktop entries (*.desktop)</source>
        <translation>Entrées de bureau (*.desktop)</translation>
    </message>
    <message>
        <source>Only programs and desktop entries (*.desktop) can be registered.</source>
        <translation>Seuls les programmes et les entrées de bureau (*.desktop) peuvent être enregistrés.</translation>
    </message>
    <message>
        <source>Do you want to register the application?</source>
        <translation>Voulez-vous enregistrer l&apos;application ?</translation>
    </message>
    <message>
        <source>Do you want to delete the application from registration?</source>
        <translation>Voulez-vous supprimer l&apos;enregistrement de l&apos;application ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>There is insufficient system memory. 
Exit from other applications and try again.</source>
        <translation>La mémoire système est insuffisante. 
Quittez d&apos;autres applications et réessayez.</translation>
    </message>
    <message>
        <source>Activation of the application failed.</source>
        <translation>Le démarrage de l&apos;application a échoué.</translation>
    </message>
    <message>
        <source>The application has not been registered.
Do you want to register it?</source>
        <translation>L&apos;application n&apos;est pas enregistrée.
Voulez-vous l&apos;enregistrer ?</translation>
    </message>
</context>
<context>
    <name>ovidra::CBrowserOptionsPage</name>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Arrange files by shooting date.</source>
        <translation>Classer les fichiers par date de prise de vue.</translation>
    </message>
    <message>
        <source>Arrange files by modify date.</source>
        <translation>Classer les fichiers par date de modification.</translation>
    </message>
    <message>
        <source>Show folders in the browser.</source>
        <translation>Afficher les dossiers dans le navigateur.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Sheet Size :</source>
        <translation>Taille des planches :</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Settable only for 
list display.</source>
        <translation>Réglable uniquement 
pour l&apos;affichage en liste.</translation>
    </message>
    <message>
        <source>Number of display sheets :</source>
        <translation>Nombre de planches affichées :</translation>
    </message>
    <message>
        <source>Few</source>
        <translation>Peu</translation>
    </message>
    <message>
        <source>Many</source>
        <translation>Beaucoup</translation>
    </message>
    <message>
        <source>Animation speed :</source>
        <translation>Vitesse d&apos;animation :</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Hardware support for screen drawing</source>
        <translation>Assistance matérielle pour l&apos;affichage</translation>
    </message>
    <message>
        <source>Use.</source>
        <translation>Utiliser.</translation>
    </message>
    <message>
        <source>Do not use.</source>
        <translation>Ne pas utiliser.</translation>
    </message>
</context>
<context>
    <name>ovidra::CFileProgressDlg</name>
    <message>
        <source>File operation</source>
        <translation>Opération sur les fichiers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ovidra::CLauncherMenuWnd</name>
    <message>
        <source>Launcher</source>
        <translation>Lanceur</translation>
    </message>
</context>
<context>
    <name>ovidra::COptionsDlg</name>
    <message>
        <source>Option</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
</context>
<context>
    <name>ovidra::CReadImageSetupDlg</name>
    <message>
        <source>Read Image Setup</source>
        <translation>Images à lire</translation>
    </message>
    <message>
        <source>Select Read Image</source>
        <translation>Choisir les images à lire</translation>
    </message>
    <message>
        <source>Selected image</source>
        <translation>Images sélectionnées</translation>
    </message>
    <message>
        <source>All images in the folder</source>
        <translation>Toutes les images du dossier</translation>
    </message>
    <message>
        <source>Expanded images</source>
        <translation>Images agrandies</translation>
    </message>
</context>
<context>
    <name>ovidra::CRotationOptionsPage</name>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Clockwise Rotation.</source>
        <translation>Rotation dans le sens horaire.</translation>
    </message>
    <message>
        <source>Anticlockwise Rotation.</source>
        <translation>Rotation dans le sens antihoraire.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Rotate actual image.</source>
        <translation>Faire pivoter l&apos;image elle-même.</translation>
    </message>
    <message>
        <source>Rotate Exif information.</source>
        <translation>Faire pivoter les informations Exif.</translation>
    </message>
    <message>
        <source>Setting panel</source>
        <translation>Panneau de réglage</translation>
    </message>
    <message>
        <source>Show setting panel before rotating.</source>
        <translation>Afficher le panneau de réglage avant la rotation.</translation>
    </message>
    <message>
        <source>Hide setting panel.</source>
        <translation>Masquer le panneau de réglage.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Overwrite original picture.</source>
        <translation>Remplacer l&apos;image d&apos;origine.</translation>
    </message>
    <message>
        <source>Save with the original image filename followed by a number.</source>
        <translation>Enregistrer sous le nom d&apos;origine suivi d&apos;un numéro.</translation>
    </message>
    <message>
        <source>Specify a file name that allows the file to be displayed on digital cameras or digital video cameras.
(Please note that only JPEG images can be displayed.)</source>
        <translation>Choisir un nom de fichier que les appareils photo et caméscopes numériques peuvent afficher.
(Seules les images JPEG peuvent être affichées.)</translation>
    </message>
</context>
<context>
    <name>ovidra::CVersionInfoDlg</name>
    <message>
        <source>Version information</source>
        <translation>Informations de version</translation>
    </message>
    <message>
        <source>Ver.</source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Module name</source>
        <translation>Nom du module</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
</TS>
