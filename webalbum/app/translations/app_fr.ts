<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>pagorna::CPageGenerator</name>
    <message>
        <source>Photo Album</source>
        <translation>Album photo</translation>
    </message>
</context>
<context>
    <name>pagorna::CPagornaDlg</name>
    <message>
        <source>Not individually activated.</source>
        <translation>Ne peut pas être lancé seul.</translation>
    </message>
    <message>
        <source>The application has already been activated.</source>
        <translation>L&apos;application est déjà lancée.</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Background Colour Setting</source>
        <translation>Réglage de la couleur de fond</translation>
    </message>
    <message>
        <source>Rest std clrs</source>
        <translation>Couleurs standard</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>File Output</source>
        <translation>Sortie fichier</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Sub-title</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Press the BackSpace key to return to the previous page.</source>
        <translation>Appuyez sur Retour arrière pour revenir à la page précédente.</translation>
    </message>
    <message>
        <source>The number of images read exceeds %1, and the selected template cannot be used. 
Select another template supporting %1 images or more.</source>
        <translation>Plus de %1 images ont été lues : le modèle choisi ne peut pas être utilisé. 
Choisissez un modèle acceptant au moins %1 images.</translation>
    </message>
    <message>
        <source>The following characters cannot be used in a title:
%1</source>
        <translation>Ces caractères ne peuvent pas figurer dans un titre :
%1</translation>
    </message>
    <message>
        <source>The following characters cannot be used in a sub-title:
&lt; &gt;</source>
        <translation>Ces caractères ne peuvent pas figurer dans un sous-titre :
&lt; &gt;</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg *.jpe)</source>
        <translation>Images (*.bmp *.jpg *.jpeg *.jpe)</translation>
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
        <source>If the image read is outputted with the original size, the volume would be approx. %1 MB. 
If it is outputted to a CD-R as it is, it will fail. In order to output it to a CD-R, first reduce its size.</source>
        <translation>Sorties à leur taille d&apos;origine, les images occuperaient environ %1 Mo. 
Une sortie sur CD-R échouerait. Pour sortir sur CD-R, réduisez d&apos;abord leur taille.</translation>
    </message>
    <message>
        <source>Files not supported by the &apos;Home Page Creation&apos; function are selected. Unsupported files will not be processed.</source>
        <translation>Des fichiers non pris en charge par la création de page d&apos;accueil sont sélectionnés. Ils ne seront pas traités.</translation>
    </message>
    <message>
        <source>An album holds at most %1 pictures: only the first %1 are read.</source>
        <translation>Un album contient au plus %1 images : seules les %1 premières sont lues.</translation>
    </message>
    <message>
        <source>Read Image</source>
        <translation>Lire des images</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg *.jpe *.tif *.tiff *.png)</source>
        <translation>Images (*.bmp *.jpg *.jpeg *.jpe *.tif *.tiff *.png)</translation>
    </message>
    <message>
        <source>Reading image...( %1 / %2 )</source>
        <translation>Lecture des images... ( %1 / %2 )</translation>
    </message>
    <message>
        <source>The free disk space is insufficient. 
&apos;Home Page Creation&apos; is aborted.</source>
        <translation>L&apos;espace disque libre est insuffisant. 
La création de page d&apos;accueil est annulée.</translation>
    </message>
    <message>
        <source>Could not read the image file. The file attempted to be read 
 may not be used for &apos;Home Page Creation&apos; or may be damaged.</source>
        <translation>Impossible de lire le fichier image. Le fichier 
 ne convient peut-être pas à la création de page d&apos;accueil ou est endommagé.</translation>
    </message>
    <message>
        <source>Could not read some images. The images that could not be read 
 may be those which could not be used 
for &apos;Home Page Creation&apos; or damaged.</source>
        <translation>Certaines images n&apos;ont pas pu être lues. Elles ne conviennent 
 peut-être pas à la création de page d&apos;accueil 
ou sont endommagées.</translation>
    </message>
    <message>
        <source>Do you wish to abort reading the image? If reading images is aborted, 
only those read can be used for &apos;Homepage Creation&apos;.</source>
        <translation>Voulez-vous interrompre la lecture des images ? Dans ce cas, 
