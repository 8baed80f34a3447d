<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>FolderTexts</name>
    <message>
        <source>Memory Card</source>
        <translation>Speicherkarte</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>No city name</source>
        <translation>Ohne Ortsnamen</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The application has already been activated.</source>
        <translation>Die Anwendung wurde bereits gestartet.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>In order to use this application, OpenGL %1 must be available, in hardware or in software. 
Install the graphics drivers of this computer. Then, start this application.</source>
        <translation>Diese Anwendung benötigt OpenGL %1, in Hardware oder in Software. 
Installieren Sie die Grafiktreiber dieses Computers. Starten Sie danach diese Anwendung.</translation>
    </message>
    <message>
        <source>
 Application start has been aborted.</source>
        <translation>
 Der Start der Anwendung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The system clock is set to year 2036 or later. 
This application cannot run with dates of year 2036 or later. 
Please set the clock to a year earlier than 2036.</source>
        <translation>Die Systemuhr ist auf das Jahr 2036 oder später gestellt. 
Diese Anwendung kann mit Daten ab dem Jahr 2036 nicht laufen. 
Bitte stellen Sie die Uhr auf ein Jahr vor 2036.</translation>
    </message>
    <message>
        <source>This software requires a minimum of 300 MB of free space on the %1 destination drive. 
Delete unnecessary files, then reactivate it.</source>
        <translation>Diese Software benötigt mindestens 300 MB freien Speicher auf dem Ziellaufwerk %1. 
Löschen Sie nicht benötigte Dateien und starten Sie sie erneut.</translation>
    </message>
    <message>
        <source>Use a display environment of 800*600, 16 bits or more.</source>
        <translation>Verwenden Sie eine Bildschirmeinstellung von mindestens 800*600 und 16 Bit.</translation>
    </message>
    <message>
        <source>The media database was damaged. It has been set aside as %1, and Pictavo starts with a new one.</source>
        <translation>Die Mediendatenbank war beschädigt. Sie wurde als %1 beiseitegelegt, und Pictavo beginnt mit einer neuen.</translation>
    </message>
</context>
<context>
    <name>ovidra::ExportPane</name>
    <message>
        <source>There are no supported files in the selected folder. 
Select a folder containing a supported file, then run the program.</source>
        <translation>Im ausgewählten Ordner gibt es keine unterstützten Dateien. 
Wählen Sie einen Ordner mit einer unterstützten Datei und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>DVF files or TTL files cannot be used.
If you want to use them, convert them to another format by format conversion and save them. 
Then, use the files saved.</source>
        <translation>DVF- und TTL-Dateien können nicht verwendet werden.
Um sie zu verwenden, wandeln Sie sie mit der Formatumwandlung in ein anderes Format um und speichern Sie sie. 
Verwenden Sie dann die gespeicherten Dateien.</translation>
    </message>
    <message>
        <source>No &apos;%1&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;%1&apos; function supports files with the following extensions.
        ( %2 )</source>
        <translation>Es sind keine von „%1“ unterstützten Dateien ausgewählt. Wählen Sie eine unterstützte Datei und starten Sie das Programm erneut. 
Die Funktion „%1“ unterstützt Dateien mit diesen Endungen:
        ( %2 )</translation>
    </message>
    <message>
        <source>Files not supported by the &apos;%1&apos; function are selected. Unsupported files will not be processed.</source>
        <translation>Es sind Dateien ausgewählt, die die Funktion „%1“ nicht unterstützt. Diese Dateien werden nicht verarbeitet.</translation>
    </message>
    <message>
        <source>Select an image, 
then click the button.</source>
        <translation>Wählen Sie ein Bild aus 
und klicken Sie dann auf die Schaltfläche.</translation>
    </message>
    <message>
        <source>%1 lacks the entry %2.</source>
        <translation>%1 fehlt der Einstiegspunkt %2.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Could not obtain the printer information and could not activate printing.
Check that the printer has been set correctly.</source>
        <translation>Die Druckerinformationen konnten nicht abgerufen werden, daher kann nicht gedruckt werden.
Prüfen Sie, ob der Drucker richtig eingerichtet ist.</translation>
    </message>
