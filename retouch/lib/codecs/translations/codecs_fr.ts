<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CCodecStImg</name>
    <message>
        <source>save error code %1</source>
        <translation>Code d’erreur d’enregistrement : %1</translation>
    </message>
</context>
</TS>
