<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>pagorna::CAdvancedSettingsDlg</name>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Reduce size</source>
        <translation>サイズを縮小</translation>
    </message>
    <message>
        <source>CGI Settings</source>
        <translation>CGI設定</translation>
    </message>
    <message>
        <source>Access Counter (Indication of number of accesses to the Home Page)</source>
        <translation>アクセスカウンタ (ホームページへのアクセス数を表示)</translation>
    </message>
    <message>
        <source>Obtain number of accesses for each image</source>
        <translation>画像ごとのアクセス数を取得する</translation>
    </message>
    <message>
        <source>Get comments to each image</source>
        <translation>画像ごとにコメントを受け付ける</translation>
    </message>
    <message>
        <source>Link the image directly</source>
        <translation>画像に直接リンクする</translation>
    </message>
    <message>
        <source>Advanced Settings for Home Page</source>
        <translation>ホームページの詳細設定</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Sub-title</source>
        <translation>サブタイトル</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>画像名</translation>
    </message>
    <message>
        <source>Image comment</source>
        <translation>画像コメント</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分類</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>日ごと</translation>
    </message>
    <message>
        <source>By month</source>
        <translation>月ごと</translation>
    </message>
    <message>
        <source>By year</source>
        <translation>年ごと</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Map display</source>
        <translation>地図表示</translation>
    </message>
    <message>
        <source>Only prefecture</source>
        <translation>都道府県のみ</translation>
    </message>
    <message>
        <source>To city</source>
        <translation>市区町村まで</translation>
    </message>
    <message>
        <source>Full address</source>
        <translation>住所すべて</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Adjust image size to 1600x1200 pixels.</source>
        <translation>画像サイズを1600x1200ピクセルに調整する。</translation>
    </message>
    <message>
        <source>Adjust image size to 1280x1024 pixels.</source>
        <translation>画像サイズを1280x1024ピクセルに調整する。</translation>
    </message>
    <message>
        <source>Adjust image size to 1024x768 pixels.</source>
        <translation>画像サイズを1024x768ピクセルに調整する。</translation>
    </message>
    <message>
        <source>Adjust image size to 800x600 pixels.</source>
        <translation>画像サイズを800x600ピクセルに調整する。</translation>
    </message>
    <message>
        <source>Original image size</source>
        <translation>元の画像サイズ</translation>
    </message>
    <message>
        <source>Size for HighMAT (image size 2560x1920 pixels)</source>
        <translation>HighMAT用サイズ (画像サイズ2560x1920ピクセル)</translation>
    </message>
    <message>
        <source>Compression Ratio :</source>
        <translation>圧縮率 :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>(100%: Low compression = High quality - 1%: High compression = Low quality)</source>
        <translation>(100%: 低圧縮 = 高画質 - 1%: 高圧縮 = 低画質)</translation>
    </message>
    <message>
        <source>Perl command path :</source>
        <translation>Perlコマンドのパス :</translation>
    </message>
    <message>
        <source>Caution: the scripts run on the web server. Ask its administrator whether scripts may run there and where Perl is.</source>
        <translation>注意: スクリプトはWebサーバー上で動作します。スクリプトを実行できるか、Perlの場所はどこかを管理者に確認してください。</translation>
    </message>
    <message>
        <source>No sort keywords have been selected. Select at least one.</source>
        <translation>分類キーワードが選択されていません。少なくとも1つ選択してください。</translation>
    </message>
</context>
<context>
    <name>pagorna::CCdNameDlg</name>
    <message>
        <source>Set CD name</source>
        <translation>CD名の設定</translation>
    </message>
    <message>
        <source>Start Writing</source>
        <translation>書き込み開始</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Enter a name for the CD.</source>
        <translation>CDの名前を入力してください。</translation>
    </message>
    <message>
        <source>The following characters cannot be used as title:  
         \ / : * ? &quot; &lt; &gt; | ;</source>
        <translation>次の文字はタイトルに使用できません:  
         \ / : * ? &quot; &lt; &gt; | ;</translation>
    </message>
