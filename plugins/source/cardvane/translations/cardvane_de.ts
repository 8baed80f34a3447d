<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Cardvane</name>
    <message>
        <source>Memory Card (%1)</source>
        <translation>Speicherkarte (%1)</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>Bildordner</translation>
    </message>
    <message>
        <source>Video Folder</source>
        <translation>Videoordner</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>Audioordner</translation>
    </message>
    <message>
        <source>Title Folder</source>
        <translation>Titelordner</translation>
    </message>
    <message>
        <source>From Memory Card</source>
        <translation>Von Speicherkarte</translation>
    </message>
    <message>
        <source>Memory Card</source>
        <translation>Speicherkarte</translation>
    </message>
    <message>
        <source>Acquire from a Memory Card.</source>
        <translation>Von einer Speicherkarte übernehmen.</translation>
    </message>
    <message>
        <source>Displays a Memory Card.</source>
        <translation>Zeigt eine Speicherkarte an.</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Wird kopiert...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>nach</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>Die Datei konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Getting folder or file to be processed. 
Please wait.</source>
        <translation>Die zu verarbeitenden Ordner oder Dateien werden ermittelt.
Bitte warten.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Automatic sorting by month of taking</source>
        <translation>Automatisch nach Aufnahmemonat sortieren</translation>
    </message>
    <message>
        <source>Automatic sorting by date of taking</source>
        <translation>Automatisch nach Aufnahmedatum sortieren</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Operation when the
same file name exists:</source>
        <translation>Vorgehen, wenn der
Dateiname schon existiert:</translation>
    </message>
    <message>
        <source>Overwrite /</source>
        <translation>Überschreiben /</translation>
    </message>
    <message>
        <source>Skip /</source>
        <translation>Überspringen /</translation>
    </message>
    <message>
        <source>Add number to the end of the file name</source>
        <translation>Nummer an den Dateinamen anhängen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Acquire from Memory Card</source>
        <translation>Von Speicherkarte übernehmen</translation>
    </message>
    <message>
        <source>Imports all files in the image and movie folders on the Memory Card(</source>
        <translation>Übernimmt alle Dateien der Bild- und Filmordner der Speicherkarte (</translation>
    </message>
    <message>
        <source> drive ) into the specified folder.</source>
        <translation> Laufwerk ) in den angegebenen Ordner.</translation>
    </message>
    <message>
        <source>Acquire Format</source>
        <translation>Übernahmeformat</translation>
    </message>
    <message>
        <source>Folder to be acquired to:</source>
        <translation>Zielordner der Übernahme:</translation>
    </message>
    <message>
        <source>Keyword :</source>
        <translation>Stichwort :</translation>
    </message>
    <message>
        <source>List of pictures to be acquired</source>
        <translation>Liste der zu übernehmenden Bilder</translation>
    </message>
    <message>
        <source>Select folder to be acquired from:</source>
        <translation>Wählen Sie den Zielordner der Übernahme:</translation>
    </message>
    <message>
        <source>The following characters cannot be used.</source>
        <translation>Die folgenden Zeichen können nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Enter a keyword</source>
        <translation>Stichwort eingeben</translation>
    </message>
    <message>
        <source>[Enter a keyword] cannot be used as a keyword.</source>
        <translation>[Stichwort eingeben] kann nicht als Stichwort verwendet werden.</translation>
    </message>
    <message>
        <source>The following characters cannot be used as folder names:</source>
        <translation>Die folgenden Zeichen können in Ordnernamen nicht verwendet werden:</translation>
    </message>
    <message>
        <source>The specified folder name is invalid or too long. 
Specify another name.</source>
        <translation>Der angegebene Ordnername ist ungültig oder zu lang.
Geben Sie einen anderen Namen an.</translation>
    </message>
    <message>
        <source>The specified folder does not exist. 
Do you want to create a new folder?</source>
        <translation>Der angegebene Ordner existiert nicht.
Möchten Sie einen neuen Ordner erstellen?</translation>
    </message>
    <message>
        <source>Acquiring to the selected acquire destination drive is not possible. 
Select the built-in hard disk drive and try again.</source>
        <translation>Auf das gewählte Ziellaufwerk kann nicht übernommen werden.
Wählen Sie die eingebaute Festplatte und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There is insufficient disk space. 
The operation cannot continue.</source>
        <translation>Es ist nicht genügend Speicherplatz vorhanden.
Der Vorgang kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Now searching for file...</source>
        <translation>Dateien werden gesucht...</translation>
    </message>
    <message>
        <source>These folders of the memory card could not be read, and their files were not acquired:</source>
        <translation>Diese Ordner der Speicherkarte konnten nicht gelesen werden; ihre Dateien wurden nicht übernommen:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Acquire is complete.</source>
        <translation>Die Übernahme ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>No files that can be exported to a memory card were found.</source>
        <translation>Es wurden keine Dateien gefunden, die auf eine Speicherkarte exportiert werden können.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Acquiring...</source>
        <translation>Wird übernommen...</translation>
    </message>
    <message>
        <source>Check that a memory card is connected.</source>
        <translation>Prüfen Sie, ob eine Speicherkarte angeschlossen ist.</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>Wird eingetragen...</translation>
    </message>
    <message>
        <source>%1% registration is complete.</source>
        <translation>%1 % eingetragen.</translation>
    </message>
    <message>
        <source>Copied, but not registered in the media database: %1 files.</source>
        <translation>Kopiert, aber nicht in die Mediendatenbank eingetragen: %1 Dateien.</translation>
    </message>
</context>
</TS>
