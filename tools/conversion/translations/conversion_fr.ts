<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ConversionDialog</name>
    <message>
        <source>Delete the original pictures once they are converted.</source>
        <translation>Supprimer les images d&apos;origine une fois converties.</translation>
    </message>
    <message>
        <source>Format conversion</source>
        <translation>Conversion de format</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Convertir en</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Keeps the Exif information.</source>
        <translation>Conserve les informations Exif.</translation>
    </message>
    <message>
        <source>JPEG with new Exif information</source>
        <translation>JPEG avec de nouvelles informations Exif</translation>
    </message>
    <message>
        <source>Keeps only the shooting date.</source>
        <translation>Ne conserve que la date de prise de vue.</translation>
    </message>
    <message>
        <source>TIFF</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>TIFF with new Exif information</source>
        <translation>TIFF avec de nouvelles informations Exif</translation>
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
        <translation>Les images sont déjà dans ce format.</translation>
    </message>
    <message>
        <source>An error has been encountered 
while converting file &apos;%1&apos;. The file may be damaged or in an unsupported image format.</source>
        <translation>Une erreur s&apos;est produite 
lors de la conversion du fichier &apos;%1&apos;. Le fichier est peut-être endommagé ou dans un format d&apos;image non pris en charge.</translation>
    </message>
</context>
</TS>
