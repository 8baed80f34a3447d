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
</context>
</TS>
