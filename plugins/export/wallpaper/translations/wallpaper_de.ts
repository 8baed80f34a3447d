<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CWallpaperDlg</name>
    <message>
        <source>Wallpaper Setup</source>
        <translation>Hintergrundbild festlegen</translation>
    </message>
    <message>
        <source>Are you sure you want to set the image for the wallpaper?</source>
        <translation>Möchten Sie dieses Bild als Hintergrundbild festlegen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Carry out wallpaper settings.</source>
        <translation>Das Bild als Hintergrundbild festlegen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Restore to mode selection</source>
        <translation>Zurück zur Auswahl</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Could not set the wallpaper.</source>
        <translation>Das Hintergrundbild konnte nicht festgelegt werden.</translation>
    </message>
    <message>
        <source>You are attempting to set an image larger than the current desktop size to the wall paper. 
Change the image size to the current desktop size, then set it to the wallpaper. 
 Do you want to change the size?
</source>
        <translation>Das Bild ist größer als der Desktop. 
Es kann auf die Größe des Desktops verkleinert und dann als Hintergrundbild festgelegt werden. 
 Möchten Sie die Größe ändern?
</translation>
    </message>
    <message>
        <source>Could not set the wallpaper. 
Disk space is insufficient.</source>
        <translation>Das Hintergrundbild konnte nicht festgelegt werden. 
Der Speicherplatz reicht nicht aus.</translation>
    </message>
</context>
<context>
    <name>Wallrova</name>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>No &apos;Wallpaper&apos;-supported files are selected. Select a supported file, then re-run the program. 
The &apos;Wallpaper&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>Es sind keine Dateien gewählt, die „Hintergrundbild“ unterstützt. Wählen Sie eine unterstützte Datei und starten Sie erneut. 
„Hintergrundbild“ unterstützt Dateien mit diesen Endungen:
        ( %1 )</translation>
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
        <source>Wallpaper</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Carry out wallpaper settings.</source>
        <translation>Das Bild als Hintergrundbild festlegen.</translation>
    </message>
    <message>
        <source>Select an image to be set for wallpaper, 
then click the Wallpaper button.</source>
        <translation>Wählen Sie das Bild für den Hintergrund, 
und klicken Sie dann auf die Schaltfläche „Hintergrundbild“.</translation>
    </message>
    <message>
        <source>Select an image to be set for wallpaper, 
then click Wallpaper.</source>
        <translation>Wählen Sie das Bild für den Hintergrund, 
und klicken Sie dann auf „Hintergrundbild“.</translation>
    </message>
    <message>
        <source>No &apos;Wallpaper&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Wallpaper&apos;  function supports files with the following extensions.
        ( %1 )</source>
        <translation>Es sind keine Dateien gewählt, die „Hintergrundbild“ unterstützt. Wählen Sie eine unterstützte Datei und starten Sie erneut. 
„Hintergrundbild“ unterstützt Dateien mit diesen Endungen:
        ( %1 )</translation>
    </message>
    <message>
        <source>The number of files exceeds 1. 
The 2nd file or after cannot be set. Do you want to continue anyway?</source>
        <translation>Es ist mehr als eine Datei. 
Ab der 2. Datei kann nichts festgelegt werden. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lesen...</translation>
    </message>
</context>
</TS>
