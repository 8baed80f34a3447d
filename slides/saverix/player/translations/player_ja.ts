<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Saverixplay</name>
    <message>
        <source>Slide Show</source>
        <translation>スライドショー</translation>
    </message>
    <message>
        <source>This file holds no slide show.</source>
        <translation>このファイルにはスライドショーがありません。</translation>
    </message>
    <message>
        <source>The slide show in this file is damaged: it cannot be played.</source>
        <translation>このファイルのスライドショーは壊れているため再生できません。</translation>
    </message>
</context>
</TS>