</context>
<context>
    <name>ovidra::MainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Create &amp;New Folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>Creates a new folder in the selected folder.</source>
        <translation>Legt im gewählten Ordner einen neuen Ordner an.</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Renames the selected folder or file.</source>
        <translation>Benennt den gewählten Ordner oder die gewählte Datei um.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Deletes the selected folders or files.</source>
        <translation>Löscht die gewählten Ordner oder Dateien.</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>Shows the properties of the selection.</source>
        <translation>Zeigt die Eigenschaften der Auswahl.</translation>
    </message>
    <message>
        <source>&amp;Print Image...</source>
        <translation>Bild &amp;drucken...</translation>
    </message>
    <message>
        <source>Prints the selected pictures.</source>
        <translation>Druckt die gewählten Bilder.</translation>
    </message>
    <message>
        <source>Print In&amp;dex...</source>
        <translation>&amp;Index drucken...</translation>
    </message>
    <message>
        <source>Prints an index of the selected pictures.</source>
        <translation>Druckt eine Übersicht der gewählten Bilder.</translation>
    </message>
    <message>
        <source>&amp;Easy Print...</source>
        <translation>&amp;Schnelldruck...</translation>
    </message>
    <message>
        <source>Prints the selected pictures in one step.</source>
        <translation>Druckt die gewählten Bilder in einem Schritt.</translation>
    </message>
    <message>
        <source>Printer Se&amp;ttings...</source>
        <translation>Drucker&amp;einstellungen...</translation>
    </message>
    <message>
        <source>Chooses the printer and its settings.</source>
        <translation>Wählt den Drucker und seine Einstellungen.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Closes Pictavo.</source>
        <translation>Beendet Pictavo.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cuts the selection to the clipboard.</source>
        <translation>Schneidet die Auswahl in die Zwischenablage aus.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies the selection to the clipboard.</source>
        <translation>Kopiert die Auswahl in die Zwischenablage.</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Pastes the files of the clipboard.</source>
        <translation>Fügt die Dateien der Zwischenablage ein.</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Selects every file of the folder.</source>
        <translation>Wählt alle Dateien des Ordners aus.</translation>
    </message>
    <message>
        <source>D&amp;eselect All</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
    <message>
        <source>Clears the selection.</source>
        <translation>Hebt die Auswahl auf.</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message>
        <source>Selects the files that are not selected.</source>
        <translation>Wählt die Dateien aus, die nicht ausgewählt sind.</translation>
    </message>
    <message>
        <source>Rotate C&amp;lockwise</source>
        <translation>Im &amp;Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Turns the selected pictures a quarter clockwise.</source>
        <translation>Dreht die gewählten Bilder um eine Vierteldrehung im Uhrzeigersinn.</translation>
    </message>
    <message>
        <source>Rotate A&amp;nticlockwise</source>
        <translation>&amp;Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Turns the selected pictures a quarter anticlockwise.</source>
        <translation>Dreht die gewählten Bilder um eine Vierteldrehung gegen den Uhrzeigersinn.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>F&amp;olders</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>Shows or hides the sections of the folder pane.</source>
        <translation>Zeigt oder verbirgt die Abschnitte des Ordnerbereichs.</translation>
    </message>
    <message>
        <source>&amp;Folder View</source>
        <translation>&amp;Ordnerbereich</translation>
    </message>
    <message>
        <source>Shows or hides the folder pane.</source>
        <translation>Zeigt oder verbirgt den Ordnerbereich.</translation>
    </message>
    <message>
        <source>O&amp;utput View</source>
        <translation>A&amp;usgabebereich</translation>
    </message>
    <message>
        <source>Shows or hides the output pane.</source>
        <translation>Zeigt oder verbirgt den Ausgabebereich.</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Shows or hides the status bar.</source>
        <translation>Zeigt oder verbirgt die Statusleiste.</translation>
    </message>
    <message>
        <source>View F&amp;ormat</source>
        <translation>Ansichts&amp;format</translation>
    </message>
    <message>
        <source>&amp;Camera Information</source>
        <translation>&amp;Kamerainformationen</translation>
    </message>
    <message>
        <source>Lists the files with their camera data.</source>
        <translation>Listet die Dateien mit ihren Kameradaten auf.</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>Shows the pictures as sheets of thumbnails.</source>
        <translation>Zeigt die Bilder als Bögen mit Miniaturansichten.</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>F&amp;okus</translation>
    </message>
    <message>
        <source>Shows the selected pictures large.</source>
        <translation>Zeigt die gewählten Bilder groß.</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Shows one picture across the whole screen.</source>
        <translation>Zeigt ein Bild auf dem ganzen Bildschirm.</translation>
    </message>
    <message>
        <source>&amp;File Information</source>
        <translation>&amp;Dateiinformationen</translation>
    </message>
    <message>
        <source>Lists the files with their file data.</source>
        <translation>Listet die Dateien mit ihren Dateidaten auf.</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>Nach &amp;Name</translation>
    </message>
    <message>
        <source>Sorts the files by name, A to Z.</source>
        <translation>Sortiert die Dateien nach Namen, von A bis Z.</translation>
    </message>
    <message>
        <source>By Name, &amp;Reversed</source>
        <translation>Nach Name, &amp;umgekehrt</translation>
    </message>
    <message>
        <source>Sorts the files by name, Z to A.</source>
        <translation>Sortiert die Dateien nach Namen, von Z bis A.</translation>
    </message>
    <message>
        <source>By &amp;Date</source>
        <translation>Nach &amp;Datum</translation>
    </message>
    <message>
        <source>Sorts the files by date, oldest first.</source>
        <translation>Sortiert die Dateien nach Datum, die ältesten zuerst.</translation>
    </message>
    <message>
        <source>By Date, R&amp;eversed</source>
        <translation>Nach Datum, u&amp;mgekehrt</translation>
    </message>
    <message>
        <source>Sorts the files by date, newest first.</source>
        <translation>Sortiert die Dateien nach Datum, die neuesten zuerst.</translation>
    </message>
    <message>
        <source>By &amp;Size</source>
        <translation>Nach &amp;Größe</translation>
    </message>
    <message>
        <source>Sorts the files by size, smallest first.</source>
        <translation>Sortiert die Dateien nach Größe, die kleinsten zuerst.</translation>
    </message>
    <message>
        <source>By Size, Re&amp;versed</source>
        <translation>Nach Größe, umge&amp;kehrt</translation>
    </message>
    <message>
        <source>Sorts the files by size, largest first.</source>
        <translation>Sortiert die Dateien nach Größe, die größten zuerst.</translation>
    </message>
    <message>
        <source>By &amp;Type</source>
        <translation>Nach &amp;Typ</translation>
    </message>
    <message>
        <source>Sorts the files by type.</source>
        <translation>Sortiert die Dateien nach Typ.</translation>
    </message>
    <message>
        <source>By Type, Rever&amp;sed</source>
        <translation>Nach Typ, umgekehr&amp;t</translation>
    </message>
    <message>
        <source>Sorts the files by type, in reverse.</source>
        <translation>Sortiert die Dateien umgekehrt nach Typ.</translation>
    </message>
    <message>
        <source>Sheet Si&amp;ze</source>
        <translation>Bogen&amp;größe</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Groß</translation>
    </message>
    <message>
        <source>Shows the centre sheet large.</source>
        <translation>Zeigt den mittleren Bogen groß.</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>Shows the centre sheet at medium size.</source>
        <translation>Zeigt den mittleren Bogen in mittlerer Größe.</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Klein</translation>
    </message>
    <message>
        <source>Shows the centre sheet small.</source>
        <translation>Zeigt den mittleren Bogen klein.</translation>
    </message>
    <message>
        <source>View &amp;Type</source>
        <translation>Angezeigte &amp;Dateien</translation>
    </message>
    <message>
        <source>&amp;JPEG</source>
        <translation>&amp;JPEG</translation>
    </message>
    <message>
        <source>Shows only JPEG pictures.</source>
        <translation>Zeigt nur JPEG-Bilder.</translation>
    </message>
    <message>
        <source>&amp;Still Images</source>
        <translation>&amp;Standbilder</translation>
    </message>
    <message>
        <source>Shows only still pictures.</source>
        <translation>Zeigt nur Standbilder.</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>&amp;Video</translation>
    </message>
    <message>
        <source>Shows only movies.</source>
        <translation>Zeigt nur Filme.</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>Shows every file.</source>
        <translation>Zeigt alle Dateien.</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Reads the folders and the files again.</source>
        <translation>Liest die Ordner und Dateien neu ein.</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Nach oben</translation>
    </message>
    <message>
        <source>Goes to the parent folder.</source>
        <translation>Wechselt in den übergeordneten Ordner.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Goes back to the folder shown before.</source>
        <translation>Geht zum zuvor gezeigten Ordner zurück.</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Goes forward again.</source>
        <translation>Geht wieder vorwärts.</translation>
    </message>
    <message>
        <source>&amp;Left Sheet</source>
        <translation>&amp;Linker Bogen</translation>
    </message>
    <message>
        <source>Turns to the sheet on the left.</source>
        <translation>Blättert zum linken Bogen.</translation>
    </message>
    <message>
        <source>&amp;Right Sheet</source>
        <translation>&amp;Rechter Bogen</translation>
    </message>
    <message>
        <source>Turns to the sheet on the right.</source>
        <translation>Blättert zum rechten Bogen.</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Changes the settings of Pictavo.</source>
        <translation>Ändert die Einstellungen von Pictavo.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Opens the guide to Pictavo.</source>
        <translation>Öffnet die Anleitung zu Pictavo.</translation>
    </message>
    <message>
        <source>Customer &amp;Support</source>
        <translation>&amp;Kundendienst</translation>
    </message>
    <message>
        <source>Opens the web page of the customer support.</source>
        <translation>Öffnet die Webseite des Kundendienstes.</translation>
    </message>
    <message>
        <source>&amp;Guidance</source>
        <translation>&amp;Einführung</translation>
    </message>
    <message>
        <source>Starts the guided tour.</source>
        <translation>Startet die geführte Einführung.</translation>
    </message>
    <message>
        <source>About Slide Show &amp;Music</source>
        <translation>Über die &amp;Musik der Diaschau</translation>
    </message>
    <message>
        <source>Tells how to add music to slide shows.</source>
        <translation>Erklärt, wie man Diaschauen mit Musik unterlegt.</translation>
    </message>
    <message>
        <source>&amp;About Pictavo</source>
        <translation>&amp;Über Pictavo</translation>
    </message>
    <message>
        <source>Shows the version of Pictavo.</source>
        <translation>Zeigt die Version von Pictavo.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Dateiinfo</translation>
    </message>
    <message>
        <source>Cam Info</source>
        <translation>Kamerainfo</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Tessavo - Pictavo for DV</source>
        <translation>Tessavo - Pictavo for DV</translation>
    </message>
    <message>
        <source>Pictavo cannot start, because it cannot write its lock file %1.
