<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CDlgClrGrad</name>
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
    <name>CDlgClrSolid</name>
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
    <name>CDlgClrSolidHSV</name>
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
    <name>CDlgClrSolidRGB</name>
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
    <name>CDlgDrawProp</name>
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
        <translation>doux</translation>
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
    <name>CWndClrPalette</name>
    <message>
        <source>Custom Colors...</source>
        <translation>Autres couleurs...</translation>
    </message>
</context>
<context>
    <name>CWndTxt2DPrvw</name>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
</context>
<context>
    <name>SolidColourPage</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Entrez un nombre entier de %1 à %2.</translation>
    </message>
</context>
</TS>
