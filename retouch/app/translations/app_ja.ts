<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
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
        <source>Retouch Files (*.qrt)</source>
        <translation>レタッチ ファイル (*.qrt)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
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
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
</context>
</TS>
