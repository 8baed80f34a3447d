<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ReadOnlyQuestion</name>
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
        <source>File &apos;%1&apos; is read only. Do you wish to delete it once it is converted?
	&lt;Yes&gt; Delete it.
	&lt;No&gt; Keep it.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>Die Datei &apos;%1&apos; ist schreibgeschützt. Möchten Sie sie nach der Umwandlung löschen?
	&lt;Ja&gt; Löschen.
	&lt;Nein&gt; Behalten.
	&lt;Abbrechen&gt; Vorgang abbrechen.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to overwrite it?
	&lt;Yes&gt; Overwrite it.
	&lt;No&gt; Skip it.
	&lt;Yes to All&gt; Overwrite all.
	&lt;No to All&gt; Skip all read-only images.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>Die Datei &apos;%1&apos; ist schreibgeschützt. Möchten Sie sie überschreiben?
	&lt;Ja&gt; Überschreiben.
	&lt;Nein&gt; Überspringen.
	&lt;Ja, alle&gt; Alle überschreiben.
	&lt;Nein, keine&gt; Alle schreibgeschützten Bilder überspringen.
	&lt;Abbrechen&gt; Vorgang abbrechen.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to delete it once it is converted?
	&lt;Yes&gt; Delete it.
	&lt;No&gt; Keep it.
	&lt;Yes to All&gt; Delete all.
	&lt;No to All&gt; Keep all read-only images.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>Die Datei &apos;%1&apos; ist schreibgeschützt. Möchten Sie sie nach der Umwandlung löschen?
	&lt;Ja&gt; Löschen.
	&lt;Nein&gt; Behalten.
	&lt;Ja, alle&gt; Alle löschen.
	&lt;Nein, keine&gt; Alle schreibgeschützten Bilder behalten.
	&lt;Abbrechen&gt; Vorgang abbrechen.</translation>
    </message>
</context>
<context>
    <name>SaveDestinationBox</name>
    <message>
        <source>Overwrite original picture.</source>
        <translation>Originalbild überschreiben.</translation>
    </message>
    <message>
        <source>Save as a new file in the same folder, numbered as &quot;name(1)&quot;.</source>
        <translation>Als neue Datei im selben Ordner speichern, nummeriert als „Name(1)“.</translation>
    </message>
    <message>
        <source>Save as a new file in the same folder, with a camera name (&quot;IMGA0001&quot;).</source>
        <translation>Als neue Datei im selben Ordner speichern, mit Kameranamen („IMGA0001“).</translation>
    </message>
    <message>
        <source>Save in the folder below, under the same name.</source>
        <translation>Im unten angegebenen Ordner unter demselben Namen speichern.</translation>
    </message>
    <message>
        <source>Save in the folder below, with a camera name (&quot;IMGA0001&quot;).</source>
        <translation>Im unten angegebenen Ordner mit Kameranamen („IMGA0001“) speichern.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Specify save destination folder.</source>
        <translation>Geben Sie den Zielordner an.</translation>
    </message>
    <message>
        <source>The specified folder does not exist. 
 Change the save destination folder.</source>
        <translation>Der angegebene Ordner existiert nicht. 
 Ändern Sie den Zielordner.</translation>
    </message>
</context>
<context>
    <name>ToolErrors</name>
    <message>
        <source>There is insufficient free memory. 
The operation cannot continue.</source>
        <translation>Es ist nicht genügend Speicher frei. 
Der Vorgang kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>This disc is write-protected.</source>
        <translation>Dieser Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Disk space is insufficient. 
The operation cannot continue.</source>
        <translation>Der Speicherplatz reicht nicht aus. 
Der Vorgang kann nicht fortgesetzt werden.</translation>
    </message>
</context>
</TS>
