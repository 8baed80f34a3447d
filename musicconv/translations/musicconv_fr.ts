<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>tunebaker::ProgressWindow</name>
    <message>
        <source>Installing a music file</source>
        <translation>Installation d’un fichier musical</translation>
    </message>
</context>
</TS>
