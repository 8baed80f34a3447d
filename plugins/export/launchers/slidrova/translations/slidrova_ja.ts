<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Slidrova</name>
    <message>
        <source>Slidora</source>
        <translation>Slidora</translation>
    </message>
    <message>
        <source>Carry out the slide show.</source>
        <translation>スライドショーを実行します。</translation>
    </message>
    <message>
        <source>Select an image, 
then click the Slide Show button.</source>
        <translation>画像を選択してから、
[スライドショー] ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Select an image, 
then click Slide Show.</source>
        <translation>画像を選択してから、
[スライドショー] をクリックしてください。</translation>
    </message>
    <message>
        <source>No &apos;Slidora&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Slidora&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>&apos;Slidora&apos; に対応したファイルが選択されていません。対応したファイルを選択してから、もう一度実行してください。
&apos;Slidora&apos; 機能は次の拡張子のファイルに対応しています。
        ( %1 )</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
</context>
</TS>
