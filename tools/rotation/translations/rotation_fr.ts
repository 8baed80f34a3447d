<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>An error has been encountered 
while rotating file &apos;%1&apos;. The file may be damaged or in an unsupported image format.</source>
        <translation>Une erreur s&apos;est produite 
lors de la rotation du fichier &apos;%1&apos;. Le fichier est peut-être endommagé ou dans un format d&apos;image non pris en charge.</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>90° clockwise</source>
        <translation>90° dans le sens horaire</translation>
    </message>
    <message>
        <source>90° counterclockwise</source>
        <translation>90° dans le sens antihoraire</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Rotate image.</source>
        <translation>Faire pivoter l&apos;image.</translation>
    </message>
    <message>
        <source>Rotate Exif information.</source>
        <translation>Faire pivoter les informations Exif.</translation>
    </message>
    <message>
        <source>Exif pictures then keep their image data and only get a new orientation, which viewers follow. Other pictures are always rotated.</source>
        <translation>Les images Exif gardent alors leurs données et ne reçoivent qu&apos;une nouvelle orientation, que les visionneuses respectent. Les autres images sont toujours pivotées.</translation>
    </message>
</context>
</TS>
