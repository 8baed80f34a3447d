<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Classvane</name>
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
        <source>Deletes Category [%1]. 
(The actual files will not be deleted.) 
Confirm the deletion.</source>
        <translation>分類 [%1] を削除します。
(実際のファイルは削除されません。)
削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分類</translation>
    </message>
    <message>
        <source>Displays the sorted category.</source>
        <translation>分類されたカテゴリーを表示します。</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>フォルダー(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>分類を削除(&amp;D)</translation>
    </message>
    <message>
        <source>The category could not be deleted from the media database.
%1</source>
        <translation>メディアデータベースから分類を削除できませんでした。
%1</translation>
    </message>
</context>
</TS>
