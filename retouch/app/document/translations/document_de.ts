<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CPhotoDoc</name>
    <message>
        <source>Too many objects. Maximum number of objects is %1.</source>
        <translation>Zu viele Objekte. Es sind höchstens %1 Objekte möglich.</translation>
    </message>
    <message>
        <source>You have selected a new layout with less frames than current layout.  This will cause excess photos and objects discarded.  Do you want to continue?</source>
        <translation>Die gewählte Anordnung hat weniger Rahmen als die jetzige. Die überzähligen Fotos und Objekte werden verworfen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <source>Edit information can not be entirely recovered after layout change. 
For later editing of the current content, saving it in *.qrt format 
is recommended. Save it now ?</source>
        <translation>Nach dem Wechsel der Anordnung lassen sich die Bearbeitungsdaten nicht vollständig wiederherstellen.
Um den jetzigen Inhalt später weiter zu bearbeiten, empfiehlt es sich,
ihn im Format *.qrt zu speichern. Jetzt speichern?</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>Allgemeiner Fehler.</translation>
    </message>
</context>
</TS>
