<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Datepile</name>
    <message>
        <source>Organize by Date</source>
        <translation>日付で分類する</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>すべて解除</translation>
    </message>
    <message>
        <source>Organizing the checked images by date. Are you sure you want to do this?</source>
        <translation>チェックした画像を日付で整理します。よろしいですか？</translation>
    </message>
    <message>
        <source>* If the information of the shot date is not exist, the file update date will be regarded as the shot date (displayed in gray).</source>
        <translation>※撮影日の情報がない場合は、ファイルの更新日を撮影日とみなします（グレーで表示）。</translation>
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
        <source>Reading(%1/%2)[%3]</source>
        <translation>読み込み中(%1/%2)[%3]</translation>
    </message>
    <message>
        <source>Read images to be processed</source>
        <translation>整理する画像の読み込み</translation>
    </message>
    <message>
        <source>Registering(%1/%2)[%3]</source>
        <translation>登録中(%1/%2)[%3]</translation>
    </message>
    <message>
        <source>Register processed images</source>
        <translation>整理済み画像の登録</translation>
    </message>
    <message>
        <source>%1 images could not be registered in the media database.</source>
        <translation>%1個の画像をメディアデータベースに登録できませんでした。</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Shot Date</source>
        <translation>撮影日</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>日付で</translation>
    </message>
</context>
</TS>
