<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>An error has been encountered 
while rotating file &apos;%1&apos;. The file may be damaged or in an unsupported image format.</source>
        <translation>ファイル &apos;%1&apos; の回転中に
エラーが発生しました。ファイルが壊れているか、サポートされていない画像形式の可能性があります。</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>90° clockwise</source>
        <translation>右に 90°</translation>
    </message>
    <message>
        <source>90° counterclockwise</source>
        <translation>左に 90°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Rotate image.</source>
        <translation>画像を回転する。</translation>
    </message>
    <message>
        <source>Rotate Exif information.</source>
        <translation>Exif 情報を回転する。</translation>
    </message>
    <message>
        <source>Exif pictures then keep their image data and only get a new orientation, which viewers follow. Other pictures are always rotated.</source>
        <translation>Exif 画像は画像データをそのまま残し、向きの情報だけが変わります。表示ソフトはその向きに従います。それ以外の画像は常に回転されます。</translation>
    </message>
</context>
</TS>
