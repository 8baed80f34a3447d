<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ResizeDialog</name>
    <message>
        <source>%1pixel x %2pixel</source>
        <translation>%1 Pixel x %2 Pixel</translation>
    </message>
    <message>
        <source>%1KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Original :</source>
        <translation>Original:</translation>
    </message>
    <message>
        <source>After resizing :</source>
        <translation>Nach der Größenänderung:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Specify Size :</source>
        <translation>Größe angeben:</translation>
    </message>
    <message>
        <source>Expansion/reduction ratio :</source>
        <translation>Vergrößerung/Verkleinerung:</translation>
    </message>
    <message>
        <source>Length-to-width ratio fixed</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Compression Ratio :</source>
        <translation>Komprimierung:</translation>
    </message>
    <message>
        <source>High compression
Low quality</source>
        <translation>Hohe Komprimierung
Niedrige Qualität</translation>
    </message>
    <message>
        <source>Low compression
High quality</source>
        <translation>Niedrige Komprimierung
Hohe Qualität</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Wird berechnet...</translation>
    </message>
</context>
</TS>
