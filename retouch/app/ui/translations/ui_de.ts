<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Validation</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Geben Sie eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgAdjustBase</name>
    <message>
        <source>Invalid Number!</source>
        <translation>Ungültige Zahl!</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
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
    <name>retouch::CDlgBarEditing</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text Attributes</source>
        <translation>Textattribute</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgBarGeneral</name>
    <message>
        <source>Layout Mode</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgBrightContr</name>
    <message>
        <source>Brightness &amp; Contrast</source>
        <translation>Helligkeit und Kontrast</translation>
    </message>
    <message>
        <source>&amp;Brightness:</source>
        <translation>&amp;Helligkeit:</translation>
    </message>
    <message>
        <source>&amp;Contrast:</source>
        <translation>&amp;Kontrast:</translation>
    </message>
    <message>
        <source>&amp;Gamma:</source>
        <translation>&amp;Gamma:</translation>
    </message>
    <message>
        <source>The brightness value must be within the range of (-100..100).</source>
        <translation>Der Helligkeitswert muss zwischen -100 und 100 liegen.</translation>
    </message>
    <message>
        <source>The contrast value must be within the range of (-100..100).</source>
        <translation>Der Kontrastwert muss zwischen -100 und 100 liegen.</translation>
    </message>
    <message>
        <source>All colours</source>
        <translation>Alle Farben</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>The gamma value must be within the range of (0.01..7.99).</source>
        <translation>Der Gammawert muss zwischen 0.01 und 7.99 liegen.</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgClrGrad</name>
    <message>
        <source>Gradient Color</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>&amp;RGB</source>
        <translation>&amp;RGB</translation>
    </message>
    <message>
        <source>&amp;HSV</source>
        <translation>&amp;HSV</translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <source>&amp;Linear</source>
        <translation>&amp;Linear</translation>
    </message>
    <message>
        <source>&amp;Sine</source>
        <translation>&amp;Sinus</translation>
    </message>
    <message>
        <source>Color 1:</source>
        <translation>Farbe 1:</translation>
    </message>
    <message>
        <source>Color 2:</source>
        <translation>Farbe 2:</translation>
    </message>
    <message>
        <source>&amp;Direction</source>
        <translation>&amp;Richtung</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgClrSolid</name>
    <message>
        <source>Solid Color</source>
        <translation>Volltonfarbe</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgClrSolidHSV</name>
    <message>
        <source>&amp;Hue :</source>
        <translation>&amp;Farbton:</translation>
    </message>
    <message>
        <source>&amp;Saturation :</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <source>&amp;Value :</source>
        <translation>&amp;Hellwert:</translation>
    </message>
    <message>
        <source>Color Window</source>
        <translation>Farbfeld</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgClrSolidRGB</name>
    <message>
        <source>&amp;Red :</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>&amp;Green :</source>
        <translation>&amp;Grün:</translation>
    </message>
    <message>
        <source>&amp;Blue :</source>
        <translation>&amp;Blau:</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>Volltonfarbe</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgCropImage</name>
    <message>
        <source>Crop Image</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Invalid value. This value should be between %1 ~ %2.</source>
        <translation>Ungültiger Wert. Der Wert muss zwischen %1 und %2 liegen.</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgDrawProp</name>
    <message>
        <source>Drawing Property</source>
        <translation>Zeichnungseigenschaften</translation>
    </message>
    <message>
        <source>Line &amp;width:</source>
        <translation>&amp;Linienbreite:</translation>
    </message>
    <message>
        <source>Brush shape:</source>
        <translation>Pinselform:</translation>
    </message>
    <message>
        <source>&amp;Round</source>
        <translation>&amp;Rund</translation>
    </message>
    <message>
        <source>S&amp;quare</source>
        <translation>&amp;Eckig</translation>
    </message>
    <message>
        <source>&amp;Edge style:</source>
        <translation>&amp;Kante:</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>Line color:</source>
        <translation>Linienfarbe:</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Deckkraft:</translation>
    </message>
    <message>
        <source>Fill color:</source>
        <translation>Füllfarbe:</translation>
    </message>
    <message>
        <source>O&amp;pacity:</source>
        <translation>De&amp;ckkraft:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgEftBase</name>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgEftBrightContr</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>All colors</source>
        <translation>Alle Farben</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgEftHueSat</name>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgEftRedeye</name>
    <message>
        <source>Locate eye area with the circle in main window, then  click [Apply] to remove red eye.</source>
        <translation>Markieren Sie das Auge im Hauptfenster mit dem Kreis und klicken Sie dann auf [Anwenden], um rote Augen zu entfernen.</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgEftSharpness</name>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Schärfen</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgFile</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Retouch Files (*.qrt)</source>
        <translation>Retusche-Dateien (*.qrt)</translation>
    </message>
    <message>
        <source>Windows Bitmap Files (*.bmp)</source>
        <translation>Windows-Bitmap-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg;*.jpe;*.jpeg)</source>
        <translation>JPEG-Dateien (*.jpg;*.jpe;*.jpeg)</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif;*.tiff)</source>
        <translation>TIFF-Dateien (*.tif;*.tiff)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg)</source>
        <translation>JPEG-Dateien (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif)</source>
        <translation>TIFF-Dateien (*.tif)</translation>
    </message>
    <message>
        <source>Do not delete camera information in &amp;Exif</source>
        <translation>Kamerainformationen in &amp;Exif nicht löschen</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>Retusche</translation>
    </message>
    <message>
        <source>Can not overwrite %1.</source>
        <translation>%1 kann nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Incorrect filename.</source>
        <translation>Ungültiger Dateiname.</translation>
    </message>
    <message>
        <source>The specified file %1 cannot be identified as a supported type.</source>
        <translation>Die angegebene Datei %1 hat kein unterstütztes Format.</translation>
    </message>
    <message>
        <source>The length of file name is over the limit of %1 bytes.</source>
        <translation>Der Dateiname ist länger als die Grenze von %1 Byte.</translation>
    </message>
    <message>
        <source>The length of full path name is over the limit of %1 bytes.</source>
        <translation>Der vollständige Pfad ist länger als die Grenze von %1 Byte.</translation>
    </message>
    <message>
        <source>A file name cannot contain any of the following characters:
