<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CWallpaperDlg</name>
    <message>
        <source>Wallpaper Setup</source>
        <translation>壁紙の設定</translation>
    </message>
    <message>
        <source>Are you sure you want to set the image for the wallpaper?</source>
        <translation>この画像を壁紙に設定しますか?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Carry out wallpaper settings.</source>
        <translation>壁紙を設定します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Restore to mode selection</source>
        <translation>モードの選択に戻ります</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Could not set the wallpaper.</source>
        <translation>壁紙を設定できませんでした。</translation>
    </message>
    <message>
        <source>You are attempting to set an image larger than the current desktop size to the wall paper. 
Change the image size to the current desktop size, then set it to the wallpaper. 
 Do you want to change the size?
</source>
        <translation>現在のデスクトップより大きい画像を壁紙に設定しようとしています。
画像をデスクトップの大きさに変更してから壁紙に設定します。
 大きさを変更しますか?
</translation>
    </message>
    <message>
        <source>Could not set the wallpaper. 
Disk space is insufficient.</source>
        <translation>壁紙を設定できませんでした。
ディスクの空き容量が足りません。</translation>
    </message>
</context>
<context>
    <name>Wallrova</name>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>No &apos;Wallpaper&apos;-supported files are selected. Select a supported file, then re-run the program. 
The &apos;Wallpaper&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>「壁紙」に対応したファイルが選択されていません。対応したファイルを選択してから、もう一度実行してください。
「壁紙」は次の拡張子のファイルに対応しています。
        ( %1 )</translation>
    </message>
    <message>
        <source>DVF files or TTL files cannot be used.
If you want to use them, convert them to another format by format conversion and save them. 
Then, use the files saved.</source>
        <translation>DVF ファイルと TTL ファイルは使用できません。
使用するには、形式変換で別の形式に変換して保存してください。
保存したファイルを使用してください。</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>壁紙</translation>
    </message>
    <message>
        <source>Carry out wallpaper settings.</source>
        <translation>壁紙を設定します。</translation>
    </message>
    <message>
        <source>Select an image to be set for wallpaper, 
then click the Wallpaper button.</source>
        <translation>壁紙にする画像を選択してから、
[壁紙] ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Select an image to be set for wallpaper, 
then click Wallpaper.</source>
        <translation>壁紙にする画像を選択してから、
[壁紙] をクリックしてください。</translation>
    </message>
    <message>
        <source>No &apos;Wallpaper&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Wallpaper&apos;  function supports files with the following extensions.
        ( %1 )</source>
        <translation>「壁紙」に対応したファイルが選択されていません。対応したファイルを選択してから、もう一度実行してください。
「壁紙」は次の拡張子のファイルに対応しています。
        ( %1 )</translation>
    </message>
    <message>
        <source>The number of files exceeds 1. 
The 2nd file or after cannot be set. Do you want to continue anyway?</source>
        <translation>ファイルの数が 1 を超えています。
2 番目以降のファイルは設定できません。続行しますか?</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>読み込み中...</translation>
    </message>
</context>
</TS>
