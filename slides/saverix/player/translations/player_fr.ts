<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Saverixplay</name>
    <message>
        <source>Slide Show</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>This file holds no slide show.</source>
        <translation>Ce fichier ne contient aucun diaporama.</translation>
    </message>
    <message>
        <source>The slide show in this file is damaged: it cannot be played.</source>
        <translation>Le diaporama de ce fichier est endommagé : il ne peut pas être lu.</translation>
    </message>
</context>
</TS>
