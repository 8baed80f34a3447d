<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>TrevantRes</name>
    <message>
        <source>This file cannot be shown in a focus window.</source>
        <translation>このファイルはフォーカスウィンドウに表示できません。</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <translation>Noto Sans CJK JP</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>画像がありません</translation>
    </message>
    <message>
        <source>This picture cannot be read.</source>
        <translation>この画像は読み込めません。</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>シャッタースピード</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>ISO感度</translation>
    </message>
    <message>
        <source>Exposure bias</source>
        <translation>露出補正</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>ホワイトバランス</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Pixel size</source>
        <translation>画素数</translation>
    </message>
    <message>
        <source>Colour depth</source>
        <translation>色深度</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>絞り値</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>AE mode</source>
        <translation>AEモード</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>WB mode</source>
        <translation>WBモード</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 ビット</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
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
        <source>The menu cannot be shown.</source>
        <translation>メニューを表示できません。</translation>
    </message>
    <message>
        <source>There are too many pages to show. Choose fewer folders or files.</source>
        <translation>表示するページが多すぎます。フォルダーやファイルを減らしてください。</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.
Press OK to remove what the media database keeps about it.</source>
        <translation>フォルダー %1 はもうありません。
OK を押すと、メディアデータベースからその情報を削除します。</translation>
    </message>
    <message>
        <source>The file %1 no longer exists.
Press OK to remove what the media database keeps about it.</source>
        <translation>ファイル %1 はもうありません。
OK を押すと、メディアデータベースからその情報を削除します。</translation>
    </message>
    <message>
        <source>This file cannot be opened. No program is set up to open files of this kind.</source>
        <translation>このファイルは開けません。この種類のファイルを開くプログラムが設定されていません。</translation>
    </message>
    <message>
        <source>A file no longer exists. What the media database keeps about it is removed.
%1</source>
        <translation>ファイルがもうありません。メディアデータベースからその情報を削除します。
%1</translation>
    </message>
    <message>
        <source>A folder no longer exists. What the media database keeps about it is removed.
%1</source>
        <translation>フォルダーがもうありません。メディアデータベースからその情報を削除します。
