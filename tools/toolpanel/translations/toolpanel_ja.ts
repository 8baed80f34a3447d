<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>ReadOnlyQuestion</name>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to overwrite it?
	&lt;Yes&gt; Overwrite it.
	&lt;No&gt; Skip it.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>ファイル &apos;%1&apos; は読み取り専用です。上書きしますか?
	&lt;はい&gt; 上書きします。
	&lt;いいえ&gt; スキップします。
	&lt;キャンセル&gt; 処理を中止します。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to delete it once it is converted?
	&lt;Yes&gt; Delete it.
	&lt;No&gt; Keep it.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>ファイル &apos;%1&apos; は読み取り専用です。変換後に削除しますか?
	&lt;はい&gt; 削除します。
	&lt;いいえ&gt; 残します。
	&lt;キャンセル&gt; 処理を中止します。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to overwrite it?
	&lt;Yes&gt; Overwrite it.
	&lt;No&gt; Skip it.
	&lt;Yes to All&gt; Overwrite all.
	&lt;No to All&gt; Skip all read-only images.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>ファイル &apos;%1&apos; は読み取り専用です。上書きしますか?
	&lt;はい&gt; 上書きします。
	&lt;いいえ&gt; スキップします。
	&lt;すべてはい&gt; すべて上書きします。
	&lt;すべていいえ&gt; 読み取り専用の画像をすべてスキップします。
	&lt;キャンセル&gt; 処理を中止します。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to delete it once it is converted?
	&lt;Yes&gt; Delete it.
	&lt;No&gt; Keep it.
	&lt;Yes to All&gt; Delete all.
	&lt;No to All&gt; Keep all read-only images.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>ファイル &apos;%1&apos; は読み取り専用です。変換後に削除しますか?
	&lt;はい&gt; 削除します。
	&lt;いいえ&gt; 残します。
	&lt;すべてはい&gt; すべて削除します。
	&lt;すべていいえ&gt; 読み取り専用の画像をすべて残します。
	&lt;キャンセル&gt; 処理を中止します。</translation>
    </message>
</context>
<context>
    <name>SaveDestinationBox</name>
    <message>
        <source>Overwrite original picture.</source>
        <translation>元の画像に上書きする。</translation>
    </message>
    <message>
        <source>Save as a new file in the same folder, numbered as &quot;name(1)&quot;.</source>
        <translation>同じフォルダーに新しいファイルとして保存する (「名前(1)」のように番号付き)。</translation>
    </message>
    <message>
        <source>Save as a new file in the same folder, with a camera name (&quot;IMGA0001&quot;).</source>
        <translation>同じフォルダーに新しいファイルとして保存する (カメラ形式の名前「IMGA0001」)。</translation>
    </message>
    <message>
        <source>Save in the folder below, under the same name.</source>
        <translation>下のフォルダーに同じ名前で保存する。</translation>
    </message>
    <message>
        <source>Save in the folder below, with a camera name (&quot;IMGA0001&quot;).</source>
        <translation>下のフォルダーにカメラ形式の名前 (「IMGA0001」) で保存する。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Specify save destination folder.</source>
        <translation>保存先フォルダーを指定してください。</translation>
    </message>
    <message>
        <source>The specified folder does not exist. 
 Change the save destination folder.</source>
        <translation>指定されたフォルダーは存在しません。
 保存先フォルダーを変更してください。</translation>
    </message>
</context>
<context>
    <name>ToolErrors</name>
    <message>
        <source>There is insufficient free memory. 
The operation cannot continue.</source>
        <translation>空きメモリーが不足しています。
処理を続行できません。</translation>
    </message>
    <message>
        <source>This disc is write-protected.</source>
        <translation>このディスクは書き込み禁止になっています。</translation>
    </message>
    <message>
        <source>Disk space is insufficient. 
The operation cannot continue.</source>
        <translation>ディスクの空き容量が不足しています。
処理を続行できません。</translation>
    </message>
</context>
</TS>
