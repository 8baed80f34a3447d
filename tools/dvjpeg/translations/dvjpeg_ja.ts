<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>dvstillo::CConvertSettingsDlg</name>
    <message>
        <source>Settings for copying to memory card</source>
        <translation>メモリーカードへのコピー設定</translation>
    </message>
    <message>
        <source>Copies images after converting them to JPEG format so that they can be played on digital video cameras.</source>
        <translation>デジタルビデオカメラで再生できるように、画像をJPEG形式に変換してからコピーします。</translation>
    </message>
    <message>
        <source>Convert to Exif JPEG and copy</source>
        <translation>Exif JPEGに変換してコピー</translation>
    </message>
    <message>
        <source>Convert to JPEG format so that it can be played on old digital video</source>
        <translation>古いデジタルビデオカメラで再生できるJPEG形式に変換して</translation>
    </message>
    <message>
        <source>cameras and copy
(Some old digital video cameras can play 640x480 images only.
 Set the size as follows.)</source>
        <translation>コピー
（古いデジタルビデオカメラの中には640x480の画像しか再生できないものがあります。
 以下のようにサイズを設定してください。）</translation>
    </message>
    <message>
        <source>Size Settings</source>
        <translation>サイズ設定</translation>
    </message>
    <message>
        <source>640x480</source>
        <translation>640x480</translation>
    </message>
    <message>
        <source>No resizing</source>
        <translation>サイズを変更しない</translation>
    </message>
    <message>
        <source>Align to 640x480</source>
        <translation>640x480に合わせる</translation>
    </message>
    <message>
        <source>Length-to-width ratio fixed</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>Cut in 640x480</source>
        <translation>640x480で切り抜く</translation>
    </message>
    <message>
        <source>The size of playable image depends on the video camera. 
For details, please refer to the video camera manual.</source>
        <translation>再生できる画像のサイズはビデオカメラによって異なります。
詳しくはビデオカメラの取扱説明書をご覧ください。</translation>
    </message>
    <message>
        <source>Colour setting for outside margin</source>
        <translation>余白の色の設定</translation>
    </message>
    <message>
        <source>Run 1 image</source>
        <translation>1枚実行</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>dvstillo::CMarginColorPanel</name>
    <message>
        <source>Change of colour</source>
        <translation>色の変更</translation>
    </message>
</context>
</TS>
