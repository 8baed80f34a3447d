<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Printmark</name>
    <message>
        <source>File %1 is not an image file contained in the folder of images playable on digital video or digital still cameras, and cannot be 
DPOF-set.</source>
        <translation>Le fichier %1 n&apos;est pas dans un dossier d&apos;images lisible par les caméscopes ou appareils photo numériques et ne peut pas être 
réglé en DPOF.</translation>
    </message>
    <message>
        <source>DPOF Setting</source>
        <translation>Réglage DPOF</translation>
    </message>
    <message>
        <source>The file %1 is not a DPOF-settable file. 
The only DPOF-settable image files are JPEG image files with the extension &quot;jpg&quot;.</source>
        <translation>Le fichier %1 n&apos;est pas compatible DPOF. 
Seuls les fichiers JPEG d&apos;extension &quot;jpg&quot; sont compatibles DPOF.</translation>
    </message>
    <message>
        <source>The %1 file cannot be DPOF-set 
because the number of characters in the file name is not eight.</source>
        <translation>Le fichier %1 ne peut pas être réglé en DPOF 
car son nom ne compte pas huit caractères.</translation>
    </message>
    <message>
        <source>The %1 file cannot be DPOF-set. 
Check that the full-path name is within 63 characters and that no double-byte characters are used for folder/file names.</source>
        <translation>Le fichier %1 ne peut pas être réglé en DPOF. 
Le chemin complet doit compter au plus 63 caractères, sans caractère double octet dans les noms de dossiers et de fichiers.</translation>
    </message>
    <message>
        <source>The %1 file cannot be DPOF-set. 
The first four characters of the file name must be single-byte alphanumerics (including underscores) and 
the last four characters of the file name must be single-byte numerics (0001 through 9999).</source>
        <translation>Le fichier %1 ne peut pas être réglé en DPOF. 
Les quatre premiers caractères du nom doivent être des lettres ou chiffres simple octet (ou des traits de soulignement) et 
les quatre derniers des chiffres simple octet (0001 à 9999).</translation>
    </message>
    <message>
        <source>The %1 file cannot be DPOF-set. 
A file having the same image number (the last four digits of the file name) has already been DPOF-set 
or is one of files to be DPOF-set.</source>
        <translation>Le fichier %1 ne peut pas être réglé en DPOF. 
Un fichier de même numéro d&apos;image (les quatre derniers chiffres du nom) est déjà réglé en DPOF 
ou fait partie des fichiers à régler.</translation>
    </message>
    <message>
        <source>The file cannot be saved because there is insufficient space on the disc or the disc is write-protected. 
Check the capacity of the disc or remove the write protection and try again.</source>
        <translation>Le fichier ne peut pas être enregistré : l&apos;espace sur le disque est insuffisant ou le disque est protégé en écriture. 
Vérifiez l&apos;espace disponible ou retirez la protection en écriture et réessayez.</translation>
    </message>
</context>
<context>
    <name>printmark::CDpofProgressDlg</name>
    <message>
        <source>Saving DPOF setting...</source>
        <translation>Enregistrement du réglage DPOF...</translation>
    </message>
</context>
<context>
    <name>printmark::CDpofTargetDlg</name>
    <message>
        <source>Selected image</source>
        <translation>Image sélectionnée</translation>
    </message>
    <message>
        <source>All images in the folder</source>
        <translation>Toutes les images du dossier</translation>
    </message>
    <message>
        <source>DPOF-set images 
on the selected memory card</source>
        <translation>Images DPOF 
de la carte mémoire choisie</translation>
    </message>
    <message>
        <source>Expanded images</source>
        <translation>Images agrandies</translation>
    </message>
    <message>
        <source>DPOF-set image</source>
        <translation>Image DPOF</translation>
    </message>
    <message>
        <source>Select a DPOF-set image</source>
        <translation>Choisissez les images DPOF</translation>
    </message>
</context>
<context>
    <name>printmark::CPrintOrderDlg</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Do not print</source>
        <translation>Ne pas imprimer</translation>
    </message>
    <message>
        <source>Apply All</source>
        <translation>Appliquer à tout</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Do you wish to print this file?</source>
        <translation>Voulez-vous imprimer ce fichier ?</translation>
    </message>
    <message>
        <source>Number of copies being printed :</source>
        <translation>Nombre d&apos;exemplaires :</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>feuilles</translation>
    </message>
    <message>
        <source>Total number of copies being printed :</source>
        <translation>Nombre total d&apos;exemplaires :</translation>
    </message>
    <message>
        <source>No memory cards have been selected. 
 Select a memory card.</source>
        <translation>Aucune carte mémoire n&apos;est sélectionnée. 
 Choisissez une carte mémoire.</translation>
    </message>
    <message>
        <source>DPOF cannot be set 
because there is no DCIM folder on the memory card.</source>
        <translation>Le réglage DPOF est impossible 
car la carte mémoire n&apos;a pas de dossier DCIM.</translation>
    </message>
    <message>
        <source>Access rejected. 

Check that the device is ready.</source>
        <translation>Accès refusé. 

Vérifiez que le périphérique est prêt.</translation>
    </message>
    <message>
        <source>There are no DPOF-set images on the selected memory card.</source>
        <translation>La carte mémoire choisie ne contient aucune image DPOF.</translation>
    </message>
    <message>
        <source>Cannot DPOF-set 1000 or more image files. 
Some newly added files cannot be saved. 
 Do you want to continue writing as is?</source>
        <translation>Impossible de régler 1000 fichiers ou plus en DPOF. 
Certains fichiers ajoutés ne peuvent pas être enregistrés. 
 Voulez-vous écrire quand même ?</translation>
    </message>
    <message>
        <source>DPOF save error</source>
        <translation>Erreur d&apos;enregistrement DPOF</translation>
    </message>
    <message>
        <source>Files are not available. 
Select folders in which there are DPOF-settable files.</source>
        <translation>Aucun fichier n&apos;est disponible. 
Choisissez un dossier contenant des fichiers compatibles DPOF.</translation>
    </message>
</context>
</TS>
