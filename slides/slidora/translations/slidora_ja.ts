<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CardWriter</name>
    <message>
        <source>The slide show of the memory card cannot be read. The slides stay as they were.</source>
        <translation>メモリーカードのスライドショーを読み込めません。スライドはそのままです。</translation>
    </message>
</context>
<context>
    <name>Slidora</name>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Not Found %1</source>
        <translation>%1 が見つかりません</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>効果</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>試写</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>効果付き</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 は既にあります。置き換えますか?</translation>
    </message>
</context>
<context>
    <name>slidora::EffectPreviewDialog</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>slidora::WaveAudition</name>
    <message>
        <source>There is no sound device to play the music on.</source>
        <translation>音楽を再生するサウンド デバイスがありません。</translation>
    </message>
</context>
</TS>
