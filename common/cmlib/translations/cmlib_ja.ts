<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CommonStrings</name>
    <message>
        <source>Uncompressed BMP</source>
        <translation>非圧縮 BMP</translation>
    </message>
    <message>
        <source>Mpeg4(ASF) compression</source>
        <translation>Mpeg4(ASF) 圧縮</translation>
    </message>
    <message>
        <source>Length %1, Frequency %2Hz</source>
        <translation>長さ %1, 周波数 %2Hz</translation>
    </message>
    <message>
        <source>%1x%2 , %3bit (%4)</source>
        <translation>%1x%2 , %3ビット (%4)</translation>
    </message>
    <message>
        <source>Monaural</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>%1 bits</source>
        <translation>%1 ビット</translation>
    </message>
    <message>
        <source>%1 Seconds, %2 Hz , %3, %4</source>
        <translation>%1 秒, %2 Hz , %3, %4</translation>
    </message>
    <message>
        <source>Refer to folder</source>
        <translation>フォルダーの参照</translation>
    </message>
    <message>
        <source>No filename found.</source>
        <translation>ファイル名がありません。</translation>
    </message>
    <message>
        <source>\:,;*?&lt;&gt;|/&quot;&quot;
These characters are not permitted.</source>
        <translation>\:,;*?&lt;&gt;|/&quot;&quot;
これらの文字は使用できません。</translation>
    </message>
    <message>
        <source>/\:,;*?&lt;&gt;|&quot;
These characters are not permitted.</source>
        <translation>/\:,;*?&lt;&gt;|&quot;
これらの文字は使用できません。</translation>
    </message>
    <message>
        <source>\:,;*?&lt;&gt;|/&quot;
These characters are not permitted.</source>
        <translation>\:,;*?&lt;&gt;|/&quot;
これらの文字は使用できません。</translation>
    </message>
    <message>
        <source>Not set to absolute path.</source>
        <translation>絶対パスが指定されていません。</translation>
    </message>
    <message>
        <source>The name specified is a directory name.</source>
        <translation>指定された名前はフォルダー名です。</translation>
    </message>
    <message>
        <source>The folder specified does not exist. 
Create a new one?</source>
        <translation>指定されたフォルダーは存在しません。
新しく作成しますか?</translation>
    </message>
    <message>
        <source>The filename is incorrect.</source>
        <translation>ファイル名が正しくありません。</translation>
    </message>
    <message>
        <source>The foldername is incorrect.</source>
        <translation>フォルダー名が正しくありません。</translation>
    </message>
    <message>
        <source>Please ensure the path length is 256 characters or less.</source>
        <translation>パスの長さは 256 文字以内にしてください。</translation>
    </message>
    <message>
        <source>The file extension is incorrect.</source>
        <translation>ファイルの拡張子が正しくありません。</translation>
    </message>
    <message>
        <source>The drive specified is incorrect.</source>
        <translation>指定されたドライブが正しくありません。</translation>
    </message>
</context>
<context>
    <name>DamagedQuestion</name>
    <message>
        <source>The file &apos;%1&apos; ends before its picture does: the picture is damaged, and what is missing would come out grey. It is skipped, so that the file stays as it is.</source>
        <translation>ファイル &apos;%1&apos; は画像の途中で終わっています。画像が破損しており、欠けている部分は灰色になります。ファイルをそのまま残すため、この画像はスキップします。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; ends before its picture does: the picture is damaged, and what is missing would come out grey. Do you wish to process it all the same?
	&lt;Yes&gt; Process it.
	&lt;No&gt; Skip it.
	&lt;Yes to All&gt; Process all damaged pictures.
	&lt;No to All&gt; Skip all damaged pictures.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>ファイル &apos;%1&apos; は画像の途中で終わっています。画像が破損しており、欠けている部分は灰色になります。それでも処理しますか?
	&lt;はい&gt; 処理します。
	&lt;いいえ&gt; スキップします。
	&lt;すべてはい&gt; 破損した画像をすべて処理します。
	&lt;すべていいえ&gt; 破損した画像をすべてスキップします。
	&lt;キャンセル&gt; 処理を中止します。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; ends before its picture does: the picture is damaged, and what is missing would come out grey. Do you wish to use it all the same?</source>
        <translation>ファイル &apos;%1&apos; は画像の途中で終わっています。画像が破損しており、欠けている部分は灰色になります。それでも使用しますか?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 cannot be used, because its part %2 is missing or damaged.
Install Pictavo again.</source>
        <translation>%2 が見つからないか壊れているため、%1 を使用できません。
Pictavo をもう一度インストールしてください。</translation>
    </message>
</context>
<context>
    <name>SystemErrors</name>
    <message>
        <source>The file could not be found.</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The folder could not be found.</source>
        <translation>フォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>A file of that name already exists.</source>
        <translation>同じ名前のファイルが既にあります。</translation>
    </message>
    <message>
        <source>There is not enough space on the disk.</source>
        <translation>ディスクの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>The disk is write-protected.</source>
        <translation>ディスクは書き込み禁止になっています。</translation>
    </message>
    <message>
        <source>There is not enough memory to complete this operation.</source>
        <translation>この操作を完了するのに十分なメモリがありません。</translation>
    </message>
    <message>
        <source>The request is not supported.</source>
        <translation>この要求はサポートされていません。</translation>
    </message>
    <message>
        <source>The parameter is incorrect.</source>
        <translation>パラメータが正しくありません。</translation>
    </message>
    <message>
        <source>Unspecified error.</source>
        <translation>エラーが発生しました。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
</TS>
