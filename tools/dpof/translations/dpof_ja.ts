<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Printmark</name>
    <message>
        <source>File %1 is not an image file contained in the folder of images playable on digital video or digital still cameras, and cannot be 
DPOF-set.</source>
        <translation>ファイル %1 はデジタルビデオカメラやデジタルカメラで再生できる画像のフォルダーにないため、
DPOF設定できません。</translation>
    </message>
    <message>
        <source>DPOF Setting</source>
        <translation>DPOF設定</translation>
    </message>
    <message>
        <source>The file %1 is not a DPOF-settable file. 
The only DPOF-settable image files are JPEG image files with the extension &quot;jpg&quot;.</source>
        <translation>ファイル %1 はDPOF設定できるファイルではありません。
DPOF設定できるのは拡張子が &quot;jpg&quot; のJPEG画像ファイルだけです。</translation>
    </message>
    <message>
        <source>The %1 file cannot be DPOF-set 
because the number of characters in the file name is not eight.</source>
        <translation>ファイル名の文字数が8文字ではないため、
ファイル %1 はDPOF設定できません。</translation>
    </message>
    <message>
        <source>The %1 file cannot be DPOF-set. 
Check that the full-path name is within 63 characters and that no double-byte characters are used for folder/file names.</source>
        <translation>ファイル %1 はDPOF設定できません。
フルパス名が63文字以内で、フォルダー名・ファイル名に全角文字を使っていないか確認してください。</translation>
    </message>
    <message>
        <source>The %1 file cannot be DPOF-set. 
The first four characters of the file name must be single-byte alphanumerics (including underscores) and 
the last four characters of the file name must be single-byte numerics (0001 through 9999).</source>
        <translation>ファイル %1 はDPOF設定できません。
ファイル名の先頭4文字は半角英数字(アンダーバーを含む)、
末尾4文字は半角数字(0001から9999)でなければなりません。</translation>
    </message>
    <message>
        <source>The %1 file cannot be DPOF-set. 
A file having the same image number (the last four digits of the file name) has already been DPOF-set 
or is one of files to be DPOF-set.</source>
        <translation>ファイル %1 はDPOF設定できません。
同じ画像番号(ファイル名の末尾4桁)のファイルがすでにDPOF設定されているか、
DPOF設定するファイルに含まれています。</translation>
    </message>
    <message>
        <source>The file cannot be saved because there is insufficient space on the disc or the disc is write-protected. 
Check the capacity of the disc or remove the write protection and try again.</source>
        <translation>ディスクの空き容量が足りないか、ディスクが書き込み禁止のため、ファイルを保存できません。
ディスクの容量を確認するか、書き込み禁止を解除してからもう一度実行してください。</translation>
    </message>
</context>
<context>
    <name>printmark::CDpofProgressDlg</name>
    <message>
        <source>Saving DPOF setting...</source>
        <translation>DPOF設定を保存しています...</translation>
    </message>
</context>
<context>
    <name>printmark::CDpofTargetDlg</name>
    <message>
        <source>Selected image</source>
        <translation>選択されている画像</translation>
    </message>
    <message>
        <source>All images in the folder</source>
        <translation>フォルダー内のすべての画像</translation>
    </message>
    <message>
        <source>DPOF-set images 
on the selected memory card</source>
        <translation>選択したメモリーカードの
DPOF設定済みの画像</translation>
    </message>
    <message>
        <source>Expanded images</source>
        <translation>展開されている画像</translation>
    </message>
    <message>
        <source>DPOF-set image</source>
        <translation>DPOF設定する画像</translation>
    </message>
    <message>
        <source>Select a DPOF-set image</source>
        <translation>DPOF設定する画像を選択してください</translation>
    </message>
</context>
<context>
    <name>printmark::CPrintOrderDlg</name>
    <message>
        <source>Print</source>
        <translation>印刷する</translation>
    </message>
    <message>
        <source>Do not print</source>
        <translation>印刷しない</translation>
    </message>
    <message>
        <source>Apply All</source>
        <translation>すべてに適用</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>ファイル名 :</translation>
    </message>
    <message>
        <source>Do you wish to print this file?</source>
        <translation>このファイルを印刷しますか?</translation>
    </message>
    <message>
        <source>Number of copies being printed :</source>
        <translation>印刷枚数 :</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>枚</translation>
    </message>
    <message>
        <source>Total number of copies being printed :</source>
        <translation>合計印刷枚数 :</translation>
    </message>
    <message>
        <source>No memory cards have been selected. 
 Select a memory card.</source>
        <translation>メモリーカードが選択されていません。
 メモリーカードを選択してください。</translation>
    </message>
    <message>
        <source>DPOF cannot be set 
because there is no DCIM folder on the memory card.</source>
        <translation>メモリーカードにDCIMフォルダーがないため、
DPOF設定できません。</translation>
    </message>
    <message>
        <source>Access rejected. 

Check that the device is ready.</source>
        <translation>アクセスが拒否されました。

デバイスの準備ができているか確認してください。</translation>
    </message>
    <message>
        <source>There are no DPOF-set images on the selected memory card.</source>
        <translation>選択したメモリーカードにはDPOF設定済みの画像がありません。</translation>
    </message>
    <message>
        <source>Cannot DPOF-set 1000 or more image files. 
Some newly added files cannot be saved. 
 Do you want to continue writing as is?</source>
        <translation>1000個以上の画像ファイルはDPOF設定できません。
新しく追加したファイルの一部は保存できません。
 このまま書き込みますか?</translation>
    </message>
    <message>
        <source>DPOF save error</source>
        <translation>DPOF保存エラー</translation>
    </message>
    <message>
        <source>Files are not available. 
Select folders in which there are DPOF-settable files.</source>
        <translation>ファイルがありません。
DPOF設定できるファイルがあるフォルダーを選択してください。</translation>
    </message>
</context>
</TS>
