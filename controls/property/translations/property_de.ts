<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>PropertyStrings</name>
    <message>
        <source>%1 bytes (%2 bytes)</source>
        <translation>%1 Byte (%2 Byte)</translation>
    </message>
    <message>
        <source>%1 KB (%2 bytes)</source>
        <translation>%1 KB (%2 Byte)</translation>
    </message>
    <message>
        <source>%1 MB (%2 bytes)</source>
        <translation>%1 MB (%2 Byte)</translation>
    </message>
    <message>
        <source>%1 GB (%2 bytes)</source>
        <translation>%1 GB (%2 Byte)</translation>
    </message>
    <message>
        <source>1/%1 sec</source>
        <translation>1/%1 s</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Regular size</source>
        <translation>Normale Größe</translation>
    </message>
    <message>
        <source>Enlargement size (A4)</source>
        <translation>Vergrößerung (A4)</translation>
    </message>
    <message>
        <source>Enlargement size (A3)</source>
        <translation>Vergrößerung (A3)</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Bewölkt</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>Halogen</translation>
    </message>
    <message>
        <source>White set</source>
        <translation>Weißabgleich gesetzt</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Marine</source>
        <translation>Unterwasser</translation>
    </message>
    <message>
        <source>BITMAP Format</source>
        <translation>BITMAP-Format</translation>
    </message>
    <message>
        <source>JPEG Format</source>
        <translation>JPEG-Format</translation>
    </message>
    <message>
        <source>(Exif)</source>
        <translation>(Exif)</translation>
    </message>
    <message>
        <source>PNG Format</source>
        <translation>PNG-Format</translation>
    </message>
    <message>
        <source>TIFF Format</source>
        <translation>TIFF-Format</translation>
    </message>
    <message>
        <source>DVF Format</source>
        <translation>DVF-Format</translation>
    </message>
    <message>
        <source>TTL Format</source>
        <translation>TTL-Format</translation>
    </message>
    <message>
        <source>QRT Format</source>
        <translation>QRT-Format</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>W: %1 x H: %2</source>
        <translation>B: %1 x H: %2</translation>
    </message>
    <message>
        <source>Gain priority</source>
        <translation>Verstärkungspriorität</translation>
    </message>
    <message>
        <source>Shutter speed priority</source>
        <translation>Blendenautomatik</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Zeitautomatik</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Indoor (candle) mode</source>
        <translation>Innen (Kerzenlicht)</translation>
    </message>
    <message>
        <source>Indoor (incandescent lamp) mode</source>
        <translation>Innen (Glühlampe)</translation>
    </message>
    <message>
        <source>Fluorescent lamp (mercury lamp ) mode</source>
        <translation>Leuchtstofflampe (Quecksilberdampflampe)</translation>
    </message>
    <message>
        <source>Fluorescent lamp mode</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Outdoor (fine weather) mode</source>
        <translation>Außen (sonnig)</translation>
    </message>
    <message>
        <source>Outdoor (cloudy weather) mode</source>
        <translation>Außen (bewölkt)</translation>
    </message>
</context>
<context>
    <name>property::AddEntryDialog</name>
    <message>
        <source>Enter a person&apos;s name.</source>
        <translation>Geben Sie den Namen einer Person ein.</translation>
    </message>
    <message>
        <source>Enter a keyword.</source>
        <translation>Geben Sie ein Stichwort ein.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Add Person Name</source>
        <translation>Personennamen hinzufügen</translation>
    </message>
    <message>
        <source>Add keyword</source>
        <translation>Stichwort hinzufügen</translation>
    </message>
    <message>
        <source>Registered Person Name</source>
        <translation>Gespeicherte Personennamen</translation>
    </message>
    <message>
        <source>Registered Keyword</source>
        <translation>Gespeicherte Stichwörter</translation>
    </message>
    <message>
        <source>Specify New Person Name.</source>
        <translation>Neuen Personennamen angeben</translation>
    </message>
    <message>
        <source>Specify a new keyword.</source>
        <translation>Neues Stichwort angeben</translation>
    </message>
    <message>
        <source>[%1] is already registered.</source>
        <translation>[%1] ist bereits gespeichert.</translation>
    </message>
</context>
<context>
    <name>property::CameraPage</name>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Use shot date for organization</source>
        <translation>Nach Aufnahmedatum ordnen</translation>
    </message>
    <message>
        <source>Camera Information</source>
        <translation>Kamerainformationen</translation>
    </message>
