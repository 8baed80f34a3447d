<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ConversionDialog</name>
    <message>
        <source>Delete the original pictures once they are converted.</source>
        <translation>Originalbilder nach der Umwandlung löschen.</translation>
    </message>
    <message>
        <source>Format conversion</source>
        <translation>Formatumwandlung</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Umwandeln in</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Keeps the Exif information.</source>
        <translation>Behält die Exif-Information.</translation>
    </message>
    <message>
        <source>JPEG with new Exif information</source>
        <translation>JPEG mit neuer Exif-Information</translation>
    </message>
    <message>
        <source>Keeps only the shooting date.</source>
        <translation>Behält nur das Aufnahmedatum.</translation>
    </message>
    <message>
        <source>TIFF</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>TIFF with new Exif information</source>
        <translation>TIFF mit neuer Exif-Information</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>The pictures are in this format already.</source>
        <translation>Die Bilder haben bereits dieses Format.</translation>
    </message>
    <message>
        <source>An error has been encountered 
while converting file &apos;%1&apos;. The file may be damaged or in an unsupported image format.</source>
        <translation>Beim Umwandeln der Datei &apos;%1&apos; 
ist ein Fehler aufgetreten. Die Datei ist möglicherweise beschädigt oder hat ein nicht unterstütztes Bildformat.</translation>
    </message>
</context>
</TS>
