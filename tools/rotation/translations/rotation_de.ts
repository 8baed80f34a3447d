<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>An error has been encountered 
while rotating file &apos;%1&apos;. The file may be damaged or in an unsupported image format.</source>
        <translation>Beim Drehen der Datei &apos;%1&apos; 
ist ein Fehler aufgetreten. Die Datei ist möglicherweise beschädigt oder hat ein nicht unterstütztes Bildformat.</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>90° clockwise</source>
        <translation>90° im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>90° counterclockwise</source>
        <translation>90° gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Rotate image.</source>
        <translation>Bild drehen.</translation>
    </message>
    <message>
        <source>Rotate Exif information.</source>
        <translation>Exif-Information drehen.</translation>
    </message>
    <message>
        <source>Exif pictures then keep their image data and only get a new orientation, which viewers follow. Other pictures are always rotated.</source>
        <translation>Exif-Bilder behalten dann ihre Bilddaten und erhalten nur eine neue Ausrichtung, der Betrachter folgen. Andere Bilder werden immer gedreht.</translation>
    </message>
</context>
</TS>
