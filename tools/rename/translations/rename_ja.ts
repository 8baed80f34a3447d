<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CRenameDlg</name>
    <message>
        <source>&apos;%1&apos; is a read-only file. Are you sure you want to change the name to &apos;%2&apos;?</source>
        <translation>&apos;%1&apos; は読み取り専用ファイルです。名前を &apos;%2&apos; に変更してもよろしいですか?</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>一括名前変更</translation>
    </message>
    <message>
        <source>Files to be renamed</source>
        <translation>名前を変更するファイル</translation>
    </message>
    <message>
        <source>Name Settings</source>
        <translation>名前の設定</translation>
    </message>
    <message>
        <source>New Character String</source>
        <translation>新しい文字列</translation>
    </message>
    <message>
        <source>Original Character String</source>
        <translation>元の文字列</translation>
    </message>
    <message>
        <source>More... &gt;&gt;</source>
        <translation>詳細... &gt;&gt;</translation>
    </message>
    <message>
        <source>Character String - Value</source>
        <translation>文字列 - 数値</translation>
    </message>
    <message>
        <source>Value - Character String</source>
        <translation>数値 - 文字列</translation>
    </message>
    <message>
        <source>Before the change</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>After the change</source>
        <translation>変更後</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Numeric Value:</source>
        <translation>数値:</translation>
    </message>
    <message>
        <source>Acquire Position</source>
        <translation>開始番号</translation>
    </message>
    <message>
        <source>Number of digits</source>
        <translation>桁数</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>増分</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Order :</source>
        <translation>順序 :</translation>
    </message>
    <message>
        <source>Could not start. 
 The operation cannot be guaranteed because the folder path is too long. 
 Change the folder.</source>
        <translation>開始できませんでした。
 フォルダーのパスが長すぎるため、動作を保証できません。
 フォルダーを変更してください。</translation>
    </message>
    <message>
        <source>No files to renamed have been selected. &quot;Select files that can be renamed and try again.</source>
        <translation>名前を変更するファイルが選択されていません。&quot;名前を変更できるファイルを選択して、もう一度実行してください。</translation>
    </message>
    <message>
        <source>The following characters cannot be used as file names:</source>
        <translation>次の文字はファイル名に使用できません:</translation>
    </message>
    <message>
        <source>&lt;&lt; More</source>
        <translation>&lt;&lt; 詳細</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Some renamed files already exist. 
 Numbers will be assigned by skipping the existing numbers suffixed to files.</source>
        <translation>変更後の名前のファイルがすでに存在します。
 ファイルに付いている既存の番号を飛ばして番号を付けます。</translation>
    </message>
    <message>
        <source>The file name entered cannot be used. 
 Change the file name.</source>
        <translation>入力されたファイル名は使用できません。
 ファイル名を変更してください。</translation>
    </message>
    <message>
        <source>Batch Renaming. Please wait.</source>
        <translation>一括名前変更中です。お待ちください。</translation>
    </message>
    <message>
        <source>Some files could not be renamed.</source>
        <translation>一部のファイルの名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>These files keep a temporary name:</source>
        <translation>次のファイルは一時的な名前のままです:</translation>
    </message>
    <message>
        <source>The last batch rename was interrupted. It has now been completed: the files have their new names.</source>
        <translation>前回の一括名前変更は途中で中断されました。名前変更を完了し、ファイルには新しい名前が付きました。</translation>
    </message>
    <message>
        <source>The last batch rename was interrupted before the files took their new names. They have their earlier names again.</source>
        <translation>前回の一括名前変更は、ファイルに新しい名前が付く前に中断されました。ファイルは元の名前に戻りました。</translation>
    </message>
    <message>
        <source>No file was renamed: the record that keeps the names safe during the rename could not be written to %1.</source>
        <translation>ファイルの名前は変更されませんでした。名前変更中に名前を保護する記録を %1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>CRenameProgressDlg</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>File Operation</source>
        <translation>ファイル操作</translation>
    </message>
</context>
</TS>
