<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Favourites</name>
    <message>
        <source>The maximum number of folders registerable in Favourites is 256. 
Registering more than 256 folders is not possible.</source>
        <translation>お気に入りに登録できるフォルダーは最大256個です。
256個を超えて登録することはできません。</translation>
    </message>
    <message>
        <source>The folder name is too long to be registered in favourites.</source>
        <translation>フォルダー名が長すぎるため、お気に入りに登録できません。</translation>
    </message>
</context>
<context>
    <name>FolderColor</name>
    <message>
        <source>Folder Icon Colour</source>
        <translation>フォルダーアイコンの色</translation>
    </message>
    <message>
        <source>First Colour</source>
        <translation>元の色</translation>
    </message>
</context>
<context>
    <name>FolderProperties</name>
    <message>
        <source>%1 bytes (%2 bytes)</source>
        <translation>%1 バイト (%2 バイト)</translation>
    </message>
    <message>
        <source>%1 KB (%2 bytes)</source>
        <translation>%1 KB (%2 バイト)</translation>
    </message>
    <message>
        <source>%1 MB (%2 bytes)</source>
        <translation>%1 MB (%2 バイト)</translation>
    </message>
    <message>
        <source>%1 GB (%2 bytes)</source>
        <translation>%1 GB (%2 バイト)</translation>
    </message>
    <message>
        <source>%1 TB (%2 bytes)</source>
        <translation>%1 TB (%2 バイト)</translation>
    </message>
    <message>
        <source>%1 Files, %2 Folders</source>
        <translation>ファイル数 %1、フォルダー数 %2</translation>
    </message>
    <message>
        <source>Folder Information</source>
        <translation>フォルダー情報</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>内容:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>作成日時:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隠しファイル</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>属性:</translation>
    </message>
</context>
<context>
    <name>ShellFolderTree</name>
    <message>
        <source>File System</source>
        <translation>ファイルシステム</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Cannot access %1. 

The device is not ready.</source>
        <translation>%1 にアクセスできません。

デバイスの準備ができていません。</translation>
    </message>
</context>
</TS>
