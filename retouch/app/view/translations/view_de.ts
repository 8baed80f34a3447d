<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>retouch::CPhotoView</name>
    <message>
        <source>File &apos;%1&apos; not found.</source>
        <translation>Die Datei &apos;%1&apos; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Unsupported image file format or error in reading image file.</source>
        <translation>Das Bildformat wird nicht unterstützt, oder beim Lesen der Bilddatei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Photo too big !</source>
        <translation>Das Foto ist zu groß!</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>Allgemeiner Fehler.</translation>
    </message>
    <message>
        <source>Can&apos;t find layout with %1 frames, %2 photo(s) opened, %3 photo(s) ignored.</source>
        <translation>Keine Anordnung mit %1 Rahmen gefunden: %2 Foto(s) geöffnet, %3 Foto(s) übergangen.</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Retusche</translation>
    </message>
</context>
</TS>