%2</source>
        <translation>Pictavo kann nicht starten, weil es seine Sperrdatei %1 nicht schreiben kann.
%2</translation>
    </message>
    <message>
        <source>No program for PDF files was found. Help cannot be displayed.</source>
        <translation>Es wurde kein Programm für PDF-Dateien gefunden. Die Hilfe kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>No program for web pages was found. Help cannot be displayed.</source>
        <translation>Es wurde kein Programm für Webseiten gefunden. Die Hilfe kann nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>ovidra::ProcessManager</name>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Exiting because unsupported colours or resolution has been selected. 
Use a display environment of 800*600, 16 bits or more.</source>
        <translation>Die Anwendung wird beendet, weil eine nicht unterstützte Farbtiefe oder Auflösung gewählt wurde. 
Verwenden Sie eine Bildschirmeinstellung von mindestens 800*600 und 16 Bit.</translation>
    </message>
    <message>
        <source>%1 could not be started.
%2</source>
        <translation>%1 konnte nicht gestartet werden.
%2</translation>
    </message>
    <message>
        <source>Closing.
Please wait...</source>
        <translation>Wird beendet.
Bitte warten...</translation>
    </message>
    <message>
        <source>it was ended by signal %1 (%2).</source>
        <translation>es wurde durch das Signal %1 (%2) beendet.</translation>
    </message>
    <message>
        <source>it ended with exit status %1.</source>
        <translation>es endete mit dem Exit-Status %1.</translation>
    </message>
    <message>
        <source>%1 ended before it opened its window: %2</source>
        <translation>%1 wurde beendet, bevor es sein Fenster öffnete: %2</translation>
    </message>
