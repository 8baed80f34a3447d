<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>TrevantRes</name>
    <message>
        <source>This file cannot be shown in a focus window.</source>
        <translation>Diese Datei kann nicht in einem Fokusfenster gezeigt werden.</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>This picture cannot be read.</source>
        <translation>Dieses Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>ISO-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Exposure bias</source>
        <translation>Belichtungskorrektur</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Pixel size</source>
        <translation>Pixelgröße</translation>
    </message>
    <message>
        <source>Colour depth</source>
        <translation>Farbtiefe</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>AE mode</source>
        <translation>AE-Modus</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>WB mode</source>
        <translation>WA-Modus</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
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
        <source>The menu cannot be shown.</source>
        <translation>Das Menü kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>There are too many pages to show. Choose fewer folders or files.</source>
        <translation>Es sind zu viele Seiten zum Anzeigen. Wählen Sie weniger Ordner oder Dateien.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.
Press OK to remove what the media database keeps about it.</source>
        <translation>Der Ordner %1 existiert nicht mehr.
Mit OK wird entfernt, was die Mediendatenbank über ihn speichert.</translation>
    </message>
    <message>
        <source>The file %1 no longer exists.
Press OK to remove what the media database keeps about it.</source>
        <translation>Die Datei %1 existiert nicht mehr.
Mit OK wird entfernt, was die Mediendatenbank über sie speichert.</translation>
    </message>
    <message>
        <source>This file cannot be opened. No program is set up to open files of this kind.</source>
        <translation>Diese Datei kann nicht geöffnet werden. Für Dateien dieser Art ist kein Programm eingerichtet.</translation>
    </message>
    <message>
        <source>A file no longer exists. What the media database keeps about it is removed.
%1</source>
        <translation>Eine Datei existiert nicht mehr. Was die Mediendatenbank über sie speichert, wird entfernt.
%1</translation>
    </message>
    <message>
        <source>A folder no longer exists. What the media database keeps about it is removed.
%1</source>
        <translation>Ein Ordner existiert nicht mehr. Was die Mediendatenbank über ihn speichert, wird entfernt.
%1</translation>
    </message>
    <message>
        <source>This shortcut leads to a picture. Open the folder that holds the picture to see it.</source>
        <translation>Diese Verknüpfung führt zu einem Bild. Öffnen Sie den Ordner mit dem Bild, um es zu sehen.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>BMP picture</source>
        <translation>BMP-Bild</translation>
    </message>
    <message>
        <source>JPEG picture (Exif)</source>
        <translation>JPEG-Bild (Exif)</translation>
    </message>
    <message>
        <source>JPEG picture with sound</source>
        <translation>JPEG-Bild mit Ton</translation>
    </message>
    <message>
        <source>JPEG picture (Exif) with sound</source>
        <translation>JPEG-Bild (Exif) mit Ton</translation>
    </message>
    <message>
        <source>JPEG picture</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <source>TIFF picture (Exif)</source>
        <translation>TIFF-Bild (Exif)</translation>
    </message>
    <message>
        <source>TIFF picture</source>
        <translation>TIFF-Bild</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Internet shortcut</source>
        <translation>Internetverknüpfung</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>DV still</source>
        <translation>DV-Standbild</translation>
    </message>
    <message>
        <source>Retouch document</source>
        <translation>Retusche-Dokument</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Dateien: %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Ausgewählt: %1</translation>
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
        <source>This name cannot be used. A name may not be empty, begin with a period, be longer than 255 bytes or contain any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Dieser Name kann nicht verwendet werden. Ein Name darf nicht leer sein, nicht mit einem Punkt beginnen, nicht länger als 255 Byte sein und keines dieser Zeichen enthalten: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>%1 is read-only. Do you still want to rename it to %2?</source>
        <translation>%1 ist schreibgeschützt. Möchten Sie es trotzdem in %2 umbenennen?</translation>
    </message>
    <message>
        <source>&amp;Focus View</source>
        <translation>&amp;Fokusansicht</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Vollbild</translation>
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
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Rotate &amp;Right</source>
        <translation>Nach &amp;rechts drehen</translation>
    </message>
    <message>
        <source>Rotate &amp;Left</source>
        <translation>Nach li&amp;nks drehen</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>Eigen&amp;schaften</translation>
    </message>
    <message>
        <source>Rotating %1 (%2 of %3)</source>
        <translation>%1 wird gedreht (%2 von %3)</translation>
    </message>
    <message>
        <source>Some of the files are no pictures that can be rotated. They were left as they are.</source>
        <translation>Einige Dateien sind keine Bilder, die gedreht werden können. Sie bleiben unverändert.</translation>
    </message>
    <message>
        <source>Some of the files no longer exist. Press OK to show the folder as it is now.</source>
        <translation>Einige Dateien existieren nicht mehr. Klicken Sie auf OK, um den Ordner so anzuzeigen, wie er jetzt ist.</translation>
    </message>
    <message>
        <source>The file could not be rotated.</source>
        <translation>Die Datei konnte nicht gedreht werden.</translation>
    </message>
    <message>
        <source>Some of the files could not be rotated.</source>
        <translation>Einige Dateien konnten nicht gedreht werden.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk. The rotation was stopped.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz frei. Das Drehen wurde beendet.</translation>
    </message>
    <message>
        <source>%1 is read-only. Do you want to replace it with the rotated picture?</source>
        <translation>%1 ist schreibgeschützt. Möchten Sie es durch das gedrehte Bild ersetzen?</translation>
    </message>
    <message>
        <source>More than 10 files are selected, and rotating them may take a while. Do you want to go on?</source>
        <translation>Es sind mehr als 10 Dateien ausgewählt, und das Drehen kann eine Weile dauern. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>More than 100 files cannot be rotated at once. Select fewer files.</source>
        <translation>Mehr als 100 Dateien können nicht auf einmal gedreht werden. Wählen Sie weniger Dateien aus.</translation>
    </message>
    <message>
        <source>Files cannot be pasted here, since this group stands for no folder on the disk.</source>
        <translation>Hier können keine Dateien eingefügt werden, da diese Gruppe für keinen Ordner auf dem Datenträger steht.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to paste the files. At least 100 MB must stay free.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz frei, um die Dateien einzufügen. Mindestens 100 MB müssen frei bleiben.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>This picture cannot be enlarged.</source>
        <translation>Dieses Bild kann nicht vergrößert werden.</translation>
    </message>
    <message>
        <source>The picture cannot be shown full screen. Select a picture first.</source>
        <translation>Das Bild kann nicht im Vollbild gezeigt werden. Wählen Sie zuerst ein Bild aus.</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Miniaturgröße</translation>
    </message>
    <message>
        <source>Show the properties</source>
        <translation>Eigenschaften anzeigen</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>Ton anhalten</translation>
    </message>
    <message>
        <source>Hide the properties</source>
        <translation>Eigenschaften ausblenden</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Back to the thumbnails</source>
        <translation>Zurück zu den Miniaturen</translation>
    </message>
    <message>
        <source>Adjust automatically</source>
        <translation>Automatisch korrigieren</translation>
    </message>
    <message>
        <source>Save the adjusted picture</source>
        <translation>Korrigiertes Bild speichern</translation>
    </message>
    <message>
        <source>Show the original picture</source>
        <translation>Originalbild anzeigen</translation>
    </message>
    <message>
        <source>Number of pictures</source>
        <translation>Anzahl der Bilder</translation>
    </message>
    <message>
        <source>&amp;Camera Information</source>
        <translation>&amp;Kamerainformationen</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>F&amp;okus</translation>
    </message>
    <message>
        <source>&amp;File Information</source>
        <translation>&amp;Dateiinformationen</translation>
    </message>
    <message>
        <source>The files are deleted from their folders on the disk too, not only from the arrangement.
