<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>pagorna::CAdvancedSettingsDlg</name>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Reduce size</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>CGI Settings</source>
        <translation>CGI-Einstellungen</translation>
    </message>
    <message>
        <source>Access Counter (Indication of number of accesses to the Home Page)</source>
        <translation>Zugriffszähler (zeigt die Zugriffe auf die Homepage)</translation>
    </message>
    <message>
        <source>Obtain number of accesses for each image</source>
        <translation>Zugriffe auf jedes Bild zählen</translation>
    </message>
    <message>
        <source>Get comments to each image</source>
        <translation>Kommentare zu jedem Bild annehmen</translation>
    </message>
    <message>
        <source>Link the image directly</source>
        <translation>Direkt auf das Bild verweisen</translation>
    </message>
    <message>
        <source>Advanced Settings for Home Page</source>
        <translation>Erweiterte Einstellungen der Homepage</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Sub-title</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Bildname</translation>
    </message>
    <message>
        <source>Image comment</source>
        <translation>Bildkommentar</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Nach Tag</translation>
    </message>
    <message>
        <source>By month</source>
        <translation>Nach Monat</translation>
    </message>
    <message>
        <source>By year</source>
        <translation>Nach Jahr</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Map display</source>
        <translation>Kartenansicht</translation>
    </message>
    <message>
        <source>Only prefecture</source>
        <translation>Nur Präfektur</translation>
    </message>
    <message>
        <source>To city</source>
        <translation>Bis zur Stadt</translation>
    </message>
    <message>
        <source>Full address</source>
        <translation>Ganze Adresse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Adjust image size to 1600x1200 pixels.</source>
        <translation>Bildgröße auf 1600x1200 Pixel anpassen.</translation>
    </message>
    <message>
        <source>Adjust image size to 1280x1024 pixels.</source>
        <translation>Bildgröße auf 1280x1024 Pixel anpassen.</translation>
    </message>
    <message>
        <source>Adjust image size to 1024x768 pixels.</source>
        <translation>Bildgröße auf 1024x768 Pixel anpassen.</translation>
    </message>
    <message>
        <source>Adjust image size to 800x600 pixels.</source>
        <translation>Bildgröße auf 800x600 Pixel anpassen.</translation>
    </message>
    <message>
        <source>Original image size</source>
        <translation>Ursprüngliche Bildgröße</translation>
    </message>
    <message>
        <source>Size for HighMAT (image size 2560x1920 pixels)</source>
        <translation>Größe für HighMAT (Bildgröße 2560x1920 Pixel)</translation>
    </message>
    <message>
        <source>Compression Ratio :</source>
        <translation>Kompression :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>(100%: Low compression = High quality - 1%: High compression = Low quality)</source>
        <translation>(100 %: geringe Kompression = hohe Qualität - 1 %: starke Kompression = geringe Qualität)</translation>
    </message>
    <message>
        <source>Perl command path :</source>
        <translation>Pfad des Perl-Befehls :</translation>
    </message>
    <message>
        <source>Caution: the scripts run on the web server. Ask its administrator whether scripts may run there and where Perl is.</source>
        <translation>Achtung: Die Skripte laufen auf dem Webserver. Fragen Sie dessen Verwalter, ob dort Skripte laufen dürfen und wo Perl liegt.</translation>
    </message>
    <message>
        <source>No sort keywords have been selected. Select at least one.</source>
        <translation>Es ist kein Ordnungsbegriff gewählt. Wählen Sie mindestens einen.</translation>
    </message>
</context>
<context>
    <name>pagorna::CCdNameDlg</name>
    <message>
        <source>Set CD name</source>
        <translation>CD-Namen festlegen</translation>
    </message>
    <message>
        <source>Start Writing</source>
        <translation>Schreiben starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter a name for the CD.</source>
        <translation>Geben Sie einen Namen für die CD ein.</translation>
    </message>
    <message>
        <source>The following characters cannot be used as title:  
         \ / : * ? &quot; &lt; &gt; | ;</source>
        <translation>Folgende Zeichen sind im Titel nicht erlaubt:  
         \ / : * ? &quot; &lt; &gt; | ;</translation>
    </message>
