<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Cardvane</name>
    <message>
        <source>Memory Card (%1)</source>
        <translation>メモリーカード (%1)</translation>
    </message>
    <message>
        <source>Image Folder</source>
        <translation>画像フォルダー</translation>
    </message>
    <message>
        <source>Video Folder</source>
        <translation>動画フォルダー</translation>
    </message>
    <message>
        <source>Audio Folder</source>
        <translation>音声フォルダー</translation>
    </message>
    <message>
        <source>Title Folder</source>
        <translation>タイトルフォルダー</translation>
    </message>
    <message>
        <source>From Memory Card</source>
        <translation>メモリーカードから</translation>
    </message>
    <message>
        <source>Memory Card</source>
        <translation>メモリーカード</translation>
    </message>
    <message>
        <source>Acquire from a Memory Card.</source>
        <translation>メモリーカードから取り込みます。</translation>
    </message>
    <message>
        <source>Displays a Memory Card.</source>
        <translation>メモリーカードを表示します。</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>フォルダー(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新しいフォルダー(&amp;N)</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>名前の変更(&amp;M)</translation>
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
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>コピーしています...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>から</translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation>ファイルをコピーできませんでした。</translation>
    </message>
    <message>
        <source>Getting folder or file to be processed. 
Please wait.</source>
        <translation>処理するフォルダーまたはファイルを取得しています。
しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Automatic sorting by month of taking</source>
        <translation>撮影月で自動的に振り分ける</translation>
    </message>
    <message>
        <source>Automatic sorting by date of taking</source>
        <translation>撮影日で自動的に振り分ける</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Operation when the
same file name exists:</source>
        <translation>同じ名前のファイルが
あるときの動作:</translation>
    </message>
    <message>
        <source>Overwrite /</source>
        <translation>上書き /</translation>
    </message>
    <message>
        <source>Skip /</source>
        <translation>スキップ /</translation>
    </message>
    <message>
        <source>Add number to the end of the file name</source>
        <translation>ファイル名の末尾に番号を付ける</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Acquire from Memory Card</source>
        <translation>メモリーカードから取り込み</translation>
    </message>
    <message>
        <source>Imports all files in the image and movie folders on the Memory Card(</source>
        <translation>メモリーカード(</translation>
    </message>
    <message>
        <source> drive ) into the specified folder.</source>
        <translation> ドライブ )の画像フォルダーと動画フォルダーにあるすべてのファイルを、指定したフォルダーに取り込みます。</translation>
    </message>
    <message>
        <source>Acquire Format</source>
        <translation>取り込み形式</translation>
    </message>
    <message>
        <source>Folder to be acquired to:</source>
        <translation>取り込み先フォルダー:</translation>
    </message>
    <message>
        <source>Keyword :</source>
        <translation>キーワード :</translation>
    </message>
    <message>
        <source>List of pictures to be acquired</source>
        <translation>取り込む画像の一覧</translation>
    </message>
    <message>
        <source>Select folder to be acquired from:</source>
        <translation>取り込み先のフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The following characters cannot be used.</source>
        <translation>次の文字は使用できません。</translation>
    </message>
    <message>
        <source>Enter a keyword</source>
        <translation>キーワードを入力</translation>
    </message>
    <message>
        <source>[Enter a keyword] cannot be used as a keyword.</source>
        <translation>[キーワードを入力] はキーワードとして使用できません。</translation>
    </message>
    <message>
        <source>The following characters cannot be used as folder names:</source>
        <translation>次の文字はフォルダー名に使用できません:</translation>
    </message>
    <message>
        <source>The specified folder name is invalid or too long. 
Specify another name.</source>
        <translation>指定したフォルダー名が正しくないか、長すぎます。
別の名前を指定してください。</translation>
    </message>
    <message>
        <source>The specified folder does not exist. 
Do you want to create a new folder?</source>
        <translation>指定したフォルダーはありません。
新しいフォルダーを作成しますか?</translation>
    </message>
    <message>
        <source>Acquiring to the selected acquire destination drive is not possible. 
Select the built-in hard disk drive and try again.</source>
        <translation>選択した取り込み先のドライブには取り込めません。
内蔵ハードディスクを選択して、もう一度実行してください。</translation>
    </message>
    <message>
        <source>There is insufficient disk space. 
The operation cannot continue.</source>
        <translation>ディスクの空き容量が足りません。
処理を続行できません。</translation>
    </message>
    <message>
        <source>Now searching for file...</source>
        <translation>ファイルを検索しています...</translation>
    </message>
    <message>
        <source>These folders of the memory card could not be read, and their files were not acquired:</source>
        <translation>メモリーカードの次のフォルダーを読み込めなかったため、そのファイルは取り込まれていません:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Acquire is complete.</source>
        <translation>取り込みが完了しました。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>No files that can be exported to a memory card were found.</source>
        <translation>メモリーカードに書き出せるファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Acquiring...</source>
        <translation>取り込んでいます...</translation>
    </message>
    <message>
        <source>Check that a memory card is connected.</source>
        <translation>メモリーカードが接続されているか確認してください。</translation>
    </message>
    <message>
        <source>Registering...</source>
        <translation>登録しています...</translation>
    </message>
    <message>
        <source>%1% registration is complete.</source>
        <translation>%1% の登録が完了しました。</translation>
    </message>
    <message>
        <source>Copied, but not registered in the media database: %1 files.</source>
        <translation>コピーしましたが、メディアデータベースに登録できなかったファイル: %1 個</translation>
    </message>
</context>
</TS>
