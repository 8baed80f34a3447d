<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Fileshift</name>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Size: %1
modified: %2</source>
        <translation>サイズ: %1
更新日時: %2</translation>
    </message>
    <message>
        <source>Error Moving File or Folder</source>
        <translation>ファイルまたはフォルダーの移動エラー</translation>
    </message>
    <message>
        <source>Error Copying File or Folder</source>
        <translation>ファイルまたはフォルダーのコピーエラー</translation>
    </message>
    <message>
        <source>Cannot move %1.
The source and destination filenames or foldernames are the same.</source>
        <translation>%1 を移動できません。
移動元と移動先のファイル名またはフォルダー名が同じです。</translation>
    </message>
    <message>
        <source>Cannot copy %1.
The source and destination filenames or foldernames are the same.</source>
        <translation>%1 をコピーできません。
コピー元とコピー先のファイル名またはフォルダー名が同じです。</translation>
    </message>
    <message>
        <source>Cannot move %1.
The destination folder is a subfolder of the source folder.</source>
        <translation>%1 を移動できません。
移動先のフォルダーは移動元のフォルダーのサブフォルダーです。</translation>
    </message>
    <message>
        <source>Cannot copy %1.
The destination folder is a subfolder of the source folder.</source>
        <translation>%1 をコピーできません。
コピー先のフォルダーはコピー元のフォルダーのサブフォルダーです。</translation>
    </message>
    <message>
        <source>The filename specified is invalid or too long.
Specify another name.</source>
        <translation>指定されたファイル名が無効か、長すぎます。
別の名前を指定してください。</translation>
    </message>
    <message>
        <source>A file having the same name as specified for the folder already exists. 
Specify another name.</source>
        <translation>フォルダーに指定された名前と同じ名前のファイルが既に存在します。
別の名前を指定してください。</translation>
    </message>
    <message>
        <source>Disk space is insufficient. 
The operation cannot continue.</source>
        <translation>ディスクの空き容量が不足しています。
処理を続行できません。</translation>
    </message>
    <message>
        <source>Moving...</source>
        <translation>移動しています...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>コピーしています...</translation>
    </message>
    <message>
        <source>Preparing moving a file or folder.</source>
        <translation>ファイルまたはフォルダーの移動を準備しています。</translation>
    </message>
    <message>
        <source>Preparing copying a file or folder.</source>
        <translation>ファイルまたはフォルダーのコピーを準備しています。</translation>
    </message>
    <message>
        <source>Copy of %1</source>
        <translation>%1 のコピー</translation>
    </message>
    <message>
        <source>Copy (%1) of %2</source>
        <translation>%2 のコピー (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; From &apos;%2&apos;</source>
        <translation>&apos;%1&apos; から &apos;%2&apos; へ</translation>
    </message>
    <message>
        <source>Copy to a card</source>
        <translation>カードへのコピー</translation>
    </message>
    <message>
        <source>The image is converted into an image that allows it to be viewed on digital video cameras, then it is copied to the card.</source>
        <translation>画像をデジタルビデオカメラで表示できる画像に変換してから、カードにコピーします。</translation>
    </message>
    <message>
        <source>The file name is converted to allow it to be viewed on digital video cameras.
It will then be copied to the card.</source>
        <translation>ファイル名をデジタルビデオカメラで表示できる名前に変換します。
その後、カードにコピーします。</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 ファイル</translation>
    </message>
    <message>
        <source>A file name allowing the file to be viewed on digital video cameras could not be created. 
Delete some image files on the memory card and try again.</source>
        <translation>デジタルビデオカメラで表示できるファイル名を作成できませんでした。
メモリーカードの画像ファイルをいくつか削除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>These pictures could not be read, and were not copied to the card:
%1</source>
        <translation>次の画像は読み込めなかったため、カードにコピーされませんでした:
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>fileops::CFileReplaceDlg</name>
    <message>
        <source>Confirm File Replace</source>
        <translation>ファイルの上書きの確認</translation>
    </message>
    <message>
        <source>This folder already contains a read-only file named &apos;%1&apos;.</source>
        <translation>このフォルダーには &apos;%1&apos; という名前の読み取り専用ファイルが既にあります。</translation>
    </message>
    <message>
        <source>This folder already contains a file named &apos;%1&apos;.</source>
        <translation>このフォルダーには &apos;%1&apos; という名前のファイルが既にあります。</translation>
    </message>
    <message>
        <source>Would you like to replace the existing file</source>
        <translation>既存のファイル</translation>
    </message>
    <message>
        <source>with this one?</source>
        <translation>をこのファイルで置き換えますか?</translation>
    </message>
</context>
<context>
    <name>fileops::CFolderReplaceDlg</name>
    <message>
        <source>Confirm Folder Replace</source>
        <translation>フォルダーの上書きの確認</translation>
    </message>
    <message>
        <source>This folder already contains a folder named &apos;%1&apos;.</source>
        <translation>このフォルダーには &apos;%1&apos; という名前のフォルダーが既にあります。</translation>
    </message>
    <message>
        <source>If the files in the existing folder have the same name as files in the folder you are moving or copying, they will be replaced.  Do you still want to move or copy the folder?</source>
        <translation>既存のフォルダー内のファイルが、移動またはコピーしようとしているフォルダー内のファイルと同じ名前の場合、それらは置き換えられます。フォルダーを移動またはコピーしますか?</translation>
    </message>
</context>
<context>
    <name>fileops::CMoveConfirmDlg</name>
    <message>
        <source>Confirm Folder Move</source>
        <translation>フォルダーの移動の確認</translation>
    </message>
    <message>
        <source>Confirm File Move</source>
        <translation>ファイルの移動の確認</translation>
    </message>
    <message>
        <source>Are you sure you want to move the read-only folder &apos;%1&apos;?</source>
        <translation>読み取り専用フォルダー &apos;%1&apos; を移動しますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to move the read-only file &apos;%1&apos;?</source>
        <translation>読み取り専用ファイル &apos;%1&apos; を移動しますか?</translation>
    </message>
</context>
<context>
    <name>fileops::QuestionDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>Move &amp;All</source>
        <translation>すべて移動(&amp;A)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>すべてはい(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
</TS>
