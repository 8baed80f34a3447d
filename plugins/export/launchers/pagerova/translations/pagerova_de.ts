<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Pagerova</name>
    <message>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Carry out home page output.</source>
        <translation>Homepage erstellen.</translation>
    </message>
    <message>
        <source>Select an image, 
then click the Home Page Output button.</source>
        <translation>Wählen Sie ein Bild aus 
und klicken Sie dann auf die Schaltfläche „Homepage-Ausgabe“.</translation>
    </message>
    <message>
        <source>Select an image, 
then select Home Page Output.</source>
        <translation>Wählen Sie ein Bild aus 
und wählen Sie dann „Homepage-Ausgabe“.</translation>
    </message>
    <message>
        <source>No &apos;Home Page Creation&apos;-supported files are selected. Select a corresponding file, then re-run the program. 
The &apos;Home Page Creation&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Es sind keine von „Homepage erstellen“ unterstützten Dateien ausgewählt. Wählen Sie eine passende Datei aus und starten Sie das Programm erneut. 
Die Funktion „Homepage erstellen“ unterstützt Dateien mit den folgenden Endungen.
        ( %1 )</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
</context>
</TS>
