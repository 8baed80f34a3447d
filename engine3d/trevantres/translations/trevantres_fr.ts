<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>TrevantRes</name>
    <message>
        <source>This file cannot be shown in a focus window.</source>
        <translation>Ce fichier ne peut pas être affiché dans une fenêtre de focus.</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>This picture cannot be read.</source>
        <translation>Cette image ne peut pas être lue.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé le</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>Vitesse d&apos;obturation</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>Sensibilité ISO</translation>
    </message>
    <message>
        <source>Exposure bias</source>
        <translation>Correction d&apos;exposition</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Pixel size</source>
        <translation>Taille en pixels</translation>
    </message>
    <message>
        <source>Colour depth</source>
        <translation>Profondeur de couleur</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>AE mode</source>
        <translation>Mode AE</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>WB mode</source>
        <translation>Mode BDB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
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
        <source>The menu cannot be shown.</source>
        <translation>Le menu ne peut pas être affiché.</translation>
    </message>
    <message>
        <source>There are too many pages to show. Choose fewer folders or files.</source>
        <translation>Il y a trop de pages à afficher. Choisissez moins de dossiers ou de fichiers.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.
Press OK to remove what the media database keeps about it.</source>
        <translation>Le dossier %1 n’existe plus.
Appuyez sur OK pour retirer ce que la base de médias garde à son sujet.</translation>
    </message>
    <message>
        <source>The file %1 no longer exists.
Press OK to remove what the media database keeps about it.</source>
        <translation>Le fichier %1 n’existe plus.
Appuyez sur OK pour retirer ce que la base de médias garde à son sujet.</translation>
    </message>
    <message>
        <source>This file cannot be opened. No program is set up to open files of this kind.</source>
        <translation>Ce fichier ne peut pas être ouvert. Aucun programme n’est prévu pour ce type de fichier.</translation>
    </message>
    <message>
        <source>A file no longer exists. What the media database keeps about it is removed.
%1</source>
        <translation>Un fichier n’existe plus. Ce que la base de médias garde à son sujet est retiré.
%1</translation>
    </message>
    <message>
        <source>A folder no longer exists. What the media database keeps about it is removed.
%1</source>
        <translation>Un dossier n’existe plus. Ce que la base de médias garde à son sujet est retiré.
