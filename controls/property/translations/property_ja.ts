<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>PropertyStrings</name>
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
        <source>1/%1 sec</source>
        <translation>1/%1 秒</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>オート</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>発光</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>発光禁止</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>インターネット</translation>
    </message>
    <message>
        <source>Regular size</source>
        <translation>通常サイズ</translation>
    </message>
    <message>
        <source>Enlargement size (A4)</source>
        <translation>拡大サイズ (A4)</translation>
    </message>
    <message>
        <source>Enlargement size (A3)</source>
        <translation>拡大サイズ (A3)</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>晴天</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>曇天</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>ハロゲン</translation>
    </message>
    <message>
        <source>White set</source>
        <translation>ホワイトセット</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>夜景</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>蛍光灯</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Marine</source>
        <translation>マリン</translation>
    </message>
    <message>
        <source>BITMAP Format</source>
        <translation>ビットマップ形式</translation>
    </message>
    <message>
        <source>JPEG Format</source>
        <translation>JPEG 形式</translation>
    </message>
    <message>
        <source>(Exif)</source>
        <translation>(Exif)</translation>
    </message>
    <message>
        <source>PNG Format</source>
        <translation>PNG 形式</translation>
    </message>
    <message>
        <source>TIFF Format</source>
        <translation>TIFF 形式</translation>
    </message>
    <message>
        <source>DVF Format</source>
        <translation>DVF 形式</translation>
    </message>
    <message>
        <source>TTL Format</source>
        <translation>TTL 形式</translation>
    </message>
    <message>
        <source>QRT Format</source>
        <translation>QRT 形式</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1 ビット</translation>
    </message>
    <message>
        <source>W: %1 x H: %2</source>
        <translation>幅: %1 x 高さ: %2</translation>
    </message>
    <message>
        <source>Gain priority</source>
        <translation>ゲイン優先</translation>
    </message>
    <message>
        <source>Shutter speed priority</source>
        <translation>シャッター速度優先</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>絞り優先</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Indoor (candle) mode</source>
        <translation>屋内 (ろうそく) モード</translation>
    </message>
    <message>
        <source>Indoor (incandescent lamp) mode</source>
        <translation>屋内 (白熱灯) モード</translation>
    </message>
    <message>
        <source>Fluorescent lamp (mercury lamp ) mode</source>
        <translation>蛍光灯 (水銀灯) モード</translation>
    </message>
    <message>
        <source>Fluorescent lamp mode</source>
        <translation>蛍光灯モード</translation>
    </message>
    <message>
        <source>Outdoor (fine weather) mode</source>
        <translation>屋外 (晴天) モード</translation>
    </message>
    <message>
        <source>Outdoor (cloudy weather) mode</source>
        <translation>屋外 (曇天) モード</translation>
    </message>
</context>
<context>
    <name>property::AddEntryDialog</name>
    <message>
        <source>Enter a person&apos;s name.</source>
        <translation>人物名を入力してください。</translation>
    </message>
    <message>
        <source>Enter a keyword.</source>
        <translation>キーワードを入力してください。</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Add Person Name</source>
        <translation>人物名の追加</translation>
    </message>
    <message>
        <source>Add keyword</source>
        <translation>キーワードの追加</translation>
    </message>
    <message>
        <source>Registered Person Name</source>
        <translation>登録済みの人物名</translation>
    </message>
    <message>
        <source>Registered Keyword</source>
        <translation>登録済みのキーワード</translation>
    </message>
    <message>
        <source>Specify New Person Name.</source>
        <translation>新しい人物名を指定する</translation>
    </message>
    <message>
        <source>Specify a new keyword.</source>
        <translation>新しいキーワードを指定する</translation>
    </message>
    <message>
        <source>[%1] is already registered.</source>
        <translation>[%1] はすでに登録されています。</translation>
    </message>
</context>
<context>
    <name>property::CameraPage</name>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Use shot date for organization</source>
        <translation>撮影日で整理する</translation>
    </message>
    <message>
        <source>Camera Information</source>
        <translation>カメラ情報</translation>
    </message>
