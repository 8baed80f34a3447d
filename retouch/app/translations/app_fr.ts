<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>retouch::CDlgBarEditing</name>
    <message>
        <source>Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text Attributes</source>
        <translation>Attributs du texte</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgBarGeneral</name>
    <message>
        <source>Layout Mode</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Rotation à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rotation à droite</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgFile</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Retouch Files (*.qrt)</source>
        <translation>Fichiers de retouche (*.qrt)</translation>
    </message>
    <message>
        <source>Windows Bitmap Files (*.bmp)</source>
        <translation>Fichiers bitmap Windows (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg;*.jpe;*.jpeg)</source>
        <translation>Fichiers JPEG (*.jpg;*.jpe;*.jpeg)</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif;*.tiff)</source>
        <translation>Fichiers TIFF (*.tif;*.tiff)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg)</source>
        <translation>Fichiers JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif)</source>
        <translation>Fichiers TIFF (*.tif)</translation>
    </message>
    <message>
        <source>Do not delete camera information in &amp;Exif</source>
        <translation>Ne pas supprimer les informations de l&apos;appareil dans l&apos;&amp;Exif</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>Can not overwrite %1.</source>
        <translation>Impossible de remplacer %1.</translation>
    </message>
    <message>
        <source>Incorrect filename.</source>
        <translation>Nom de fichier incorrect.</translation>
    </message>
    <message>
        <source>The specified file %1 cannot be identified as a supported type.</source>
        <translation>Le fichier %1 n&apos;est pas d&apos;un type pris en charge.</translation>
    </message>
    <message>
        <source>The length of file name is over the limit of %1 bytes.</source>
        <translation>Le nom de fichier dépasse la limite de %1 octets.</translation>
    </message>
    <message>
        <source>The length of full path name is over the limit of %1 bytes.</source>
        <translation>Le chemin complet dépasse la limite de %1 octets.</translation>
    </message>
    <message>
        <source>A file name cannot contain any of the following characters:
\ / : , ; * ? &quot; &lt; &gt; |</source>
        <translation>Un nom de fichier ne peut contenir aucun des caractères suivants :
\ / : , ; * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>File attribute is read-only.
Can not overwrite %1.</source>
        <translation>Le fichier est en lecture seule.
Impossible de remplacer %1.</translation>
    </message>
    <message>
        <source>File %1 already exists, replace it?</source>
        <translation>Le fichier %1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Edit information will lose when save in format other than .qrt.
Continue save?</source>
        <translation>Les informations d&apos;édition seront perdues dans un format autre que .qrt.
Continuer l&apos;enregistrement ?</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgLayoutSettings</name>
    <message>
        <source>Layout Settings</source>
        <translation>Paramètres de mise en page</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>&amp;Solid</source>
        <translation>&amp;Unie</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>&amp;Dégradé</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Taille :</translation>
    </message>
</context>
<context>
    <name>retouch::CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Layout Mode</source>
        <translation>Mode &amp;mise en page</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Mode é&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Taille &amp;réelle</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>&amp;Fit Window</source>
        <translation>A&amp;juster à la fenêtre</translation>
    </message>
    <message>
        <source>F&amp;rame Line</source>
        <translation>&amp;Lignes des cadres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Retouch...</source>
        <translation>À &amp;propos de Retouche...</translation>
    </message>
    <message>
        <source>About Retouch</source>
        <translation>À propos de Retouche</translation>
    </message>
    <message>
        <source>Retouch, version %1</source>
        <translation>Retouche, version %1</translation>
    </message>
    <message>
        <source>Lays photographs out on a page, draws and writes on them, and keeps the work as a project.</source>
        <translation>Dispose des photos sur une page, dessine et écrit dessus, et garde le travail sous forme de projet.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 - Retouch</source>
        <translation>%1 - Retouche</translation>
    </message>
    <message>
        <source>%1
This file is no retouch project, or it is damaged.</source>
        <translation>%1
Ce fichier n&apos;est pas un projet de retouche, ou il est endommagé.</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Editing Pane</source>
        <translation>Volet d&apos;édition</translation>
    </message>
    <message>
        <source>General Pane</source>
        <translation>Volet général</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;General Pane</source>
        <translation>Volet &amp;général</translation>
    </message>
    <message>
        <source>Editing &amp;Pane</source>
        <translation>Volet d&apos;é&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Espace disque insuffisant.</translation>
    </message>
    <message>
        <source>Edit information will lose when save in format other than .qrt.
Continue save?</source>
        <translation>Les informations d&apos;édition seront perdues dans un format autre que .qrt.
Continuer l&apos;enregistrement ?</translation>
    </message>
    <message>
        <source>Failed to export data into image file format.</source>
        <translation>L&apos;exportation au format image a échoué.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Layout...</source>
        <translation>&amp;Mise en page...</translation>
    </message>
</context>
</TS>
