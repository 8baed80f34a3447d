<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Fileshift</name>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>Size: %1
modified: %2</source>
        <translation>Taille : %1
Modifié le : %2</translation>
    </message>
    <message>
        <source>Error Moving File or Folder</source>
        <translation>Erreur lors du déplacement du fichier ou du dossier</translation>
    </message>
    <message>
        <source>Error Copying File or Folder</source>
        <translation>Erreur lors de la copie du fichier ou du dossier</translation>
    </message>
    <message>
        <source>Cannot move %1.
The source and destination filenames or foldernames are the same.</source>
        <translation>Impossible de déplacer %1.
Les noms de fichier ou de dossier source et destination sont identiques.</translation>
    </message>
    <message>
        <source>Cannot copy %1.
The source and destination filenames or foldernames are the same.</source>
        <translation>Impossible de copier %1.
Les noms de fichier ou de dossier source et destination sont identiques.</translation>
    </message>
    <message>
        <source>Cannot move %1.
The destination folder is a subfolder of the source folder.</source>
        <translation>Impossible de déplacer %1.
Le dossier de destination est un sous-dossier du dossier source.</translation>
    </message>
    <message>
        <source>Cannot copy %1.
The destination folder is a subfolder of the source folder.</source>
        <translation>Impossible de copier %1.
Le dossier de destination est un sous-dossier du dossier source.</translation>
    </message>
    <message>
        <source>The filename specified is invalid or too long.
Specify another name.</source>
        <translation>Le nom de fichier indiqué est incorrect ou trop long.
Indiquez un autre nom.</translation>
    </message>
    <message>
        <source>A file having the same name as specified for the folder already exists. 
Specify another name.</source>
        <translation>Un fichier portant le nom indiqué pour le dossier existe déjà.
Indiquez un autre nom.</translation>
    </message>
    <message>
        <source>Disk space is insufficient. 
The operation cannot continue.</source>
        <translation>L&apos;espace disque est insuffisant.
L&apos;opération ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Moving...</source>
        <translation>Déplacement...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copie...</translation>
    </message>
    <message>
        <source>Preparing moving a file or folder.</source>
        <translation>Préparation du déplacement d&apos;un fichier ou d&apos;un dossier.</translation>
    </message>
    <message>
        <source>Preparing copying a file or folder.</source>
        <translation>Préparation de la copie d&apos;un fichier ou d&apos;un dossier.</translation>
    </message>
    <message>
        <source>Copy of %1</source>
        <translation>Copie de %1</translation>
    </message>
    <message>
        <source>Copy (%1) of %2</source>
        <translation>Copie (%1) de %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; From &apos;%2&apos;</source>
        <translation>De &apos;%1&apos; vers &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Copy to a card</source>
        <translation>Copier sur une carte</translation>
    </message>
    <message>
        <source>The image is converted into an image that allows it to be viewed on digital video cameras, then it is copied to the card.</source>
        <translation>L&apos;image est convertie en une image lisible sur les caméscopes numériques, puis elle est copiée sur la carte.</translation>
    </message>
    <message>
        <source>The file name is converted to allow it to be viewed on digital video cameras.
It will then be copied to the card.</source>
        <translation>Le nom du fichier est converti pour qu&apos;il soit lisible sur les caméscopes numériques.
Le fichier est ensuite copié sur la carte.</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>A file name allowing the file to be viewed on digital video cameras could not be created. 
Delete some image files on the memory card and try again.</source>
        <translation>Impossible de créer un nom de fichier lisible sur les caméscopes numériques.
Supprimez quelques fichiers image de la carte mémoire, puis réessayez.</translation>
    </message>
    <message>
        <source>These pictures could not be read, and were not copied to the card:
%1</source>
        <translation>Ces images n&apos;ont pas pu être lues et n&apos;ont pas été copiées sur la carte :
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>fileops::CFileReplaceDlg</name>
    <message>
        <source>Confirm File Replace</source>
        <translation>Confirmer le remplacement du fichier</translation>
    </message>
    <message>
        <source>This folder already contains a read-only file named &apos;%1&apos;.</source>
        <translation>Ce dossier contient déjà un fichier en lecture seule nommé &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>This folder already contains a file named &apos;%1&apos;.</source>
        <translation>Ce dossier contient déjà un fichier nommé &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Would you like to replace the existing file</source>
        <translation>Voulez-vous remplacer le fichier existant</translation>
    </message>
    <message>
        <source>with this one?</source>
        <translation>par celui-ci ?</translation>
    </message>
</context>
<context>
    <name>fileops::CFolderReplaceDlg</name>
    <message>
        <source>Confirm Folder Replace</source>
        <translation>Confirmer le remplacement du dossier</translation>
    </message>
    <message>
        <source>This folder already contains a folder named &apos;%1&apos;.</source>
        <translation>Ce dossier contient déjà un dossier nommé &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>If the files in the existing folder have the same name as files in the folder you are moving or copying, they will be replaced.  Do you still want to move or copy the folder?</source>
        <translation>Si des fichiers du dossier existant portent le même nom que des fichiers du dossier que vous déplacez ou copiez, ils seront remplacés. Voulez-vous quand même déplacer ou copier le dossier ?</translation>
    </message>
</context>
<context>
    <name>fileops::CMoveConfirmDlg</name>
    <message>
        <source>Confirm Folder Move</source>
        <translation>Confirmer le déplacement du dossier</translation>
    </message>
    <message>
        <source>Confirm File Move</source>
        <translation>Confirmer le déplacement du fichier</translation>
    </message>
    <message>
        <source>Are you sure you want to move the read-only folder &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment déplacer le dossier en lecture seule &apos;%1&apos; ?</translation>
    </message>
    <message>
        <source>Are you sure you want to move the read-only file &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment déplacer le fichier en lecture seule &apos;%1&apos; ?</translation>
    </message>
</context>
<context>
    <name>fileops::QuestionDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Move &amp;All</source>
        <translation>Tout &amp;déplacer</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui pour &amp;tous</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
</TS>
