<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CExpImagePrintPage</name>
    <message>
        <source>Trimming</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Trim upward.</source>
        <translation>上に移動します。</translation>
    </message>
    <message>
        <source>Trim leftward.</source>
        <translation>左に移動します。</translation>
    </message>
    <message>
        <source>Trim downward.</source>
        <translation>下に移動します。</translation>
    </message>
    <message>
        <source>Trim rightward.</source>
        <translation>右に移動します。</translation>
    </message>
    <message>
        <source>Centring</source>
        <translation>センタリング</translation>
    </message>
    <message>
        <source>Centre.</source>
        <translation>中央に戻します。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Date pos</source>
        <translation>日付の位置</translation>
    </message>
    <message>
        <source>Comment pos</source>
        <translation>コメントの位置</translation>
    </message>
    <message>
        <source>text colour</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>text font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Printing position alignment</source>
        <translation>印刷位置の調整</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>用紙設定</translation>
    </message>
    <message>
        <source>Display Position</source>
        <translation>表示位置</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>フォント設定</translation>
    </message>
</context>
<context>
    <name>CExpIndexPrintPage</name>
    <message>
        <source>large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Fits to paper</source>
        <translation>用紙に合わせる</translation>
    </message>
    <message>
        <source>Print thumbnail info</source>
        <translation>サムネイル情報を印刷</translation>
    </message>
    <message>
        <source>Print file info</source>
        <translation>ファイル情報を印刷</translation>
    </message>
    <message>
        <source>Print camera info</source>
        <translation>カメラ情報を印刷</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>text colour</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>text font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>サムネイルのサイズ</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>用紙設定</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>フォント設定</translation>
    </message>
    <message>
        <source>Printing method</source>
        <translation>印刷方法</translation>
    </message>
</context>
<context>
    <name>CExpPrintDialog</name>
    <message>
        <source>Print Dialogue</source>
        <translation>印刷ダイアログ</translation>
    </message>
    <message>
        <source>Could not obtain the printer information and could not activate printing. 
Check that the printer has been set correctly.</source>
        <translation>プリンタの情報を取得できなかったため、印刷を開始できませんでした。
プリンタが正しく設定されているか確認してください。</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>No &apos;Print&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Print&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>&apos;印刷&apos; に対応したファイルが選択されていません。対応したファイルを選択してから、もう一度実行してください。
&apos;印刷&apos; 機能は次の拡張子のファイルに対応しています。
        ( %1 )</translation>
    </message>
    <message>
        <source>Simple Print</source>
        <translation>かんたん印刷</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Index Print</source>
        <translation>インデックス印刷</translation>
    </message>
    <message>
        <source>Start printing.</source>
        <translation>印刷を開始します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close the print dialogue.</source>
        <translation>印刷ダイアログを閉じます。</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
    </message>
</context>
<context>
    <name>CExpPrintPreviewDialog</name>
    <message>
        <source>Pages %1-%2</source>
        <translation>%1-%2 ページ</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>次ページ(&amp;N)</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>前ページ(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>2 ページ(&amp;T)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>On&amp;e Page</source>
        <translation>1 ページ(&amp;E)</translation>
    </message>
</context>
<context>
    <name>CExpPrintingDialog</name>
    <message>
        <source>Printing...</source>
        <translation>印刷中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ending printing...</source>
        <translation>印刷を終了しています...</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>印刷に失敗しました。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>%1 / %2 Page</source>
        <translation>%1 / %2 ページ</translation>
    </message>
</context>
<context>
    <name>CExpSimplePrintPage</name>
    <message>
        <source>Print date.</source>
        <translation>日付を印刷</translation>
    </message>
    <message>
        <source>Print all pages.</source>
        <translation>全ページを印刷</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>用紙設定</translation>
    </message>
</context>
<context>
    <name>Printrova</name>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Could not start printing. 
 Set a file.</source>
        <translation>印刷を開始できませんでした。
 ファイルを指定してください。</translation>
    </message>
    <message>
        <source>No &apos;Print&apos; -supported files are selected. Select a supported file, then re-run the program. 
The &apos;Print&apos; function supports files with the following extensions.
        ( %1 )</source>
        <translation>&apos;印刷&apos; に対応したファイルが選択されていません。対応したファイルを選択してから、もう一度実行してください。
&apos;印刷&apos; 機能は次の拡張子のファイルに対応しています。
        ( %1 )</translation>
    </message>
    <message>
        <source>The number of files exceeds 1000. 
The 1001st file or after cannot be sent. Do you want to continue anyway?</source>
        <translation>ファイル数が 1000 を超えています。
1001 番目以降のファイルは送れません。このまま続けますか?</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Carry out the printing output.</source>
        <translation>印刷を実行します。</translation>
    </message>
    <message>
        <source>Select an image to be printed, 
then click the Print button.</source>
        <translation>印刷する画像を選択してから、
[印刷] ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Select an image to be printed, 
then select Print.</source>
        <translation>印刷する画像を選択してから、
[印刷] を選択してください。</translation>
    </message>
</context>
</TS>