</context>
<context>
    <name>pagorna::CFtpAccountDlg</name>
    <message>
        <source>Home Page Information Display</source>
        <translation>Anzeige der Homepage-Informationen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select an FTP server name and FTP user name to be displayed.</source>
        <translation>Wählen Sie den FTP-Server und den FTP-Benutzernamen, die angezeigt werden sollen.</translation>
    </message>
</context>
<context>
    <name>pagorna::CHomePageInfoDlg</name>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>List display of number of views</source>
        <translation>Liste der Aufrufe anzeigen</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>File Output</source>
        <translation>Dateiausgabe</translation>
    </message>
    <message>
        <source>Home Page Information</source>
        <translation>Homepage-Informationen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <source>Number of accesses:</source>
        <translation>Anzahl der Zugriffe:</translation>
    </message>
    <message>
        <source>Image No.:</source>
        <translation>Bild Nr.:</translation>
    </message>
    <message>
        <source>Image name:</source>
        <translation>Bildname:</translation>
    </message>
    <message>
        <source>Number of views:</source>
        <translation>Anzahl der Aufrufe:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <source>The Home Page information is not available.</source>
        <translation>Es sind keine Homepage-Informationen vorhanden.</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>Die Verbindung zum Server konnte nicht hergestellt werden.</translation>
    </message>
    <message>
        <source>Enter the password of %1 on %2.</source>
        <translation>Geben Sie das Kennwort von %1 auf %2 ein.</translation>
    </message>
    <message>
        <source>Could not connect to the Internet. 
Are you in connection to the Internet?</source>
        <translation>Die Verbindung zum Internet konnte nicht hergestellt werden. 
Sind Sie mit dem Internet verbunden?</translation>
    </message>
    <message>
        <source>/ %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Some of the counts and comments could not be fetched from the server. 
They are not shown.</source>
        <translation>Einige Zähler und Kommentare konnten nicht vom Server geholt werden. 
Sie werden nicht angezeigt.</translation>
    </message>
    <message>
        <source>Search has been made to the last of the data.</source>
        <translation>Die Suche hat das Ende der Daten erreicht.</translation>
    </message>
    <message>
        <source>Search has been made to the beginning of the data.</source>
        <translation>Die Suche hat den Anfang der Daten erreicht.</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Bildname</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
</context>
<context>
    <name>pagorna::CImageInfoDlg</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Change image information</source>
        <translation>Bildinformationen ändern</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Move the image earlier</source>
        <translation>Bild nach vorn verschieben</translation>
    </message>
    <message>
        <source>Move the image later</source>
        <translation>Bild nach hinten verschieben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Dateiname :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation>Kommentar :</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>The following characters cannot be used for this character string:  
                   &lt;  &gt;</source>
        <translation>Die folgenden Zeichen können in diesem Text nicht verwendet werden:  
                   &lt;  &gt;</translation>
    </message>
    <message>
        <source>The comment could not be stored in the media database. 
It is kept for the home page only.</source>
        <translation>Der Kommentar konnte nicht in der Mediendatenbank gespeichert werden. 
Er gilt nur für die Homepage.</translation>
    </message>
    <message>
        <source>The information being edited has not been saved. Do you wish to save it?</source>
        <translation>Die bearbeiteten Informationen wurden nicht gespeichert. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the image information currently displayed?</source>
        <translation>Möchten Sie die angezeigten Bildinformationen wirklich löschen?</translation>
    </message>
    <message>
        <source>Information being edited has not been saved. 
Are you sure you want to close this application?</source>
        <translation>Die bearbeiteten Informationen wurden nicht gespeichert. 
Möchten Sie wirklich schließen?</translation>
    </message>
</context>
<context>
    <name>pagorna::CPageGenerator</name>
    <message>
        <source>Photo Album</source>
        <translation>Fotoalbum</translation>
    </message>
