<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>FolderTexts</name>
    <message>
        <source>Memory Card</source>
        <translation>メモリーカード</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分類</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所別</translation>
    </message>
    <message>
        <source>No city name</source>
        <translation>市区町村名なし</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The application has already been activated.</source>
        <translation>アプリケーションは既に起動しています。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>In order to use this application, OpenGL %1 must be available, in hardware or in software. 
Install the graphics drivers of this computer. Then, start this application.</source>
        <translation>このアプリケーションを使用するには、ハードウェアまたはソフトウェアによる OpenGL %1 が必要です。
このコンピューターのグラフィックドライバーをインストールしてから、このアプリケーションを起動してください。</translation>
    </message>
    <message>
        <source>
 Application start has been aborted.</source>
        <translation>
アプリケーションの起動を中止しました。</translation>
    </message>
    <message>
        <source>The system clock is set to year 2036 or later. 
This application cannot run with dates of year 2036 or later. 
Please set the clock to a year earlier than 2036.</source>
        <translation>システムの時計が 2036 年以降に設定されています。
このアプリケーションは 2036 年以降の日付では動作しません。
時計を 2036 年より前に設定してください。</translation>
    </message>
    <message>
        <source>This software requires a minimum of 300 MB of free space on the %1 destination drive. 
Delete unnecessary files, then reactivate it.</source>
        <translation>このソフトウェアには、保存先 %1 に 300 MB 以上の空き容量が必要です。
不要なファイルを削除してから、もう一度起動してください。</translation>
    </message>
    <message>
        <source>Use a display environment of 800*600, 16 bits or more.</source>
        <translation>800×600、16 ビット以上の画面環境でお使いください。</translation>
    </message>
    <message>
        <source>The media database was damaged. It has been set aside as %1, and Pictavo starts with a new one.</source>
        <translation>メディアデータベースが破損していました。%1 として保管し、新しいデータベースで Pictavo を起動します。</translation>
    </message>
</context>
<context>
    <name>ovidra::ExportPane</name>
    <message>
        <source>There are no supported files in the selected folder. 
Select a folder containing a supported file, then run the program.</source>
        <translation>選択されたフォルダーには対応ファイルがありません。
対応ファイルを含むフォルダーを選択してから実行してください。</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>DVF files or TTL files cannot be used.
If you want to use them, convert them to another format by format conversion and save them. 
Then, use the files saved.</source>
        <translation>DVF ファイルと TTL ファイルは使用できません。
使用するには、形式変換で別の形式に変換して保存し、
保存したファイルを使用してください。</translation>
    </message>
    <message>
        <source>No &apos;%1&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;%1&apos; function supports files with the following extensions.
        ( %2 )</source>
        <translation>「%1」に対応したファイルが選択されていません。対応ファイルを選択してから再実行してください。
「%1」機能は次の拡張子のファイルに対応しています。
        ( %2 )</translation>
    </message>
    <message>
        <source>Files not supported by the &apos;%1&apos; function are selected. Unsupported files will not be processed.</source>
        <translation>「%1」機能に対応していないファイルが選択されています。対応していないファイルは処理されません。</translation>
    </message>
    <message>
        <source>Select an image, 
then click the button.</source>
        <translation>画像を選択してから、
ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>%1 lacks the entry %2.</source>
        <translation>%1 にエントリ %2 がありません。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Could not obtain the printer information and could not activate printing.
Check that the printer has been set correctly.</source>
        <translation>プリンター情報を取得できなかったため、印刷を開始できませんでした。
プリンターが正しく設定されているか確認してください。</translation>
    </message>
