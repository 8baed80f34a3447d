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
    <message>
        <source>Memory Cards</source>
        <translation>Speicherkarten</translation>
    </message>
    <message>
        <source>Several memory cards are inserted. Choose one:</source>
        <translation>Es stecken mehrere Speicherkarten. Wählen Sie eine:</translation>
    </message>
    <message>
        <source>Write the Slide Show</source>
        <translation>Diaschau ausgeben</translation>
    </message>
    <message>
        <source>Write the slide show as</source>
        <translation>Die Diaschau ausgeben als</translation>
    </message>
    <message>
        <source>A slide show on a &amp;memory card, with copies of the pictures</source>
        <translation>Diaschau auf einer &amp;Speicherkarte, mit Kopien der Bilder</translation>
    </message>
    <message>
        <source>An &amp;auto-play file for the pictures on a memory card</source>
        <translation>&amp;Wiedergabedatei für die Bilder auf einer Speicherkarte</translation>
    </message>
    <message>
        <source>A &amp;self-running slide show program</source>
        <translation>&amp;Selbstlaufendes Diaschau-Programm</translation>
    </message>
    <message>
        <source>The desktop&apos;s s&amp;creen saver</source>
        <translation>&amp;Bildschirmschoner des Desktops</translation>
    </message>
    <message>
        <source>S&amp;tart after</source>
        <translation>S&amp;tarten nach</translation>
    </message>
    <message>
        <source>minutes without use</source>
        <translation>Minuten ohne Benutzung</translation>
    </message>
    <message>
        <source>&amp;Write the Slide Show...</source>
        <translation>Diaschau &amp;ausgeben...</translation>
    </message>
    <message>
        <source>&amp;Open a Memory Card&apos;s Slide Show...</source>
        <translation>Diaschau einer Speicherkarte ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz frei.</translation>
    </message>
    <message>
        <source>The slide show has more than %1 slides. Only the first %2 can be put into the file. Do you want to go on?</source>
        <translation>Die Diaschau hat mehr als %1 Dias. Nur die ersten %2 passen in die Datei. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The file has reached its largest size after %1 pictures. Do you want to keep it as it is?</source>
        <translation>Die Datei hat nach %1 Bildern ihre größte Größe erreicht. Möchten Sie sie so behalten?</translation>
    </message>
    <message>
        <source>Memory Card</source>
        <translation>Speicherkarte</translation>
    </message>
    <message>
        <source>The memory card is write-protected, or it may not be written to.</source>
        <translation>Die Speicherkarte ist schreibgeschützt, oder sie darf nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>The memory card is full.</source>
        <translation>Die Speicherkarte ist voll.</translation>
    </message>
    <message>
        <source>An auto-play file lists at most 999 slides. Only the first 999 slides will be played. Do you want to go on?</source>
        <translation>Eine Wiedergabedatei enthält höchstens 999 Dias. Nur die ersten 999 Dias werden gezeigt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>There is not enough space to keep the card&apos;s earlier slide show aside. Nothing was written.</source>
        <translation>Es ist nicht genug Platz, um die frühere Diaschau der Karte beiseitezulegen. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>A picture could not be written to the memory card.</source>
        <translation>Ein Bild konnte nicht auf die Speicherkarte geschrieben werden.</translation>
    </message>
    <message>
        <source> is not a name that a camera gives its pictures or folders.</source>
        <translation> ist kein Name, den eine Kamera ihren Bildern oder Ordnern gibt.</translation>
    </message>
    <message>
        <source>The pictures are not all on one memory card.</source>
        <translation>Die Bilder liegen nicht alle auf einer Speicherkarte.</translation>
    </message>
    <message>
        <source> is not a camera&apos;s picture folder.</source>
        <translation> ist kein Bilderordner einer Kamera.</translation>
    </message>
    <message>
        <source> is too long, or holds characters that a camera cannot read.</source>
        <translation> ist zu lang oder enthält Zeichen, die eine Kamera nicht lesen kann.</translation>
    </message>
    <message>
        <source> is not a JPEG picture.</source>
        <translation> ist kein JPEG-Bild.</translation>
    </message>
    <message>
        <source> cannot be written to a memory card.</source>
        <translation> kann nicht auf eine Speicherkarte geschrieben werden.</translation>
    </message>
    <message>
        <source> does not exist. It was left out.</source>
        <translation> existiert nicht. Es wurde ausgelassen.</translation>
    </message>
    <message>
        <source> has a name of more than 8 characters.</source>
        <translation> hat einen Namen mit mehr als 8 Zeichen.</translation>
    </message>
    <message>
        <source>No memory card was found. Insert a card and try again.</source>
        <translation>Es wurde keine Speicherkarte gefunden. Stecken Sie eine Karte ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There is no slide to write.</source>
        <translation>Es gibt kein Dia zum Ausgeben.</translation>
    </message>
    <message>
        <source>Slide Show of the Memory Card</source>
        <translation>Diaschau der Speicherkarte</translation>
    </message>
    <message>
        <source> could not be written to the memory card. Nothing was written.</source>
        <translation> konnte nicht auf die Speicherkarte geschrieben werden. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The slides of the memory card will take the place of the present slides. Do you want to go on?</source>
        <translation>Die Dias der Speicherkarte ersetzen die jetzigen Dias. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The memory card already holds a slide show. Do you want to replace it?</source>
        <translation>Die Speicherkarte enthält bereits eine Diaschau. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source> has the same picture number as another picture of its folder.</source>
        <translation> hat dieselbe Bildnummer wie ein anderes Bild seines Ordners.</translation>
    </message>
    <message>
        <source>The background sound is not played from the memory card.</source>
        <translation>Der Hintergrundton wird von der Speicherkarte nicht abgespielt.</translation>
    </message>
    <message>
        <source>The memory card holds no slide show in AUTPLAY0.MRK.</source>
        <translation>Die Speicherkarte enthält keine Diaschau in AUTPLAY0.MRK.</translation>
    </message>
    <message>
        <source>The memory card holds no slide show in AUTPLAY1.MRK.</source>
        <translation>Die Speicherkarte enthält keine Diaschau in AUTPLAY1.MRK.</translation>
    </message>
    <message>
        <source>The card&apos;s earlier slide show could not be kept aside. Nothing was written.</source>
        <translation>Die frühere Diaschau der Karte konnte nicht beiseitegelegt werden. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The card&apos;s earlier pictures could not all be put back. They are kept in %1.</source>
        <translation>Die früheren Bilder der Karte konnten nicht alle zurückgelegt werden. Sie liegen in %1.</translation>
    </message>
    <message>
        <source>Writing the auto-play file...</source>
        <translation>Die Wiedergabedatei wird geschrieben...</translation>
    </message>
    <message>
        <source>Writing the pictures to the memory card...</source>
        <translation>Die Bilder werden auf die Speicherkarte geschrieben...</translation>
    </message>
    <message>
        <source>Choose a Memory Card</source>
        <translation>Speicherkarte wählen</translation>
    </message>
    <message>
        <source>Write the slide show to this memory card:</source>
        <translation>Die Diaschau auf diese Speicherkarte schreiben:</translation>
    </message>
    <message>
        <source>Effect Slide Show</source>
        <translation>Effekt-Diaschau</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>&amp;Frame each picture on its region</source>
        <translation>Jedes Bild auf seinen &amp;Bereich ausrichten</translation>
    </message>
    <message>
        <source>Show each picture &amp;whole</source>
        <translation>Jedes Bild &amp;ganz zeigen</translation>
    </message>
    <message>
        <source>Length of the show</source>
        <translation>Länge der Diaschau</translation>
    </message>
    <message>
        <source>To &amp;suit the pictures and the music</source>
        <translation>&amp;Passend zu Bildern und Musik</translation>
    </message>
    <message>
        <source>&amp;Exactly</source>
        <translation>&amp;Genau</translation>
    </message>
    <message>
        <source>seconds (5 to 999)</source>
        <translation>Sekunden (5 bis 999)</translation>
    </message>
    <message>
        <source>Region of the Picture</source>
        <translation>Bereich des Bildes</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;Frame the picture on this region</source>
        <translation>Bild auf diesen &amp;Bereich ausrichten</translation>
    </message>
    <message>
        <source>&amp;Detect</source>
        <translation>&amp;Erkennen</translation>
    </message>
    <message>
        <source>&lt; &amp;Previous</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Effect Slide Show Preview</source>
        <translation>Vorschau der Effekt-Diaschau</translation>
    </message>
    <message>
        <source>Save as Video</source>
        <translation>Als Video speichern</translation>
    </message>
    <message>
        <source>Format of the video file</source>
        <translation>Format der Videodatei</translation>
    </message>
    <message>
        <source>&amp;AVI: DV video with PCM sound, for editing</source>
        <translation>&amp;AVI: DV-Video mit PCM-Ton, zum Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;MPEG-1: small files for any player</source>
        <translation>&amp;MPEG-1: kleine Dateien für jeden Player</translation>
    </message>
    <message>
        <source>The picture could not be examined.</source>
        <translation>Das Bild konnte nicht untersucht werden.</translation>
    </message>
    <message>
        <source>Music chosen for the effect</source>
        <translation>Zum Effekt passende Musik</translation>
    </message>
    <message>
        <source>Looking at the pictures...</source>
        <translation>Die Bilder werden angesehen...</translation>
    </message>
    <message>
        <source>Step %1: looking at the pictures</source>
        <translation>Schritt %1: Die Bilder werden angesehen</translation>
    </message>
    <message>
        <source>Each picture fades gently into the next.</source>
        <translation>Jedes Bild geht sanft in das nächste über.</translation>
    </message>
    <message>
        <source>Each picture slides in from the right and pushes the one before out.</source>
        <translation>Jedes Bild gleitet von rechts herein und schiebt das vorige hinaus.</translation>
    </message>
    <message>
        <source>A bright edge sweeps across from the left and uncovers the next picture.</source>
        <translation>Eine helle Kante wischt von links herüber und deckt das nächste Bild auf.</translation>
    </message>
    <message>
        <source>The camera glides over each picture and closes in on its region, or on its middle.</source>
        <translation>Die Kamera gleitet über jedes Bild und fährt an seinen Bereich oder seine Mitte heran.</translation>
    </message>
    <message>
        <source>The pictures fall onto a table as prints, one on top of another.</source>
        <translation>Die Bilder fallen als Abzüge auf einen Tisch, eines auf das andere.</translation>
    </message>
    <message>
        <source>Cross-fade</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Schieben</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Wischen</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>Schwenk und Zoom</translation>
    </message>
    <message>
        <source>Stacked prints</source>
        <translation>Gestapelte Abzüge</translation>
    </message>
    <message>
        <source>Choose a WAVE file (.wav).</source>
        <translation>Wählen Sie eine WAVE-Datei (.wav).</translation>
    </message>
    <message>
        <source>The effect slide show could not be made.</source>
        <translation>Die Effekt-Diaschau konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>This sound file cannot be played.</source>
        <translation>Diese Tondatei kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>The music needs a show of at least %1 seconds (at most %2). Make the show %3 seconds long?</source>
        <translation>Die Musik braucht eine Diaschau von mindestens %1 Sekunden (höchstens %2). Soll die Diaschau %3 Sekunden lang werden?</translation>
    </message>
    <message>
        <source>Not all pictures fit into a show of this length: the last ones are left out.</source>
        <translation>Nicht alle Bilder passen in eine Diaschau dieser Länge: Die letzten werden ausgelassen.</translation>
    </message>
    <message>
        <source>The video could not be written. A file of that name was left as it was.</source>
        <translation>Das Video konnte nicht geschrieben werden. Eine Datei dieses Namens blieb, wie sie war.</translation>
    </message>
    <message>
        <source>Enter a number from %1 to %2.</source>
        <translation>Geben Sie eine Zahl von %1 bis %2 ein.</translation>
    </message>
    <message>
        <source>Self-running slide shows (*.run)</source>
        <translation>Selbstlaufende Diaschauen (*.run)</translation>
    </message>
    <message>
        <source>The screen saver was made, but it was not installed: the desktop takes no outside screen savers. It is kept in %1.</source>
        <translation>Der Bildschirmschoner wurde erstellt, aber nicht eingerichtet: Der Desktop nimmt keine fremden Bildschirmschoner an. Er liegt in %1.</translation>
    </message>
    <message>
        <source>An effect slide show takes at most %2 pictures: of %1 or more, only the first %2 are shown.</source>
        <translation>Eine Effekt-Diaschau nimmt höchstens %2 Bilder: Von %1 oder mehr werden nur die ersten %2 gezeigt.</translation>
    </message>
    <message>
        <source>No face was found in this picture, so it has no region.</source>
        <translation>In diesem Bild wurde kein Gesicht gefunden, daher hat es keinen Bereich.</translation>
    </message>
    <message>
        <source>AVI videos (*.avi)</source>
        <translation>AVI-Videos (*.avi)</translation>
    </message>
    <message>
        <source>MPEG videos (*.mpg)</source>
        <translation>MPEG-Videos (*.mpg)</translation>
    </message>
    <message>
        <source>&amp;Region of the Picture...</source>
        <translation>&amp;Bereich des Bildes...</translation>
    </message>
    <message>
        <source>Writing the slide show...</source>
        <translation>Die Diaschau wird geschrieben...</translation>
    </message>
</context>
</TS>