</context>
<context>
    <name>pagorna::CFtpAccountDlg</name>
    <message>
        <source>Home Page Information Display</source>
        <translation>ホームページ情報の表示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select an FTP server name and FTP user name to be displayed.</source>
        <translation>表示するFTPサーバー名とFTPユーザー名を選択してください。</translation>
    </message>
</context>
<context>
    <name>pagorna::CHomePageInfoDlg</name>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>List display of number of views</source>
        <translation>閲覧数の一覧表示</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>File Output</source>
        <translation>ファイル出力</translation>
    </message>
    <message>
        <source>Home Page Information</source>
        <translation>ホームページ情報</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>ホームページ:</translation>
    </message>
    <message>
        <source>Number of accesses:</source>
        <translation>アクセス数:</translation>
    </message>
    <message>
        <source>Image No.:</source>
        <translation>画像番号:</translation>
    </message>
    <message>
        <source>Image name:</source>
        <translation>画像名:</translation>
    </message>
    <message>
        <source>Number of views:</source>
        <translation>閲覧数:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>コメント:</translation>
    </message>
    <message>
        <source>The Home Page information is not available.</source>
        <translation>ホームページ情報はありません。</translation>
    </message>
    <message>
        <source>Could not connect to the server.</source>
        <translation>サーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>Enter the password of %1 on %2.</source>
        <translation>%2 の %1 のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Could not connect to the Internet. 
Are you in connection to the Internet?</source>
        <translation>インターネットに接続できませんでした。
インターネットに接続していますか?</translation>
    </message>
    <message>
        <source>/ %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Some of the counts and comments could not be fetched from the server. 
They are not shown.</source>
        <translation>アクセス数やコメントの一部をサーバーから取得できませんでした。
それらは表示されません。</translation>
    </message>
    <message>
        <source>Search has been made to the last of the data.</source>
        <translation>データの最後まで検索しました。</translation>
    </message>
    <message>
        <source>Search has been made to the beginning of the data.</source>
        <translation>データの先頭まで検索しました。</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>画像名</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>カウント</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>テキスト (*.txt)</translation>
    </message>
</context>
<context>
    <name>pagorna::CImageInfoDlg</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Change image information</source>
        <translation>画像情報の変更</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>前の画像</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>次の画像</translation>
    </message>
    <message>
        <source>Move the image earlier</source>
        <translation>画像を前へ移動</translation>
    </message>
    <message>
        <source>Move the image later</source>
        <translation>画像を後ろへ移動</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>ファイル名 :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名前 :</translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation>コメント :</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>The following characters cannot be used for this character string:  
                   &lt;  &gt;</source>
        <translation>次の文字はこの文字列に使用できません:  
                   &lt;  &gt;</translation>
    </message>
    <message>
        <source>The comment could not be stored in the media database. 
It is kept for the home page only.</source>
        <translation>コメントをメディアデータベースに保存できませんでした。
コメントはホームページにのみ使用されます。</translation>
    </message>
    <message>
        <source>The information being edited has not been saved. Do you wish to save it?</source>
        <translation>編集中の情報は保存されていません。保存しますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the image information currently displayed?</source>
        <translation>表示中の画像情報を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Information being edited has not been saved. 
Are you sure you want to close this application?</source>
        <translation>編集中の情報は保存されていません。
閉じてもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>pagorna::CPageGenerator</name>
    <message>
        <source>Photo Album</source>
        <translation>フォトアルバム</translation>
    </message>
