<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>ResizeDialog</name>
    <message>
        <source>%1pixel x %2pixel</source>
        <translation>%1ピクセル x %2ピクセル</translation>
    </message>
    <message>
        <source>%1KB</source>
        <translation>%1KB</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>リサイズ</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>ファイル名 :</translation>
    </message>
    <message>
        <source>Original :</source>
        <translation>元の画像 :</translation>
    </message>
    <message>
        <source>After resizing :</source>
        <translation>リサイズ後 :</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Specify Size :</source>
        <translation>サイズ指定 :</translation>
    </message>
    <message>
        <source>Expansion/reduction ratio :</source>
        <translation>拡大/縮小率 :</translation>
    </message>
    <message>
        <source>Length-to-width ratio fixed</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Compression Ratio :</source>
        <translation>圧縮率 :</translation>
    </message>
    <message>
        <source>High compression
Low quality</source>
        <translation>高圧縮
低画質</translation>
    </message>
    <message>
        <source>Low compression
High quality</source>
        <translation>低圧縮
高画質</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>計算中...</translation>
    </message>
</context>
</TS>
