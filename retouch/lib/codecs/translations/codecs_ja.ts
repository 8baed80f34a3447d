<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CCodecStImg</name>
    <message>
        <source>save error code %1</source>
        <translation>保存エラー コード %1</translation>
    </message>
</context>
</TS>
