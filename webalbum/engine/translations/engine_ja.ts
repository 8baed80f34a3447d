<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>pagorna::CPageGenerator</name>
    <message>
        <source>MMMM yyyy</source>
        <extracomment>The format of a month with its year, as in the menu&apos;s links to the calendar pages</extracomment>
        <translation>yyyy年M月</translation>
    </message>
    <message>
        <source>Home Page Creation</source>
        <translation>ホームページ作成</translation>
    </message>
    <message>
        <source>Could not create a Home Page due to the insufficient memory. 
If any other applications are active, exit from them and try again.</source>
        <translation>メモリが不足しているため、ホームページを作成できませんでした。
他のアプリケーションが起動している場合は、終了してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The save destination drive is write-protected. 
In order to save onto the disk, remove write protection.</source>
        <translation>保存先のドライブは書き込み禁止になっています。
ディスクに保存するには、書き込み禁止を解除してください。</translation>
    </message>
    <message>
        <source>The target drive space is insufficient.  
Change the target drive or increase the capacity of the drive, then try again.</source>
        <translation>保存先のドライブの空き容量が不足しています。
保存先を変更するか、ドライブの空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The template is damaged and cannot be used. 
Choose another template.</source>
        <translation>テンプレートが壊れているため使用できません。
別のテンプレートを選んでください。</translation>
    </message>
    <message>
        <source>A picture could not be read. 
Operation is aborted.</source>
        <translation>画像を読み込めませんでした。
処理を中止します。</translation>
    </message>
    <message>
        <source>A picture of the home page would replace its own original. 
Choose another folder.</source>
        <translation>ホームページの画像が元の画像を上書きしてしまいます。
別のフォルダを選んでください。</translation>
    </message>
    <message>
        <source>Could not create a Home Page. 
 Operation is aborted.</source>
        <translation>ホームページを作成できませんでした。
 処理を中止します。</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>To previous page</source>
        <translation>前のページへ</translation>
    </message>
    <message>
        <source>To the home page</source>
        <translation>ホームページへ</translation>
    </message>
    <message>
        <source>To next page</source>
        <translation>次のページへ</translation>
    </message>
    <message>
        <source>Write a comment for this image.</source>
        <translation>この画像にコメントを書く</translation>
    </message>
    <message>
        <source>Tessavo </source>
        <translation>Tessavo </translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Arial</source>
        <translation>IPAPGothic, MS PGothic</translation>
    </message>
    <message>
        <source>Template Image</source>
        <translation>テンプレート画像</translation>
    </message>
    <message>
        <source>List^^Date^^Keyword^^ ^^Person name</source>
        <extracomment>The page kinds, split at &quot;^^&quot;: the list of all pictures, dates, keywords, places and persons. The place kind is named in Japanese only; elsewhere it is a single blank.</extracomment>
        <translation>一覧^^日付^^キーワード^^地域^^人物名</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>To Main</source>
        <translation>メインへ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>pagorna::CTemplateList</name>
    <message>
        <source>hplist-eng</source>
        <extracomment>The file that holds the templates&apos; names in this language: hplist-jpn, hplist-deu or hplist-fra</extracomment>
        <translation>hplist-jpn</translation>
    </message>
</context>
</TS>