</context>
<context>
    <name>ovidra::ProgressPane</name>
    <message>
        <source>Refreshing</source>
        <translation>Aktualisierung</translation>
    </message>
</context>
<context>
    <name>ovidra::SourceTreeCtrl</name>
    <message>
        <source>Refreshing folder display. 
Please wait.</source>
        <translation>Die Ordneranzeige wird aktualisiert. 
Bitte warten.</translation>
    </message>
    <message>
        <source>There will be no more selectable folders.</source>
        <translation>Dann bleiben keine wählbaren Ordner mehr.</translation>
    </message>
    <message>
        <source>%1 cannot be found. 
The selected folder may have been moved to another location, deleted, or renamed.</source>
        <translation>%1 wurde nicht gefunden. 
Der gewählte Ordner wurde vielleicht verschoben, gelöscht oder umbenannt.</translation>
    </message>
    <message>
        <source>The maximum number of folders displayable at the same time is 128. 
The maximum number of folders has been exceeded and the operation has been aborted.</source>
        <translation>Es können höchstens 128 Ordner zugleich angezeigt werden. 
Die Höchstzahl wurde überschritten, der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>This folder is a system folder or a drive root folder. 
Folder renaming is not allowed.</source>
        <translation>Dieser Ordner ist ein Systemordner oder der Stammordner eines Laufwerks. 