</context>
<context>
    <name>pagorna::CPagornaDlg</name>
    <message>
        <source>Not individually activated.</source>
        <translation>単独では起動できません。</translation>
    </message>
    <message>
        <source>The application has already been activated.</source>
        <translation>アプリケーションはすでに起動しています。</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Background Colour Setting</source>
        <translation>背景色の設定</translation>
    </message>
    <message>
        <source>Rest std clrs</source>
        <translation>標準色に戻す</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>File Output</source>
        <translation>ファイル出力</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Sub-title</source>
        <translation>サブタイトル</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Press the BackSpace key to return to the previous page.</source>
        <translation>BackSpaceキーで前のページに戻ります。</translation>
    </message>
    <message>
        <source>The number of images read exceeds %1, and the selected template cannot be used. 
Select another template supporting %1 images or more.</source>
        <translation>読み込んだ画像が%1枚を超えているため、選択したテンプレートは使用できません。
%1枚以上に対応したテンプレートを選んでください。</translation>
    </message>
    <message>
        <source>The following characters cannot be used in a title:
%1</source>
        <translation>次の文字はタイトルに使用できません：
%1</translation>
    </message>
    <message>
        <source>The following characters cannot be used in a sub-title:
&lt; &gt;</source>
        <translation>次の文字はサブタイトルに使用できません：
&lt; &gt;</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg *.jpe)</source>
        <translation>画像 (*.bmp *.jpg *.jpeg *.jpe)</translation>
    </message>
    <message>
        <source>DVF files or TTL files cannot be used.
If you want to use them, convert them to another format by format conversion and save them. 
Then, use the files saved.</source>
        <translation>DVFファイルやTTLファイルは使用できません。
使用する場合は、形式変換で別の形式に変換して保存してください。
その後、保存したファイルを使用してください。</translation>
    </message>
    <message>
        <source>If the image read is outputted with the original size, the volume would be approx. %1 MB. 
If it is outputted to a CD-R as it is, it will fail. In order to output it to a CD-R, first reduce its size.</source>
        <translation>読み込んだ画像を元のサイズで出力すると、約%1 MBになります。
このままCD-Rに出力すると失敗します。CD-Rに出力するには、先にサイズを縮小してください。</translation>
    </message>
    <message>
        <source>Files not supported by the &apos;Home Page Creation&apos; function are selected. Unsupported files will not be processed.</source>
        <translation>「ホームページ作成」に対応していないファイルが選択されています。対応していないファイルは処理されません。</translation>
    </message>
    <message>
        <source>An album holds at most %1 pictures: only the first %1 are read.</source>
        <translation>アルバムに入る画像は%1枚までです。最初の%1枚だけを読み込みます。</translation>
    </message>
    <message>
        <source>Read Image</source>
        <translation>画像の読み込み</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg *.jpe *.tif *.tiff *.png)</source>
        <translation>画像 (*.bmp *.jpg *.jpeg *.jpe *.tif *.tiff *.png)</translation>
    </message>
    <message>
        <source>Reading image...( %1 / %2 )</source>
        <translation>画像を読み込んでいます...( %1 / %2 )</translation>
    </message>
    <message>
        <source>The free disk space is insufficient. 
&apos;Home Page Creation&apos; is aborted.</source>
        <translation>ディスクの空き容量が不足しています。
「ホームページ作成」を中止します。</translation>
    </message>
    <message>
        <source>Could not read the image file. The file attempted to be read 
 may not be used for &apos;Home Page Creation&apos; or may be damaged.</source>
        <translation>画像ファイルを読み込めませんでした。読み込もうとしたファイルは
「ホームページ作成」で使用できないか、壊れている可能性があります。</translation>
    </message>
    <message>
        <source>Could not read some images. The images that could not be read 
 may be those which could not be used 
for &apos;Home Page Creation&apos; or damaged.</source>
        <translation>一部の画像を読み込めませんでした。読み込めなかった画像は
「ホームページ作成」で使用できないか、
壊れている可能性があります。</translation>
    </message>
    <message>
        <source>Do you wish to abort reading the image? If reading images is aborted, 
