<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Validation</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgAdjustBase</name>
    <message>
        <source>Invalid Number!</source>
        <translation>無効な数値です。</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>変更後</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgBarEditing</name>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Text Attributes</source>
        <translation>テキスト属性</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>効果</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgBarGeneral</name>
    <message>
        <source>Layout Mode</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左回転</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右回転</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgBrightContr</name>
    <message>
        <source>Brightness &amp; Contrast</source>
        <translation>明るさとコントラスト</translation>
    </message>
    <message>
        <source>&amp;Brightness:</source>
        <translation>明るさ(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Contrast:</source>
        <translation>コントラスト(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Gamma:</source>
        <translation>ガンマ(&amp;G):</translation>
    </message>
    <message>
        <source>The brightness value must be within the range of (-100..100).</source>
        <translation>明るさの値は -100 から 100 の範囲で入力してください。</translation>
    </message>
    <message>
        <source>The contrast value must be within the range of (-100..100).</source>
        <translation>コントラストの値は -100 から 100 の範囲で入力してください。</translation>
    </message>
    <message>
        <source>All colours</source>
        <translation>すべての色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>The gamma value must be within the range of (0.01..7.99).</source>
        <translation>ガンマの値は 0.01 から 7.99 の範囲で入力してください。</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgClrGrad</name>
    <message>
        <source>Gradient Color</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>色空間</translation>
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
        <translation>補間</translation>
    </message>
    <message>
        <source>&amp;Linear</source>
        <translation>直線(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Sine</source>
        <translation>サイン(&amp;S)</translation>
    </message>
    <message>
        <source>Color 1:</source>
        <translation>色 1:</translation>
    </message>
    <message>
        <source>Color 2:</source>
        <translation>色 2:</translation>
    </message>
    <message>
        <source>&amp;Direction</source>
        <translation>方向(&amp;D)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgClrSolid</name>
    <message>
        <source>Solid Color</source>
        <translation>単色</translation>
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
        <translation>色相(&amp;H) :</translation>
    </message>
    <message>
        <source>&amp;Saturation :</source>
        <translation>彩度(&amp;S) :</translation>
    </message>
    <message>
        <source>&amp;Value :</source>
        <translation>明度(&amp;V) :</translation>
    </message>
    <message>
        <source>Color Window</source>
        <translation>色の表示</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgClrSolidRGB</name>
    <message>
        <source>&amp;Red :</source>
        <translation>赤(&amp;R) :</translation>
    </message>
    <message>
        <source>&amp;Green :</source>
        <translation>緑(&amp;G) :</translation>
    </message>
    <message>
        <source>&amp;Blue :</source>
        <translation>青(&amp;B) :</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>単色</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgCropImage</name>
    <message>
        <source>Crop Image</source>
        <translation>画像の切り抜き</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>幅(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>高さ(&amp;H):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Invalid value. This value should be between %1 ~ %2.</source>
        <translation>無効な値です。%1 から %2 の範囲で入力してください。</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgDrawProp</name>
    <message>
        <source>Drawing Property</source>
        <translation>描画のプロパティ</translation>
    </message>
    <message>
        <source>Line &amp;width:</source>
        <translation>線の幅(&amp;W):</translation>
    </message>
    <message>
        <source>Brush shape:</source>
        <translation>ブラシの形:</translation>
    </message>
    <message>
        <source>&amp;Round</source>
        <translation>丸(&amp;R)</translation>
    </message>
    <message>
        <source>S&amp;quare</source>
        <translation>四角(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edge style:</source>
        <translation>ふちの具合(&amp;E):</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>くっきり</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Line color:</source>
        <translation>線の色:</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>不透明度(&amp;O):</translation>
    </message>
    <message>
        <source>Fill color:</source>
        <translation>塗りの色:</translation>
    </message>
    <message>
        <source>O&amp;pacity:</source>
        <translation>不透明度(&amp;P):</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgEftBase</name>
    <message>
        <source>Before</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>変更後</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgEftBrightContr</name>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>All colors</source>
        <translation>すべての色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgEftHueSat</name>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgEftRedeye</name>
    <message>
        <source>Locate eye area with the circle in main window, then  click [Apply] to remove red eye.</source>
        <translation>メインウィンドウの円で目の部分を囲み、[適用] をクリックして赤目を除去します。</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgEftSharpness</name>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>シャープ</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgFile</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Retouch Files (*.qrt)</source>
        <translation>レタッチ ファイル (*.qrt)</translation>
    </message>
    <message>
        <source>Windows Bitmap Files (*.bmp)</source>
        <translation>Windows ビットマップ ファイル (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg;*.jpe;*.jpeg)</source>
        <translation>JPEG ファイル (*.jpg;*.jpe;*.jpeg)</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif;*.tiff)</source>
        <translation>TIFF ファイル (*.tif;*.tiff)</translation>
    </message>
    <message>
        <source>JPEG Files (*.jpg)</source>
        <translation>JPEG ファイル (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF Files (*.tif)</source>
        <translation>TIFF ファイル (*.tif)</translation>
    </message>
    <message>
        <source>Do not delete camera information in &amp;Exif</source>
        <translation>Exif のカメラ情報を削除しない(&amp;E)</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>レタッチ</translation>
    </message>
    <message>
        <source>Can not overwrite %1.</source>
        <translation>%1 は上書きできません。</translation>
    </message>
    <message>
        <source>Incorrect filename.</source>
        <translation>ファイル名が正しくありません。</translation>
    </message>
    <message>
        <source>The specified file %1 cannot be identified as a supported type.</source>
        <translation>指定されたファイル %1 は対応する形式として識別できません。</translation>
    </message>
    <message>
        <source>The length of file name is over the limit of %1 bytes.</source>
        <translation>ファイル名の長さが上限の %1 バイトを超えています。</translation>
    </message>
    <message>
        <source>The length of full path name is over the limit of %1 bytes.</source>
        <translation>フル パス名の長さが上限の %1 バイトを超えています。</translation>
    </message>
    <message>
        <source>A file name cannot contain any of the following characters:
\ / : , ; * ? &quot; &lt; &gt; |</source>
        <translation>ファイル名には次の文字は使えません:
\ / : , ; * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>File attribute is read-only.
Can not overwrite %1.</source>
        <translation>ファイルは読み取り専用です。
%1 は上書きできません。</translation>
    </message>
    <message>
        <source>File %1 already exists, replace it?</source>
        <translation>ファイル %1 は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Edit information will lose when save in format other than .qrt.
Continue save?</source>
        <translation>.qrt 以外の形式で保存すると編集情報が失われます。
保存を続けますか?</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgHueSat</name>
    <message>
        <source>Hue &amp; Saturation</source>
        <translation>色相と彩度</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>色相(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Saturation:</source>
        <translation>彩度(&amp;S):</translation>
    </message>
    <message>
        <source>The hue value must be within the range of (-180..180).</source>
        <translation>色相の値は -180 から 180 の範囲で入力してください。</translation>
    </message>
    <message>
        <source>The saturation value must be within the range of (-100..100).</source>
        <translation>彩度の値は -100 から 100 の範囲で入力してください。</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgLayoutSettings</name>
    <message>
        <source>Layout Settings</source>
        <translation>レイアウトの設定</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>&amp;Solid</source>
        <translation>単色(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>グラデーション(&amp;G)</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>サイズ(&amp;Z):</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgPaneDrawing</name>
    <message>
        <source>Shape</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Drag &amp; drop the icons at the view window to add drawing objects.</source>
        <translation>アイコンをビューウィンドウにドラッグ＆ドロップすると、図形を追加できます。</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>詳細(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Set as Default...</source>
        <translation>既定値に設定(&amp;S)...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Line color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>Line &amp;width</source>
        <translation>線の幅(&amp;W)</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>塗りつぶしの色</translation>
    </message>
    <message>
        <source>Fill &amp;opacity</source>
        <translation>塗りつぶしの不透明度(&amp;O)</translation>
    </message>
    <message>
        <source>Line
Rectangle
Ellipse
Freehand Line</source>
        <translation>直線
四角形
楕円
フリーハンド</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgPaneEffect</name>
    <message>
        <source>Brightness &amp; Contrast</source>
        <translation>明るさとコントラスト</translation>
    </message>
    <message>
        <source>Hue &amp; Saturation</source>
        <translation>色相と彩度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>セピア</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>ネガ</translation>
    </message>
    <message>
        <source>Grey Scale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Red Eye Remove</source>
        <translation>赤目除去</translation>
    </message>
    <message>
        <source>Auto Enhancement</source>
        <translation>自動補正</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgSharpness</name>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>シャープ</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgText2DProperty</name>
    <message>
        <source>Text Property</source>
        <translation>テキストのプロパティ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>図形</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgText2DShape</name>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Opacity (%):</source>
        <translation>不透明度 (%):</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
</context>
<context>
    <name>retouch::CDlgText2DText</name>
    <message>
        <source>&amp;Bold</source>
        <translation>太字(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>斜体(&amp;I)</translation>
    </message>
    <message>
        <source>So&amp;lid</source>
        <translation>単色(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>グラデーション(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Texture</source>
        <translation>テクスチャ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Shadow</source>
        <translation>影(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;dge</source>
        <translation>縁取り(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Horizontal</source>
        <translation>横書き(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>縦書き(&amp;V)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Opacity (%):</source>
        <translation>不透明度 (%):</translation>
    </message>
    <message>
        <source>Offset X:</source>
        <translation>横のずれ:</translation>
    </message>
    <message>
        <source>Offset Y:</source>
        <translation>縦のずれ:</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>くっきり</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>配置:</translation>
    </message>
</context>
<context>
    <name>retouch::CWndClrPalette</name>
    <message>
        <source>Custom Colors...</source>
        <translation>カスタム色...</translation>
    </message>
</context>
<context>
    <name>retouch::CWndTxt2DPrvw</name>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
</context>
<context>
    <name>retouch::SolidColourPage</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
</context>
</TS>