Er kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Enter the folder name.</source>
        <translation>Geben Sie den Ordnernamen ein.</translation>
    </message>
    <message>
        <source>A folder name cannot contain any of the following characters:
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>Ein Ordnername darf keines der folgenden Zeichen enthalten:
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>The specified folder name is invalid or too long. 
Specify another name.</source>
        <translation>Der angegebene Ordnername ist ungültig oder zu lang. 
Geben Sie einen anderen Namen an.</translation>
    </message>
</context>
<context>
    <name>ovidra::SplashWindow</name>
    <message>
        <source>Pictavo is starting</source>
        <translation>Pictavo wird gestartet</translation>
    </message>
</context>
<context>
    <name>ovidra::ToolBarPane</name>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back to the previous page.</source>
        <translation>Zurück zur vorigen Seite.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Advance to the next page.</source>
        <translation>Weiter zur nächsten Seite.</translation>
    </message>
    <message>
        <source>Acquire</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Read files from memory cards, digital cameras, etc.</source>
        <translation>Dateien von Speicherkarten, Digitalkameras usw. einlesen.</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Ordnen</translation>
    </message>
    <message>
        <source>Categorize files using various methods.</source>
        <translation>Dateien auf verschiedene Weise einordnen.</translation>
    </message>
    <message>
        <source>FileOp</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Process image file</source>
        <translation>Bilddatei bearbeiten</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Format conversion</source>
        <translation>Formatumwandlung</translation>
    </message>
    <message>
        <source>Batch renaming</source>
        <translation>Stapelumbenennung</translation>
    </message>
    <message>
        <source>Insert date</source>
        <translation>Datum einfügen</translation>
    </message>
    <message>
        <source>DPOF Setting</source>
        <translation>DPOF-Einstellung</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Retusche</translation>
    </message>
    <message>
        <source>Activate retouching</source>
        <translation>Retusche starten</translation>
    </message>
    <message>
        <source>ImgCom</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Automatic image file compensation</source>
        <translation>Automatische Bildkorrektur</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Rotate image file</source>
        <translation>Bilddatei drehen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktual.</translation>
    </message>
    <message>
        <source>Refresh browser display.</source>
        <translation>Anzeige des Browsers aktualisieren.</translation>
    </message>
    <message>
        <source>View Format</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Dateiinfo</translation>
    </message>
    <message>
        <source>Cam Info</source>
        <translation>Kamerainfo</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Name Fwd</source>
        <translation>Name ↑</translation>
    </message>
    <message>
        <source>Name Rev</source>
        <translation>Name ↓</translation>
    </message>
    <message>
        <source>Size Fwd</source>
        <translation>Größe ↑</translation>
    </message>
    <message>
        <source>Size Rev</source>
        <translation>Größe ↓</translation>
    </message>
    <message>
        <source>Type Fwd</source>
        <translation>Typ ↑</translation>
    </message>
    <message>
        <source>Type Rev</source>
        <translation>Typ ↓</translation>
    </message>
    <message>
        <source>Date Fwd</source>
        <translation>Datum ↑</translation>
    </message>
    <message>
        <source>Date Rev</source>
        <translation>Datum ↓</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>Dateiart</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Still Image</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>There are no supported files in the selected folder. 
