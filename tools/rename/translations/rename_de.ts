<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CRenameDlg</name>
    <message>
        <source>&apos;%1&apos; is a read-only file. Are you sure you want to change the name to &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; ist schreibgeschützt. Soll der Name wirklich in &apos;%2&apos; geändert werden?</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Stapelumbenennung</translation>
    </message>
    <message>
        <source>Files to be renamed</source>
        <translation>Umzubenennende Dateien</translation>
    </message>
    <message>
        <source>Name Settings</source>
        <translation>Namenseinstellungen</translation>
    </message>
    <message>
        <source>New Character String</source>
        <translation>Neue Zeichenfolge</translation>
    </message>
    <message>
        <source>Original Character String</source>
        <translation>Ursprüngliche Zeichenfolge</translation>
    </message>
    <message>
        <source>More... &gt;&gt;</source>
        <translation>Mehr... &gt;&gt;</translation>
    </message>
    <message>
        <source>Character String - Value</source>
        <translation>Zeichenfolge - Wert</translation>
    </message>
    <message>
        <source>Value - Character String</source>
        <translation>Wert - Zeichenfolge</translation>
    </message>
    <message>
        <source>Before the change</source>
        <translation>Vor der Änderung</translation>
    </message>
    <message>
        <source>After the change</source>
        <translation>Nach der Änderung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Numeric Value:</source>
        <translation>Zahlenwert:</translation>
    </message>
    <message>
        <source>Acquire Position</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Number of digits</source>
        <translation>Anzahl der Stellen</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Order :</source>
        <translation>Reihenfolge :</translation>
    </message>
    <message>
        <source>Could not start. 
 The operation cannot be guaranteed because the folder path is too long. 
 Change the folder.</source>
        <translation>Konnte nicht beginnen. 
 Der Vorgang kann nicht gewährleistet werden, da der Ordnerpfad zu lang ist. 
 Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>No files to renamed have been selected. &quot;Select files that can be renamed and try again.</source>
        <translation>Es wurden keine umzubenennenden Dateien ausgewählt. &quot;Wählen Sie umbenennbare Dateien aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The following characters cannot be used as file names:</source>
        <translation>Die folgenden Zeichen können in Dateinamen nicht verwendet werden:</translation>
    </message>
    <message>
        <source>&lt;&lt; More</source>
        <translation>&lt;&lt; Mehr</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Some renamed files already exist. 
 Numbers will be assigned by skipping the existing numbers suffixed to files.</source>
        <translation>Einige der neuen Dateinamen gibt es bereits. 
 Die Nummern werden unter Auslassung der bereits vergebenen Nummern zugewiesen.</translation>
    </message>
    <message>
        <source>The file name entered cannot be used. 
 Change the file name.</source>
        <translation>Der eingegebene Dateiname kann nicht verwendet werden. 
 Ändern Sie den Dateinamen.</translation>
    </message>
    <message>
        <source>Batch Renaming. Please wait.</source>
        <translation>Stapelumbenennung läuft. Bitte warten.</translation>
    </message>
    <message>
        <source>Some files could not be renamed.</source>
        <translation>Einige Dateien konnten nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>These files keep a temporary name:</source>
        <translation>Diese Dateien behalten einen vorläufigen Namen:</translation>
    </message>
    <message>
        <source>The last batch rename was interrupted. It has now been completed: the files have their new names.</source>
        <translation>Die letzte Stapelumbenennung wurde unterbrochen. Sie ist jetzt abgeschlossen: Die Dateien haben ihre neuen Namen.</translation>
    </message>
    <message>
        <source>The last batch rename was interrupted before the files took their new names. They have their earlier names again.</source>
        <translation>Die letzte Stapelumbenennung wurde unterbrochen, bevor die Dateien ihre neuen Namen erhielten. Sie haben wieder ihre früheren Namen.</translation>
    </message>
    <message>
        <source>No file was renamed: the record that keeps the names safe during the rename could not be written to %1.</source>
        <translation>Es wurde keine Datei umbenannt: Die Aufzeichnung, die die Namen während der Umbenennung sichert, konnte nicht in %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>CRenameProgressDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File Operation</source>
        <translation>Dateivorgang</translation>
    </message>
</context>
</TS>
