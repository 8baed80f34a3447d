<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Pagerova</name>
    <message>
        <source>Home Page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Carry out home page output.</source>
        <translation>ホームページを作成します。</translation>
    </message>
    <message>
        <source>Select an image, 
then click the Home Page Output button.</source>
        <translation>画像を選択してから、
[ホームページ出力] ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Select an image, 
then select Home Page Output.</source>
        <translation>画像を選択してから、
[ホームページ出力] を選択してください。</translation>
    </message>
    <message>
        <source>No &apos;Home Page Creation&apos;-supported files are selected. Select a corresponding file, then re-run the program. 
The &apos;Home Page Creation&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>&apos;ホームページ作成&apos; に対応したファイルが選択されていません。対応したファイルを選択してから、もう一度実行してください。
&apos;ホームページ作成&apos; 機能は次の拡張子のファイルに対応しています。
        ( %1 )</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
</context>
</TS>
