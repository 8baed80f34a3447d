<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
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
        <translation>保存フォルダ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>The file name is too long. Unable to save the file. 
Shorten the file name to be saved or save it in a folder with a short name.</source>
        <translation>ファイル名が長すぎるため保存できません。
ファイル名を短くするか、短い名前のフォルダに保存してください。</translation>
    </message>
    <message>
        <source>The folder holds pictures of the album, which the home page could write over. 
Choose another folder.</source>
        <translation>このフォルダにはアルバムの画像があり、ホームページで上書きされるおそれがあります。
別のフォルダを選んでください。</translation>
    </message>
    <message>
        <source>The folder already holds other files. They are kept, and files of the home page with the same names are replaced. 
Do you wish to write the home page into it?</source>
        <translation>このフォルダには他のファイルがあります。それらは残り、同じ名前のホームページのファイルは置き換えられます。
このフォルダにホームページを書き込みますか？</translation>
    </message>
    <message>
        <source>The drive space is insufficient for a temporary file to be created. 
Increase the capacity of the drive that holds the temporary folder, then try again.</source>
        <translation>一時ファイルを作成するためのドライブの空き容量が不足しています。
一時フォルダのあるドライブの空き容量を増やしてから、もう一度お試しください。</translation>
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
</context>
</TS>
