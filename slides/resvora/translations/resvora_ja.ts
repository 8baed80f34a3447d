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
    <message>
        <source>Memory Cards</source>
        <translation>メモリーカード</translation>
    </message>
    <message>
        <source>Several memory cards are inserted. Choose one:</source>
        <translation>複数のメモリーカードが挿入されています。1枚を選んでください:</translation>
    </message>
    <message>
        <source>Write the Slide Show</source>
        <translation>スライドショーの書き出し</translation>
    </message>
    <message>
        <source>Write the slide show as</source>
        <translation>スライドショーの書き出し先</translation>
    </message>
    <message>
        <source>A slide show on a &amp;memory card, with copies of the pictures</source>
        <translation>写真のコピーを含むメモリーカードのスライドショー(&amp;M)</translation>
    </message>
    <message>
        <source>An &amp;auto-play file for the pictures on a memory card</source>
        <translation>メモリーカード上の写真の自動再生ファイル(&amp;A)</translation>
    </message>
    <message>
        <source>A &amp;self-running slide show program</source>
        <translation>単独で再生できるスライドショープログラム(&amp;S)</translation>
    </message>
    <message>
        <source>The desktop&apos;s s&amp;creen saver</source>
        <translation>デスクトップのスクリーンセーバー(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;tart after</source>
        <translation>開始までの時間(&amp;T)</translation>
    </message>
    <message>
        <source>minutes without use</source>
        <translation>分間操作がないとき</translation>
    </message>
    <message>
        <source>&amp;Write the Slide Show...</source>
        <translation>スライドショーの書き出し(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Open a Memory Card&apos;s Slide Show...</source>
        <translation>メモリーカードのスライドショーを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk.</source>
        <translation>ディスクの空き容量が足りません。</translation>
    </message>
    <message>
        <source>The slide show has more than %1 slides. Only the first %2 can be put into the file. Do you want to go on?</source>
        <translation>スライドが%1枚を超えています。ファイルに入れられるのは最初の%2枚だけです。続けますか?</translation>
    </message>
    <message>
        <source>The file has reached its largest size after %1 pictures. Do you want to keep it as it is?</source>
        <translation>%1枚の写真でファイルが最大サイズに達しました。このまま保存しますか?</translation>
    </message>
    <message>
        <source>Memory Card</source>
        <translation>メモリーカード</translation>
    </message>
    <message>
        <source>The memory card is write-protected, or it may not be written to.</source>
        <translation>メモリーカードが書き込み禁止になっているか、書き込みが許可されていません。</translation>
    </message>
    <message>
        <source>The memory card is full.</source>
        <translation>メモリーカードがいっぱいです。</translation>
    </message>
    <message>
        <source>An auto-play file lists at most 999 slides. Only the first 999 slides will be played. Do you want to go on?</source>
        <translation>自動再生ファイルには最大999枚のスライドしか入りません。最初の999枚だけが再生されます。続けますか?</translation>
    </message>
    <message>
        <source>There is not enough space to keep the card&apos;s earlier slide show aside. Nothing was written.</source>
        <translation>カードの以前のスライドショーを退避する空き容量がありません。何も書き込まれませんでした。</translation>
    </message>
    <message>
        <source>A picture could not be written to the memory card.</source>
        <translation>写真をメモリーカードに書き込めませんでした。</translation>
    </message>
    <message>
        <source> is not a name that a camera gives its pictures or folders.</source>
        <translation> はカメラが写真やフォルダーに付ける名前ではありません。</translation>
    </message>
    <message>
        <source>The pictures are not all on one memory card.</source>
        <translation>写真がすべて同じメモリーカードにあるわけではありません。</translation>
    </message>
    <message>
        <source> is not a camera&apos;s picture folder.</source>
        <translation> はカメラの写真フォルダーではありません。</translation>
    </message>
    <message>
        <source> is too long, or holds characters that a camera cannot read.</source>
        <translation> は長すぎるか、カメラが読めない文字を含んでいます。</translation>
    </message>
    <message>
        <source> is not a JPEG picture.</source>
        <translation> はJPEG画像ではありません。</translation>
    </message>
    <message>
        <source> cannot be written to a memory card.</source>
        <translation> はメモリーカードに書き込めません。</translation>
    </message>
    <message>
        <source> does not exist. It was left out.</source>
        <translation> は存在しません。省きました。</translation>
    </message>
    <message>
        <source> has a name of more than 8 characters.</source>
        <translation> の名前が8文字を超えています。</translation>
    </message>
    <message>
        <source>No memory card was found. Insert a card and try again.</source>
        <translation>メモリーカードが見つかりません。カードを挿入してからやり直してください。</translation>
    </message>
    <message>
        <source>There is no slide to write.</source>
        <translation>書き出すスライドがありません。</translation>
    </message>
    <message>
        <source>Slide Show of the Memory Card</source>
        <translation>メモリーカードのスライドショー</translation>
    </message>
    <message>
        <source> could not be written to the memory card. Nothing was written.</source>
        <translation> をメモリーカードに書き込めませんでした。何も書き込まれませんでした。</translation>
    </message>
    <message>
        <source>The slides of the memory card will take the place of the present slides. Do you want to go on?</source>
        <translation>メモリーカードのスライドが今のスライドと置き換わります。続けますか?</translation>
    </message>
    <message>
        <source>The memory card already holds a slide show. Do you want to replace it?</source>
        <translation>メモリーカードにはすでにスライドショーがあります。置き換えますか?</translation>
    </message>
    <message>
        <source> has the same picture number as another picture of its folder.</source>
        <translation> は同じフォルダーの別の写真と同じ画像番号です。</translation>
    </message>
    <message>
        <source>The background sound is not played from the memory card.</source>
        <translation>メモリーカードからはBGMは再生されません。</translation>
    </message>
    <message>
        <source>The memory card holds no slide show in AUTPLAY0.MRK.</source>
        <translation>メモリーカードのAUTPLAY0.MRKにスライドショーがありません。</translation>
    </message>
    <message>
        <source>The memory card holds no slide show in AUTPLAY1.MRK.</source>
        <translation>メモリーカードのAUTPLAY1.MRKにスライドショーがありません。</translation>
    </message>
    <message>
        <source>The card&apos;s earlier slide show could not be kept aside. Nothing was written.</source>
        <translation>カードの以前のスライドショーを退避できませんでした。何も書き込まれませんでした。</translation>
    </message>
    <message>
        <source>The card&apos;s earlier pictures could not all be put back. They are kept in %1.</source>
        <translation>カードの以前の写真をすべて戻すことはできませんでした。%1 に保管しています。</translation>
    </message>
    <message>
        <source>Writing the auto-play file...</source>
        <translation>自動再生ファイルを書き込んでいます...</translation>
    </message>
    <message>
        <source>Writing the pictures to the memory card...</source>
        <translation>写真をメモリーカードに書き込んでいます...</translation>
    </message>
    <message>
        <source>Choose a Memory Card</source>
        <translation>メモリーカードの選択</translation>
    </message>
    <message>
        <source>Write the slide show to this memory card:</source>
        <translation>このメモリーカードにスライドショーを書き込みます:</translation>
    </message>
    <message>
        <source>Enter a number from %1 to %2.</source>
        <translation>%1から%2までの数を入力してください。</translation>
    </message>
    <message>
        <source>Self-running slide shows (*.run)</source>
        <translation>単独再生スライドショー (*.run)</translation>
    </message>
    <message>
        <source>The screen saver was made, but it was not installed: the desktop takes no outside screen savers. It is kept in %1.</source>
        <translation>スクリーンセーバーを作成しましたが、デスクトップが外部のスクリーンセーバーを受け付けないため、インストールしていません。%1 に保存しています。</translation>
    </message>
    <message>
        <source>Effect Slide Show</source>
        <translation>エフェクト スライドショー</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>&amp;Frame each picture on its region</source>
        <translation>各写真を注目範囲で写す(&amp;F)</translation>
    </message>
    <message>
        <source>Show each picture &amp;whole</source>
        <translation>各写真を全体で写す(&amp;W)</translation>
    </message>
    <message>
        <source>Length of the show</source>
        <translation>スライドショーの長さ</translation>
    </message>
    <message>
        <source>To &amp;suit the pictures and the music</source>
        <translation>写真と音楽に合わせる(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exactly</source>
        <translation>指定する(&amp;E)</translation>
    </message>
    <message>
        <source>seconds (5 to 999)</source>
        <translation>秒 (5～999)</translation>
    </message>
    <message>
        <source>Region of the Picture</source>
        <translation>写真の注目範囲</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>&amp;Frame the picture on this region</source>
        <translation>この範囲で写す(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Detect</source>
        <translation>検出(&amp;D)</translation>
    </message>
    <message>
        <source>&lt; &amp;Previous</source>
        <translation>&lt; 前へ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>次へ(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>Effect Slide Show Preview</source>
        <translation>エフェクト スライドショーのプレビュー</translation>
    </message>
    <message>
        <source>Save as Video</source>
        <translation>ビデオとして保存</translation>
    </message>
    <message>
        <source>Format of the video file</source>
        <translation>ビデオ ファイルの形式</translation>
    </message>
    <message>
        <source>&amp;AVI: DV video with PCM sound, for editing</source>
        <translation>&amp;AVI: DV ビデオと PCM 音声 (編集向け)</translation>
    </message>
    <message>
        <source>&amp;MPEG-1: small files for any player</source>
        <translation>&amp;MPEG-1: どのプレーヤーでも再生できる小さなファイル</translation>
    </message>
    <message>
        <source>The picture could not be examined.</source>
        <translation>写真を調べられませんでした。</translation>
    </message>
    <message>
        <source>Music chosen for the effect</source>
        <translation>エフェクトに合わせた音楽</translation>
    </message>
    <message>
        <source>Looking at the pictures...</source>
        <translation>写真を調べています...</translation>
    </message>
    <message>
        <source>Step %1: looking at the pictures</source>
        <translation>手順 %1: 写真を調べています</translation>
    </message>
    <message>
        <source>Each picture fades gently into the next.</source>
        <translation>写真が次の写真へゆっくり溶け込みます。</translation>
    </message>
    <message>
        <source>Each picture slides in from the right and pushes the one before out.</source>
        <translation>写真が右から滑り込み、前の写真を押し出します。</translation>
    </message>
    <message>
        <source>A bright edge sweeps across from the left and uncovers the next picture.</source>
        <translation>明るい縁が左から横切り、次の写真を現します。</translation>
    </message>
    <message>
        <source>The camera glides over each picture and closes in on its region, or on its middle.</source>
        <translation>カメラが写真の上を動き、注目範囲か中央に近づきます。</translation>
    </message>
    <message>
        <source>The pictures fall onto a table as prints, one on top of another.</source>
        <translation>写真がプリントとしてテーブルに次々と重なります。</translation>
    </message>
    <message>
        <source>Cross-fade</source>
        <translation>クロスフェード</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>スライド</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>ワイプ</translation>
    </message>
    <message>
        <source>Pan and zoom</source>
        <translation>パンとズーム</translation>
    </message>
    <message>
        <source>Stacked prints</source>
        <translation>重なるプリント</translation>
    </message>
    <message>
        <source>Choose a WAVE file (.wav).</source>
        <translation>WAVE ファイル (.wav) を選んでください。</translation>
    </message>
    <message>
        <source>The effect slide show could not be made.</source>
        <translation>エフェクト スライドショーを作成できませんでした。</translation>
    </message>
    <message>
        <source>This sound file cannot be played.</source>
        <translation>このサウンド ファイルは再生できません。</translation>
    </message>
    <message>
        <source>The music needs a show of at least %1 seconds (at most %2). Make the show %3 seconds long?</source>
        <translation>この音楽には %1 秒以上 (最大 %2 秒) の長さが必要です。長さを %3 秒にしますか?</translation>
    </message>
    <message>
        <source>Not all pictures fit into a show of this length: the last ones are left out.</source>
        <translation>この長さにはすべての写真が入りません。最後の写真は省かれます。</translation>
    </message>
    <message>
        <source>The video could not be written. A file of that name was left as it was.</source>
        <translation>ビデオを書き込めませんでした。同じ名前のファイルはそのまま残っています。</translation>
    </message>
    <message>
        <source>An effect slide show takes at most %2 pictures: of %1 or more, only the first %2 are shown.</source>
        <translation>エフェクト スライドショーに使える写真は %2 枚までです。%1 枚以上のときは最初の %2 枚だけが使われます。</translation>
    </message>
    <message>
        <source>No face was found in this picture, so it has no region.</source>
        <translation>この写真には顔が見つからなかったため、注目範囲はありません。</translation>
    </message>
    <message>
        <source>AVI videos (*.avi)</source>
        <translation>AVI ビデオ (*.avi)</translation>
    </message>
    <message>
        <source>MPEG videos (*.mpg)</source>
        <translation>MPEG ビデオ (*.mpg)</translation>
    </message>
    <message>
        <source>&amp;Region of the Picture...</source>
        <translation>写真の注目範囲(&amp;R)...</translation>
    </message>
    <message>
        <source>Writing the slide show...</source>
        <translation>スライドショーを書き込んでいます...</translation>
    </message>
</context>
</TS>
