<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>PropertyStrings</name>
    <message>
        <source>%1 bytes (%2 bytes)</source>
        <translation>%1 Byte (%2 Byte)</translation>
    </message>
    <message>
        <source>%1 KB (%2 bytes)</source>
        <translation>%1 KB (%2 Byte)</translation>
    </message>
    <message>
        <source>%1 MB (%2 bytes)</source>
        <translation>%1 MB (%2 Byte)</translation>
    </message>
    <message>
        <source>%1 GB (%2 bytes)</source>
        <translation>%1 GB (%2 Byte)</translation>
    </message>
    <message>
        <source>1/%1 sec</source>
        <translation>1/%1 s</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Regular size</source>
        <translation>Normale Größe</translation>
    </message>
    <message>
        <source>Enlargement size (A4)</source>
        <translation>Vergrößerung (A4)</translation>
    </message>
    <message>
        <source>Enlargement size (A3)</source>
        <translation>Vergrößerung (A3)</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Bewölkt</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>Halogen</translation>
    </message>
    <message>
        <source>White set</source>
        <translation>Weißabgleich gesetzt</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Marine</source>
        <translation>Unterwasser</translation>
    </message>
    <message>
        <source>BITMAP Format</source>
        <translation>BITMAP-Format</translation>
    </message>
    <message>
        <source>JPEG Format</source>
        <translation>JPEG-Format</translation>
    </message>
    <message>
        <source>(Exif)</source>
        <translation>(Exif)</translation>
    </message>
    <message>
        <source>PNG Format</source>
        <translation>PNG-Format</translation>
    </message>
    <message>
        <source>TIFF Format</source>
        <translation>TIFF-Format</translation>
    </message>
    <message>
        <source>DVF Format</source>
        <translation>DVF-Format</translation>
    </message>
    <message>
        <source>TTL Format</source>
        <translation>TTL-Format</translation>
    </message>
    <message>
        <source>QRT Format</source>
        <translation>QRT-Format</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>W: %1 x H: %2</source>
        <translation>B: %1 x H: %2</translation>
    </message>
    <message>
        <source>Gain priority</source>
        <translation>Verstärkungspriorität</translation>
    </message>
    <message>
        <source>Shutter speed priority</source>
        <translation>Blendenautomatik</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Zeitautomatik</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Indoor (candle) mode</source>
        <translation>Innen (Kerzenlicht)</translation>
    </message>
    <message>
        <source>Indoor (incandescent lamp) mode</source>
        <translation>Innen (Glühlampe)</translation>
    </message>
    <message>
        <source>Fluorescent lamp (mercury lamp ) mode</source>
        <translation>Leuchtstofflampe (Quecksilberdampflampe)</translation>
    </message>
    <message>
        <source>Fluorescent lamp mode</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Outdoor (fine weather) mode</source>
        <translation>Außen (sonnig)</translation>
    </message>
    <message>
        <source>Outdoor (cloudy weather) mode</source>
        <translation>Außen (bewölkt)</translation>
    </message>
</context>
</TS>