</context>
<context>
    <name>pagorna::CPagornaDlg</name>
    <message>
        <source>Not individually activated.</source>
        <translation>Kann nicht allein gestartet werden.</translation>
    </message>
    <message>
        <source>The application has already been activated.</source>
        <translation>Die Anwendung läuft bereits.</translation>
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
        <source>Background Colour Setting</source>
        <translation>Hintergrundfarbe einstellen</translation>
    </message>
    <message>
        <source>Rest std clrs</source>
        <translation>Standardfarben</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>File Output</source>
        <translation>Dateiausgabe</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Gestaltung</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Sub-title</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Press the BackSpace key to return to the previous page.</source>
        <translation>Mit der Rücktaste kehren Sie zur vorherigen Seite zurück.</translation>
    </message>
    <message>
        <source>The number of images read exceeds %1, and the selected template cannot be used. 
Select another template supporting %1 images or more.</source>
        <translation>Es wurden mehr als %1 Bilder eingelesen; die gewählte Vorlage kann nicht verwendet werden. 
Wählen Sie eine Vorlage für %1 Bilder oder mehr.</translation>
    </message>
    <message>
        <source>The following characters cannot be used in a title:
%1</source>
        <translation>Diese Zeichen sind im Titel nicht erlaubt:
%1</translation>
    </message>
    <message>
        <source>The following characters cannot be used in a sub-title:
&lt; &gt;</source>
        <translation>Diese Zeichen sind im Untertitel nicht erlaubt:
&lt; &gt;</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg *.jpe)</source>
        <translation>Bilder (*.bmp *.jpg *.jpeg *.jpe)</translation>
    </message>
    <message>
        <source>DVF files or TTL files cannot be used.
If you want to use them, convert them to another format by format conversion and save them. 
Then, use the files saved.</source>
        <translation>DVF- und TTL-Dateien können nicht verwendet werden.
Wandeln Sie sie mit der Formatumwandlung in ein anderes Format um und speichern Sie sie. 
Verwenden Sie dann die gespeicherten Dateien.</translation>
    </message>
    <message>
        <source>If the image read is outputted with the original size, the volume would be approx. %1 MB. 
If it is outputted to a CD-R as it is, it will fail. In order to output it to a CD-R, first reduce its size.</source>
        <translation>Werden die Bilder in Originalgröße ausgegeben, umfassen sie etwa %1 MB. 
So passen sie nicht auf eine CD-R. Verkleinern Sie sie zuerst, um sie auf eine CD-R auszugeben.</translation>
    </message>
    <message>
        <source>Files not supported by the &apos;Home Page Creation&apos; function are selected. Unsupported files will not be processed.</source>
        <translation>Es sind Dateien gewählt, die die Homepage-Erstellung nicht unterstützt. Sie werden übergangen.</translation>
    </message>
    <message>
        <source>An album holds at most %1 pictures: only the first %1 are read.</source>
        <translation>Ein Album fasst höchstens %1 Bilder: Nur die ersten %1 werden eingelesen.</translation>
    </message>
    <message>
        <source>Read Image</source>
        <translation>Bilder einlesen</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg *.jpe *.tif *.tiff *.png)</source>
        <translation>Bilder (*.bmp *.jpg *.jpeg *.jpe *.tif *.tiff *.png)</translation>
    </message>
    <message>
        <source>Reading image...( %1 / %2 )</source>
        <translation>Bilder werden eingelesen... ( %1 / %2 )</translation>
    </message>
    <message>
        <source>The free disk space is insufficient. 
&apos;Home Page Creation&apos; is aborted.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz. 
Die Homepage-Erstellung wird abgebrochen.</translation>
    </message>
    <message>
        <source>Could not read the image file. The file attempted to be read 
 may not be used for &apos;Home Page Creation&apos; or may be damaged.</source>
        <translation>Die Bilddatei konnte nicht gelesen werden. Die Datei 
 ist für die Homepage-Erstellung nicht geeignet oder beschädigt.</translation>
    </message>
    <message>
        <source>Could not read some images. The images that could not be read 
 may be those which could not be used 
for &apos;Home Page Creation&apos; or damaged.</source>
        <translation>Einige Bilder konnten nicht gelesen werden. Sie sind 
 für die Homepage-Erstellung nicht geeignet 
oder beschädigt.</translation>
    </message>
    <message>
        <source>Do you wish to abort reading the image? If reading images is aborted, 
only those read can be used for &apos;Homepage Creation&apos;.</source>
        <translation>Möchten Sie das Einlesen abbrechen? Dann werden 