%1</translation>
    </message>
    <message>
        <source>This shortcut leads to a picture. Open the folder that holds the picture to see it.</source>
        <translation>このショートカットは画像を指しています。画像を見るには、その画像のあるフォルダーを開いてください。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>BMP picture</source>
        <translation>BMP 画像</translation>
    </message>
    <message>
        <source>JPEG picture (Exif)</source>
        <translation>JPEG 画像 (Exif)</translation>
    </message>
    <message>
        <source>JPEG picture with sound</source>
        <translation>音声付き JPEG 画像</translation>
    </message>
    <message>
        <source>JPEG picture (Exif) with sound</source>
        <translation>音声付き JPEG 画像 (Exif)</translation>
    </message>
    <message>
        <source>JPEG picture</source>
        <translation>JPEG 画像</translation>
    </message>
    <message>
        <source>TIFF picture (Exif)</source>
        <translation>TIFF 画像 (Exif)</translation>
    </message>
    <message>
        <source>TIFF picture</source>
        <translation>TIFF 画像</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Internet shortcut</source>
        <translation>インターネット ショートカット</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>DV still</source>
        <translation>DV 静止画</translation>
    </message>
    <message>
        <source>Retouch document</source>
        <translation>レタッチ文書</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>選択: %1</translation>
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
        <source>This name cannot be used. A name may not be empty, begin with a period, be longer than 255 bytes or contain any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>この名前は使えません。名前は空にできず、ピリオドで始めることも、255 バイトを超えることも、次の文字を含むこともできません: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>%1 is read-only. Do you still want to rename it to %2?</source>
        <translation>%1 は読み取り専用です。%2 に名前を変更しますか?</translation>
    </message>
    <message>
        <source>&amp;Focus View</source>
        <translation>フォーカス表示(&amp;F)</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>全画面表示(&amp;U)</translation>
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
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>名前の変更(&amp;N)</translation>
    </message>
    <message>
        <source>Rotate &amp;Right</source>
        <translation>右に回転(&amp;R)</translation>
    </message>
    <message>
        <source>Rotate &amp;Left</source>
        <translation>左に回転(&amp;L)</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>プロパティ(&amp;O)</translation>
    </message>
    <message>
        <source>Rotating %1 (%2 of %3)</source>
        <translation>%1 を回転しています (%3 個中 %2 個目)</translation>
    </message>
    <message>
        <source>Some of the files are no pictures that can be rotated. They were left as they are.</source>
        <translation>回転できる画像ではないファイルがあります。これらのファイルは変更していません。</translation>
    </message>
    <message>
        <source>Some of the files no longer exist. Press OK to show the folder as it is now.</source>
        <translation>存在しなくなったファイルがあります。[OK] を押すと、現在のフォルダーの内容を表示します。</translation>
    </message>
    <message>
        <source>The file could not be rotated.</source>
        <translation>ファイルを回転できませんでした。</translation>
    </message>
    <message>
        <source>Some of the files could not be rotated.</source>
        <translation>回転できなかったファイルがあります。</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk. The rotation was stopped.</source>
        <translation>ディスクの空き容量が足りません。回転を中止しました。</translation>
    </message>
    <message>
        <source>%1 is read-only. Do you want to replace it with the rotated picture?</source>
        <translation>%1 は読み取り専用です。回転した画像で置き換えますか?</translation>
    </message>
    <message>
        <source>More than 10 files are selected, and rotating them may take a while. Do you want to go on?</source>
        <translation>10 個を超えるファイルが選択されているため、回転に時間がかかることがあります。続けますか?</translation>
    </message>
    <message>
        <source>More than 100 files cannot be rotated at once. Select fewer files.</source>
        <translation>100 個を超えるファイルを一度に回転することはできません。選択するファイルを減らしてください。</translation>
    </message>
    <message>
        <source>Files cannot be pasted here, since this group stands for no folder on the disk.</source>
        <translation>このグループはディスク上のフォルダーではないため、ここにはファイルを貼り付けられません。</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to paste the files. At least 100 MB must stay free.</source>
        <translation>ファイルを貼り付けるための空き容量が足りません。少なくとも 100 MB の空きが必要です。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>前の画像</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>次の画像</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>This picture cannot be enlarged.</source>
        <translation>この画像は拡大表示できません。</translation>
    </message>
    <message>
        <source>The picture cannot be shown full screen. Select a picture first.</source>
        <translation>画像を全画面で表示できません。先に画像を選択してください。</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>サムネイルのサイズ</translation>
    </message>
    <message>
        <source>Show the properties</source>
        <translation>プロパティを表示</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>音声を再生</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>音声を停止</translation>
    </message>
    <message>
        <source>Hide the properties</source>
        <translation>プロパティを隠す</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>ごみ箱へ移動</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Back to the thumbnails</source>
        <translation>サムネイル表示に戻る</translation>
    </message>
    <message>
        <source>Adjust automatically</source>
        <translation>自動補正</translation>
    </message>
    <message>
        <source>Save the adjusted picture</source>
        <translation>補正した画像を保存</translation>
    </message>
    <message>
        <source>Show the original picture</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Number of pictures</source>
        <translation>表示する画像の数</translation>
    </message>
    <message>
        <source>&amp;Camera Information</source>
        <translation>カメラ情報(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>一覧(&amp;L)</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>フォーカス(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;File Information</source>
        <translation>ファイル情報(&amp;F)</translation>
    </message>
    <message>
        <source>The files are deleted from their folders on the disk too, not only from the arrangement.
Deleted files are moved to the trash.</source>
        <translation>ファイルはアレンジからだけでなく、ディスク上のフォルダーからも削除されます。
削除したファイルはごみ箱に移動します。</translation>
    </message>
    <message>
        <source>Some pictures have an automatic adjustment that has not been saved.
Do you want to save the adjusted pictures?</source>
        <translation>自動補正がまだ保存されていない写真があります。
補正した写真を保存しますか?</translation>
    </message>
    <message>
        <source>Double-click</source>
        <translation>ダブルクリック</translation>
    </message>
    <message>
        <source>Right-click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存する(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>保存しない(&amp;N)</translation>
    </message>
    <message>
        <source>Show this message again</source>
        <translation>今後もこのメッセージを表示する</translation>
    </message>
    <message>
        <source>The focus view cannot be opened.</source>
        <translation>フォーカスビューを開けません。</translation>
    </message>
    <message>
        <source>Select a picture to see it in the focus view.</source>
        <translation>フォーカス表示で見る画像を選んでください。</translation>
    </message>
    <message>
        <source>These pictures can be adjusted automatically:
%1 JPEG
%2 TIFF
%3 BMP and PNG</source>
        <translation>自動補正できる画像は次のとおりです:
%1 JPEG
%2 TIFF
%3 BMP と PNG</translation>
    </message>
    <message>
        <source>A title cannot be adjusted automatically.</source>
        <translation>タイトルは自動補正できません。</translation>
    </message>
    <message>
        <source>A DV still cannot be adjusted automatically.</source>
        <translation>DV 静止画は自動補正できません。</translation>
    </message>
    <message>
        <source>The automatic adjustment of some pictures has not been saved yet.
Do you want to save the adjusted pictures before going on?</source>
        <translation>自動補正がまだ保存されていない画像があります。
続ける前に補正した画像を保存しますか?</translation>
    </message>
    <message>
        <source>%1 could not be adjusted.
Do you want to try again?</source>
        <translation>%1 を補正できませんでした。
もう一度試しますか?</translation>
    </message>
</context>
</TS>
