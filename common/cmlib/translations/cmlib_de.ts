<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CommonStrings</name>
    <message>
        <source>Uncompressed BMP</source>
        <translation>Unkomprimierte BMP</translation>
    </message>
    <message>
        <source>Mpeg4(ASF) compression</source>
        <translation>Mpeg4(ASF)-Komprimierung</translation>
    </message>
    <message>
        <source>Length %1, Frequency %2Hz</source>
        <translation>Länge %1, Frequenz %2Hz</translation>
    </message>
    <message>
        <source>%1x%2 , %3bit (%4)</source>
        <translation>%1x%2 , %3 Bit (%4)</translation>
    </message>
    <message>
        <source>Monaural</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>%1 bits</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>%1 Seconds, %2 Hz , %3, %4</source>
        <translation>%1 Sekunden, %2 Hz , %3, %4</translation>
    </message>
    <message>
        <source>Refer to folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>No filename found.</source>
        <translation>Kein Dateiname gefunden.</translation>
    </message>
    <message>
        <source>\:,;*?&lt;&gt;|/&quot;&quot;
These characters are not permitted.</source>
        <translation>\:,;*?&lt;&gt;|/&quot;&quot;
Diese Zeichen sind nicht zulässig.</translation>
    </message>
    <message>
        <source>/\:,;*?&lt;&gt;|&quot;
These characters are not permitted.</source>
        <translation>/\:,;*?&lt;&gt;|&quot;
Diese Zeichen sind nicht zulässig.</translation>
    </message>
    <message>
        <source>\:,;*?&lt;&gt;|/&quot;
These characters are not permitted.</source>
        <translation>\:,;*?&lt;&gt;|/&quot;
Diese Zeichen sind nicht zulässig.</translation>
    </message>
    <message>
        <source>Not set to absolute path.</source>
        <translation>Kein absoluter Pfad angegeben.</translation>
    </message>
    <message>
        <source>The name specified is a directory name.</source>
        <translation>Der angegebene Name ist ein Ordnername.</translation>
    </message>
    <message>
        <source>The folder specified does not exist. 
Create a new one?</source>
        <translation>Der angegebene Ordner ist nicht vorhanden. 
Einen neuen anlegen?</translation>
    </message>
    <message>
        <source>The filename is incorrect.</source>
        <translation>Der Dateiname ist ungültig.</translation>
    </message>
    <message>
        <source>The foldername is incorrect.</source>
        <translation>Der Ordnername ist ungültig.</translation>
    </message>
    <message>
        <source>Please ensure the path length is 256 characters or less.</source>
        <translation>Der Pfad darf höchstens 256 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>The file extension is incorrect.</source>
        <translation>Die Dateierweiterung ist ungültig.</translation>
    </message>
    <message>
        <source>The drive specified is incorrect.</source>
        <translation>Das angegebene Laufwerk ist ungültig.</translation>
    </message>
</context>
<context>
    <name>DamagedQuestion</name>
    <message>
        <source>The file &apos;%1&apos; ends before its picture does: the picture is damaged, and what is missing would come out grey. It is skipped, so that the file stays as it is.</source>
        <translation>Die Datei &apos;%1&apos; endet vor ihrem Bild: Das Bild ist beschädigt, und was fehlt, würde grau erscheinen. Es wird übersprungen, damit die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; ends before its picture does: the picture is damaged, and what is missing would come out grey. Do you wish to process it all the same?
	&lt;Yes&gt; Process it.
	&lt;No&gt; Skip it.
	&lt;Yes to All&gt; Process all damaged pictures.
	&lt;No to All&gt; Skip all damaged pictures.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>Die Datei &apos;%1&apos; endet vor ihrem Bild: Das Bild ist beschädigt, und was fehlt, würde grau erscheinen. Möchten Sie es trotzdem bearbeiten?
	&lt;Ja&gt; Bearbeiten.
	&lt;Nein&gt; Überspringen.
	&lt;Ja, alle&gt; Alle beschädigten Bilder bearbeiten.
	&lt;Nein, keine&gt; Alle beschädigten Bilder überspringen.
	&lt;Abbrechen&gt; Vorgang abbrechen.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; ends before its picture does: the picture is damaged, and what is missing would come out grey. Do you wish to use it all the same?</source>
        <translation>Die Datei &apos;%1&apos; endet vor ihrem Bild: Das Bild ist beschädigt, und was fehlt, würde grau erscheinen. Möchten Sie es trotzdem verwenden?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 cannot be used, because its part %2 is missing or damaged.
Install Pictavo again.</source>
        <translation>%1 kann nicht verwendet werden, weil sein Bestandteil %2 fehlt oder beschädigt ist.
Installieren Sie Pictavo erneut.</translation>
    </message>
</context>
<context>
    <name>SystemErrors</name>
    <message>
        <source>The file could not be found.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The folder could not be found.</source>
        <translation>Der Ordner wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>Der Zugriff wurde verweigert.</translation>
    </message>
    <message>
        <source>A file of that name already exists.</source>
        <translation>Eine Datei mit diesem Namen ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>There is not enough space on the disk.</source>
        <translation>Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden.</translation>
    </message>
    <message>
        <source>The disk is write-protected.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>There is not enough memory to complete this operation.</source>
        <translation>Für diesen Vorgang ist nicht genügend Arbeitsspeicher verfügbar.</translation>
    </message>
    <message>
        <source>The request is not supported.</source>
        <translation>Die Anforderung wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The parameter is incorrect.</source>
        <translation>Der Parameter ist ungültig.</translation>
    </message>
    <message>
        <source>Unspecified error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
</TS>