nur die bereits gelesenen Bilder verwendet.</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>The file name is too long. Unable to save the file. 
Shorten the file name to be saved or save it in a folder with a short name.</source>
        <translation>Der Dateiname ist zu lang; die Datei kann nicht gespeichert werden. 
Kürzen Sie den Namen oder speichern Sie in einem Ordner mit kurzem Namen.</translation>
    </message>
    <message>
        <source>The folder holds pictures of the album, which the home page could write over. 
Choose another folder.</source>
        <translation>Der Ordner enthält Bilder des Albums, die die Homepage überschreiben könnte. 
Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The folder already holds other files. They are kept, and files of the home page with the same names are replaced. 
Do you wish to write the home page into it?</source>
        <translation>Der Ordner enthält bereits andere Dateien. Sie bleiben erhalten; gleichnamige Dateien der Homepage werden ersetzt. 
Möchten Sie die Homepage in diesen Ordner schreiben?</translation>
    </message>
    <message>
        <source>The drive space is insufficient for a temporary file to be created. 
Increase the capacity of the drive that holds the temporary folder, then try again.</source>
        <translation>Für eine temporäre Datei ist nicht genug Platz. 
Schaffen Sie Platz auf dem Laufwerk des temporären Ordners und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Creating HTML file...</source>
        <translation>HTML-Dateien werden erstellt...</translation>
    </message>
    <message>
        <source>%1%Outputting HTML</source>
        <translation>%1% HTML-Ausgabe</translation>
    </message>
    <message>
        <source>Do you wish to exit homepage creation?</source>
        <translation>Möchten Sie die Homepage-Erstellung beenden?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Read Image</source>
        <translation>Bilder &amp;einlesen</translation>
    </message>
    <message>
        <source>&amp;File Output</source>
        <translation>&amp;Dateiausgabe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Ausgabe</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>No PDF viewer has been installed. Help cannot be displayed.</source>
        <translation>Es ist kein PDF-Betrachter installiert. Die Hilfe kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>&amp;About Pagorna...</source>
        <translation>&amp;Über Pagorna...</translation>
    </message>
    <message>
        <source>The currently selected template only allows up to %1 images to be read. Do you wish to read up to %1 images?
If you select &apos;No&apos;, then the image reading process will be aborted. 
If you wish to read %1 images or more, select another template supporting at least %1 images.</source>
        <translation>Die gewählte Vorlage erlaubt höchstens %1 Bilder. Möchten Sie bis zu %1 Bilder einlesen?
Mit „Nein“ wird das Einlesen der Bilder abgebrochen. 
Um %1 oder mehr Bilder einzulesen, wählen Sie eine andere Vorlage, die mindestens %1 Bilder erlaubt.</translation>
    </message>
    <message>
        <source>No &apos;Home Page Creation&apos; -supported files are selected. 
&apos;Home Page Creation&apos; is aborted.</source>
        <translation>Es sind keine Dateien gewählt, die die Homepage-Erstellung unterstützt. 
Die Homepage-Erstellung wird abgebrochen.</translation>
    </message>
    <message>
        <source>The file you attempted to read is not supported by the &apos;Home Page Creation&apos; function. 
&apos;Home Page Creation&apos; is aborted.</source>
        <translation>Die Datei, die Sie einlesen wollten, unterstützt die Homepage-Erstellung nicht. 
Die Homepage-Erstellung wird abgebrochen.</translation>
    </message>
    <message>
        <source>No &apos;Home Page Creation &apos; -supported files are selected. Select a supported file, 
