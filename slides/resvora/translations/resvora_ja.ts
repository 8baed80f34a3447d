<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Resvora</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Slidora</source>
        <translation>Slidora</translation>
    </message>
    <message>
        <source>Pictures to show</source>
        <translation>表示する写真</translation>
    </message>
    <message>
        <source>&amp;All pictures of the folder</source>
        <translation>フォルダーのすべての写真(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Selected pictures</source>
        <translation>選択した写真(&amp;S)</translation>
    </message>
    <message>
        <source>Pictures in the &amp;focus windows</source>
        <translation>フォーカスウィンドウの写真(&amp;F)</translation>
    </message>
    <message>
        <source>The memory card&apos;s show in AUTPLAY&amp;0.MRK</source>
        <translation>メモリーカードの AUTPLAY0.MRK のスライドショー(&amp;0)</translation>
    </message>
    <message>
        <source>The memory card&apos;s show in AUTPLAY&amp;1.MRK</source>
        <translation>メモリーカードの AUTPLAY1.MRK のスライドショー(&amp;1)</translation>
    </message>
    <message>
        <source>Kind of show</source>
        <translation>スライドショーの種類</translation>
    </message>
    <message>
        <source>&amp;Plain slide show</source>
        <translation>通常のスライドショー(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Effect slide show with music</source>
        <translation>音楽付きエフェクトスライドショー(&amp;E)</translation>
    </message>
    <message>
        <source>About Slidora</source>
        <translation>Slidora について</translation>
    </message>
    <message>
        <source>Slidora, the slide show of Pictavo</source>
        <translation>Slidora － Pictavo のスライドショー</translation>
    </message>
    <message>
        <source>Display Time</source>
        <translation>表示時間</translation>
    </message>
    <message>
        <source>Show this slide for</source>
        <translation>このスライドの表示時間</translation>
    </message>
    <message>
        <source>seconds (0 skips it)</source>
        <translation>秒（0 で飛ばします）</translation>
    </message>
    <message>
        <source>For &amp;All Slides</source>
        <translation>すべてのスライドに(&amp;A)</translation>
    </message>
    <message>
        <source>Slide Show Settings</source>
        <translation>スライドショーの設定</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>写真のサイズ</translation>
    </message>
    <message>
        <source>As &amp;large as the picture, cut to the screen</source>
        <translation>写真の実寸（画面に収まらない部分は切り取り）(&amp;L)</translation>
    </message>
    <message>
        <source>Fitted into &amp;640 × 480</source>
        <translation>640 × 480 に合わせる(&amp;6)</translation>
    </message>
    <message>
        <source>Fitted to the &amp;screen</source>
        <translation>画面に合わせる(&amp;S)</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Go on &amp;automatically after each slide&apos;s time</source>
        <translation>各スライドの時間が過ぎたら自動で進む(&amp;A)</translation>
    </message>
    <message>
        <source>Left &amp;click for the next slide, right click for the previous one</source>
        <translation>左クリックで次、右クリックで前のスライド(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Repeat the show</source>
        <translation>繰り返し再生する(&amp;R)</translation>
    </message>
    <message>
        <source>Show &amp;every slide for</source>
        <translation>すべてのスライドを次の時間表示(&amp;E)</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>明るい灰色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>背景(&amp;B):</translation>
    </message>
    <message>
        <source>Br&amp;owse...</source>
        <translation>参照(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Sound:</source>
        <translation>サウンド(&amp;S):</translation>
    </message>
    <message>
        <source>There is not enough memory to read the picture.</source>
        <translation>写真を読み込むためのメモリーが足りません。</translation>
    </message>
    <message>
        <source>The file could not be written. It was left as it was.</source>
        <translation>ファイルを書き込めませんでした。ファイルは元のままです。</translation>
    </message>
    <message>
        <source>Choose JPEG, TIFF, PNG or BMP pictures and start the slide show again.</source>
        <translation>JPEG、TIFF、PNG または BMP の写真を選んで、もう一度スライドショーを始めてください。</translation>
    </message>
    <message>
        <source>A DCF file cannot be shown in a slide show.</source>
        <translation>DCF ファイルはスライドショーで表示できません。</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>写真を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The path is too long. Choose a file whose path has fewer than 256 characters.</source>
        <translation>パスが長すぎます。パスが 256 文字未満のファイルを選んでください。</translation>
    </message>
    <message>
        <source>The disk is write-protected. The file was left as it was.</source>
        <translation>ディスクが書き込み禁止です。ファイルは元のままです。</translation>
    </message>
    <message>
        <source>The disk is full. The file was left as it was.</source>
        <translation>ディスクがいっぱいです。ファイルは元のままです。</translation>
    </message>
    <message>
        <source>Do you want to remove the selected slide from the slide show?</source>
        <translation>選択したスライドをスライドショーから削除しますか？</translation>
    </message>
    <message>
        <source>The sound file does not exist.</source>
        <translation>サウンドファイルがありません。</translation>
    </message>
    <message>
        <source>Reading the pictures...</source>
        <translation>写真を読み込んでいます...</translation>
    </message>
    <message>
        <source>Shows for memory cards are written as AUTPLAY0.MRK.</source>
        <translation>メモリーカード用のスライドショーは AUTPLAY0.MRK に書き込まれます。</translation>
    </message>
    <message>
        <source>None of the chosen files can be shown in a slide show.</source>
        <translation>選んだファイルはどれもスライドショーで表示できません。</translation>
    </message>
    <message>
        <source>Slidora is started from the Pictavo browser. Choose pictures there and start the slide show.</source>
        <translation>Slidora は Pictavo のブラウザーから起動します。ブラウザーで写真を選んでスライドショーを始めてください。</translation>
    </message>
    <message>
        <source>Movies cannot be shown in a slide show. They were left out.</source>
        <translation>動画はスライドショーで表示できません。動画は除かれました。</translation>
    </message>
    <message>
        <source>The library %1 could not be loaded.</source>
        <translation>ライブラリー %1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The library %1 lacks a function that the slide show needs.</source>
        <translation>ライブラリー %1 にはスライドショーに必要な機能がありません。</translation>
    </message>
    <message>
        <source>WAVE sounds (*.wav)</source>
        <translation>WAVE サウンド (*.wav)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>The sound file is not a WAVE file in PCM format.</source>
        <translation>サウンドファイルが PCM 形式の WAVE ファイルではありません。</translation>
    </message>
    <message>
        <source>There is no slide to show. Give at least one slide a display time of one second or more.</source>
        <translation>表示するスライドがありません。少なくとも 1 枚のスライドに 1 秒以上の表示時間を設定してください。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Add a Picture...</source>
        <translation>写真を追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Choose the Pictures...</source>
        <translation>写真を選ぶ(&amp;C)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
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
        <source>&amp;Rotate the Picture</source>
        <translation>写真を回転(&amp;R)</translation>
    </message>
    <message>
        <source>90° &amp;Clockwise</source>
        <translation>右に 90°(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;180°</source>
        <translation>180°(&amp;1)</translation>
    </message>
    <message>
        <source>90° C&amp;ounterclockwise</source>
        <translation>左に 90°(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Plain Slide Show</source>
        <translation>通常のスライドショー(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>設定(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Slidora</source>
        <translation>Slidora について(&amp;A)</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.tif *.tiff *.png *.bmp)</source>
        <translation>写真 (*.jpg *.jpeg *.tif *.tiff *.png *.bmp)</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;Effect Slide Show</source>
        <translation>効果付きスライドショー(&amp;E)</translation>
    </message>
</context>
</TS>
