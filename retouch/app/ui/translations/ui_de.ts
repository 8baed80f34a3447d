<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CDlgClrGrad</name>
    <message>
        <source>Gradient Color</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>&amp;RGB</source>
        <translation>&amp;RGB</translation>
    </message>
    <message>
        <source>&amp;HSV</source>
        <translation>&amp;HSV</translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <source>&amp;Linear</source>
        <translation>&amp;Linear</translation>
    </message>
    <message>
        <source>&amp;Sine</source>
        <translation>&amp;Sinus</translation>
    </message>
    <message>
        <source>Color 1:</source>
        <translation>Farbe 1:</translation>
    </message>
    <message>
        <source>Color 2:</source>
        <translation>Farbe 2:</translation>
    </message>
    <message>
        <source>&amp;Direction</source>
        <translation>&amp;Richtung</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>CDlgClrSolid</name>
    <message>
        <source>Solid Color</source>
        <translation>Volltonfarbe</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
</context>
<context>
    <name>CDlgClrSolidHSV</name>
    <message>
        <source>&amp;Hue :</source>
        <translation>&amp;Farbton:</translation>
    </message>
    <message>
        <source>&amp;Saturation :</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <source>&amp;Value :</source>
        <translation>&amp;Hellwert:</translation>
    </message>
    <message>
        <source>Color Window</source>
        <translation>Farbfeld</translation>
    </message>
</context>
<context>
    <name>CDlgClrSolidRGB</name>
    <message>
        <source>&amp;Red :</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>&amp;Green :</source>
        <translation>&amp;Grün:</translation>
    </message>
    <message>
        <source>&amp;Blue :</source>
        <translation>&amp;Blau:</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>Volltonfarbe</translation>
    </message>
</context>
<context>
    <name>CDlgDrawProp</name>
    <message>
        <source>Drawing Property</source>
        <translation>Zeichnungseigenschaften</translation>
    </message>
    <message>
        <source>Line &amp;width:</source>
        <translation>&amp;Linienbreite:</translation>
    </message>
    <message>
        <source>Brush shape:</source>
        <translation>Pinselform:</translation>
    </message>
    <message>
        <source>&amp;Round</source>
        <translation>&amp;Rund</translation>
    </message>
    <message>
        <source>S&amp;quare</source>
        <translation>&amp;Eckig</translation>
    </message>
    <message>
        <source>&amp;Edge style:</source>
        <translation>&amp;Kante:</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>Line color:</source>
        <translation>Linienfarbe:</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Deckkraft:</translation>
    </message>
    <message>
        <source>Fill color:</source>
        <translation>Füllfarbe:</translation>
    </message>
    <message>
        <source>O&amp;pacity:</source>
        <translation>De&amp;ckkraft:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>CWndClrPalette</name>
    <message>
        <source>Custom Colors...</source>
        <translation>Eigene Farben...</translation>
    </message>
</context>
<context>
    <name>CWndTxt2DPrvw</name>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
</context>
<context>
    <name>SolidColourPage</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Geben Sie eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
</context>
</TS>
