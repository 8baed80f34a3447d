<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CPrintPageBase</name>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Display the previous image.</source>
        <translation>前の画像を表示します。</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Display the next image.</source>
        <translation>次の画像を表示します。</translation>
    </message>
    <message>
        <source>Print Settings</source>
        <translation>印刷設定</translation>
    </message>
    <message>
        <source>Carry out print settings.</source>
        <translation>印刷の設定を行います。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Display the print preview.</source>
        <translation>印刷プレビューを表示します。</translation>
    </message>
    <message>
        <source>More... &gt;&gt;</source>
        <translation>詳細... &gt;&gt;</translation>
    </message>
    <message>
        <source>Switch More display.</source>
        <translation>詳細表示を切り替えます。</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>枠</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg *.jpe)</source>
        <translation>画像 (*.bmp *.jpg *.jpeg *.jpe)</translation>
    </message>
    <message>
        <source>&lt;&lt; More</source>
        <translation>&lt;&lt; 詳細</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>カスタマイズ</translation>
    </message>
</context>
<context>
    <name>PrintCore</name>
    <message>
        <source>Arial</source>
        <translation>Noto Sans CJK JP</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>画像サイズ:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>メーカー名:</translation>
    </message>
    <message>
        <source>Camera model:</source>
        <translation>機種名:</translation>
    </message>
    <message>
        <source>Shot Date:</source>
        <translation>撮影日時:</translation>
    </message>
    <message>
        <source>Shutter speed:</source>
        <translation>シャッタースピード:</translation>
    </message>
    <message>
        <source>Aperture Value:</source>
        <translation>絞り値:</translation>
    </message>
    <message>
        <source>Exposure compensation value:</source>
        <translation>露出補正値:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>ホワイトバランス:</translation>
    </message>
    <message>
        <source>Flash:</source>
        <translation>フラッシュ:</translation>
    </message>
    <message>
        <source>ISO sensitivity:</source>
        <translation>ISO感度:</translation>
    </message>
    <message>
        <source>JPEG Format</source>
        <translation>JPEG形式</translation>
    </message>
    <message>
        <source>BITMAP Format</source>
        <translation>BITMAP形式</translation>
    </message>
    <message>
        <source>TIFF Format</source>
        <translation>TIFF形式</translation>
    </message>
    <message>
        <source>%1 Format</source>
        <translation>%1形式</translation>
    </message>
    <message>
        <source>(Exif)</source>
        <translation>(Exif)</translation>
    </message>
</context>
<context>
    <name>PrintQueueWatch</name>
    <message>
        <source>no reason given</source>
        <translation>理由は示されていません</translation>
    </message>
    <message>
        <source>The printer %1 does not accept print jobs (%2). Nothing was printed.</source>
        <translation>プリンター %1 は印刷ジョブを受け付けていません（%2）。何も印刷されませんでした。</translation>
    </message>
    <message>
        <source>The print job waits in the queue of the printer %1 (%2). It is printed only when it is released.</source>
        <translation>印刷ジョブはプリンター %1 の待ち行列で保留されています（%2）。解放されるまで印刷されません。</translation>
    </message>
    <message>
        <source>The printer %1 did not print the job (%2).</source>
        <translation>プリンター %1 はジョブを印刷しませんでした（%2）。</translation>
    </message>
    <message>
        <source>The printer %1 is stopped (%2). The pictures wait in its queue and are printed only when it is started again.</source>
        <translation>プリンター %1 は停止しています（%2）。画像は待ち行列で待機し、プリンターが再開されるまで印刷されません。</translation>
    </message>
    <message>
        <source>The printer %1 did not receive the job. Nothing was printed.</source>
        <translation>プリンター %1 はジョブを受け取りませんでした。何も印刷されませんでした。</translation>
    </message>
</context>
</TS>
