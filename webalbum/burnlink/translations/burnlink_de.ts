<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Burnlink</name>
    <message>
        <source>Cannot find ASPI.</source>
        <translation>ASPI wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot find MESSAGES.DB.</source>
        <translation>MESSAGES.DB wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Could not initialise ASPI.</source>
        <translation>ASPI konnte nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>An error has been encountered in BRNENGN.</source>
        <translation>In BRNENGN ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Cannot find the ISO9660.DEF file.</source>
        <translation>Die Datei ISO9660.DEF wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The packet writing software is processing the disc.</source>
        <translation>Die Paketschreibsoftware bearbeitet gerade die Disc.</translation>
    </message>
    <message>
        <source>The registered file does not exist.</source>
        <translation>Die registrierte Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The limit of the number of hierarchies has been exceeded.</source>
        <translation>Die höchste Anzahl an Ordnerebenen wurde überschritten.</translation>
    </message>
    <message>
        <source>Selection of a temporary folder is wrong.&quot; 
 Select again.</source>
        <translation>Die Auswahl des temporären Ordners ist falsch.&quot; 
 Bitte erneut auswählen.</translation>
    </message>
    <message>
        <source>Could not find a drive that can write onto a CD.</source>
        <translation>Es wurde kein Laufwerk gefunden, das CDs beschreiben kann.</translation>
    </message>
    <message>
        <source>Could not acquire the recorder information.</source>
        <translation>Die Angaben zum Brenner konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>The selected recorder cannot be used.</source>
        <translation>Der ausgewählte Brenner kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Could not acquire the disc information.</source>
        <translation>Die Angaben zur Disc konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Could not initialise the track list.</source>
        <translation>Die Spurliste konnte nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>Could not read the track list.</source>
        <translation>Die Spurliste konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>A failure has occurred during setting writing.</source>
        <translation>Beim Einstellen des Schreibvorgangs ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Could not add tracks.</source>
        <translation>Es konnten keine Spuren hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Could not set the volume name.</source>
        <translation>Der Datenträgername konnte nicht festgelegt werden.</translation>
    </message>
    <message>
        <source>Could not initialise the ISO9660/UDF tree.</source>
        <translation>Der ISO9660/UDF-Baum konnte nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>Could not add a folder to the ISO9660/UDF tree.</source>
        <translation>Dem ISO9660/UDF-Baum konnte kein Ordner hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Could not add a file to the ISO9660/UDF tree.</source>
        <translation>Dem ISO9660/UDF-Baum konnte keine Datei hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Could not set the writing information.</source>
        <translation>Die Schreibangaben konnten nicht festgelegt werden.</translation>
    </message>
    <message>
        <source>Could not write on the disc.</source>
        <translation>Die Disc konnte nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot eject.</source>
        <translation>Auswerfen nicht möglich.</translation>
    </message>
    <message>
        <source>Could not complete successfully.</source>
        <translation>Der Vorgang konnte nicht erfolgreich abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The selected recorder does not support writing onto a %s media.</source>
        <translation>Der ausgewählte Brenner kann keine %s-Medien beschreiben.</translation>
    </message>
    <message>
        <source>The selected recorder does not allow the data to be written onto the media currently inserted at the writing speed set for the media. 
 Change the writing speed.</source>
        <translation>Der ausgewählte Brenner kann das eingelegte Medium nicht mit der dafür eingestellten Geschwindigkeit beschreiben. 
 Ändern Sie die Schreibgeschwindigkeit.</translation>
    </message>
    <message>
        <source>No media is inserted into the recorder.</source>
        <translation>Im Brenner liegt kein Medium.</translation>
    </message>
    <message>
        <source>The disc currently inserted into the recorder has defects itself. It cannot be used.</source>
        <translation>Die eingelegte Disc ist selbst fehlerhaft. Sie kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The disc currently inserted is not recordable. 
 Insert another disc.</source>
        <translation>Die eingelegte Disc ist nicht beschreibbar. 
 Legen Sie eine andere Disc ein.</translation>
    </message>
    <message>
        <source>The free space on the disc is insufficient. Insert a disc whose free space is at least 
%d kbytes.</source>
        <translation>Der freie Platz auf der Disc reicht nicht aus. Legen Sie eine Disc mit mindestens 
%d KB freiem Platz ein.</translation>
    </message>
    <message>
        <source>Preparing for writing...</source>
        <translation>Schreiben wird vorbereitet...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schreiben...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Abschließen...</translation>
    </message>
    <message>
        <source>Progress status</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Progress status ? test writing...</source>
        <translation>Fortschritt ? Testschreiben...</translation>
    </message>
    <message>
        <source>Progress status ? writing...</source>
        <translation>Fortschritt ? Schreiben...</translation>
    </message>
    <message>
        <source>Progress status ? verifying...</source>
        <translation>Fortschritt ? Überprüfen...</translation>
    </message>
    <message>
        <source>Select the folder to be used.</source>
        <translation>Wählen Sie den zu verwendenden Ordner.</translation>
    </message>
    <message>
        <source>The disc currently inserted is a packet writing disc. It does not allow itself to be written.</source>
        <translation>Die eingelegte Disc ist eine Paketschreib-Disc. Sie lässt sich so nicht beschreiben.</translation>
    </message>
    <message>
        <source>Session has not been closed.</source>
        <translation>Die Sitzung wurde nicht abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>burnlink::SettingsWindow</name>
    <message>
        <source>Settings for Writing on CD-R</source>
        <translation>Einstellungen für das Brennen auf CD-R</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Höchste</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Recorder:</source>
        <translation>Brenner:</translation>
    </message>
    <message>
        <source>Writing speed:</source>
        <translation>Schreibgeschwindigkeit:</translation>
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
</TS>
