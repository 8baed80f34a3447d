<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Slidrova</name>
    <message>
        <source>Slidora</source>
        <translation>Slidora</translation>
    </message>
    <message>
        <source>Carry out the slide show.</source>
        <translation>Diashow vorführen.</translation>
    </message>
    <message>
        <source>Select an image, 
then click the Slide Show button.</source>
        <translation>Wählen Sie ein Bild aus 
und klicken Sie dann auf die Schaltfläche „Diashow“.</translation>
    </message>
    <message>
        <source>Select an image, 
then click Slide Show.</source>
        <translation>Wählen Sie ein Bild aus 
und klicken Sie dann auf „Diashow“.</translation>
    </message>
    <message>
        <source>No &apos;Slidora&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Slidora&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Es sind keine von „Slidora“ unterstützten Dateien ausgewählt. Wählen Sie eine unterstützte Datei aus und starten Sie das Programm erneut. 
Die Funktion „Slidora“ unterstützt Dateien mit den folgenden Endungen.
        ( %1 )</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
</context>
</TS>
