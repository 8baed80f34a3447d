<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Cardvane</name>
    <message>
        <source>Memory Card (%1)</source>
        <translation>メモリーカード (%1)</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>画像フォルダー</translation>
    </message>
    <message>
        <source>Video Folder</source>
        <translation>動画フォルダー</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>音声フォルダー</translation>
    </message>
    <message>
        <source>Title Folder</source>
        <translation>タイトルフォルダー</translation>
    </message>
    <message>
        <source>From Memory Card</source>
        <translation>メモリーカードから</translation>
    </message>
    <message>
        <source>Memory Card</source>
        <translation>メモリーカード</translation>
    </message>
    <message>
        <source>Acquire from a Memory Card.</source>
        <translation>メモリーカードから取り込みます。</translation>
    </message>
    <message>
        <source>Displays a Memory Card.</source>
        <translation>メモリーカードを表示します。</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>フォルダー(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新しいフォルダー(&amp;N)</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>名前の変更(&amp;M)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>コピーしています...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>から</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>ファイルをコピーできませんでした。</translation>
    </message>
    <message>
        <source>Getting folder or file to be processed. 
Please wait.</source>
        <translation>処理するフォルダーまたはファイルを取得しています。
しばらくお待ちください。</translation>
    </message>
</context>
</TS>
