<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>DeleteCommand</name>
    <message>
        <source>Are you sure you want to move &quot;%1&quot; to the trash?</source>
        <translation>&quot;%1&quot; をごみ箱に移動しますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to move these %1 items to the trash?</source>
        <translation>これらの %1 個の項目をごみ箱に移動しますか?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the trash, since its volume has none.
Do you want to delete it and the other selected items permanently?</source>
        <translation>&quot;%1&quot; のボリュームにはごみ箱がないため、ごみ箱に移動できません。
この項目とほかの選択した項目を完全に削除しますか?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be deleted: %2</source>
        <translation>&quot;%1&quot; を削除できません: %2</translation>
    </message>
</context>
</TS>
