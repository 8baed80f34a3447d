<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Validation</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Entrez un nombre entier de %1 à %2.</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgAdjustBase</name>
    <message>
        <source>Invalid Number!</source>
        <translation>Nombre non valide !</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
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
    <name>retouch::CDlgBrightContr</name>
    <message>
        <source>Brightness &amp; Contrast</source>
        <translation>Luminosité et contraste</translation>
    </message>
    <message>
        <source>&amp;Brightness:</source>
        <translation>&amp;Luminosité :</translation>
    </message>
    <message>
        <source>&amp;Contrast:</source>
        <translation>&amp;Contraste :</translation>
    </message>
    <message>
        <source>&amp;Gamma:</source>
        <translation>&amp;Gamma :</translation>
    </message>
    <message>
        <source>The brightness value must be within the range of (-100..100).</source>
        <translation>La luminosité doit être comprise entre -100 et 100.</translation>
    </message>
    <message>
        <source>The contrast value must be within the range of (-100..100).</source>
        <translation>Le contraste doit être compris entre -100 et 100.</translation>
    </message>
    <message>
        <source>All colours</source>
        <translation>Toutes les couleurs</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>The gamma value must be within the range of (0.01..7.99).</source>
        <translation>La valeur gamma doit être comprise entre 0.01 et 7.99.</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgClrGrad</name>
    <message>
        <source>Gradient Color</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>&amp;RGB</source>
        <translation>&amp;RVB</translation>
    </message>
    <message>
        <source>&amp;HSV</source>
        <translation>&amp;TSV</translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <source>&amp;Linear</source>
        <translation>&amp;Linéaire</translation>
    </message>
    <message>
        <source>&amp;Sine</source>
        <translation>&amp;Sinusoïdale</translation>
    </message>
    <message>
        <source>Color 1:</source>
        <translation>Couleur 1 :</translation>
    </message>
    <message>
        <source>Color 2:</source>
        <translation>Couleur 2 :</translation>
    </message>
    <message>
        <source>&amp;Direction</source>
        <translation>&amp;Direction</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgClrSolid</name>
    <message>
        <source>Solid Color</source>
        <translation>Couleur unie</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>TSV</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgClrSolidHSV</name>
    <message>
        <source>&amp;Hue :</source>
        <translation>&amp;Teinte :</translation>
    </message>
    <message>
        <source>&amp;Saturation :</source>
        <translation>&amp;Saturation :</translation>
    </message>
    <message>
        <source>&amp;Value :</source>
        <translation>&amp;Valeur :</translation>
    </message>
    <message>
        <source>Color Window</source>
        <translation>Aperçu de la couleur</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgClrSolidRGB</name>
    <message>
        <source>&amp;Red :</source>
        <translation>&amp;Rouge :</translation>
    </message>
    <message>
        <source>&amp;Green :</source>
        <translation>&amp;Vert :</translation>
    </message>
    <message>
        <source>&amp;Blue :</source>
        <translation>&amp;Bleu :</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>Couleur unie</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgCropImage</name>
    <message>
        <source>Crop Image</source>
        <translation>Rogner l&apos;image</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Invalid value. This value should be between %1 ~ %2.</source>
        <translation>Valeur non valide. La valeur doit être comprise entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgDrawProp</name>
    <message>
        <source>Drawing Property</source>
        <translation>Propriétés du dessin</translation>
    </message>
    <message>
        <source>Line &amp;width:</source>
        <translation>&amp;Largeur du trait :</translation>
    </message>
    <message>
        <source>Brush shape:</source>
        <translation>Forme du pinceau :</translation>
    </message>
    <message>
        <source>&amp;Round</source>
        <translation>&amp;Ronde</translation>
    </message>
    <message>
        <source>S&amp;quare</source>
        <translation>&amp;Carrée</translation>
    </message>
    <message>
        <source>&amp;Edge style:</source>
        <translation>&amp;Bord :</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>net</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>flou</translation>
    </message>
    <message>
        <source>Line color:</source>
        <translation>Couleur du trait :</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Opacité :</translation>
    </message>
    <message>
        <source>Fill color:</source>
        <translation>Couleur de remplissage :</translation>
    </message>
    <message>
        <source>O&amp;pacity:</source>
        <translation>O&amp;pacité :</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgEftBase</name>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgEftBrightContr</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>All colors</source>
        <translation>Toutes les couleurs</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgEftHueSat</name>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgEftRedeye</name>
    <message>
        <source>Locate eye area with the circle in main window, then  click [Apply] to remove red eye.</source>
        <translation>Entourez l&apos;œil avec le cercle dans la fenêtre principale, puis cliquez sur [Appliquer] pour supprimer les yeux rouges.</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgEftSharpness</name>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Accentuer</translation>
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
    <name>retouch::CDlgHueSat</name>
    <message>
        <source>Hue &amp; Saturation</source>
        <translation>Teinte et saturation</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>&amp;Teinte :</translation>
    </message>
    <message>
        <source>&amp;Saturation:</source>
        <translation>&amp;Saturation :</translation>
    </message>
    <message>
        <source>The hue value must be within the range of (-180..180).</source>
        <translation>La teinte doit être comprise entre -180 et 180.</translation>
    </message>
    <message>
        <source>The saturation value must be within the range of (-100..100).</source>
        <translation>La saturation doit être comprise entre -100 et 100.</translation>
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
    <name>retouch::CDlgPaneDrawing</name>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Drag &amp; drop the icons at the view window to add drawing objects.</source>
        <translation>Faites glisser les icônes dans la fenêtre d&apos;affichage pour ajouter des objets de dessin.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>&amp;Détails...</translation>
    </message>
    <message>
        <source>&amp;Set as Default...</source>
        <translation>Définir par dé&amp;faut...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Line color</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Line &amp;width</source>
        <translation>&amp;Épaisseur du trait</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Fill &amp;opacity</source>
        <translation>&amp;Opacité du remplissage</translation>
    </message>
    <message>
        <source>Line