</context>
<context>
    <name>ovidra::MainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Create &amp;New Folder</source>
        <translation>新しいフォルダーの作成(&amp;N)</translation>
    </message>
    <message>
        <source>Creates a new folder in the selected folder.</source>
        <translation>選択したフォルダーの中に新しいフォルダーを作成します。</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>名前の変更(&amp;M)</translation>
    </message>
    <message>
        <source>Renames the selected folder or file.</source>
        <translation>選択したフォルダーまたはファイルの名前を変更します。</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Deletes the selected folders or files.</source>
        <translation>選択したフォルダーまたはファイルを削除します。</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>プロパティ(&amp;R)</translation>
    </message>
    <message>
        <source>Shows the properties of the selection.</source>
        <translation>選択したもののプロパティを表示します。</translation>
    </message>
    <message>
        <source>&amp;Print Image...</source>
        <translation>画像の印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>Prints the selected pictures.</source>
        <translation>選択した画像を印刷します。</translation>
    </message>
    <message>
        <source>Print In&amp;dex...</source>
        <translation>インデックスの印刷(&amp;D)...</translation>
    </message>
    <message>
        <source>Prints an index of the selected pictures.</source>
        <translation>選択した画像のインデックスを印刷します。</translation>
    </message>
    <message>
        <source>&amp;Easy Print...</source>
        <translation>かんたん印刷(&amp;E)...</translation>
    </message>
    <message>
        <source>Prints the selected pictures in one step.</source>
        <translation>選択した画像をひと手間で印刷します。</translation>
    </message>
    <message>
        <source>Printer Se&amp;ttings...</source>
        <translation>プリンターの設定(&amp;T)...</translation>
    </message>
    <message>
        <source>Chooses the printer and its settings.</source>
        <translation>プリンターとその設定を選びます。</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Closes Pictavo.</source>
        <translation>Pictavo を終了します。</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>Cuts the selection to the clipboard.</source>
        <translation>選択したものを切り取ってクリップボードに置きます。</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copies the selection to the clipboard.</source>
        <translation>選択したものをクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Pastes the files of the clipboard.</source>
        <translation>クリップボードのファイルを貼り付けます。</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Selects every file of the folder.</source>
        <translation>フォルダーのファイルをすべて選択します。</translation>
    </message>
    <message>
        <source>D&amp;eselect All</source>
        <translation>選択の解除(&amp;E)</translation>
    </message>
    <message>
        <source>Clears the selection.</source>
        <translation>選択を解除します。</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>選択の切り替え(&amp;I)</translation>
    </message>
    <message>
        <source>Selects the files that are not selected.</source>
        <translation>選択されていないファイルを選択します。</translation>
    </message>
    <message>
        <source>Rotate C&amp;lockwise</source>
        <translation>右に回転(&amp;L)</translation>
    </message>
    <message>
        <source>Turns the selected pictures a quarter clockwise.</source>
        <translation>選択した画像を右に 90 度回転します。</translation>
    </message>
    <message>
        <source>Rotate A&amp;nticlockwise</source>
        <translation>左に回転(&amp;N)</translation>
    </message>
    <message>
        <source>Turns the selected pictures a quarter anticlockwise.</source>
        <translation>選択した画像を左に 90 度回転します。</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>F&amp;olders</source>
        <translation>フォルダー(&amp;O)</translation>
    </message>
    <message>
        <source>Shows or hides the sections of the folder pane.</source>
        <translation>フォルダー欄の各項目を表示または非表示にします。</translation>
    </message>
    <message>
        <source>&amp;Folder View</source>
        <translation>フォルダー欄(&amp;F)</translation>
    </message>
    <message>
        <source>Shows or hides the folder pane.</source>
        <translation>フォルダー欄を表示または非表示にします。</translation>
    </message>
    <message>
        <source>O&amp;utput View</source>
        <translation>出力欄(&amp;U)</translation>
    </message>
    <message>
        <source>Shows or hides the output pane.</source>
        <translation>出力欄を表示または非表示にします。</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータス バー(&amp;S)</translation>
    </message>
    <message>
        <source>Shows or hides the status bar.</source>
        <translation>ステータス バーを表示または非表示にします。</translation>
    </message>
    <message>
        <source>View F&amp;ormat</source>
        <translation>表示形式(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Camera Information</source>
        <translation>カメラ情報(&amp;C)</translation>
    </message>
    <message>
        <source>Lists the files with their camera data.</source>
        <translation>ファイルをカメラの情報とともに一覧にします。</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>一覧(&amp;L)</translation>
    </message>
    <message>
        <source>Shows the pictures as sheets of thumbnails.</source>
        <translation>画像をサムネイルのシートで表示します。</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>フォーカス(&amp;O)</translation>
    </message>
    <message>
        <source>Shows the selected pictures large.</source>
        <translation>選択した画像を大きく表示します。</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>全画面(&amp;U)</translation>
    </message>
    <message>
        <source>Shows one picture across the whole screen.</source>
        <translation>1 枚の画像を画面全体に表示します。</translation>
    </message>
    <message>
        <source>&amp;File Information</source>
        <translation>ファイル情報(&amp;F)</translation>
    </message>
    <message>
        <source>Lists the files with their file data.</source>
        <translation>ファイルをファイルの情報とともに一覧にします。</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>並べ替え(&amp;S)</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>名前順(&amp;N)</translation>
    </message>
    <message>
        <source>Sorts the files by name, A to Z.</source>
        <translation>ファイルを名前の昇順に並べます。</translation>
    </message>
    <message>
        <source>By Name, &amp;Reversed</source>
        <translation>名前の逆順(&amp;R)</translation>
    </message>
    <message>
        <source>Sorts the files by name, Z to A.</source>
        <translation>ファイルを名前の降順に並べます。</translation>
    </message>
    <message>
        <source>By &amp;Date</source>
        <translation>日付順(&amp;D)</translation>
    </message>
    <message>
        <source>Sorts the files by date, oldest first.</source>
        <translation>ファイルを日付の古い順に並べます。</translation>
    </message>
    <message>
        <source>By Date, R&amp;eversed</source>
        <translation>日付の逆順(&amp;E)</translation>
    </message>
    <message>
        <source>Sorts the files by date, newest first.</source>
        <translation>ファイルを日付の新しい順に並べます。</translation>
    </message>
    <message>
        <source>By &amp;Size</source>
        <translation>サイズ順(&amp;S)</translation>
    </message>
    <message>
        <source>Sorts the files by size, smallest first.</source>
        <translation>ファイルをサイズの小さい順に並べます。</translation>
    </message>
    <message>
        <source>By Size, Re&amp;versed</source>
        <translation>サイズの逆順(&amp;V)</translation>
    </message>
    <message>
        <source>Sorts the files by size, largest first.</source>
        <translation>ファイルをサイズの大きい順に並べます。</translation>
    </message>
    <message>
        <source>By &amp;Type</source>
        <translation>種類順(&amp;T)</translation>
    </message>
    <message>
        <source>Sorts the files by type.</source>
        <translation>ファイルを種類順に並べます。</translation>
    </message>
    <message>
        <source>By Type, Rever&amp;sed</source>
        <translation>種類の逆順(&amp;Y)</translation>
    </message>
    <message>
        <source>Sorts the files by type, in reverse.</source>
        <translation>ファイルを種類の逆順に並べます。</translation>
    </message>
    <message>
        <source>Sheet Si&amp;ze</source>
        <translation>シートのサイズ(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>大(&amp;L)</translation>
    </message>
    <message>
        <source>Shows the centre sheet large.</source>
        <translation>中央のシートを大きく表示します。</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>中(&amp;M)</translation>
    </message>
    <message>
        <source>Shows the centre sheet at medium size.</source>
        <translation>中央のシートを中くらいの大きさで表示します。</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>小(&amp;S)</translation>
    </message>
    <message>
        <source>Shows the centre sheet small.</source>
        <translation>中央のシートを小さく表示します。</translation>
    </message>
    <message>
        <source>View &amp;Type</source>
        <translation>表示するファイル(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;JPEG</source>
        <translation>JPEG(&amp;J)</translation>
    </message>
    <message>
        <source>Shows only JPEG pictures.</source>
        <translation>JPEG 画像だけを表示します。</translation>
    </message>
    <message>
        <source>&amp;Still Images</source>
        <translation>静止画(&amp;S)</translation>
    </message>
    <message>
        <source>Shows only still pictures.</source>
        <translation>静止画だけを表示します。</translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation>動画(&amp;V)</translation>
    </message>
    <message>
        <source>Shows only movies.</source>
        <translation>動画だけを表示します。</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>すべて(&amp;A)</translation>
    </message>
    <message>
        <source>Shows every file.</source>
        <translation>すべてのファイルを表示します。</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>最新の情報に更新(&amp;R)</translation>
    </message>
    <message>
        <source>Reads the folders and the files again.</source>
        <translation>フォルダーとファイルを読み直します。</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>移動(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Goes to the parent folder.</source>
        <translation>1 つ上のフォルダーに移動します。</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>Goes back to the folder shown before.</source>
        <translation>前に表示したフォルダーに戻ります。</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <source>Goes forward again.</source>
        <translation>次のフォルダーに進みます。</translation>
    </message>
    <message>
        <source>&amp;Left Sheet</source>
        <translation>左のシート(&amp;L)</translation>
    </message>
    <message>
        <source>Turns to the sheet on the left.</source>
        <translation>左のシートに移ります。</translation>
    </message>
    <message>
        <source>&amp;Right Sheet</source>
        <translation>右のシート(&amp;R)</translation>
    </message>
    <message>
        <source>Turns to the sheet on the right.</source>
        <translation>右のシートに移ります。</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>Changes the settings of Pictavo.</source>
        <translation>Pictavo の設定を変更します。</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Opens the guide to Pictavo.</source>
        <translation>Pictavo のガイドを開きます。</translation>
    </message>
    <message>
        <source>Customer &amp;Support</source>
        <translation>カスタマー サポート(&amp;S)</translation>
    </message>
    <message>
        <source>Opens the web page of the customer support.</source>
        <translation>カスタマー サポートの Web ページを開きます。</translation>
    </message>
    <message>
        <source>&amp;Guidance</source>
        <translation>ガイダンス(&amp;G)</translation>
    </message>
    <message>
        <source>Starts the guided tour.</source>
        <translation>ガイダンスを開始します。</translation>
    </message>
    <message>
        <source>About Slide Show &amp;Music</source>
        <translation>スライドショーの音楽について(&amp;M)</translation>
    </message>
    <message>
        <source>Tells how to add music to slide shows.</source>
        <translation>スライドショーに音楽を付ける方法を説明します。</translation>
    </message>
    <message>
        <source>&amp;About Pictavo</source>
        <translation>Pictavo について(&amp;A)</translation>
    </message>
    <message>
        <source>Shows the version of Pictavo.</source>
        <translation>Pictavo のバージョンを表示します。</translation>
    </message>
    <message>
        <source>List</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>ファイル情報</translation>
    </message>
    <message>
        <source>Cam Info</source>
        <translation>カメラ情報</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Tessavo - Pictavo for DV</source>
        <translation>Tessavo - Pictavo for DV</translation>
    </message>
    <message>
        <source>Pictavo cannot start, because it cannot write its lock file %1.
%2</source>
        <translation>ロック ファイル %1 を書き込めないため、Pictavo を起動できません。
%2</translation>
    </message>
    <message>
        <source>No program for PDF files was found. Help cannot be displayed.</source>
        <translation>PDF ファイルを表示するプログラムが見つかりません。ヘルプを表示できません。</translation>
    </message>
    <message>
        <source>No program for web pages was found. Help cannot be displayed.</source>
        <translation>Web ページを表示するプログラムが見つかりません。ヘルプを表示できません。</translation>
    </message>
</context>
<context>
    <name>ovidra::ProcessManager</name>
    <message>
        <source>Please wait...</source>
        <translation>しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Exiting because unsupported colours or resolution has been selected. 
Use a display environment of 800*600, 16 bits or more.</source>
        <translation>対応していない色数または解像度が選択されたため終了します。
800×600、16 ビット以上の画面環境でお使いください。</translation>
    </message>
    <message>
        <source>%1 could not be started.
%2</source>
        <translation>%1 を起動できませんでした。
%2</translation>
    </message>
    <message>
        <source>Closing.
Please wait...</source>
        <translation>終了しています。
しばらくお待ちください...</translation>
    </message>
    <message>
        <source>it was ended by signal %1 (%2).</source>
        <translation>シグナル %1 (%2) で終了しました。</translation>
    </message>
    <message>
        <source>it ended with exit status %1.</source>
        <translation>終了ステータス %1 で終了しました。</translation>
    </message>
    <message>
        <source>%1 ended before it opened its window: %2</source>
        <translation>%1 はウィンドウを開く前に終了しました: %2</translation>
    </message>
</context>
<context>
    <name>ovidra::ProgressPane</name>
    <message>
        <source>Refreshing</source>
        <translation>更新中</translation>
    </message>
</context>
<context>
    <name>ovidra::SourceTreeCtrl</name>
    <message>
        <source>Refreshing folder display. 
Please wait.</source>
        <translation>フォルダーの表示を更新しています。
しばらくお待ちください。</translation>
    </message>
    <message>
        <source>There will be no more selectable folders.</source>
        <translation>選択できるフォルダーがなくなります。</translation>
    </message>
    <message>
        <source>%1 cannot be found. 
The selected folder may have been moved to another location, deleted, or renamed.</source>
        <translation>%1 が見つかりません。
選択したフォルダーは移動、削除、または名前の変更がされた可能性があります。</translation>
    </message>
    <message>
        <source>The maximum number of folders displayable at the same time is 128. 
The maximum number of folders has been exceeded and the operation has been aborted.</source>
        <translation>同時に表示できるフォルダーは 128 個までです。
フォルダーの数が上限を超えたため、操作を中止しました。</translation>
    </message>
    <message>
        <source>This folder is a system folder or a drive root folder. 
Folder renaming is not allowed.</source>
        <translation>このフォルダーはシステム フォルダーまたはドライブのルート フォルダーです。
フォルダー名は変更できません。</translation>
    </message>
    <message>
        <source>Enter the folder name.</source>
        <translation>フォルダー名を入力してください。</translation>
    </message>
    <message>
        <source>A folder name cannot contain any of the following characters:
\ / : * ? &quot; &lt; &gt; |</source>
        <translation>フォルダー名には次の文字は使えません:
\ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>The specified folder name is invalid or too long. 
Specify another name.</source>
        <translation>指定されたフォルダー名は無効か、長すぎます。
別の名前を指定してください。</translation>
    </message>
</context>
<context>
    <name>ovidra::SplashWindow</name>
    <message>
        <source>Pictavo is starting</source>
        <translation>Pictavo を起動しています</translation>
    </message>
</context>
<context>
    <name>ovidra::ToolBarPane</name>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go back to the previous page.</source>
        <translation>前のページに戻ります。</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Advance to the next page.</source>
        <translation>次のページに進みます。</translation>
    </message>
    <message>
        <source>Acquire</source>
        <translation>取り込み</translation>
    </message>
    <message>
        <source>Read files from memory cards, digital cameras, etc.</source>
        <translation>メモリーカードやデジタルカメラなどからファイルを取り込みます。</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>整理</translation>
    </message>
    <message>
        <source>Categorize files using various methods.</source>
        <translation>さまざまな方法でファイルを分類します。</translation>
    </message>
    <message>
        <source>FileOp</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Process image file</source>
        <translation>画像ファイルを処理します</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Format conversion</source>
        <translation>形式変換</translation>
    </message>
    <message>
        <source>Batch renaming</source>
        <translation>一括名前変更</translation>
    </message>
    <message>
        <source>Insert date</source>
        <translation>日付挿入</translation>
    </message>
    <message>
        <source>DPOF Setting</source>
        <translation>DPOF 設定</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>レタッチ</translation>
    </message>
    <message>
        <source>Activate retouching</source>
        <translation>レタッチを起動します</translation>
    </message>
    <message>
        <source>ImgCom</source>
        <translation>自動補正</translation>
    </message>
    <message>
        <source>Automatic image file compensation</source>
        <translation>画像ファイルを自動補正します</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Rotate image file</source>
        <translation>画像ファイルを回転します</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refresh browser display.</source>
        <translation>ブラウザーの表示を更新します。</translation>
    </message>
    <message>
        <source>View Format</source>
        <translation>表示形式</translation>
    </message>
    <message>
        <source>List</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>ファイル情報</translation>
    </message>
    <message>
        <source>Cam Info</source>
        <translation>カメラ情報</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Name Fwd</source>
        <translation>名前 昇順</translation>
    </message>
    <message>
        <source>Name Rev</source>
        <translation>名前 降順</translation>
    </message>
    <message>
        <source>Size Fwd</source>
        <translation>サイズ 昇順</translation>
    </message>
    <message>
        <source>Size Rev</source>
        <translation>サイズ 降順</translation>
    </message>
    <message>
        <source>Type Fwd</source>
        <translation>種類 昇順</translation>
    </message>
    <message>
        <source>Type Rev</source>
        <translation>種類 降順</translation>
    </message>
    <message>
        <source>Date Fwd</source>
        <translation>日付 昇順</translation>
    </message>
    <message>
        <source>Date Rev</source>
        <translation>日付 降順</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>表示種類</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Still Image</source>
        <translation>静止画</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>There are no supported files in the selected folder. 
Select a folder containing a supported file, then run the program.</source>
        <translation>選択されたフォルダーには対応ファイルがありません。
対応ファイルを含むフォルダーを選択してから実行してください。</translation>
    </message>
    <message>
        <source>Cannot open the DPOF setting.
Select the memory card from the folder view and activate the DPOF setting again.
</source>
        <translation>DPOF 設定を開けません。
フォルダー表示でメモリーカードを選択してから、もう一度 DPOF 設定を起動してください。
</translation>
    </message>
    <message>
        <source>%1 lacks the entry %2.</source>
        <translation>%1 にエントリ %2 がありません。</translation>
    </message>
    <message>
        <source>DVF File</source>
        <translation>DVF ファイル</translation>
    </message>
    <message>
        <source>Title File</source>
        <translation>タイトルファイル</translation>
    </message>
    <message>
        <source>QRT File</source>
        <translation>QRT ファイル</translation>
    </message>
    <message>
        <source> cannot perform %1. 
In order to perform %1, convert the file to another format, 
then, perform %1 for the saved file.</source>
        <translation> では「%1」を実行できません。
「%1」を実行するには、ファイルを別の形式に変換し、
保存したファイルに対して「%1」を実行してください。</translation>
    </message>
    <message>
        <source>No &apos;%1&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;%1&apos; function supports files with the following extensions.
        ( %2 )</source>
        <translation>「%1」に対応したファイルが選択されていません。対応ファイルを選択してから再実行してください。
「%1」機能は次の拡張子のファイルに対応しています。
        ( %2 )</translation>
    </message>
    <message>
        <source>Files not supported by the &apos;%1&apos; function are selected. Unsupported files will not be processed.</source>
        <translation>「%1」機能に対応していないファイルが選択されています。対応していないファイルは処理されません。</translation>
    </message>
    <message>
        <source>&apos;No Date Insertion&apos;-supported files are selected. Select a supported file, then re-run the program. 
(JPEG files and DVF files that have shooting date information are supported.)</source>
        <translation>「日付挿入」に対応したファイルが選択されていません。対応ファイルを選択してから再実行してください。
（撮影日時情報を持つ JPEG ファイルと DVF ファイルに対応しています。）</translation>
    </message>
    <message>
        <source>You have selected an image file from which the shot date cannot be obtained. 
 Select an image file that contains the shooting information.</source>
        <translation>撮影日時を取得できない画像ファイルが選択されています。
 撮影情報を含む画像ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Some of the selected files are not supported or have no shooting date. 
The date is inserted only into the other files.</source>
        <translation>選択されたファイルの一部は対応していないか、撮影日時がありません。
日付はそれ以外のファイルにだけ挿入されます。</translation>
    </message>
    <message>
        <source>DVF files are saved in BITMAP format.</source>
        <translation>DVF ファイルはビットマップ形式で保存されます。</translation>
    </message>
    <message>
        <source>There is insufficient free memory. 
The operation cannot continue.</source>
        <translation>空きメモリーが不足しています。
処理を続行できません。</translation>
    </message>
    <message>
        <source>This disc is write-protected.</source>
        <translation>このディスクは書き込み禁止です。</translation>
    </message>
    <message>
        <source>Disk space is insufficient. 
The operation cannot continue.</source>
        <translation>ディスクの空き容量が不足しています。
処理を続行できません。</translation>
    </message>
    <message>
        <source>An error has been encountered 
when saving the file &apos;%1&apos;.The file may be in an unsupported image format or damaged.</source>
        <translation>ファイル「%1」の保存中に
エラーが発生しました。ファイルが未対応の画像形式か、破損している可能性があります。</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>ランチャー</translation>
    </message>
    <message>
        <source>Run the Program</source>
        <translation>プログラムを起動します</translation>
    </message>
    <message>
        <source>Refreshing thumbnails. 
Please wait...</source>
        <translation>サムネイルを更新しています。
しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>しばらくお待ちください...</translation>
    </message>
</context>
</TS>
