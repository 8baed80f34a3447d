<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>pagorna::CPageGenerator</name>
    <message>
        <source>Photo Album</source>
        <translation>Fotoalbum</translation>
    </message>
</context>
</TS>
