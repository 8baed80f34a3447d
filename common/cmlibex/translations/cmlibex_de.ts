<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>FileOperation</name>
    <message>
        <source>There is no %1</source>
        <translation>%1 ist nicht vorhanden</translation>
    </message>
</context>
</TS>
