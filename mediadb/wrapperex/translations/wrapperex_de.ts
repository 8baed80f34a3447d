<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ClassifyTree</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>%1 Year</source>
        <translation>%1 Jahr</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>January,February,March,April,May,June,July,August,September,October,November,December</source>
        <translation>Januar,Februar,März,April,Mai,Juni,Juli,August,September,Oktober,November,Dezember</translation>
    </message>
    <message>
        <source>Person or Scene</source>
        <translation>Person oder Szene</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landschaftsaufnahme</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Latitude and longitude information only</source>
        <translation>Nur Information Längengrad und Breitengrad</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Stichwort</translation>
    </message>
    <message>
        <source>Person</source>
        <comment>the category of files by the names of the persons on them</comment>
        <translation>Person</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Modellname</translation>
    </message>
    <message>
        <source>No city name</source>
        <translation>Kein Stadtename</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Nah</translation>
    </message>
</context>
<context>
    <name>DiskFull</name>
    <message>
        <source>The disk that holds the media database is full, so the pictures shown now are not enrolled. Everything that the database held before is kept. Make room on the disk, and they are enrolled when they are shown again.</source>
        <translation>Der Datenträger der Mediendatenbank ist voll, daher werden die jetzt angezeigten Bilder nicht eingetragen. Alles, was die Datenbank bisher enthielt, bleibt erhalten. Schaffen Sie Platz auf dem Datenträger, dann werden sie beim nächsten Anzeigen eingetragen.</translation>
    </message>
</context>
</TS>