\ / : , ; * ? &quot; &lt; &gt; |</source>
        <translation>Ein Dateiname darf keines der folgenden Zeichen enthalten:
\ / : , ; * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>File attribute is read-only.
Can not overwrite %1.</source>
        <translation>Die Datei ist schreibgeschützt.
%1 kann nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>File %1 already exists, replace it?</source>
        <translation>Die Datei %1 ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>Edit information will lose when save in format other than .qrt.
Continue save?</source>
        <translation>Beim Speichern in einem anderen Format als .qrt gehen die Bearbeitungsinformationen verloren.
Trotzdem speichern?</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgHueSat</name>
    <message>
        <source>Hue &amp; Saturation</source>
        <translation>Farbton und Sättigung</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>&amp;Farbton:</translation>
    </message>
    <message>
        <source>&amp;Saturation:</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <source>The hue value must be within the range of (-180..180).</source>
        <translation>Der Farbtonwert muss zwischen -180 und 180 liegen.</translation>
    </message>
    <message>
        <source>The saturation value must be within the range of (-100..100).</source>
        <translation>Der Sättigungswert muss zwischen -100 und 100 liegen.</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgLayoutSettings</name>
    <message>
        <source>Layout Settings</source>
        <translation>Layout-Einstellungen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>&amp;Solid</source>
        <translation>&amp;Einfarbig</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgPaneDrawing</name>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Drag &amp; drop the icons at the view window to add drawing objects.</source>
        <translation>Ziehen Sie die Symbole in das Ansichtsfenster, um Zeichenobjekte hinzuzufügen.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>&amp;Details...</translation>
    </message>
    <message>
        <source>&amp;Set as Default...</source>
        <translation>Als &amp;Standard festlegen...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Line color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Line &amp;width</source>
        <translation>Linien&amp;breite</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Fill &amp;opacity</source>
        <translation>&amp;Deckkraft der Füllung</translation>
    </message>
    <message>
        <source>Line
Rectangle
Ellipse
Freehand Line</source>
        <translation>Linie
Rechteck
Ellipse
Freihandlinie</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgPaneEffect</name>
    <message>
        <source>Brightness &amp; Contrast</source>
        <translation>Helligkeit und Kontrast</translation>
    </message>
    <message>
        <source>Hue &amp; Saturation</source>
        <translation>Farbton und Sättigung</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Grey Scale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Red Eye Remove</source>
        <translation>Rote Augen entfernen</translation>
    </message>
    <message>
        <source>Auto Enhancement</source>
        <translation>Automatische Verbesserung</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgSharpness</name>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Schärfen</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgText2DProperty</name>
    <message>
        <source>Text Property</source>
        <translation>Texteigenschaften</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgText2DShape</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Opacity (%):</source>
        <translation>Deckkraft (%):</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgText2DText</name>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>So&amp;lid</source>
        <translation>&amp;Einfarbig</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Texture</source>
        <translation>&amp;Textur</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>&amp;Schatten</translation>
    </message>
    <message>
        <source>E&amp;dge</source>
        <translation>&amp;Rand</translation>
    </message>
    <message>
        <source>&amp;Horizontal</source>
        <translation>&amp;Waagerecht</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>S&amp;enkrecht</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Opacity (%):</source>
        <translation>Deckkraft (%):</translation>
    </message>
    <message>
        <source>Offset X:</source>
        <translation>Versatz X:</translation>
    </message>
    <message>
        <source>Offset Y:</source>
        <translation>Versatz Y:</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Ausrichtung:</translation>
    </message>
</context>
<context>
    <name>retouch::CWndClrPalette</name>
    <message>
        <source>Custom Colors...</source>
        <translation>Eigene Farben...</translation>
    </message>
</context>
<context>
    <name>retouch::CWndTxt2DPrvw</name>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
</context>
<context>
    <name>retouch::SolidColourPage</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
</TS>
