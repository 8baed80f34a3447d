<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Printmark</name>
    <message>
        <source>File %1 is not an image file contained in the folder of images playable on digital video or digital still cameras, and cannot be 
DPOF-set.</source>
        <translation>Die Datei %1 liegt nicht in einem Bildordner, den Digital- oder Videokameras wiedergeben können, und kann nicht 
DPOF-eingestellt werden.</translation>
    </message>
    <message>
        <source>DPOF Setting</source>
        <translation>DPOF-Einstellung</translation>
    </message>
    <message>
        <source>The file %1 is not a DPOF-settable file. 
The only DPOF-settable image files are JPEG image files with the extension &quot;jpg&quot;.</source>
        <translation>Die Datei %1 ist nicht DPOF-fähig. 
DPOF-fähig sind nur JPEG-Bilddateien mit der Endung &quot;jpg&quot;.</translation>
    </message>
    <message>
        <source>The %1 file cannot be DPOF-set 
because the number of characters in the file name is not eight.</source>
        <translation>Die Datei %1 kann nicht DPOF-eingestellt werden, 
da ihr Name nicht aus acht Zeichen besteht.</translation>
    </message>
    <message>
        <source>The %1 file cannot be DPOF-set. 
Check that the full-path name is within 63 characters and that no double-byte characters are used for folder/file names.</source>
        <translation>Die Datei %1 kann nicht DPOF-eingestellt werden. 
Der vollständige Pfad darf höchstens 63 Zeichen lang sein, und Ordner- und Dateinamen dürfen keine Doppelbyte-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>The %1 file cannot be DPOF-set. 
The first four characters of the file name must be single-byte alphanumerics (including underscores) and 
the last four characters of the file name must be single-byte numerics (0001 through 9999).</source>
        <translation>Die Datei %1 kann nicht DPOF-eingestellt werden. 
Die ersten vier Zeichen des Dateinamens müssen Einzelbyte-Buchstaben oder -Ziffern (oder Unterstriche) sein und 
die letzten vier Zeichen Einzelbyte-Ziffern (0001 bis 9999).</translation>
    </message>
    <message>
        <source>The %1 file cannot be DPOF-set. 
A file having the same image number (the last four digits of the file name) has already been DPOF-set 
or is one of files to be DPOF-set.</source>
        <translation>Die Datei %1 kann nicht DPOF-eingestellt werden. 
Eine Datei mit derselben Bildnummer (den letzten vier Ziffern des Dateinamens) ist bereits DPOF-eingestellt 
oder gehört zu den einzustellenden Dateien.</translation>
    </message>
    <message>
        <source>The file cannot be saved because there is insufficient space on the disc or the disc is write-protected. 
Check the capacity of the disc or remove the write protection and try again.</source>
        <translation>Die Datei kann nicht gespeichert werden, da auf dem Datenträger zu wenig Platz ist oder er schreibgeschützt ist. 
Prüfen Sie den freien Platz oder heben Sie den Schreibschutz auf und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>printmark::CDpofProgressDlg</name>
    <message>
        <source>Saving DPOF setting...</source>
        <translation>DPOF-Einstellung wird gespeichert...</translation>
    </message>
</context>
<context>
    <name>printmark::CDpofTargetDlg</name>
    <message>
        <source>Selected image</source>
        <translation>Ausgewähltes Bild</translation>
    </message>
    <message>
        <source>All images in the folder</source>
        <translation>Alle Bilder im Ordner</translation>
    </message>
    <message>
        <source>DPOF-set images 
on the selected memory card</source>
        <translation>DPOF-Bilder 
auf der gewählten Speicherkarte</translation>
    </message>
    <message>
        <source>Expanded images</source>
        <translation>Vergrößerte Bilder</translation>
    </message>
    <message>
        <source>DPOF-set image</source>
        <translation>DPOF-Bild</translation>
    </message>
    <message>
        <source>Select a DPOF-set image</source>
        <translation>Wählen Sie die DPOF-Bilder</translation>
    </message>
</context>
<context>
    <name>printmark::CPrintOrderDlg</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Do not print</source>
        <translation>Nicht drucken</translation>
    </message>
    <message>
        <source>Apply All</source>
        <translation>Für alle</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Dateiname :</translation>
    </message>
    <message>
        <source>Do you wish to print this file?</source>
        <translation>Soll diese Datei gedruckt werden?</translation>
    </message>
    <message>
        <source>Number of copies being printed :</source>
        <translation>Anzahl der Abzüge :</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Total number of copies being printed :</source>
        <translation>Abzüge insgesamt :</translation>
    </message>
    <message>
        <source>No memory cards have been selected. 
 Select a memory card.</source>
        <translation>Es ist keine Speicherkarte ausgewählt. 
 Wählen Sie eine Speicherkarte.</translation>
    </message>
    <message>
        <source>DPOF cannot be set 
because there is no DCIM folder on the memory card.</source>
        <translation>DPOF kann nicht eingestellt werden, 
da die Speicherkarte keinen DCIM-Ordner hat.</translation>
    </message>
    <message>
        <source>Access rejected. 

Check that the device is ready.</source>
        <translation>Zugriff verweigert. 

Prüfen Sie, ob das Gerät bereit ist.</translation>
    </message>
    <message>
        <source>There are no DPOF-set images on the selected memory card.</source>
        <translation>Auf der gewählten Speicherkarte gibt es keine DPOF-Bilder.</translation>
    </message>
    <message>
        <source>Cannot DPOF-set 1000 or more image files. 
Some newly added files cannot be saved. 
 Do you want to continue writing as is?</source>
        <translation>1000 oder mehr Bilddateien können nicht DPOF-eingestellt werden. 
Einige neu hinzugefügte Dateien können nicht gespeichert werden. 
 Trotzdem schreiben?</translation>
    </message>
    <message>
        <source>DPOF save error</source>
        <translation>DPOF-Speicherfehler</translation>
    </message>
    <message>
        <source>Files are not available. 
Select folders in which there are DPOF-settable files.</source>
        <translation>Es sind keine Dateien vorhanden. 
Wählen Sie einen Ordner mit DPOF-fähigen Dateien.</translation>
    </message>
</context>
</TS>