Rectangle
Ellipse
Freehand Line</source>
        <translation>Ligne
Rectangle
Ellipse
Trait à main levée</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgPaneEffect</name>
    <message>
        <source>Brightness &amp; Contrast</source>
        <translation>Luminosité et contraste</translation>
    </message>
    <message>
        <source>Hue &amp; Saturation</source>
        <translation>Teinte et saturation</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Grey Scale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Red Eye Remove</source>
        <translation>Suppression des yeux rouges</translation>
    </message>
    <message>
        <source>Auto Enhancement</source>
        <translation>Amélioration automatique</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgSharpness</name>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Accentuer</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgText2DProperty</name>
    <message>
        <source>Text Property</source>
        <translation>Propriétés du texte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgText2DShape</name>
    <message>
        <source>Line</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Opacity (%):</source>
        <translation>Opacité (%) :</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgText2DText</name>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>So&amp;lid</source>
        <translation>&amp;Uni</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>&amp;Dégradé</translation>
    </message>
    <message>
        <source>&amp;Texture</source>
        <translation>&amp;Texture</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>&amp;Ombre</translation>
    </message>
    <message>
        <source>E&amp;dge</source>
        <translation>&amp;Contour</translation>
    </message>
    <message>
        <source>&amp;Horizontal</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Opacity (%):</source>
        <translation>Opacité (%) :</translation>
    </message>
    <message>
        <source>Offset X:</source>
        <translation>Décalage X :</translation>
    </message>
    <message>
        <source>Offset Y:</source>
        <translation>Décalage Y :</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>net</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>flou</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alignement :</translation>
    </message>
</context>
<context>
    <name>retouch::CWndClrPalette</name>
    <message>
        <source>Custom Colors...</source>
        <translation>Autres couleurs...</translation>
    </message>
</context>
<context>
    <name>retouch::CWndTxt2DPrvw</name>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
</context>
<context>
    <name>retouch::SolidColourPage</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
</TS>
