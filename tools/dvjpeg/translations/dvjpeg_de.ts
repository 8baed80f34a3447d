<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>dvstillo::CConvertSettingsDlg</name>
    <message>
        <source>Settings for copying to memory card</source>
        <translation>Einstellungen für das Kopieren auf die Speicherkarte</translation>
    </message>
    <message>
        <source>Copies images after converting them to JPEG format so that they can be played on digital video cameras.</source>
        <translation>Kopiert Bilder, nachdem sie in das JPEG-Format umgewandelt wurden, damit sie auf digitalen Videokameras wiedergegeben werden können.</translation>
    </message>
    <message>
        <source>Convert to Exif JPEG and copy</source>
        <translation>In Exif-JPEG umwandeln und kopieren</translation>
    </message>
    <message>
        <source>Convert to JPEG format so that it can be played on old digital video</source>
        <translation>In ein JPEG-Format umwandeln, das ältere digitale Video-</translation>
    </message>
    <message>
        <source>cameras and copy
(Some old digital video cameras can play 640x480 images only.
 Set the size as follows.)</source>
        <translation>kameras wiedergeben können, und kopieren
(Manche älteren digitalen Videokameras können nur Bilder mit 640x480 wiedergeben.
 Stellen Sie die Größe wie folgt ein.)</translation>
    </message>
    <message>
        <source>Size Settings</source>
        <translation>Größeneinstellungen</translation>
    </message>
    <message>
        <source>640x480</source>
        <translation>640x480</translation>
    </message>
    <message>
        <source>No resizing</source>
        <translation>Größe nicht ändern</translation>
    </message>
    <message>
        <source>Align to 640x480</source>
        <translation>Auf 640x480 anpassen</translation>
    </message>
    <message>
        <source>Length-to-width ratio fixed</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Cut in 640x480</source>
        <translation>Auf 640x480 zuschneiden</translation>
    </message>
    <message>
        <source>The size of playable image depends on the video camera. 
For details, please refer to the video camera manual.</source>
        <translation>Die wiedergebbare Bildgröße hängt von der Videokamera ab. 
Einzelheiten finden Sie im Handbuch der Videokamera.</translation>
    </message>
    <message>
        <source>Colour setting for outside margin</source>
        <translation>Farbe des äußeren Rands</translation>
    </message>
    <message>
        <source>Run 1 image</source>
        <translation>1 Bild ausführen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>dvstillo::CMarginColorPanel</name>
    <message>
        <source>Change of colour</source>
        <translation>Farbe ändern</translation>
    </message>
</context>
</TS>
