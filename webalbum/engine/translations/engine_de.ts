<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>pagorna::CPageGenerator</name>
    <message>
        <source>MMMM yyyy</source>
        <extracomment>The format of a month with its year, as in the menu&apos;s links to the calendar pages</extracomment>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>Home Page Creation</source>
        <translation>Homepage-Erstellung</translation>
    </message>
    <message>
        <source>Could not create a Home Page due to the insufficient memory. 
If any other applications are active, exit from them and try again.</source>
        <translation>Die Homepage konnte wegen zu wenig Arbeitsspeicher nicht erstellt werden. 
Beenden Sie andere laufende Anwendungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The save destination drive is write-protected. 
In order to save onto the disk, remove write protection.</source>
        <translation>Das Ziellaufwerk ist schreibgeschützt. 
Heben Sie den Schreibschutz auf, um auf dem Datenträger zu speichern.</translation>
    </message>
    <message>
        <source>The target drive space is insufficient.  
Change the target drive or increase the capacity of the drive, then try again.</source>
        <translation>Auf dem Ziellaufwerk ist nicht genug Platz.  
Wählen Sie ein anderes Ziel oder schaffen Sie Platz auf dem Laufwerk und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The template is damaged and cannot be used. 
Choose another template.</source>
        <translation>Die Vorlage ist beschädigt und kann nicht verwendet werden. 
Wählen Sie eine andere Vorlage.</translation>
    </message>
    <message>
        <source>A picture could not be read. 
Operation is aborted.</source>
        <translation>Ein Bild konnte nicht gelesen werden. 
Der Vorgang wird abgebrochen.</translation>
    </message>
    <message>
        <source>A picture of the home page would replace its own original. 
Choose another folder.</source>
        <translation>Ein Bild der Homepage würde sein eigenes Original ersetzen. 
Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Could not create a Home Page. 
 Operation is aborted.</source>
        <translation>Die Homepage konnte nicht erstellt werden. 
 Der Vorgang wird abgebrochen.</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>To previous page</source>
        <translation>Zur vorherigen Seite</translation>
    </message>
    <message>
        <source>To the home page</source>
        <translation>Zur Startseite</translation>
    </message>
    <message>
        <source>To next page</source>
        <translation>Zur nächsten Seite</translation>
    </message>
    <message>
        <source>Write a comment for this image.</source>
        <translation>Einen Kommentar zu diesem Bild schreiben.</translation>
    </message>
    <message>
        <source>Tessavo </source>
        <translation>Tessavo </translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Arial</source>
        <translation>Arial</translation>
    </message>
    <message>
        <source>Template Image</source>
        <translation>Vorlagenbild</translation>
    </message>
    <message>
        <source>List^^Date^^Keyword^^ ^^Person name</source>
        <extracomment>The page kinds, split at &quot;^^&quot;: the list of all pictures, dates, keywords, places and persons. The place kind is named in Japanese only; elsewhere it is a single blank.</extracomment>
        <translation>Liste^^Datum^^Schlagwort^^ ^^Personenname</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>To Main</source>
        <translation>Zur Übersicht</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>pagorna::CTemplateList</name>
    <message>
        <source>hplist-eng</source>
        <extracomment>The file that holds the templates&apos; names in this language: hplist-jpn, hplist-deu or hplist-fra</extracomment>
        <translation>hplist-deu</translation>
    </message>
</context>
</TS>
