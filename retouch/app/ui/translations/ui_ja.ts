<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CDlgClrGrad</name>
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
    <name>CDlgClrSolid</name>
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
    <name>CDlgClrSolidHSV</name>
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
    <name>CDlgClrSolidRGB</name>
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
    <name>CDlgDrawProp</name>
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
    <name>CWndClrPalette</name>
    <message>
        <source>Custom Colors...</source>
        <translation>カスタム色...</translation>
    </message>
</context>
<context>
    <name>CWndTxt2DPrvw</name>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
</context>
<context>
    <name>SolidColourPage</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
</context>
</TS>
