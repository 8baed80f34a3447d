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
        <translation>Liste^^Datum^^Stichwort^^ ^^Personenname</translation>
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
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Hokkaido</source>
        <translation>Hokkaido</translation>
    </message>
    <message>
        <source>Aomori Prefecture</source>
        <translation>Präfektur Aomori</translation>
    </message>
    <message>
        <source>Iwate Prefecture</source>
        <translation>Präfektur Iwate</translation>
    </message>
    <message>
        <source>Akita Prefecture</source>
        <translation>Präfektur Akita</translation>
    </message>
    <message>
        <source>Miyagi Prefecture</source>
        <translation>Präfektur Miyagi</translation>
    </message>
    <message>
        <source>Yamagata Prefecture</source>
        <translation>Präfektur Yamagata</translation>
    </message>
    <message>
        <source>Niigata Prefecture</source>
        <translation>Präfektur Niigata</translation>
    </message>
    <message>
        <source>Fukushima Prefecture</source>
        <translation>Präfektur Fukushima</translation>
    </message>
    <message>
        <source>Gunma Prefecture</source>
        <translation>Präfektur Gunma</translation>
    </message>
    <message>
        <source>Tochigi Prefecture</source>
        <translation>Präfektur Tochigi</translation>
    </message>
    <message>
        <source>Saitama Prefecture</source>
        <translation>Präfektur Saitama</translation>
    </message>
    <message>
        <source>Ibaragi Prefecture</source>
        <translation>Präfektur Ibaragi</translation>
    </message>
    <message>
        <source>Tokyo-to</source>
        <translation>Tokio</translation>
    </message>
    <message>
        <source>Chiba Prefecture</source>
        <translation>Präfektur Chiba</translation>
    </message>
    <message>
        <source>Kanagawa Prefecture</source>
        <translation>Präfektur Kanagawa</translation>
    </message>
    <message>
        <source>Nagano Prefecture</source>
        <translation>Präfektur Nagano</translation>
    </message>
    <message>
        <source>Yamanashi Prefecture</source>
        <translation>Präfektur Yamanashi</translation>
    </message>
    <message>
        <source>Shizuoka Prefecture</source>
        <translation>Präfektur Shizuoka</translation>
    </message>
    <message>
        <source>Toyama Prefecture</source>
        <translation>Präfektur Toyama</translation>
    </message>
    <message>
        <source>Gifu Prefecture</source>
        <translation>Präfektur Gifu</translation>
    </message>
    <message>
        <source>Aichi Prefecture</source>
        <translation>Präfektur Aichi</translation>
    </message>
    <message>
        <source>Ishikawa Prefecture</source>
        <translation>Präfektur Ishikawa</translation>
    </message>
    <message>
        <source>Fukui Prefecture</source>
        <translation>Präfektur Fukui</translation>
    </message>
    <message>
        <source>Shiga Prefecture</source>
        <translation>Präfektur Shiga</translation>
    </message>
    <message>
        <source>Mie Prefecture</source>
        <translation>Präfektur Mie</translation>
    </message>
    <message>
        <source>Kyoto Prefecture</source>
        <translation>Präfektur Kyoto</translation>
    </message>
    <message>
        <source>Nara Prefecture</source>
        <translation>Präfektur Nara</translation>
    </message>
    <message>
        <source>Wakayama Prefecture</source>
        <translation>Präfektur Wakayama</translation>
    </message>
    <message>
        <source>Hyogo Prefecture</source>
        <translation>Präfektur Hyogo</translation>
    </message>
    <message>
        <source>Osaka Prefecture</source>
        <translation>Präfektur Osaka</translation>
    </message>
    <message>
        <source>Tottori Prefecture</source>
        <translation>Präfektur Tottori</translation>
    </message>
    <message>
        <source>Okayama Prefecture</source>
        <translation>Präfektur Okayama</translation>
    </message>
    <message>
        <source>Kagawa Prefecture</source>
        <translation>Präfektur Kagawa</translation>
    </message>
    <message>
        <source>Tokushima Prefecture</source>
        <translation>Präfektur Tokushima</translation>
    </message>
    <message>
        <source>Ehime Prefecture</source>
        <translation>Präfektur Ehime</translation>
    </message>
    <message>
        <source>Kochi Prefecture</source>
        <translation>Präfektur Kochi</translation>
    </message>
    <message>
        <source>Shimane Prefecture</source>
        <translation>Präfektur Shimane</translation>
    </message>
    <message>
        <source>Hiroshima Prefecture</source>
        <translation>Präfektur Hiroshima</translation>
    </message>
    <message>
        <source>Yamaguchi Prefecture</source>
        <translation>Präfektur Yamaguchi</translation>
    </message>
    <message>
        <source>Fukuoka Prefecture</source>
        <translation>Präfektur Fukuoka</translation>
    </message>
    <message>
        <source>Oita Prefecture</source>
        <translation>Präfektur Oita</translation>
    </message>
    <message>
        <source>Miyazaki Prefecture</source>
        <translation>Präfektur Miyazaki</translation>
    </message>
    <message>
        <source>Saga Prefecture</source>
        <translation>Präfektur Saga</translation>
    </message>
    <message>
        <source>Kumamoto Prefecture</source>
        <translation>Präfektur Kumamoto</translation>
    </message>
    <message>
        <source>Kagoshima Prefecture</source>
        <translation>Präfektur Kagoshima</translation>
    </message>
    <message>
        <source>Nagasaki Prefecture</source>
        <translation>Präfektur Nagasaki</translation>
    </message>
    <message>
        <source>Okinawa Prefecture</source>
        <translation>Präfektur Okinawa</translation>
    </message>
    <message>
        <source>About Image</source>
        <translation>Zum Bild</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Register:</source>
        <translation>Eintragen:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>$yearYear$monMonth$dayDay $hourHours$minMinutes$secSeconds</source>
        <translation>$day.$mon.$year $hour:$min:$sec Uhr</translation>
    </message>
    <message>
        <source>Thank you for writing the comment.</source>
        <translation>Vielen Dank für Ihren Kommentar.</translation>
    </message>
    <message>
        <source>Registration Error</source>
        <translation>Fehler beim Eintragen</translation>
    </message>
    <message>
        <source>&lt;Number of accesses&gt;</source>
        <translation>&lt;Anzahl der Zugriffe&gt;</translation>
    </message>
    <message>
        <source>&lt;List of past comments&gt;</source>
        <translation>&lt;Bisherige Kommentare&gt;</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Home Page name</source>
        <translation>Name der Homepage</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Anzahl der Bilder</translation>
    </message>
    <message>
        <source>Access counter</source>
        <translation>Zugriffszähler</translation>
    </message>
    <message>
        <source>Access counter for each image</source>
        <translation>Zugriffszähler für jedes Bild</translation>
    </message>
    <message>
        <source>Image comment</source>
        <translation>Bildkommentar</translation>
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
