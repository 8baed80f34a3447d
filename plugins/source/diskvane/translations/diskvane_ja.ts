<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Diskvane</name>
    <message>
        <source>&amp;New Folder</source>
        <translation>新しいフォルダー(&amp;N)</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>名前の変更(&amp;M)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>プロパティ(&amp;R)</translation>
    </message>
    <message>
        <source>Change folder &amp;icon colour...</source>
        <translation>フォルダーアイコンの色を変更(&amp;I)...</translation>
    </message>
    <message>
        <source>Add &amp;Favourites</source>
        <translation>お気に入りに追加(&amp;F)</translation>
    </message>
    <message>
        <source>Access rejected.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>This disc is write-protected. 
Remove the write protection and try again.</source>
        <translation>このディスクは書き込み禁止です。
書き込み禁止を解除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Not enough area on disk.</source>
        <translation>ディスクの空き領域が足りません。</translation>
    </message>
    <message>
        <source>Writing into this folder is not possible.</source>
        <translation>このフォルダーには書き込めません。</translation>
    </message>
    <message>
        <source>Folder structure is displayed.</source>
        <translation>フォルダー構成を表示します。</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>フォルダー(&amp;F)</translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>%1 のプロパティ</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Folder making error</source>
        <translation>フォルダー作成エラー</translation>
    </message>
    <message>
        <source>Do you want to move &quot;%1&quot; to the trash?</source>
        <translation>「%1」をごみ箱に移動しますか?</translation>
    </message>
    <message>
        <source>Do you want to move these %1 folders to the trash?</source>
        <translation>これらの %1 個のフォルダーをごみ箱に移動しますか?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the trash, since its volume has none.
Do you want to delete it for good? It cannot be restored.</source>
        <translation>「%1」のボリュームにはごみ箱がないため、ごみ箱に移動できません。
完全に削除しますか? 元に戻すことはできません。</translation>
    </message>
</context>
</TS>