%1</translation>
    </message>
    <message>
        <source>This shortcut leads to a picture. Open the folder that holds the picture to see it.</source>
        <translation>Ce raccourci mène à une image. Ouvrez le dossier qui la contient pour la voir.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>BMP picture</source>
        <translation>Image BMP</translation>
    </message>
    <message>
        <source>JPEG picture (Exif)</source>
        <translation>Image JPEG (Exif)</translation>
    </message>
    <message>
        <source>JPEG picture with sound</source>
        <translation>Image JPEG avec son</translation>
    </message>
    <message>
        <source>JPEG picture (Exif) with sound</source>
        <translation>Image JPEG (Exif) avec son</translation>
    </message>
    <message>
        <source>JPEG picture</source>
        <translation>Image JPEG</translation>
    </message>
    <message>
        <source>TIFF picture (Exif)</source>
        <translation>Image TIFF (Exif)</translation>
    </message>
    <message>
        <source>TIFF picture</source>
        <translation>Image TIFF</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Internet shortcut</source>
        <translation>Raccourci Internet</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>DV still</source>
        <translation>Image fixe DV</translation>
    </message>
    <message>
        <source>Retouch document</source>
        <translation>Document de retouche</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Fichiers : %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Sélectionnés : %1</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>This name cannot be used. A name may not be empty, begin with a period, be longer than 255 bytes or contain any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Ce nom ne peut pas être utilisé. Un nom ne peut pas être vide, commencer par un point, dépasser 255 octets ni contenir l&apos;un de ces caractères : \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>%1 is read-only. Do you still want to rename it to %2?</source>
        <translation>%1 est en lecture seule. Voulez-vous quand même le renommer en %2 ?</translation>
    </message>
    <message>
        <source>&amp;Focus View</source>
        <translation>Vue &amp;focus</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>Plein &amp;écran</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Rotate &amp;Right</source>
        <translation>Pivoter à &amp;droite</translation>
    </message>
    <message>
        <source>Rotate &amp;Left</source>
        <translation>Pivoter à &amp;gauche</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <source>Rotating %1 (%2 of %3)</source>
        <translation>Rotation de %1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>Some of the files are no pictures that can be rotated. They were left as they are.</source>
        <translation>Certains fichiers ne sont pas des images pouvant être pivotées. Ils n&apos;ont pas été modifiés.</translation>
    </message>
    <message>
        <source>Some of the files no longer exist. Press OK to show the folder as it is now.</source>
        <translation>Certains fichiers n&apos;existent plus. Cliquez sur OK pour afficher le dossier tel qu&apos;il est maintenant.</translation>
    </message>
    <message>
        <source>The file could not be rotated.</source>
        <translation>Le fichier n&apos;a pas pu être pivoté.</translation>
    </message>
    <message>
        <source>Some of the files could not be rotated.</source>
        <translation>Certains fichiers n&apos;ont pas pu être pivotés.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk. The rotation was stopped.</source>
        <translation>L&apos;espace libre sur le disque est insuffisant. La rotation a été arrêtée.</translation>
    </message>
    <message>
        <source>%1 is read-only. Do you want to replace it with the rotated picture?</source>
        <translation>%1 est en lecture seule. Voulez-vous le remplacer par l&apos;image pivotée ?</translation>
    </message>
    <message>
        <source>More than 10 files are selected, and rotating them may take a while. Do you want to go on?</source>
        <translation>Plus de 10 fichiers sont sélectionnés et leur rotation peut prendre un certain temps. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>More than 100 files cannot be rotated at once. Select fewer files.</source>
        <translation>Impossible de pivoter plus de 100 fichiers à la fois. Sélectionnez moins de fichiers.</translation>
    </message>
    <message>
        <source>Files cannot be pasted here, since this group stands for no folder on the disk.</source>
        <translation>Impossible de coller des fichiers ici, car ce groupe ne correspond à aucun dossier du disque.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to paste the files. At least 100 MB must stay free.</source>
        <translation>L&apos;espace libre sur le disque est insuffisant pour coller les fichiers. Au moins 100 Mo doivent rester libres.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Adapter à l&apos;écran</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>This picture cannot be enlarged.</source>
        <translation>Cette image ne peut pas être agrandie.</translation>
    </message>
    <message>
        <source>The picture cannot be shown full screen. Select a picture first.</source>
        <translation>L&apos;image ne peut pas être affichée en plein écran. Sélectionnez d&apos;abord une image.</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Taille des miniatures</translation>
    </message>
    <message>
        <source>Show the properties</source>
        <translation>Afficher les propriétés</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Lire le son</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>Arrêter le son</translation>
    </message>
    <message>
        <source>Hide the properties</source>
        <translation>Masquer les propriétés</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Back to the thumbnails</source>
        <translation>Retour aux miniatures</translation>
    </message>
    <message>
        <source>Adjust automatically</source>
        <translation>Corriger automatiquement</translation>
    </message>
    <message>
        <source>Save the adjusted picture</source>
        <translation>Enregistrer l’image corrigée</translation>
    </message>
    <message>
        <source>Show the original picture</source>
        <translation>Afficher l’image d’origine</translation>
    </message>
    <message>
        <source>Number of pictures</source>
        <translation>Nombre d’images</translation>
    </message>
    <message>
        <source>&amp;Camera Information</source>
        <translation>Informations de l&apos;&amp;appareil</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>F&amp;ocus</translation>
    </message>
    <message>
        <source>&amp;File Information</source>
        <translation>Informations du &amp;fichier</translation>
    </message>
    <message>
        <source>The files are deleted from their folders on the disk too, not only from the arrangement.
Deleted files are moved to the trash.</source>
        <translation>Les fichiers sont supprimés de leurs dossiers sur le disque, et pas seulement de l&apos;arrangement.
Les fichiers supprimés sont placés dans la corbeille.</translation>
    </message>
    <message>
        <source>Some pictures have an automatic adjustment that has not been saved.
Do you want to save the adjusted pictures?</source>
        <translation>Certaines photos ont une correction automatique qui n&apos;a pas encore été enregistrée.
Voulez-vous enregistrer les photos corrigées ?</translation>
    </message>
    <message>
        <source>Double-click</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <source>Right-click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Show this message again</source>
        <translation>Afficher de nouveau ce message</translation>
    </message>
    <message>
        <source>The focus view cannot be opened.</source>
        <translation>La vue focus ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>Select a picture to see it in the focus view.</source>
        <translation>Sélectionnez une image pour la voir dans la vue focus.</translation>
    </message>
    <message>
        <source>These pictures can be adjusted automatically:
%1 JPEG
%2 TIFF
%3 BMP and PNG</source>
        <translation>Ces images peuvent être corrigées automatiquement :
%1 JPEG
%2 TIFF
%3 BMP et PNG</translation>
    </message>
    <message>
        <source>A title cannot be adjusted automatically.</source>
        <translation>Un titre ne peut pas être corrigé automatiquement.</translation>
    </message>
    <message>
        <source>A DV still cannot be adjusted automatically.</source>
        <translation>Une image fixe DV ne peut pas être corrigée automatiquement.</translation>
    </message>
    <message>
        <source>The automatic adjustment of some pictures has not been saved yet.
Do you want to save the adjusted pictures before going on?</source>
        <translation>La correction automatique de certaines images n&apos;a pas encore été enregistrée.
Voulez-vous enregistrer les images corrigées avant de continuer ?</translation>
    </message>
    <message>
        <source>%1 could not be adjusted.
Do you want to try again?</source>
        <translation>%1 n&apos;a pas pu être corrigé.
Voulez-vous réessayer ?</translation>
    </message>
</context>
</TS>