Deleted files are moved to the trash.</source>
        <translation>Die Dateien werden nicht nur aus der Zusammenstellung, sondern auch aus ihren Ordnern auf dem Datenträger gelöscht.
Gelöschte Dateien werden in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Some pictures have an automatic adjustment that has not been saved.
Do you want to save the adjusted pictures?</source>
        <translation>Bei einigen Bildern ist eine automatische Korrektur noch nicht gespeichert.
Möchten Sie die korrigierten Bilder speichern?</translation>
    </message>
    <message>
        <source>Double-click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Right-click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>Show this message again</source>
        <translation>Diese Meldung wieder anzeigen</translation>
    </message>
    <message>
        <source>The focus view cannot be opened.</source>
        <translation>Die Fokusansicht kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Select a picture to see it in the focus view.</source>
        <translation>Wählen Sie ein Bild, um es in der Fokusansicht zu sehen.</translation>
    </message>
    <message>
        <source>These pictures can be adjusted automatically:
%1 JPEG
%2 TIFF
%3 BMP and PNG</source>
        <translation>Diese Bilder können automatisch korrigiert werden:
%1 JPEG
%2 TIFF
%3 BMP und PNG</translation>
    </message>
    <message>
        <source>A title cannot be adjusted automatically.</source>
        <translation>Ein Titel kann nicht automatisch korrigiert werden.</translation>
    </message>
    <message>
        <source>A DV still cannot be adjusted automatically.</source>
        <translation>Ein DV-Standbild kann nicht automatisch korrigiert werden.</translation>
    </message>
    <message>
        <source>The automatic adjustment of some pictures has not been saved yet.
Do you want to save the adjusted pictures before going on?</source>
        <translation>Die automatische Korrektur einiger Bilder ist noch nicht gespeichert.
Möchten Sie die korrigierten Bilder speichern, bevor es weitergeht?</translation>
    </message>
    <message>
        <source>%1 could not be adjusted.
Do you want to try again?</source>
        <translation>%1 konnte nicht korrigiert werden.
Möchten Sie es noch einmal versuchen?</translation>
    </message>
</context>
</TS>
