<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>StampNameDialog</name>
    <message>
        <source>The folder &apos;%1&apos; does not exist. 
The dated pictures cannot be saved there.</source>
        <translation>フォルダー &apos;%1&apos; は存在しません。
日付入りの画像を保存できません。</translation>
    </message>
    <message>
        <source>The pictures get their shooting date printed on them. Choose where the dated pictures are saved, beginning with &quot;%1&quot;.</source>
        <translation>画像に撮影日が入ります。日付入りの画像の保存先を選んでください (最初の画像は「%1」)。</translation>
    </message>
    <message>
        <source>DV stills are saved as BMP files.</source>
        <translation>DV 静止画は BMP ファイルとして保存されます。</translation>
    </message>
</context>
</TS>
