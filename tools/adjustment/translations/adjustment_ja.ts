<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AdjustRunDialog</name>
    <message>
        <source>Still Picture Filter</source>
        <translation>静止画フィルタ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>%1 から %2 へ</translation>
    </message>
    <message>
        <source>Compensating...( %1 / %2 )</source>
        <translation>補正中...( %1 / %2 )</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to overwrite it?
	&lt;Yes&gt; Overwrite it.
	&lt;No&gt; Skip it.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>ファイル &apos;%1&apos; は読み取り専用です。上書きしますか？
	&lt;はい&gt; 上書きします。
	&lt;いいえ&gt; スキップします。
	&lt;キャンセル&gt; 処理を中止します。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is read only. Do you wish to overwrite it?
	&lt;Yes&gt; Overwrite it.
	&lt;No&gt; Skip it.
	&lt;Yes for all&gt; Overwrite all.
	&lt;No for all&gt; Skip all read-only images.
	&lt;Cancel&gt; Abort processing.</source>
        <translation>ファイル &apos;%1&apos; は読み取り専用です。上書きしますか？
	&lt;はい&gt; 上書きします。
	&lt;いいえ&gt; スキップします。
	&lt;すべてはい&gt; すべて上書きします。
	&lt;すべていいえ&gt; 読み取り専用の画像をすべてスキップします。
	&lt;キャンセル&gt; 処理を中止します。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; exists. Are you sure you want to overwrite it?</source>
        <translation>ファイル &apos;%1&apos; は既に存在します。上書きしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Encountered an error when the image in the file &apos;%1&apos; was being compensated. 
The file is either not in a supported image format 
or may be damaged.</source>
        <translation>ファイル &apos;%1&apos; の画像の補正中にエラーが発生しました。
ファイルが対応していない形式か、
壊れている可能性があります。</translation>
    </message>
    <message>
        <source>Encountered an error when the image was read. 
The file is either not in a supported image format or may be damaged.</source>
        <translation>画像の読み込み中にエラーが発生しました。
ファイルが対応していない形式か、壊れている可能性があります。</translation>
    </message>
</context>
<context>
    <name>AdjustSettingsDialog</name>
    <message>
        <source>Still Picture Filter</source>
        <translation>静止画フィルタ</translation>
    </message>
    <message>
        <source>Save compensated picture</source>
        <translation>補正した画像の保存</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Overwrite original picture.</source>
        <translation>元の画像に上書きする。</translation>
    </message>
    <message>
        <source>Save in the same folder as the original picture.</source>
        <translation>元の画像と同じフォルダーに保存する。</translation>
    </message>
    <message>
        <source>Save in another folder.</source>
        <translation>別のフォルダーに保存する。</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Specify the same file name as the original image (same file format as the original image).
(If the image name is a duplicate, then a number is added to the tail of the file name.)</source>
        <translation>元の画像と同じファイル名にする（元の画像と同じファイル形式）。
（同じ名前の画像があるときは、ファイル名の末尾に番号を付けます。）</translation>
    </message>
    <message>
        <source>Specify the same file name as the original image (save in BMP format).
(If the image name is a duplicate, then a number is added to the tail of the file name.)</source>
        <translation>元の画像と同じファイル名にする（BMP形式で保存）。
（同じ名前の画像があるときは、ファイル名の末尾に番号を付けます。）</translation>
    </message>
    <message>
        <source>Save the data in the file format which can be displayed on digital cameras or digital video cameras.
(The data will be saved in the JPEG format.)</source>
        <translation>デジタルカメラやデジタルビデオカメラで表示できるファイル形式で保存する。
（JPEG形式で保存します。）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>After compensating the image in focus mode, check whether or not you have save the active file whenever you switch modes.</source>
        <translation>フォーカスモードで画像を補正したあと、モードを切り替えるたびに、作業中のファイルを保存したかどうかを確認する。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Specify save destination folder.</source>
        <translation>保存先のフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>Specified folder does not exist. 
Change the save destination folder.</source>
        <translation>指定されたフォルダーは存在しません。
保存先のフォルダーを変更してください。</translation>
    </message>
    <message>
        <source>The file name is too long. Cannot save it.</source>
        <translation>ファイル名が長すぎるため保存できません。</translation>
    </message>
</context>
</TS>
