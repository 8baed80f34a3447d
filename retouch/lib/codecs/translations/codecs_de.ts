<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CCodecStImg</name>
    <message>
        <source>save error code %1</source>
        <translation>Fehlercode beim Speichern: %1</translation>
    </message>
</context>
</TS>