only those read can be used for &apos;Homepage Creation&apos;.</source>
        <translation>画像の読み込みを中止しますか？中止すると、
読み込み済みの画像だけが「ホームページ作成」に使用されます。</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>保存フォルダー</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>The file name is too long. Unable to save the file. 
Shorten the file name to be saved or save it in a folder with a short name.</source>
        <translation>ファイル名が長すぎるため保存できません。
ファイル名を短くするか、短い名前のフォルダーに保存してください。</translation>
    </message>
    <message>
        <source>The folder holds pictures of the album, which the home page could write over. 
Choose another folder.</source>
        <translation>このフォルダーにはアルバムの画像があり、ホームページで上書きされるおそれがあります。
別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The folder already holds other files. They are kept, and files of the home page with the same names are replaced. 
Do you wish to write the home page into it?</source>
        <translation>このフォルダーには他のファイルがあります。それらは残り、同じ名前のホームページのファイルは置き換えられます。
このフォルダーにホームページを書き込みますか？</translation>
    </message>
    <message>
        <source>The drive space is insufficient for a temporary file to be created. 
Increase the capacity of the drive that holds the temporary folder, then try again.</source>
        <translation>一時ファイルを作成するためのドライブの空き容量が不足しています。
一時フォルダーのあるドライブの空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Creating HTML file...</source>
        <translation>HTMLファイルを作成しています...</translation>
    </message>
    <message>
        <source>%1%Outputting HTML</source>
        <translation>%1%HTML出力中</translation>
    </message>
    <message>
        <source>Do you wish to exit homepage creation?</source>
        <translation>ホームページ作成を終了しますか？</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Read Image</source>
        <translation>画像の読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;File Output</source>
        <translation>ファイル出力(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>出力(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>プレビュー(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>ヘルプ(&amp;H)...</translation>
    </message>
    <message>
        <source>No PDF viewer has been installed. Help cannot be displayed.</source>
        <translation>PDFビューアーがインストールされていないため、ヘルプを表示できません。</translation>
    </message>
    <message>
        <source>&amp;About Pagorna...</source>
        <translation>Pagornaについて(&amp;A)...</translation>
    </message>
    <message>
        <source>The currently selected template only allows up to %1 images to be read. Do you wish to read up to %1 images?
If you select &apos;No&apos;, then the image reading process will be aborted. 
If you wish to read %1 images or more, select another template supporting at least %1 images.</source>
        <translation>選択中のテンプレートで読み込める画像は%1枚までです。%1枚まで読み込みますか?
[いいえ]を選択すると、画像の読み込みを中止します。
%1枚以上の画像を読み込む場合は、%1枚以上に対応した別のテンプレートを選択してください。</translation>
    </message>
    <message>
        <source>No &apos;Home Page Creation&apos; -supported files are selected. 
&apos;Home Page Creation&apos; is aborted.</source>
        <translation>「ホームページ作成」に対応したファイルが選択されていません。
「ホームページ作成」を中止します。</translation>
    </message>
    <message>
        <source>The file you attempted to read is not supported by the &apos;Home Page Creation&apos; function. 
&apos;Home Page Creation&apos; is aborted.</source>
        <translation>読み込もうとしたファイルは「ホームページ作成」に対応していません。
「ホームページ作成」を中止します。</translation>
    </message>
    <message>
        <source>No &apos;Home Page Creation &apos; -supported files are selected. Select a supported file, 
then re-run the program. The &apos;Home Page Creation&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>「ホームページ作成」に対応したファイルが選択されていません。対応したファイルを選択してから、
もう一度実行してください。「ホームページ作成」は次の拡張子のファイルに対応しています。
        ( %1 )</translation>
    </message>
    <message>
        <source>About Pagorna</source>
        <translation>Pagornaについて</translation>
    </message>
    <message>
        <source>Pagorna, version %1</source>
        <translation>Pagorna バージョン %1</translation>
    </message>
    <message>
        <source>Change &amp;image information...</source>
        <translation>画像情報の変更(&amp;I)...</translation>
    </message>
    <message>
        <source>There are no editable files.</source>
        <translation>編集できるファイルがありません。</translation>
    </message>
    <message>
        <source>Detailed settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>&amp;Advanced settings...</source>
        <translation>詳細設定(&amp;A)...</translation>
    </message>
    <message>
        <source>Output to CD-R</source>
        <translation>CD-Rに出力</translation>
    </message>
    <message>
        <source>&amp;Web output</source>
        <translation>Web出力(&amp;W)</translation>
    </message>
    <message>
        <source>Output to &amp;CD-R</source>
        <translation>CD-Rに出力(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Settings for writing on CD-R...</source>
        <translation>CD-R書き込みの設定(&amp;S)...</translation>
    </message>
    <message>
        <source>Information of the Home Page &amp;uploaded</source>
        <translation>アップロードしたホームページの情報(&amp;U)</translation>
    </message>
    <message>
        <source>Web output</source>
        <translation>Web出力</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The home page was uploaded, but it was not recorded: the record holds %1 home pages already. 
Its counts and comments cannot be shown until a home page of the record is removed from the server.</source>
        <translation>ホームページはアップロードされましたが、記録されませんでした。記録には既に %1 件のホームページがあります。
記録されたホームページをサーバーから削除するまで、このホームページのアクセス数とコメントは表示できません。</translation>
    </message>
    <message>
        <source>The home page was uploaded, but it was not recorded, since the record could not be written. 
Its counts and comments cannot be shown.</source>
        <translation>ホームページはアップロードされましたが、記録を書き込めなかったため記録されませんでした。
このホームページのアクセス数とコメントは表示できません。</translation>
    </message>
    <message>
        <source>Cannot set writing on CD-R. 
Currently no recorder allowing writing onto a CD-R is not connected. &quot;Or the status does not allow writing.</source>
        <translation>CD-Rへの書き込みを設定できません。
CD-Rに書き込める書き込み装置が接続されていないか、書き込みできない状態です。</translation>
    </message>
    <message>
        <source>Photo Album</source>
        <translation>フォトアルバム</translation>
    </message>
    <message>
        <source>CD-R space is insufficient. Outputting to the CD-R cannot continue as it is. 
A free space of %1 bytes or more is necessary for successful output.</source>
        <translation>CD-Rの空き容量が不足しています。このままではCD-Rへの出力を続行できません。
出力するには %1 バイト以上の空き容量が必要です。</translation>
    </message>
    <message>
        <source>The home page takes %1 bytes: more than a CD-R of 700 MB holds. 
A CD-R of 800 MB is needed. Do you wish to go on writing?</source>
        <translation>ホームページのサイズは %1 バイトで、700 MBのCD-Rには収まりません。
800 MBのCD-Rが必要です。書き込みを続けますか?</translation>
    </message>
    <message>
        <source>The home page takes %1 bytes: more than a CD-R of 650 MB holds. 
A CD-R of 700 MB or 800 MB is needed. Do you wish to go on writing?</source>
        <translation>ホームページのサイズは %1 バイトで、650 MBのCD-Rには収まりません。
700 MBまたは800 MBのCD-Rが必要です。書き込みを続けますか?</translation>
    </message>
    <message>
        <source>Write onto CD-R</source>
        <translation>CD-Rに書き込み</translation>
    </message>
    <message>
        <source>Preparing for writing...</source>
        <translation>書き込みの準備中...</translation>
    </message>
    <message>
        <source>Writing onto CD-R</source>
        <translation>CD-Rに書き込み中</translation>
    </message>
    <message>
        <source>Could not write on CD-R.</source>
        <translation>CD-Rに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Not used by this template</source>
        <translation>このテンプレートでは使いません</translation>
    </message>
</context>
</TS>
