<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CMailDlg</name>
    <message>
        <source>Picture size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>Expansion/
reduction ratio</source>
        <translation>拡大/
縮小率</translation>
    </message>
    <message>
        <source>Length-to-width ratio fixed</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>幅 :</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>高さ :</translation>
    </message>
    <message>
        <source>File Size :</source>
        <translation>ファイルサイズ :</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>形式 :</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Carry out mail output.</source>
        <translation>メール出力を実行します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close the mail transmission dialogue.</source>
        <translation>メール送信ダイアログを閉じます。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Show Preview.</source>
        <translation>プレビューを表示します。</translation>
    </message>
    <message>
        <source>Orig Image Prop</source>
        <translation>元画像のプロパティ</translation>
    </message>
    <message>
        <source>Show Properties.</source>
        <translation>プロパティを表示します。</translation>
    </message>
    <message>
        <source>Applies to all files</source>
        <translation>すべてのファイルに適用</translation>
    </message>
    <message>
        <source>Applies these information to all files.</source>
        <translation>この設定をすべてのファイルに適用します。</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Display the previous image.</source>
        <translation>前の画像を表示します。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Display the next image.</source>
        <translation>次の画像を表示します。</translation>
    </message>
    <message>
        <source>If you set the expansion ratio exceeding this ratio, the image size after change will exceed the maximum allowable size.
Therefore, you cannot set any value exceeding this.</source>
        <translation>これ以上の拡大率を設定すると、変更後の画像サイズが許容される最大サイズを超えます。
このため、これより大きな値は設定できません。</translation>
    </message>
    <message>
        <source>Do not specify.</source>
        <translation>指定しない</translation>
    </message>
    <message>
        <source>About 10 KB</source>
        <translation>約 10 KB</translation>
    </message>
    <message>
        <source>About 50 KB</source>
        <translation>約 50 KB</translation>
    </message>
    <message>
        <source>About 100 KB</source>
        <translation>約 100 KB</translation>
    </message>
    <message>
        <source>About 300 KB</source>
        <translation>約 300 KB</translation>
    </message>
    <message>
        <source>Mail Transmission Dialogue</source>
        <translation>メール送信ダイアログ</translation>
    </message>
    <message>
        <source>About 5 KB</source>
        <translation>約 5 KB</translation>
    </message>
    <message>
        <source>Mobile Phone Mail Transmission Dialogue</source>
        <translation>携帯電話メール送信ダイアログ</translation>
    </message>
    <message>
        <source>The image size after change exceeds the maximum allowable size.
The expansion ratio to reduce the image size within the maximum allowable size is used.</source>
        <translation>変更後の画像サイズが許容される最大サイズを超えます。
最大サイズに収まる拡大率を使用します。</translation>
    </message>
    <message>
        <source>Could not display the properties.</source>
        <translation>プロパティを表示できませんでした。</translation>
    </message>
    <message>
        <source>Cannot show the preview screen.</source>
        <translation>プレビュー画面を表示できません。</translation>
    </message>
    <message>
        <source>Image Conversion</source>
        <translation>画像変換</translation>
    </message>
    <message>
        <source>File Conversion</source>
        <translation>ファイル変換</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>携帯電話</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Disk space is insufficient.</source>
        <translation>ディスクの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Could not send.</source>
        <translation>送信できませんでした。</translation>
    </message>
    <message>
        <source>The standard mail software has not been set. Set the standard mail software.</source>
        <translation>標準のメールソフトが設定されていません。標準のメールソフトを設定してください。</translation>
    </message>
    <message>
        <source>The standard mail software does not support the automatic attachment function. Set standard mail software that supports the automatic attachment function.</source>
        <translation>標準のメールソフトは自動添付機能に対応していません。自動添付機能に対応したメールソフトを標準に設定してください。</translation>
    </message>
    <message>
        <source>The standard mail software does not support the automatic attachment function or cannot run. 
Check the settings of the mail software.</source>
        <translation>標準のメールソフトが自動添付機能に対応していないか、起動できません。
メールソフトの設定を確認してください。</translation>
    </message>
</context>
<context>
    <name>CSendCheckDlg</name>
    <message>
        <source>Check Sending</source>
        <translation>送信の確認</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Image size (length x width)</source>
        <translation>画像サイズ (縦 x 横)</translation>
    </message>
    <message>
        <source>File size (KB)</source>
        <translation>ファイルサイズ (KB)</translation>
    </message>
    <message>
        <source>File size set (KB)</source>
        <translation>設定ファイルサイズ (KB)</translation>
    </message>
    <message>
        <source>Total file size :</source>
        <translation>合計ファイルサイズ :</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Do not specify.</source>
        <translation>指定しない</translation>
    </message>
    <message>
        <source>The sizes of some files after conversion exceed the file size that was set. Do you wish to transmit them as is?
(The file sizes exceeding the file size that was set are indicated in red.)</source>
        <translation>変換後のファイルサイズが設定したサイズを超えているファイルがあります。このまま送信しますか?
(設定したサイズを超えているファイルサイズは赤で表示されます。)</translation>
    </message>
    <message>
        <source>The conversion of the image to be transmitted was successful. The file size after the conversion is less than the file size that was set. Do you wish to transmit this file?</source>
        <translation>送信する画像の変換に成功しました。変換後のファイルサイズは設定したサイズ以下です。このファイルを送信しますか?</translation>
    </message>
</context>
<context>
    <name>Mailrova</name>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>No &apos;Mail&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Mail&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>「メール」に対応したファイルが選択されていません。対応したファイルを選択してから、もう一度実行してください。
「メール」は次の拡張子のファイルに対応しています。
        ( %1 )</translation>
    </message>
    <message>
        <source>No &apos;Mobile Phone&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Mobile Phone&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>「携帯電話」に対応したファイルが選択されていません。対応したファイルを選択してから、もう一度実行してください。
「携帯電話」は次の拡張子のファイルに対応しています。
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
        <source>Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>携帯電話</translation>
    </message>
    <message>
        <source>Carry out mail transmission.</source>
        <translation>メール送信を実行します。</translation>
    </message>
    <message>
        <source>Carry out mobile phone mail transmission.</source>
        <translation>携帯電話へのメール送信を実行します。</translation>
    </message>
    <message>
        <source>Select an image to be sent, 
then click the Mail button.</source>
        <translation>送信する画像を選択してから、
[メール] ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Select an image to be sent, 
then select Mail.</source>
        <translation>送信する画像を選択してから、
[メール] を選択してください。</translation>
    </message>
    <message>
        <source>Select an image to be sent, 
then click the Mobile Phone button.</source>
        <translation>送信する画像を選択してから、
[携帯電話] ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Select an image to be sent, 
then select Mobile Phone.</source>
        <translation>送信する画像を選択してから、
[携帯電話] を選択してください。</translation>
    </message>
    <message>
        <source>The number of files exceeds 20. 
The 21st file or after cannot be sent. Do you want to continue anyway?</source>
        <translation>ファイルの数が 20 を超えています。
21 番目以降のファイルは送信できません。続行しますか?</translation>
    </message>
    <message>
        <source>The number of files exceeds one. 
The 2nd file or after cannot be sent. Do you want to continue anyway?</source>
        <translation>ファイルの数が 1 を超えています。
2 番目以降のファイルは送信できません。続行しますか?</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>読み込み中...</translation>
    </message>
</context>
</TS>