then re-run the program. The &apos;Home Page Creation&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Es sind keine Dateien gewählt, die die Homepage-Erstellung unterstützt. Wählen Sie eine unterstützte Datei 
und starten Sie das Programm erneut. Die Homepage-Erstellung unterstützt Dateien mit diesen Endungen:
        ( %1 )</translation>
    </message>
    <message>
        <source>About Pagorna</source>
        <translation>Über Pagorna</translation>
    </message>
    <message>
        <source>Pagorna, version %1</source>
        <translation>Pagorna, Version %1</translation>
    </message>
    <message>
        <source>Change &amp;image information...</source>
        <translation>&amp;Bildinformationen ändern...</translation>
    </message>
    <message>
        <source>There are no editable files.</source>
        <translation>Es gibt keine Dateien zum Bearbeiten.</translation>
    </message>
    <message>
        <source>Detailed settings</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>&amp;Advanced settings...</source>
        <translation>&amp;Erweiterte Einstellungen...</translation>
    </message>
    <message>
        <source>Output to CD-R</source>
        <translation>Auf CD-R ausgeben</translation>
    </message>
    <message>
        <source>&amp;Web output</source>
        <translation>&amp;Webausgabe</translation>
    </message>
    <message>
        <source>Output to &amp;CD-R</source>
        <translation>Auf &amp;CD-R ausgeben</translation>
    </message>
    <message>
        <source>&amp;Settings for writing on CD-R...</source>
        <translation>&amp;Einstellungen zum Schreiben auf CD-R...</translation>
    </message>
    <message>
        <source>Information of the Home Page &amp;uploaded</source>
        <translation>Informationen der hochgeladenen Homepage (&amp;U)</translation>
    </message>
    <message>
        <source>Web output</source>
        <translation>Webausgabe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The home page was uploaded, but it was not recorded: the record holds %1 home pages already. 
Its counts and comments cannot be shown until a home page of the record is removed from the server.</source>
        <translation>Die Homepage wurde hochgeladen, aber nicht verzeichnet: Das Verzeichnis enthält bereits %1 Homepages. 
Ihre Zähler und Kommentare können erst angezeigt werden, wenn eine verzeichnete Homepage vom Server entfernt wurde.</translation>
    </message>
    <message>
        <source>The home page was uploaded, but it was not recorded, since the record could not be written. 
Its counts and comments cannot be shown.</source>
        <translation>Die Homepage wurde hochgeladen, aber nicht verzeichnet, da das Verzeichnis nicht geschrieben werden konnte. 
Ihre Zähler und Kommentare können nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Cannot set writing on CD-R. 
Currently no recorder allowing writing onto a CD-R is not connected. &quot;Or the status does not allow writing.</source>
        <translation>Das Schreiben auf CD-R kann nicht eingerichtet werden. 
Es ist kein Brenner angeschlossen, der auf CD-R schreiben kann, oder sein Zustand erlaubt kein Schreiben.</translation>
    </message>
    <message>
        <source>Photo Album</source>
        <translation>Fotoalbum</translation>
    </message>
    <message>
        <source>CD-R space is insufficient. Outputting to the CD-R cannot continue as it is. 
A free space of %1 bytes or more is necessary for successful output.</source>
        <translation>Der Platz auf der CD-R reicht nicht aus. Die Ausgabe auf CD-R kann so nicht fortgesetzt werden. 
Für die Ausgabe sind mindestens %1 Byte freier Platz nötig.</translation>
    </message>
    <message>
        <source>The home page takes %1 bytes: more than a CD-R of 700 MB holds. 
A CD-R of 800 MB is needed. Do you wish to go on writing?</source>
        <translation>Die Homepage belegt %1 Byte, mehr als auf eine CD-R mit 700 MB passt. 
Eine CD-R mit 800 MB ist nötig. Möchten Sie mit dem Schreiben fortfahren?</translation>
    </message>
    <message>
        <source>The home page takes %1 bytes: more than a CD-R of 650 MB holds. 
A CD-R of 700 MB or 800 MB is needed. Do you wish to go on writing?</source>
        <translation>Die Homepage belegt %1 Byte, mehr als auf eine CD-R mit 650 MB passt. 
Eine CD-R mit 700 MB oder 800 MB ist nötig. Möchten Sie mit dem Schreiben fortfahren?</translation>
    </message>
    <message>
        <source>Write onto CD-R</source>
        <translation>Auf CD-R schreiben</translation>
    </message>
    <message>
        <source>Preparing for writing...</source>
        <translation>Schreiben wird vorbereitet...</translation>
    </message>
    <message>
        <source>Writing onto CD-R</source>
        <translation>Schreiben auf CD-R</translation>
    </message>
    <message>
        <source>Could not write on CD-R.</source>
        <translation>Auf die CD-R konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Not used by this template</source>
        <translation>In dieser Vorlage ohne Wirkung</translation>
    </message>
</context>
</TS>