</context>
<context>
    <name>property::EntryPage</name>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Person Name</source>
        <translation>人物名</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Keyword and Comment</source>
        <translation>キーワードとコメント</translation>
    </message>
    <message>
        <source>You can register up to 1000 keywords per file.</source>
        <translation>1 つのファイルに登録できるキーワードは 1000 個までです。</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>[%1] is already registered.</source>
        <translation>[%1] はすでに登録されています。</translation>
    </message>
    <message>
        <source>Deletes [%1]. Are you sure you want to do this?</source>
        <translation>[%1] を削除します。よろしいですか?</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>%1 文字以内で入力してください。</translation>
    </message>
</context>
<context>
    <name>property::FilePage</name>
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
        <source>Created:</source>
        <translation>作成日時:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>更新日時:</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>ファイル情報</translation>
    </message>
</context>
<context>
    <name>property::FolderPage</name>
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
        <source>Content:</source>
        <translation>内容:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>作成日時:</translation>
    </message>
    <message>
        <source>%1 Files, %2 Folders</source>
        <translation>ファイル数 %1、フォルダー数 %2</translation>
    </message>
    <message>
        <source>Folder Information</source>
        <translation>フォルダー情報</translation>
    </message>
</context>
<context>
    <name>property::LocationPage</name>
    <message>
        <source>N%1:%2:%3</source>
        <translation>北緯 %1 度 %2 分 %3 秒</translation>
    </message>
    <message>
        <source>E%1:%2:%3</source>
        <translation>東経 %1 度 %2 分 %3 秒</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Location Information</source>
        <translation>位置情報</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>緯度:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>経度:</translation>
    </message>
    <message>
        <source>Delete location information</source>
        <translation>位置情報を削除</translation>
    </message>
    <message>
        <source>No city name</source>
        <translation>市区町村名なし</translation>
    </message>
    <message>
        <source>Deletes the position information. Are you sure you want to do this?</source>
        <translation>位置情報を削除します。よろしいですか?</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
</context>
<context>
    <name>property::MetaPage</name>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Meta-Information</source>
        <translation>メタ情報</translation>
    </message>
</context>
<context>
    <name>property::NewEntryDialog</name>
    <message>
        <source>Add New Person Name</source>
        <translation>新しい人物名の追加</translation>
    </message>
    <message>
        <source>Add new keyword.</source>
        <translation>新しいキーワードの追加</translation>
    </message>
    <message>
        <source>&apos;Enter Person Name&apos; can&apos;t be used as a person name.</source>
        <translation>「人物名を入力してください。」は人物名として使用できません。</translation>
    </message>
    <message>
        <source>&apos;Enter Keyword&apos; can&apos;t be used as a keyword.</source>
        <translation>「キーワードを入力してください。」はキーワードとして使用できません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be used as a person name.</source>
        <translation>「%1」は人物名として使用できません。</translation>
    </message>
    <message>
        <source>The following characters can&apos;t be used.</source>
        <translation>次の文字は使用できません。</translation>
    </message>
    <message>
        <source>Enter 64 bytes or less.</source>
        <translation>64 バイト以内で入力してください。</translation>
    </message>
</context>
<context>
    <name>property::PicturePage</name>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Image Type:</source>
        <translation>画像の種類:</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>画像サイズ:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>画像情報</translation>
    </message>
</context>
<context>
    <name>property::PropertyPage</name>
    <message>
        <source>Manufacturer Name:</source>
        <translation>メーカー名:</translation>
    </message>
    <message>
        <source>Model Name:</source>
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
        <source>ISO sensitivity:</source>
        <translation>ISO 感度:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>露出補正:</translation>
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
        <source>AE mode:</source>
        <translation>AE モード:</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>絞り:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>ゲイン:</translation>
    </message>
    <message>
        <source>WB mode:</source>
        <translation>WB モード:</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>属性</translation>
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
        <source>The media database could not be changed.</source>
        <translation>メディアデータベースを変更できませんでした。</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
</context>
<context>
    <name>property::PropertySheet</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
</context>
<context>
    <name>property::ScenePage</name>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>シーンの種類</translation>
    </message>
    <message>
        <source>Shot Information</source>
        <translation>撮影情報</translation>
    </message>
    <message>
        <source>Personal Image</source>
        <translation>人物画像</translation>
    </message>
    <message>
        <source>Scenery Image</source>
        <translation>風景画像</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>シーン情報</translation>
    </message>
</context>
</TS>
