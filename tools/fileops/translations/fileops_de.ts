<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Fileshift</name>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Size: %1
modified: %2</source>
        <translation>Größe: %1
Geändert: %2</translation>
    </message>
    <message>
        <source>Error Moving File or Folder</source>
        <translation>Fehler beim Verschieben der Datei oder des Ordners</translation>
    </message>
    <message>
        <source>Error Copying File or Folder</source>
        <translation>Fehler beim Kopieren der Datei oder des Ordners</translation>
    </message>
    <message>
        <source>Cannot move %1.
The source and destination filenames or foldernames are the same.</source>
        <translation>%1 kann nicht verschoben werden.
Quell- und Zielname der Datei oder des Ordners sind gleich.</translation>
    </message>
    <message>
        <source>Cannot copy %1.
The source and destination filenames or foldernames are the same.</source>
        <translation>%1 kann nicht kopiert werden.
Quell- und Zielname der Datei oder des Ordners sind gleich.</translation>
    </message>
    <message>
        <source>Cannot move %1.
The destination folder is a subfolder of the source folder.</source>
        <translation>%1 kann nicht verschoben werden.
Der Zielordner ist ein Unterordner des Quellordners.</translation>
    </message>
    <message>
        <source>Cannot copy %1.
The destination folder is a subfolder of the source folder.</source>
        <translation>%1 kann nicht kopiert werden.
Der Zielordner ist ein Unterordner des Quellordners.</translation>
    </message>
    <message>
        <source>The filename specified is invalid or too long.
Specify another name.</source>
        <translation>Der angegebene Dateiname ist ungültig oder zu lang.
Geben Sie einen anderen Namen an.</translation>
    </message>
    <message>
        <source>A file having the same name as specified for the folder already exists. 
Specify another name.</source>
        <translation>Es gibt bereits eine Datei mit dem Namen, der für den Ordner angegeben wurde.
Geben Sie einen anderen Namen an.</translation>
    </message>
    <message>
        <source>Disk space is insufficient. 
The operation cannot continue.</source>
        <translation>Der Speicherplatz reicht nicht aus.
Der Vorgang kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Moving...</source>
        <translation>Wird verschoben...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Wird kopiert...</translation>
    </message>
    <message>
        <source>Preparing moving a file or folder.</source>
        <translation>Das Verschieben der Datei oder des Ordners wird vorbereitet.</translation>
    </message>
    <message>
        <source>Preparing copying a file or folder.</source>
        <translation>Das Kopieren der Datei oder des Ordners wird vorbereitet.</translation>
    </message>
    <message>
        <source>Copy of %1</source>
        <translation>Kopie von %1</translation>
    </message>
    <message>
        <source>Copy (%1) of %2</source>
        <translation>Kopie (%1) von %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; From &apos;%2&apos;</source>
        <translation>Von &apos;%1&apos; nach &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Copy to a card</source>
        <translation>Auf eine Karte kopieren</translation>
    </message>
    <message>
        <source>The image is converted into an image that allows it to be viewed on digital video cameras, then it is copied to the card.</source>
        <translation>Das Bild wird in ein Bild umgewandelt, das sich auf digitalen Videokameras ansehen lässt, und dann auf die Karte kopiert.</translation>
    </message>
    <message>
        <source>The file name is converted to allow it to be viewed on digital video cameras.
It will then be copied to the card.</source>
        <translation>Der Dateiname wird so umgewandelt, dass die Datei auf digitalen Videokameras angesehen werden kann.
Danach wird sie auf die Karte kopiert.</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Datei %1</translation>
    </message>
    <message>
        <source>A file name allowing the file to be viewed on digital video cameras could not be created. 
Delete some image files on the memory card and try again.</source>
        <translation>Es konnte kein Dateiname erzeugt werden, mit dem sich die Datei auf digitalen Videokameras ansehen lässt.
Löschen Sie einige Bilddateien auf der Speicherkarte und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>These pictures could not be read, and were not copied to the card:
%1</source>
        <translation>Diese Bilder konnten nicht gelesen werden und wurden nicht auf die Karte kopiert:
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>fileops::CFileReplaceDlg</name>
    <message>
        <source>Confirm File Replace</source>
        <translation>Ersetzen der Datei bestätigen</translation>
    </message>
    <message>
        <source>This folder already contains a read-only file named &apos;%1&apos;.</source>
        <translation>Dieser Ordner enthält bereits eine schreibgeschützte Datei namens &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>This folder already contains a file named &apos;%1&apos;.</source>
        <translation>Dieser Ordner enthält bereits eine Datei namens &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Would you like to replace the existing file</source>
        <translation>Möchten Sie die vorhandene Datei</translation>
    </message>
    <message>
        <source>with this one?</source>
        <translation>durch diese ersetzen?</translation>
    </message>
</context>
<context>
    <name>fileops::CFolderReplaceDlg</name>
    <message>
        <source>Confirm Folder Replace</source>
        <translation>Ersetzen des Ordners bestätigen</translation>
    </message>
    <message>
        <source>This folder already contains a folder named &apos;%1&apos;.</source>
        <translation>Dieser Ordner enthält bereits einen Ordner namens &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>If the files in the existing folder have the same name as files in the folder you are moving or copying, they will be replaced.  Do you still want to move or copy the folder?</source>
        <translation>Dateien im vorhandenen Ordner, die denselben Namen wie Dateien im verschobenen oder kopierten Ordner haben, werden ersetzt. Möchten Sie den Ordner trotzdem verschieben oder kopieren?</translation>
    </message>
</context>
<context>
    <name>fileops::CMoveConfirmDlg</name>
    <message>
        <source>Confirm Folder Move</source>
        <translation>Verschieben des Ordners bestätigen</translation>
    </message>
    <message>
        <source>Confirm File Move</source>
        <translation>Verschieben der Datei bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to move the read-only folder &apos;%1&apos;?</source>
        <translation>Möchten Sie den schreibgeschützten Ordner &apos;%1&apos; wirklich verschieben?</translation>
    </message>
    <message>
        <source>Are you sure you want to move the read-only file &apos;%1&apos;?</source>
        <translation>Möchten Sie die schreibgeschützte Datei &apos;%1&apos; wirklich verschieben?</translation>
    </message>
</context>
<context>
    <name>fileops::QuestionDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Move &amp;All</source>
        <translation>&amp;Alle verschieben</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
</TS>
