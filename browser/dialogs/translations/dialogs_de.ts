<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CLauncherMenuWnd</name>
    <message>
        <source>Not registered</source>
        <translation>Nicht registriert</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Programs and desktop entries (*)</source>
        <translation>Programme und Desktop-Einträge (*)</translation>
    </message>
    <message>
        <source>Desktop entries (*.desktop)</source>
        <translation>Desktop-Einträge (*.desktop)</translation>
    </message>
    <message>
        <source>Only programs and desktop entries (*.desktop) can be registered.</source>
        <translation>Nur Programme und Desktop-Einträge (*.desktop) können registriert werden.</translation>
    </message>
    <message>
        <source>Do you want to register the application?</source>
        <translation>Möchten Sie die Anwendung registrieren?</translation>
    </message>
    <message>
        <source>Do you want to delete the application from registration?</source>
        <translation>Möchten Sie die Registrierung der Anwendung löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>There is insufficient system memory. 
Exit from other applications and try again.</source>
        <translation>Der Systemspeicher reicht nicht aus. 
Beenden Sie andere Anwendungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Activation of the application failed.</source>
        <translation>Die Anwendung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The application has not been registered.
Do you want to register it?</source>
        <translation>Die Anwendung ist nicht registriert.
Möchten Sie sie registrieren?</translation>
    </message>
</context>
<context>
    <name>ovidra::CBrowserOptionsPage</name>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Arrange files by shooting date.</source>
        <translation>Dateien nach Aufnahmedatum ordnen.</translation>
    </message>
    <message>
        <source>Arrange files by modify date.</source>
        <translation>Dateien nach Änderungsdatum ordnen.</translation>
    </message>
    <message>
        <source>Show folders in the browser.</source>
        <translation>Ordner im Browser anzeigen.</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Sheet Size :</source>
        <translation>Blattgröße :</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Settable only for 
list display.</source>
        <translation>Nur für die 
Listenanzeige einstellbar.</translation>
    </message>
    <message>
        <source>Number of display sheets :</source>
        <translation>Anzahl angezeigter Blätter :</translation>
    </message>
    <message>
        <source>Few</source>
        <translation>Wenige</translation>
    </message>
    <message>
        <source>Many</source>
        <translation>Viele</translation>
    </message>
    <message>
        <source>Animation speed :</source>
        <translation>Animationsgeschwindigkeit :</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Hardware support for screen drawing</source>
        <translation>Hardwareunterstützung für die Bildschirmdarstellung</translation>
    </message>
    <message>
        <source>Use.</source>
        <translation>Verwenden.</translation>
    </message>
    <message>
        <source>Do not use.</source>
        <translation>Nicht verwenden.</translation>
    </message>
</context>
<context>
    <name>ovidra::CFileProgressDlg</name>
    <message>
        <source>File operation</source>
        <translation>Dateivorgang</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ovidra::CLauncherMenuWnd</name>
    <message>
        <source>Launcher</source>
        <translation>Starter</translation>
    </message>
</context>
<context>
    <name>ovidra::COptionsDlg</name>
    <message>
        <source>Option</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
</context>
<context>
    <name>ovidra::CReadImageSetupDlg</name>
    <message>
        <source>Read Image Setup</source>
        <translation>Bilder zum Einlesen</translation>
    </message>
    <message>
        <source>Select Read Image</source>
        <translation>Einzulesende Bilder wählen</translation>
    </message>
    <message>
        <source>Selected image</source>
        <translation>Ausgewählte Bilder</translation>
    </message>
    <message>
        <source>All images in the folder</source>
        <translation>Alle Bilder im Ordner</translation>
    </message>
    <message>
        <source>Expanded images</source>
        <translation>Vergrößerte Bilder</translation>
    </message>
</context>
<context>
    <name>ovidra::CRotationOptionsPage</name>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Clockwise Rotation.</source>
        <translation>Im Uhrzeigersinn drehen.</translation>
    </message>
    <message>
        <source>Anticlockwise Rotation.</source>
        <translation>Gegen den Uhrzeigersinn drehen.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Rotate actual image.</source>
        <translation>Das Bild selbst drehen.</translation>
    </message>
    <message>
        <source>Rotate Exif information.</source>
        <translation>Exif-Information drehen.</translation>
    </message>
    <message>
        <source>Setting panel</source>
        <translation>Einstellungsfenster</translation>
    </message>
    <message>
        <source>Show setting panel before rotating.</source>
        <translation>Vor dem Drehen das Einstellungsfenster zeigen.</translation>
    </message>
    <message>
        <source>Hide setting panel.</source>
        <translation>Einstellungsfenster nicht zeigen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Overwrite original picture.</source>
        <translation>Originalbild überschreiben.</translation>
    </message>
    <message>
        <source>Save with the original image filename followed by a number.</source>
        <translation>Unter dem Originaldateinamen mit angehängter Nummer speichern.</translation>
    </message>
    <message>
        <source>Specify a file name that allows the file to be displayed on digital cameras or digital video cameras.
(Please note that only JPEG images can be displayed.)</source>
        <translation>Einen Dateinamen wählen, mit dem Digitalkameras und digitale Videokameras die Datei anzeigen können.
(Angezeigt werden können nur JPEG-Bilder.)</translation>
    </message>
</context>
<context>
    <name>ovidra::CVersionInfoDlg</name>
    <message>
        <source>Version information</source>
        <translation>Versionsinformationen</translation>
    </message>
    <message>
        <source>Ver.</source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Module name</source>
        <translation>Modulname</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
</TS>
