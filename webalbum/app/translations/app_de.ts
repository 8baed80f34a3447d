<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
</context>
</TS>
