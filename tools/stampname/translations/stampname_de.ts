<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>StampNameDialog</name>
    <message>
        <source>The folder &apos;%1&apos; does not exist. 
The dated pictures cannot be saved there.</source>
        <translation>Der Ordner &apos;%1&apos; existiert nicht. 
Die datierten Bilder können dort nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The pictures get their shooting date printed on them. Choose where the dated pictures are saved, beginning with &quot;%1&quot;.</source>
        <translation>Die Bilder erhalten ihr Aufnahmedatum aufgedruckt. Wählen Sie, wo die datierten Bilder gespeichert werden, beginnend mit „%1“.</translation>
    </message>
    <message>
        <source>DV stills are saved as BMP files.</source>
        <translation>DV-Standbilder werden als BMP-Dateien gespeichert.</translation>
    </message>
</context>
</TS>
