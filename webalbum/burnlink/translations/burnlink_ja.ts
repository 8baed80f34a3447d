<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Burnlink</name>
    <message>
        <source>Cannot find ASPI.</source>
        <translation>ASPI が見つかりません。</translation>
    </message>
    <message>
        <source>Cannot find MESSAGES.DB.</source>
        <translation>MESSAGES.DB が見つかりません。</translation>
    </message>
    <message>
        <source>Could not initialise ASPI.</source>
        <translation>ASPI を初期化できませんでした。</translation>
    </message>
    <message>
        <source>An error has been encountered in BRNENGN.</source>
        <translation>BRNENGN でエラーが発生しました。</translation>
    </message>
    <message>
        <source>Cannot find the ISO9660.DEF file.</source>
        <translation>ISO9660.DEF ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The packet writing software is processing the disc.</source>
        <translation>パケットライトソフトウェアがディスクを処理中です。</translation>
    </message>
    <message>
        <source>The registered file does not exist.</source>
        <translation>登録されたファイルが存在しません。</translation>
    </message>
    <message>
        <source>The limit of the number of hierarchies has been exceeded.</source>
        <translation>階層数の上限を超えました。</translation>
    </message>
    <message>
        <source>Selection of a temporary folder is wrong.&quot; 
 Select again.</source>
        <translation>一時フォルダーの選択が正しくありません。&quot; 
 もう一度選択してください。</translation>
    </message>
    <message>
        <source>Could not find a drive that can write onto a CD.</source>
        <translation>CD に書き込めるドライブが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Could not acquire the recorder information.</source>
        <translation>レコーダーの情報を取得できませんでした。</translation>
    </message>
    <message>
        <source>The selected recorder cannot be used.</source>
        <translation>選択したレコーダーは使用できません。</translation>
    </message>
    <message>
        <source>Could not acquire the disc information.</source>
        <translation>ディスクの情報を取得できませんでした。</translation>
    </message>
    <message>
        <source>Could not initialise the track list.</source>
        <translation>トラックリストを初期化できませんでした。</translation>
    </message>
    <message>
        <source>Could not read the track list.</source>
        <translation>トラックリストを読み込めませんでした。</translation>
    </message>
    <message>
        <source>A failure has occurred during setting writing.</source>
        <translation>書き込みの設定中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Could not add tracks.</source>
        <translation>トラックを追加できませんでした。</translation>
    </message>
    <message>
        <source>Could not set the volume name.</source>
        <translation>ボリューム名を設定できませんでした。</translation>
    </message>
    <message>
        <source>Could not initialise the ISO9660/UDF tree.</source>
        <translation>ISO9660/UDF ツリーを初期化できませんでした。</translation>
    </message>
    <message>
        <source>Could not add a folder to the ISO9660/UDF tree.</source>
        <translation>ISO9660/UDF ツリーにフォルダーを追加できませんでした。</translation>
    </message>
    <message>
        <source>Could not add a file to the ISO9660/UDF tree.</source>
        <translation>ISO9660/UDF ツリーにファイルを追加できませんでした。</translation>
    </message>
    <message>
        <source>Could not set the writing information.</source>
        <translation>書き込み情報を設定できませんでした。</translation>
    </message>
    <message>
        <source>Could not write on the disc.</source>
        <translation>ディスクに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Cannot eject.</source>
        <translation>取り出せません。</translation>
    </message>
    <message>
        <source>Could not complete successfully.</source>
        <translation>正常に終了できませんでした。</translation>
    </message>
    <message>
        <source>The selected recorder does not support writing onto a %s media.</source>
        <translation>選択したレコーダーは %s メディアへの書き込みに対応していません。</translation>
    </message>
    <message>
        <source>The selected recorder does not allow the data to be written onto the media currently inserted at the writing speed set for the media. 
 Change the writing speed.</source>
        <translation>選択したレコーダーでは、挿入されているメディアに設定された書き込み速度でデータを書き込めません。
 書き込み速度を変更してください。</translation>
    </message>
    <message>
        <source>No media is inserted into the recorder.</source>
        <translation>レコーダーにメディアが挿入されていません。</translation>
    </message>
    <message>
        <source>The disc currently inserted into the recorder has defects itself. It cannot be used.</source>
        <translation>レコーダーに挿入されているディスク自体に欠陥があります。使用できません。</translation>
    </message>
    <message>
        <source>The disc currently inserted is not recordable. 
 Insert another disc.</source>
        <translation>挿入されているディスクには書き込めません。
 別のディスクを挿入してください。</translation>
    </message>
    <message>
        <source>The free space on the disc is insufficient. Insert a disc whose free space is at least 
%d kbytes.</source>
        <translation>ディスクの空き容量が不足しています。空き容量が 
%d KB 以上あるディスクを挿入してください。</translation>
    </message>
    <message>
        <source>Preparing for writing...</source>
        <translation>書き込みの準備中...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>書き込み中...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>ファイナライズ中...</translation>
    </message>
    <message>
        <source>Progress status</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Progress status ? test writing...</source>
        <translation>進行状況 ? テスト書き込み中...</translation>
    </message>
    <message>
        <source>Progress status ? writing...</source>
        <translation>進行状況 ? 書き込み中...</translation>
    </message>
    <message>
        <source>Progress status ? verifying...</source>
        <translation>進行状況 ? 検証中...</translation>
    </message>
    <message>
        <source>Select the folder to be used.</source>
        <translation>使用するフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The disc currently inserted is a packet writing disc. It does not allow itself to be written.</source>
        <translation>挿入されているディスクはパケットライト用ディスクです。書き込みできません。</translation>
    </message>
    <message>
        <source>Session has not been closed.</source>
        <translation>セッションがクローズされていません。</translation>
    </message>
</context>
<context>
    <name>burnlink::SettingsWindow</name>
    <message>
        <source>Settings for Writing on CD-R</source>
        <translation>CD-R 書き込みの設定</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1倍速</translation>
    </message>
    <message>
        <source>Recorder:</source>
        <translation>レコーダー:</translation>
    </message>
    <message>
        <source>Writing speed:</source>
        <translation>書き込み速度:</translation>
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
</TS>
