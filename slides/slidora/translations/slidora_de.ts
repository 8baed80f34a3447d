<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CardWriter</name>
    <message>
        <source>The slide show of the memory card cannot be read. The slides stay as they were.</source>
        <translation>Die Diaschau der Speicherkarte kann nicht gelesen werden. Die Dias bleiben, wie sie waren.</translation>
    </message>
</context>
<context>
    <name>Slidora</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Not Found %1</source>
        <translation>Nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 gibt es schon. Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>slidora::EffectPreviewDialog</name>
    <message>
        <source>Play</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>slidora::WaveAudition</name>
    <message>
        <source>There is no sound device to play the music on.</source>
        <translation>Es gibt kein Tongerät, auf dem die Musik abgespielt werden kann.</translation>
    </message>
</context>
</TS>