</context>
<context>
    <name>property::EntryPage</name>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Person Name</source>
        <translation>Personenname</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Stichwort</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Keyword and Comment</source>
        <translation>Stichwörter und Kommentar</translation>
    </message>
    <message>
        <source>You can register up to 1000 keywords per file.</source>
        <translation>Pro Datei können bis zu 1000 Stichwörter gespeichert werden.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>[%1] is already registered.</source>
        <translation>[%1] ist bereits gespeichert.</translation>
    </message>
    <message>
        <source>Deletes [%1]. Are you sure you want to do this?</source>
        <translation>[%1] wird gelöscht. Möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
</context>
<context>
    <name>property::FilePage</name>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Dateiinformationen</translation>
    </message>
</context>
<context>
    <name>property::FolderPage</name>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>%1 Files, %2 Folders</source>
        <translation>%1 Dateien, %2 Ordner</translation>
    </message>
    <message>
        <source>Folder Information</source>
        <translation>Ordnerinformationen</translation>
    </message>
</context>
<context>
    <name>property::LocationPage</name>
    <message>
        <source>N%1:%2:%3</source>
        <translation>N%1:%2:%3</translation>
    </message>
    <message>
        <source>E%1:%2:%3</source>
        <translation>O%1:%2:%3</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Location Information</source>
        <translation>Ortsinformationen</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Breitengrad:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Längengrad:</translation>
    </message>
    <message>
        <source>Delete location information</source>
        <translation>Ortsinformationen löschen</translation>
    </message>
    <message>
        <source>No city name</source>
        <translation>Kein Ortsname</translation>
    </message>
    <message>
        <source>Deletes the position information. Are you sure you want to do this?</source>
        <translation>Die Ortsinformationen werden gelöscht. Möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>property::MetaPage</name>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Meta-Information</source>
        <translation>Metainformationen</translation>
    </message>
</context>
<context>
    <name>property::NewEntryDialog</name>
    <message>
        <source>Add New Person Name</source>
        <translation>Neuen Personennamen hinzufügen</translation>
    </message>
    <message>
        <source>Add new keyword.</source>
        <translation>Neues Stichwort hinzufügen</translation>
    </message>
    <message>
        <source>&apos;Enter Person Name&apos; can&apos;t be used as a person name.</source>
        <translation>„Geben Sie den Namen einer Person ein.“ kann nicht als Personenname verwendet werden.</translation>
    </message>
    <message>
        <source>&apos;Enter Keyword&apos; can&apos;t be used as a keyword.</source>
        <translation>„Geben Sie ein Stichwort ein.“ kann nicht als Stichwort verwendet werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be used as a person name.</source>
        <translation>„%1“ kann nicht als Personenname verwendet werden.</translation>
    </message>
    <message>
        <source>The following characters can&apos;t be used.</source>
        <translation>Die folgenden Zeichen sind nicht erlaubt.</translation>
    </message>
    <message>
        <source>Enter 64 bytes or less.</source>
        <translation>Geben Sie höchstens 64 Byte ein.</translation>
    </message>
</context>
<context>
    <name>property::PicturePage</name>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Image Type:</source>
        <translation>Bildtyp:</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Bildgröße:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Bildinformationen</translation>
    </message>
</context>
<context>
    <name>property::PropertyPage</name>
    <message>
        <source>Manufacturer Name:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Model Name:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Shot Date:</source>
        <translation>Aufnahmedatum:</translation>
    </message>
    <message>
        <source>Shutter speed:</source>
        <translation>Verschlusszeit:</translation>
    </message>
    <message>
        <source>Aperture Value:</source>
        <translation>Blendenwert:</translation>
    </message>
    <message>
        <source>ISO sensitivity:</source>
        <translation>ISO-Empfindlichkeit:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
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
        <source>AE mode:</source>
        <translation>AE-Modus:</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Blende:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Verstärkung:</translation>
    </message>
    <message>
        <source>WB mode:</source>
        <translation>WB-Modus:</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Versteckt</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>The media database could not be changed.</source>
        <translation>Die Mediendatenbank konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>property::PropertySheet</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>property::ScenePage</name>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>Szenentyp</translation>
    </message>
    <message>
        <source>Shot Information</source>
        <translation>Aufnahmeinformationen</translation>
    </message>
    <message>
        <source>Personal Image</source>
        <translation>Personenbild</translation>
    </message>
    <message>
        <source>Scenery Image</source>
        <translation>Landschaftsbild</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>Szeneninformationen</translation>
    </message>
</context>
</TS>
