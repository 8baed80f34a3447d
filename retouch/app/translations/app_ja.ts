<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>retouch::CEffectCommands</name>
    <message>
        <source>&amp;Brightness &amp;&amp; Contrast...</source>
        <translation>明るさとコントラスト(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Hue &amp;&amp; Saturation...</source>
        <translation>色相と彩度(&amp;H)...</translation>
    </message>
    <message>
        <source>S&amp;harpness...</source>
        <translation>シャープネス(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Sepia</source>
        <translation>セピア(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Negative</source>
        <translation>ネガ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Grey Scale</source>
        <translation>グレースケール(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Auto Enhancement</source>
        <translation>自動補正(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Red Eye Remove...</source>
        <translation>赤目除去(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Crop Image...</source>
        <translation>画像の切り抜き(&amp;C)...</translation>
    </message>
</context>
<context>
    <name>retouch::CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>最近使ったファイル(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Layout Mode</source>
        <translation>レイアウトモード(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>編集モード(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>実際のサイズ(&amp;A)</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>ズーム %1%</translation>
    </message>
    <message>
        <source>&amp;Fit Window</source>
        <translation>ウィンドウに合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>F&amp;rame Line</source>
        <translation>枠線(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Retouch...</source>
        <translation>レタッチについて(&amp;A)...</translation>
    </message>
    <message>
        <source>About Retouch</source>
        <translation>レタッチについて</translation>
    </message>
    <message>
        <source>Retouch, version %1</source>
        <translation>レタッチ バージョン %1</translation>
    </message>
    <message>
        <source>Lays photographs out on a page, draws and writes on them, and keeps the work as a project.</source>
        <translation>写真をページに配置し、図形や文字を描き加え、作業をプロジェクトとして保存します。</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 - Retouch</source>
        <translation>%1 - レタッチ</translation>
    </message>
    <message>
        <source>%1
This file is no retouch project, or it is damaged.</source>
        <translation>%1
このファイルはレタッチのプロジェクトではないか、壊れています。</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>レタッチ</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Editing Pane</source>
        <translation>編集パネル</translation>
    </message>
    <message>
        <source>General Pane</source>
        <translation>一般パネル</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;General Pane</source>
        <translation>一般パネル(&amp;G)</translation>
    </message>
    <message>
        <source>Editing &amp;Pane</source>
        <translation>編集パネル(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>ディスクの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Edit information will lose when save in format other than .qrt.
Continue save?</source>
        <translation>.qrt 以外の形式で保存すると編集情報が失われます。
保存を続けますか?</translation>
    </message>
    <message>
        <source>Failed to export data into image file format.</source>
        <translation>画像ファイル形式へのエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新規作成(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Layout...</source>
        <translation>レイアウト(&amp;L)...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Object</source>
        <translation>オブジェクト(&amp;O)</translation>
    </message>
    <message>
        <source>Send to &amp;Front</source>
        <translation>最前面へ移動(&amp;F)</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>最背面へ移動(&amp;B)</translation>
    </message>
    <message>
        <source>Send F&amp;orward</source>
        <translation>前面へ移動(&amp;O)</translation>
    </message>
    <message>
        <source>Send Back&amp;ward</source>
        <translation>背面へ移動(&amp;W)</translation>
    </message>
    <message>
        <source>The specified file %1 cannot be identified as a supported type.</source>
        <translation>指定されたファイル %1 は、サポートされている種類のファイルとして認識できません。</translation>
    </message>
    <message>
        <source>&amp;Drawing Property...</source>
        <translation>描画のプロパティ(&amp;D)...</translation>
    </message>
    <message>
        <source>Effe&amp;ct</source>
        <translation>効果(&amp;C)</translation>
    </message>
</context>
</TS>