seules les images déjà lues seront utilisées.</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>The file name is too long. Unable to save the file. 
Shorten the file name to be saved or save it in a folder with a short name.</source>
        <translation>Le nom de fichier est trop long ; impossible d&apos;enregistrer. 
Raccourcissez le nom ou enregistrez dans un dossier au nom court.</translation>
    </message>
    <message>
        <source>The folder holds pictures of the album, which the home page could write over. 
Choose another folder.</source>
        <translation>Le dossier contient des images de l&apos;album, que la page d&apos;accueil pourrait écraser. 
Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The folder already holds other files. They are kept, and files of the home page with the same names are replaced. 
Do you wish to write the home page into it?</source>
        <translation>Le dossier contient déjà d&apos;autres fichiers. Ils sont conservés ; les fichiers de la page d&apos;accueil de même nom sont remplacés. 
Voulez-vous écrire la page d&apos;accueil dans ce dossier ?</translation>
    </message>
    <message>
        <source>The drive space is insufficient for a temporary file to be created. 
Increase the capacity of the drive that holds the temporary folder, then try again.</source>
        <translation>L&apos;espace est insuffisant pour créer un fichier temporaire. 
Libérez de l&apos;espace sur le lecteur du dossier temporaire, puis réessayez.</translation>
    </message>
    <message>
        <source>Creating HTML file...</source>
        <translation>Création des fichiers HTML...</translation>
    </message>
    <message>
        <source>%1%Outputting HTML</source>
        <translation>%1% Sortie HTML</translation>
    </message>
    <message>
        <source>Do you wish to exit homepage creation?</source>
        <translation>Voulez-vous quitter la création de page d&apos;accueil ?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Read Image</source>
        <translation>&amp;Lire des images</translation>
    </message>
    <message>
        <source>&amp;File Output</source>
        <translation>&amp;Sortie fichier</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Sortie</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Aide...</translation>
    </message>
    <message>
        <source>No PDF viewer has been installed. Help cannot be displayed.</source>
        <translation>Aucune visionneuse PDF n&apos;est installée. L&apos;aide ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>&amp;About Pagorna...</source>
        <translation>À &amp;propos de Pagorna...</translation>
    </message>
    <message>
        <source>The currently selected template only allows up to %1 images to be read. Do you wish to read up to %1 images?
If you select &apos;No&apos;, then the image reading process will be aborted. 
If you wish to read %1 images or more, select another template supporting at least %1 images.</source>
        <translation>Le modèle sélectionné n&apos;accepte que %1 images au plus. Voulez-vous lire jusqu&apos;à %1 images ?
Si vous choisissez « Non », la lecture des images sera annulée. 
Pour lire %1 images ou plus, choisissez un autre modèle qui en accepte au moins %1.</translation>
    </message>
    <message>
        <source>No &apos;Home Page Creation&apos; -supported files are selected. 
&apos;Home Page Creation&apos; is aborted.</source>
        <translation>Aucun fichier pris en charge par la création de page d&apos;accueil n&apos;est sélectionné. 
La création de page d&apos;accueil est annulée.</translation>
    </message>
    <message>
        <source>The file you attempted to read is not supported by the &apos;Home Page Creation&apos; function. 
&apos;Home Page Creation&apos; is aborted.</source>
        <translation>Le fichier que vous avez voulu lire n&apos;est pas pris en charge par la création de page d&apos;accueil. 
La création de page d&apos;accueil est annulée.</translation>
    </message>
    <message>
        <source>No &apos;Home Page Creation &apos; -supported files are selected. Select a supported file, 
then re-run the program. The &apos;Home Page Creation&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Aucun fichier pris en charge par la création de page d&apos;accueil n&apos;est sélectionné. Sélectionnez un fichier pris en charge, 
puis relancez le programme. La création de page d&apos;accueil prend en charge les fichiers portant ces extensions :
        ( %1 )</translation>
    </message>
    <message>
        <source>About Pagorna</source>
        <translation>À propos de Pagorna</translation>
    </message>
    <message>
        <source>Pagorna, version %1</source>
        <translation>Pagorna, version %1</translation>
    </message>
</context>
</TS>
