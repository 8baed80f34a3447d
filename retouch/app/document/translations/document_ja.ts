<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CPhotoDoc</name>
    <message>
        <source>Too many objects. Maximum number of objects is %1.</source>
        <translation>オブジェクトが多すぎます。オブジェクトの最大数は %1 です。</translation>
    </message>
    <message>
        <source>You have selected a new layout with less frames than current layout.  This will cause excess photos and objects discarded.  Do you want to continue?</source>
        <translation>現在のレイアウトより枠の少ないレイアウトが選択されました。余分な写真とオブジェクトは破棄されます。続行しますか?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>複数</translation>
    </message>
    <message>
        <source>Edit information can not be entirely recovered after layout change. 
For later editing of the current content, saving it in *.qrt format 
is recommended. Save it now ?</source>
        <translation>変更後のレイアウトでは編集情報を完全には復元できません。
現在の内容を後で編集するには、*.qrt 形式で
保存することをお勧めします。今すぐ保存しますか?</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>エラーが発生しました。</translation>
    </message>
</context>
</TS>
