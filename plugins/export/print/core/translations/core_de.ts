<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CPrintPageBase</name>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Display the previous image.</source>
        <translation>Vorheriges Bild anzeigen.</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Display the next image.</source>
        <translation>Nächstes Bild anzeigen.</translation>
    </message>
    <message>
        <source>Print Settings</source>
        <translation>Druckeinstellungen</translation>
    </message>
    <message>
        <source>Carry out print settings.</source>
        <translation>Druckeinstellungen vornehmen.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Display the print preview.</source>
        <translation>Druckvorschau anzeigen.</translation>
    </message>
    <message>
        <source>More... &gt;&gt;</source>
        <translation>Mehr... &gt;&gt;</translation>
    </message>
    <message>
        <source>Switch More display.</source>
        <translation>Weitere Einstellungen ein- oder ausblenden.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg *.jpe)</source>
        <translation>Bilder (*.bmp *.jpg *.jpeg *.jpe)</translation>
    </message>
    <message>
        <source>&lt;&lt; More</source>
        <translation>&lt;&lt; Mehr</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
</context>
<context>
    <name>PrintCore</name>
    <message>
        <source>Arial</source>
        <translation>Arial</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Bildgröße:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Camera model:</source>
        <translation>Kameramodell:</translation>
    </message>
    <message>
        <source>Shot Date:</source>
        <translation>Aufnahmedatum:</translation>
    </message>
    <message>
        <source>Shutter speed:</source>
        <translation>Belichtungszeit:</translation>
    </message>
    <message>
        <source>Aperture Value:</source>
        <translation>Blendenwert:</translation>
    </message>
    <message>
        <source>Exposure compensation value:</source>
        <translation>Belichtungskorrektur:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Weißabgleich:</translation>
    </message>
    <message>
        <source>Flash:</source>
        <translation>Blitz:</translation>
    </message>
    <message>
        <source>ISO sensitivity:</source>
        <translation>ISO-Empfindlichkeit:</translation>
    </message>
    <message>
        <source>JPEG Format</source>
        <translation>JPEG-Format</translation>
    </message>
    <message>
        <source>BITMAP Format</source>
        <translation>BITMAP-Format</translation>
    </message>
    <message>
        <source>TIFF Format</source>
        <translation>TIFF-Format</translation>
    </message>
    <message>
        <source>%1 Format</source>
        <translation>%1-Format</translation>
    </message>
    <message>
        <source>(Exif)</source>
        <translation>(Exif)</translation>
    </message>
</context>
<context>
    <name>PrintQueueWatch</name>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>The printer %1 does not accept print jobs (%2). Nothing was printed.</source>
        <translation>Der Drucker %1 nimmt keine Druckaufträge an (%2). Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The print job waits in the queue of the printer %1 (%2). It is printed only when it is released.</source>
        <translation>Der Druckauftrag wartet in der Warteschlange des Druckers %1 (%2). Er wird erst gedruckt, wenn er freigegeben wird.</translation>
    </message>
    <message>
        <source>The printer %1 did not print the job (%2).</source>
        <translation>Der Drucker %1 hat den Auftrag nicht gedruckt (%2).</translation>
    </message>
    <message>
        <source>The printer %1 is stopped (%2). The pictures wait in its queue and are printed only when it is started again.</source>
        <translation>Der Drucker %1 ist angehalten (%2). Die Bilder warten in seiner Warteschlange und werden erst gedruckt, wenn er wieder gestartet wird.</translation>
    </message>
    <message>
        <source>The printer %1 did not receive the job. Nothing was printed.</source>
        <translation>Der Drucker %1 hat den Auftrag nicht erhalten. Es wurde nichts gedruckt.</translation>
    </message>
</context>
</TS>
