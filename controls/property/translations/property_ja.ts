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
</TS>
