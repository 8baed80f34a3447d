<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AdjustRunDialog</name>
    <message>
        <source>Still Picture Filter</source>
        <translation>Standbildfilter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Von %1 nach %2</translation>
    </message>
    <message>
        <source>Compensating...( %1 / %2 )</source>
        <translation>Wird korrigiert... ( %1 / %2 )</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to overwrite it?
	&lt;Yes&gt; Overwrite it.
	&lt;No&gt; Skip it.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>Die Datei &apos;%1&apos; ist schreibgeschützt. Möchten Sie sie überschreiben?
	&lt;Ja&gt; Überschreiben.
	&lt;Nein&gt; Überspringen.
	&lt;Abbrechen&gt; Vorgang abbrechen.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to overwrite it?
	&lt;Yes&gt; Overwrite it.
	&lt;No&gt; Skip it.
	&lt;Yes for all&gt; Overwrite all.
	&lt;No for all&gt; Skip all read-only images.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>Die Datei &apos;%1&apos; ist schreibgeschützt. Möchten Sie sie überschreiben?
	&lt;Ja&gt; Überschreiben.
	&lt;Nein&gt; Überspringen.
	&lt;Ja für alle&gt; Alle überschreiben.
	&lt;Nein für alle&gt; Alle schreibgeschützten Bilder überspringen.
	&lt;Abbrechen&gt; Vorgang abbrechen.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; exists. Are you sure you want to overwrite it?</source>
        <translation>Die Datei &apos;%1&apos; ist schon vorhanden. Möchten Sie sie wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Encountered an error when the image in the file &apos;%1&apos; was being compensated. 
The file is either not in a supported image format 
or may be damaged.</source>
        <translation>Beim Korrigieren des Bildes der Datei &apos;%1&apos; ist ein Fehler aufgetreten. 
Die Datei hat ein nicht unterstütztes Format 
oder ist beschädigt.</translation>
    </message>
    <message>
        <source>Encountered an error when the image was read. 
The file is either not in a supported image format or may be damaged.</source>
        <translation>Beim Lesen des Bildes ist ein Fehler aufgetreten. 
Die Datei hat ein nicht unterstütztes Format oder ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>AdjustSettingsDialog</name>
    <message>
        <source>Still Picture Filter</source>
        <translation>Standbildfilter</translation>
    </message>
    <message>
        <source>Save compensated picture</source>
        <translation>Korrigiertes Bild speichern</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Overwrite original picture.</source>
        <translation>Originalbild überschreiben.</translation>
    </message>
    <message>
        <source>Save in the same folder as the original picture.</source>
        <translation>Im selben Ordner wie das Originalbild speichern.</translation>
    </message>
    <message>
        <source>Save in another folder.</source>
        <translation>In einem anderen Ordner speichern.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Specify the same file name as the original image (same file format as the original image).
(If the image name is a duplicate, then a number is added to the tail of the file name.)</source>
        <translation>Denselben Dateinamen wie das Originalbild verwenden (im Format des Originalbildes).
(Gibt es den Namen schon, wird am Ende des Dateinamens eine Nummer angefügt.)</translation>
    </message>
    <message>
        <source>Specify the same file name as the original image (save in BMP format).
(If the image name is a duplicate, then a number is added to the tail of the file name.)</source>
        <translation>Denselben Dateinamen wie das Originalbild verwenden (im BMP-Format speichern).
(Gibt es den Namen schon, wird am Ende des Dateinamens eine Nummer angefügt.)</translation>
    </message>
    <message>
        <source>Save the data in the file format which can be displayed on digital cameras or digital video cameras.
(The data will be saved in the JPEG format.)</source>
        <translation>In einem Format speichern, das Digitalkameras und digitale Videokameras anzeigen können.
(Die Daten werden im JPEG-Format gespeichert.)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>After compensating the image in focus mode, check whether or not you have save the active file whenever you switch modes.</source>
        <translation>Nach dem Korrigieren eines Bildes in der Fokusansicht bei jedem Wechsel der Ansicht fragen, ob die aktive Datei gespeichert werden soll.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Specify save destination folder.</source>
        <translation>Geben Sie den Zielordner an.</translation>
    </message>
    <message>
        <source>Specified folder does not exist. 
Change the save destination folder.</source>
        <translation>Der angegebene Ordner ist nicht vorhanden. 
Ändern Sie den Zielordner.</translation>
    </message>
    <message>
        <source>The file name is too long. Cannot save it.</source>
        <translation>Der Dateiname ist zu lang. Die Datei kann nicht gespeichert werden.</translation>
    </message>
</context>
</TS>