Select a folder containing a supported file, then run the program.</source>
        <translation>Im ausgewählten Ordner gibt es keine unterstützten Dateien. 
Wählen Sie einen Ordner mit einer unterstützten Datei und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>Cannot open the DPOF setting.
Select the memory card from the folder view and activate the DPOF setting again.
</source>
        <translation>Die DPOF-Einstellung kann nicht geöffnet werden.
Wählen Sie in der Ordneransicht die Speicherkarte und starten Sie die DPOF-Einstellung erneut.
</translation>
    </message>
    <message>
        <source>%1 lacks the entry %2.</source>
        <translation>%1 fehlt der Einstiegspunkt %2.</translation>
    </message>
    <message>
        <source>DVF File</source>
        <translation>DVF-Datei</translation>
    </message>
    <message>
        <source>Title File</source>
        <translation>Titeldatei</translation>
    </message>
    <message>
        <source>QRT File</source>
        <translation>QRT-Datei</translation>
    </message>
    <message>
        <source> cannot perform %1. 
In order to perform %1, convert the file to another format, 
then, perform %1 for the saved file.</source>
        <translation>: „%1“ ist nicht möglich. 
Um „%1“ auszuführen, wandeln Sie die Datei in ein anderes Format um 
und führen Sie „%1“ mit der gespeicherten Datei aus.</translation>
    </message>
    <message>
        <source>No &apos;%1&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;%1&apos; function supports files with the following extensions.
        ( %2 )</source>
        <translation>Es sind keine von „%1“ unterstützten Dateien ausgewählt. Wählen Sie eine unterstützte Datei und starten Sie das Programm erneut. 
Die Funktion „%1“ unterstützt Dateien mit diesen Endungen:
        ( %2 )</translation>
    </message>
    <message>
        <source>Files not supported by the &apos;%1&apos; function are selected. Unsupported files will not be processed.</source>
        <translation>Es sind Dateien ausgewählt, die die Funktion „%1“ nicht unterstützt. Diese Dateien werden nicht verarbeitet.</translation>
    </message>
    <message>
        <source>&apos;No Date Insertion&apos;-supported files are selected. Select a supported file, then re-run the program. 
(JPEG files and DVF files that have shooting date information are supported.)</source>
        <translation>Es sind keine von „Datum einfügen“ unterstützten Dateien ausgewählt. Wählen Sie eine unterstützte Datei und starten Sie das Programm erneut. 
(Unterstützt werden JPEG- und DVF-Dateien mit Aufnahmedatum.)</translation>
    </message>
    <message>
        <source>You have selected an image file from which the shot date cannot be obtained. 
 Select an image file that contains the shooting information.</source>
        <translation>Sie haben eine Bilddatei gewählt, aus der sich kein Aufnahmedatum lesen lässt. 
 Wählen Sie eine Bilddatei mit Aufnahmeinformationen.</translation>
    </message>
    <message>
        <source>Some of the selected files are not supported or have no shooting date. 
The date is inserted only into the other files.</source>
        <translation>Einige der gewählten Dateien werden nicht unterstützt oder haben kein Aufnahmedatum. 
Das Datum wird nur in die übrigen Dateien eingefügt.</translation>
    </message>
    <message>
        <source>DVF files are saved in BITMAP format.</source>
        <translation>DVF-Dateien werden im BITMAP-Format gespeichert.</translation>
    </message>
    <message>
        <source>There is insufficient free memory. 
The operation cannot continue.</source>
        <translation>Es ist nicht genug freier Speicher vorhanden. 
Der Vorgang kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>This disc is write-protected.</source>
        <translation>Dieser Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Disk space is insufficient. 
The operation cannot continue.</source>
        <translation>Der Speicherplatz reicht nicht aus. 
Der Vorgang kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>An error has been encountered 
when saving the file &apos;%1&apos;.The file may be in an unsupported image format or damaged.</source>
        <translation>Beim Speichern der Datei „%1“ 
ist ein Fehler aufgetreten. Die Datei hat vielleicht ein nicht unterstütztes Bildformat oder ist beschädigt.</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>Run the Program</source>
        <translation>Programm starten</translation>
    </message>
    <message>
        <source>Refreshing thumbnails. 
Please wait...</source>
        <translation>Miniaturen werden aktualisiert. 
Bitte warten...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
</TS>
