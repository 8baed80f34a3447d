<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>pagorna::CBrowserWarningDlg</name>
    <message>
        <source>Do not ask me this again.</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>If the standard browser (default web browser) is not based on Chromium, the pages may not be displayed correctly.</source>
        <translation>標準のブラウザー（既定のWebブラウザー）がChromiumベースでない場合、正しく表示されないことがあります。</translation>
    </message>
</context>
<context>
    <name>pagorna::CHtmlOutputDlg</name>
    <message>
        <source>HTML Output</source>
        <translation>HTML出力</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>pagorna::COutputSizeDlg</name>
    <message>
        <source>Do not ask me this again.</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Image Output Method</source>
        <translation>画像の出力方法</translation>
    </message>
    <message>
        <source>The size of the output images is set to &quot;Reduce Size&quot;.
Are you sure you output it with this setting?</source>
        <translation>出力する画像のサイズが「縮小」に設定されています。
この設定のまま出力してもよろしいですか？</translation>
    </message>
    <message>
        <source>Yes: the images are output with this setting.
No: the images are output in their original size.</source>
        <translation>はい：この設定で出力します。
いいえ：元のサイズで出力します。</translation>
    </message>
</context>
<context>
    <name>pagorna::CReadScopeDlg</name>
    <message>
        <source>Selected image</source>
        <translation>選択画像</translation>
    </message>
    <message>
        <source>All images in the folder</source>
        <translation>フォルダー内のすべての画像</translation>
    </message>
    <message>
        <source>Expanded images</source>
        <translation>展開画像</translation>
    </message>
    <message>
        <source>Read Image Setup</source>
        <translation>読み込み画像の設定</translation>
    </message>
    <message>
        <source>Select Read Image</source>
        <translation>読み込む画像を選択</translation>
    </message>
</context>
<context>
    <name>pagorna::CReadingDlg</name>
    <message>
        <source>Reading the file. 
Please wait a while...</source>
        <translation>ファイルを読み込んでいます。
しばらくお待ちください...</translation>
    </message>
</context>
</TS>
