<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Resvora</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Slidora</source>
        <translation>Slidora</translation>
    </message>
    <message>
        <source>Pictures to show</source>
        <translation>Anzuzeigende Bilder</translation>
    </message>
    <message>
        <source>&amp;All pictures of the folder</source>
        <translation>&amp;Alle Bilder des Ordners</translation>
    </message>
    <message>
        <source>&amp;Selected pictures</source>
        <translation>&amp;Ausgewählte Bilder</translation>
    </message>
    <message>
        <source>Pictures in the &amp;focus windows</source>
        <translation>Bilder in den &amp;Fokusfenstern</translation>
    </message>
    <message>
        <source>The memory card&apos;s show in AUTPLAY&amp;0.MRK</source>
        <translation>Diaschau der Speicherkarte in AUTPLAY&amp;0.MRK</translation>
    </message>
    <message>
        <source>The memory card&apos;s show in AUTPLAY&amp;1.MRK</source>
        <translation>Diaschau der Speicherkarte in AUTPLAY&amp;1.MRK</translation>
    </message>
    <message>
        <source>Kind of show</source>
        <translation>Art der Diaschau</translation>
    </message>
    <message>
        <source>&amp;Plain slide show</source>
        <translation>&amp;Einfache Diaschau</translation>
    </message>
    <message>
        <source>&amp;Effect slide show with music</source>
        <translation>Diaschau mit &amp;Effekten und Musik</translation>
    </message>
    <message>
        <source>About Slidora</source>
        <translation>Über Slidora</translation>
    </message>
    <message>
        <source>Slidora, the slide show of Pictavo</source>
        <translation>Slidora, die Diaschau von Pictavo</translation>
    </message>
    <message>
        <source>Display Time</source>
        <translation>Anzeigedauer</translation>
    </message>
    <message>
        <source>Show this slide for</source>
        <translation>Dieses Dia zeigen für</translation>
    </message>
    <message>
        <source>seconds (0 skips it)</source>
        <translation>Sekunden (0 überspringt es)</translation>
    </message>
    <message>
        <source>For &amp;All Slides</source>
        <translation>Für &amp;alle Dias</translation>
    </message>
    <message>
        <source>Slide Show Settings</source>
        <translation>Einstellungen der Diaschau</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>As &amp;large as the picture, cut to the screen</source>
        <translation>In &amp;Originalgröße, auf den Bildschirm beschnitten</translation>
    </message>
    <message>
        <source>Fitted into &amp;640 × 480</source>
        <translation>In &amp;640 × 480 eingepasst</translation>
    </message>
    <message>
        <source>Fitted to the &amp;screen</source>
        <translation>An den &amp;Bildschirm angepasst</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Go on &amp;automatically after each slide&apos;s time</source>
        <translation>Nach der Zeit jedes Dias &amp;automatisch weiter</translation>
    </message>
    <message>
        <source>Left &amp;click for the next slide, right click for the previous one</source>
        <translation>&amp;Linksklick zum nächsten Dia, Rechtsklick zum vorigen</translation>
    </message>
    <message>
        <source>&amp;Repeat the show</source>
        <translation>Diaschau &amp;wiederholen</translation>
    </message>
    <message>
        <source>Show &amp;every slide for</source>
        <translation>&amp;Jedes Dia zeigen für</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Hintergrund:</translation>
    </message>
    <message>
        <source>Br&amp;owse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>&amp;Ton:</translation>
    </message>
    <message>
        <source>There is not enough memory to read the picture.</source>
        <translation>Der Speicher reicht nicht aus, um das Bild zu lesen.</translation>
    </message>
    <message>
        <source>The file could not be written. It was left as it was.</source>
        <translation>Die Datei konnte nicht geschrieben werden. Sie blieb, wie sie war.</translation>
    </message>
    <message>
        <source>Choose JPEG, TIFF, PNG or BMP pictures and start the slide show again.</source>
        <translation>Wählen Sie JPEG-, TIFF-, PNG- oder BMP-Bilder und starten Sie die Diaschau erneut.</translation>
    </message>
    <message>
        <source>A DCF file cannot be shown in a slide show.</source>
        <translation>Eine DCF-Datei kann nicht in einer Diaschau gezeigt werden.</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Das Bild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The path is too long. Choose a file whose path has fewer than 256 characters.</source>
        <translation>Der Pfad ist zu lang. Wählen Sie eine Datei, deren Pfad weniger als 256 Zeichen hat.</translation>
    </message>
    <message>
        <source>The disk is write-protected. The file was left as it was.</source>
        <translation>Der Datenträger ist schreibgeschützt. Die Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The disk is full. The file was left as it was.</source>
        <translation>Der Datenträger ist voll. Die Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>Do you want to remove the selected slide from the slide show?</source>
        <translation>Möchten Sie das ausgewählte Dia aus der Diaschau entfernen?</translation>
    </message>
    <message>
        <source>The sound file does not exist.</source>
        <translation>Die Tondatei gibt es nicht.</translation>
    </message>
    <message>
        <source>Reading the pictures...</source>
        <translation>Die Bilder werden gelesen...</translation>
    </message>
    <message>
        <source>Shows for memory cards are written as AUTPLAY0.MRK.</source>
        <translation>Diaschauen für Speicherkarten werden als AUTPLAY0.MRK geschrieben.</translation>
    </message>
    <message>
        <source>None of the chosen files can be shown in a slide show.</source>
        <translation>Keine der gewählten Dateien kann in einer Diaschau gezeigt werden.</translation>
    </message>
    <message>
        <source>Slidora is started from the Pictavo browser. Choose pictures there and start the slide show.</source>
        <translation>Slidora wird aus dem Pictavo-Browser gestartet. Wählen Sie dort Bilder und starten Sie die Diaschau.</translation>
    </message>
    <message>
        <source>Movies cannot be shown in a slide show. They were left out.</source>
        <translation>Filme können nicht in einer Diaschau gezeigt werden. Sie wurden ausgelassen.</translation>
    </message>
    <message>
        <source>The library %1 could not be loaded.</source>
        <translation>Die Bibliothek %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The library %1 lacks a function that the slide show needs.</source>
        <translation>Der Bibliothek %1 fehlt eine Funktion, die die Diaschau braucht.</translation>
    </message>
    <message>
        <source>WAVE sounds (*.wav)</source>
        <translation>WAVE-Töne (*.wav)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>The sound file is not a WAVE file in PCM format.</source>
        <translation>Die Tondatei ist keine WAVE-Datei im PCM-Format.</translation>
    </message>
    <message>
        <source>There is no slide to show. Give at least one slide a display time of one second or more.</source>
        <translation>Es gibt kein Dia zu zeigen. Geben Sie mindestens einem Dia eine Anzeigedauer von einer Sekunde oder mehr.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Add a Picture...</source>
        <translation>Bild &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Choose the Pictures...</source>
        <translation>Bilder &amp;wählen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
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
        <source>&amp;Rotate the Picture</source>
        <translation>Bild &amp;drehen</translation>
    </message>
    <message>
        <source>90° &amp;Clockwise</source>
        <translation>90° im &amp;Uhrzeigersinn</translation>
    </message>
    <message>
        <source>&amp;180°</source>
        <translation>&amp;180°</translation>
    </message>
    <message>
        <source>90° C&amp;ounterclockwise</source>
        <translation>90° &amp;gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Diaschau</translation>
    </message>
    <message>
        <source>&amp;Plain Slide Show</source>
        <translation>&amp;Einfache Diaschau</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Slidora</source>
        <translation>&amp;Über Slidora</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.tif *.tiff *.png *.bmp)</source>
        <translation>Bilder (*.jpg *.jpeg *.tif *.tiff *.png *.bmp)</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Effect Slide Show</source>
        <translation>&amp;Effekt-Diaschau</translation>
    </message>
</context>
</TS>
