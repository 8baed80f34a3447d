<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>pagorna::CPageGenerator</name>
    <message>
        <source>Photo Album</source>
        <translation>フォトアルバム</translation>
    </message>
</context>
</TS>
