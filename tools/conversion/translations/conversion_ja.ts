<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>ConversionDialog</name>
    <message>
        <source>Delete the original pictures once they are converted.</source>
        <translation>変換後に元の画像を削除する。</translation>
    </message>
    <message>
        <source>Format conversion</source>
        <translation>形式変換</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>変換後の形式</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Keeps the Exif information.</source>
        <translation>Exif 情報を残します。</translation>
    </message>
    <message>
        <source>JPEG with new Exif information</source>
        <translation>JPEG (新しい Exif 情報)</translation>
    </message>
    <message>
        <source>Keeps only the shooting date.</source>
        <translation>撮影日時だけを残します。</translation>
    </message>
    <message>
        <source>TIFF</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>TIFF with new Exif information</source>
        <translation>TIFF (新しい Exif 情報)</translation>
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
        <translation>画像はすでにこの形式です。</translation>
    </message>
    <message>
        <source>An error has been encountered 
while converting file &apos;%1&apos;. The file may be damaged or in an unsupported image format.</source>
        <translation>ファイル &apos;%1&apos; の変換中に
エラーが発生しました。ファイルが壊れているか、サポートされていない画像形式の可能性があります。</translation>
    </message>
</context>
</TS>
