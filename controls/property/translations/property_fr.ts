<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>PropertyStrings</name>
    <message>
        <source>%1 bytes (%2 bytes)</source>
        <translation>%1 octets (%2 octets)</translation>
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
        <source>1/%1 sec</source>
        <translation>1/%1 s</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Regular size</source>
        <translation>Taille normale</translation>
    </message>
    <message>
        <source>Enlargement size (A4)</source>
        <translation>Agrandissement (A4)</translation>
    </message>
    <message>
        <source>Enlargement size (A3)</source>
        <translation>Agrandissement (A3)</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nuageux</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>Halogène</translation>
    </message>
    <message>
        <source>White set</source>
        <translation>Blanc mémorisé</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Scène de nuit</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Fluorescent</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Marine</source>
        <translation>Marine</translation>
    </message>
    <message>
        <source>BITMAP Format</source>
        <translation>Format BITMAP</translation>
    </message>
    <message>
        <source>JPEG Format</source>
        <translation>Format JPEG</translation>
    </message>
    <message>
        <source>(Exif)</source>
        <translation>(Exif)</translation>
    </message>
    <message>
        <source>PNG Format</source>
        <translation>Format PNG</translation>
    </message>
    <message>
        <source>TIFF Format</source>
        <translation>Format TIFF</translation>
    </message>
    <message>
        <source>DVF Format</source>
        <translation>Format DVF</translation>
    </message>
    <message>
        <source>TTL Format</source>
        <translation>Format TTL</translation>
    </message>
    <message>
        <source>QRT Format</source>
        <translation>Format QRT</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>W: %1 x H: %2</source>
        <translation>L : %1 x H : %2</translation>
    </message>
    <message>
        <source>Gain priority</source>
        <translation>Priorité au gain</translation>
    </message>
    <message>
        <source>Shutter speed priority</source>
        <translation>Priorité à la vitesse</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Priorité à l&apos;ouverture</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Indoor (candle) mode</source>
        <translation>Intérieur (bougie)</translation>
    </message>
    <message>
        <source>Indoor (incandescent lamp) mode</source>
        <translation>Intérieur (lampe à incandescence)</translation>
    </message>
    <message>
        <source>Fluorescent lamp (mercury lamp ) mode</source>
        <translation>Lampe fluorescente (lampe à mercure)</translation>
    </message>
    <message>
        <source>Fluorescent lamp mode</source>
        <translation>Lampe fluorescente</translation>
    </message>
    <message>
        <source>Outdoor (fine weather) mode</source>
        <translation>Extérieur (beau temps)</translation>
    </message>
    <message>
        <source>Outdoor (cloudy weather) mode</source>
        <translation>Extérieur (temps nuageux)</translation>
    </message>
</context>
</TS>
