<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Saverixplay</name>
    <message>
        <source>Slide Show</source>
        <translation>Diaschau</translation>
    </message>
    <message>
        <source>This file holds no slide show.</source>
        <translation>Diese Datei enthält keine Diaschau.</translation>
    </message>
    <message>
        <source>The slide show in this file is damaged: it cannot be played.</source>
        <translation>Die Diaschau in dieser Datei ist beschädigt: Sie kann nicht gezeigt werden.</translation>
    </message>
</context>
</TS>
