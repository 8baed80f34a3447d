<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Handpile</name>
    <message>
        <source>By Keyword</source>
        <translation>キーワードで</translation>
    </message>
    <message>
        <source>Organize by Keyword</source>
        <translation>キーワードで分類する</translation>
    </message>
    <message>
        <source>Organize by dragging and dropping into the right-hand window.</source>
        <translation>右のウィンドウにドラッグ＆ドロップして整理します。</translation>
    </message>
    <message>
        <source>Create New Category Folder</source>
        <translation>新しい分類フォルダーを作成</translation>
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
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message>
        <source>Enter a keyword.</source>
        <translation>キーワードを入力してください。</translation>
    </message>
    <message>
        <source>There are no images to be processed.</source>
        <translation>処理する画像がありません。</translation>
    </message>
    <message>
        <source>You have selected files that do not exist on the HDD. 
These files can&apos;t be registered.</source>
        <translation>ハードディスク上にないファイルが選択されています。
これらのファイルは登録できません。</translation>
    </message>
    <message>
        <source>The number of files exceeds the maximum that can be organized at a time. 
Select %1 supported files or less and try to organize them again.</source>
        <translation>一度に整理できるファイルの数を超えています。
対応するファイルを%1個以下選択して、もう一度整理してください。</translation>
    </message>
    <message>
        <source>Could not read all the images due to insufficient system resources.
To read all the images, restart the PC and try to perform the organize function again.</source>
        <translation>システムリソースが不足しているため、すべての画像を読み込めませんでした。
すべての画像を読み込むには、PCを再起動してからもう一度整理してください。</translation>
    </message>
    <message>
        <source>Read images to be processed</source>
        <translation>整理する画像の読み込み</translation>
    </message>
    <message>
        <source>Reading(%1/%2)[%3]</source>
        <translation>読み込み中(%1/%2)[%3]</translation>
    </message>
    <message>
        <source>Copying images to the category folder</source>
        <translation>分類フォルダーへ画像をコピーしています</translation>
    </message>
    <message>
        <source>Copying(%1/%2)[%3]</source>
        <translation>コピー中(%1/%2)[%3]</translation>
    </message>
    <message>
        <source>Sorted Images are being check-marked.</source>
        <translation>整理した画像にチェックマークを付けています。</translation>
    </message>
    <message>
        <source>Checking(%1/%2)[%3]</source>
        <translation>チェック中(%1/%2)[%3]</translation>
    </message>
    <message>
        <source>Register processed images</source>
        <translation>整理済み画像の登録</translation>
    </message>
    <message>
        <source>Registering(%1/%2)[%3]</source>
        <translation>登録中(%1/%2)[%3]</translation>
    </message>
    <message>
        <source>No more category folders can be created.</source>
        <translation>これ以上分類フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Deletes this category folder. 
Are you sure you want to proceed?</source>
        <translation>この分類フォルダーを削除します。
よろしいですか？</translation>
    </message>
    <message>
        <source>Deletes images in this category folder. 
Are you sure you want to proceed?</source>
        <translation>この分類フォルダーの画像を削除します。
よろしいですか？</translation>
    </message>
    <message>
        <source>Can&apos;t delete.</source>
        <translation>削除できません。</translation>
    </message>
    <message>
        <source>The following characters can&apos;t be used. </source>
        <translation>次の文字は使用できません。</translation>
    </message>
    <message>
        <source>Enter a keyword of 64 bytes or less.</source>
        <translation>キーワードは64バイト以内で入力してください。</translation>
    </message>
    <message>
        <source>There is a category folder containing no images. 
Do you want to continue registration?</source>
        <translation>画像が入っていない分類フォルダーがあります。
登録を続けますか？</translation>
    </message>
    <message>
        <source>You can register up to 10000 files at a time.</source>
        <translation>一度に登録できるファイルは10000個までです。</translation>
    </message>
    <message>
        <source>You can register up to 1000 keywords per file.</source>
        <translation>1つのファイルに登録できるキーワードは1000個までです。</translation>
    </message>
    <message>
        <source>%1 images could not be registered in the media database.</source>
        <translation>%1個の画像をメディアデータベースに登録できませんでした。</translation>
    </message>
</context>
</TS>
