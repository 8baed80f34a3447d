<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CLauncherMenuWnd</name>
    <message>
        <source>Not registered</source>
        <translation>未登録</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Programs and desktop entries (*)</source>
        <translation>プログラムとデスクトップエントリー (*)</translation>
    </message>
    <message>
        <source>Desktop entries (*.desktop)</source>
        <translation>デスクトップエントリー (*.desktop)</translation>
    </message>
    <message>
        <source>Only programs and desktop entries (*.desktop) can be registered.</source>
        <translation>登録できるのはプログラムとデスクトップエントリー (*.desktop) だけです。</translation>
    </message>
    <message>
        <source>Do you want to register the application?</source>
        <translation>アプリケーションを登録しますか?</translation>
    </message>
    <message>
        <source>Do you want to delete the application from registration?</source>
        <translation>アプリケーションの登録を削除しますか?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>There is insufficient system memory. 
Exit from other applications and try again.</source>
        <translation>システムのメモリーが不足しています。
他のアプリケーションを終了してから、もう一度実行してください。</translation>
    </message>
    <message>
        <source>Activation of the application failed.</source>
        <translation>アプリケーションを起動できませんでした。</translation>
    </message>
    <message>
        <source>The application has not been registered.
Do you want to register it?</source>
        <translation>アプリケーションが登録されていません。
登録しますか?</translation>
    </message>
</context>
<context>
    <name>ovidra::CBrowserOptionsPage</name>
    <message>
        <source>Order</source>
        <translation>並び順</translation>
    </message>
    <message>
        <source>Arrange files by shooting date.</source>
        <translation>撮影日時順にファイルを並べる。</translation>
    </message>
    <message>
        <source>Arrange files by modify date.</source>
        <translation>更新日時順にファイルを並べる。</translation>
    </message>
    <message>
        <source>Show folders in the browser.</source>
        <translation>ブラウザーにフォルダーを表示する。</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Sheet Size :</source>
        <translation>シートサイズ :</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Settable only for 
list display.</source>
        <translation>一覧表示でのみ
設定できます。</translation>
    </message>
    <message>
        <source>Number of display sheets :</source>
        <translation>表示シート数 :</translation>
    </message>
    <message>
        <source>Few</source>
        <translation>少</translation>
    </message>
    <message>
        <source>Many</source>
        <translation>多</translation>
    </message>
    <message>
        <source>Animation speed :</source>
        <translation>アニメーション速度 :</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Hardware support for screen drawing</source>
        <translation>画面描画のハードウェア支援</translation>
    </message>
    <message>
        <source>Use.</source>
        <translation>使用する。</translation>
    </message>
    <message>
        <source>Do not use.</source>
        <translation>使用しない。</translation>
    </message>
</context>
<context>
    <name>ovidra::CFileProgressDlg</name>
    <message>
        <source>File operation</source>
        <translation>ファイル操作</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ovidra::CLauncherMenuWnd</name>
    <message>
        <source>Launcher</source>
        <translation>ランチャー</translation>
    </message>
</context>
<context>
    <name>ovidra::COptionsDlg</name>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
</context>
<context>
    <name>ovidra::CReadImageSetupDlg</name>
    <message>
        <source>Read Image Setup</source>
        <translation>読み込み画像の設定</translation>
    </message>
    <message>
        <source>Select Read Image</source>
        <translation>読み込む画像を選択</translation>
    </message>
    <message>
        <source>Selected image</source>
        <translation>選択した画像</translation>
    </message>
    <message>
        <source>All images in the folder</source>
        <translation>フォルダー内のすべての画像</translation>
    </message>
    <message>
        <source>Expanded images</source>
        <translation>展開した画像</translation>
    </message>
</context>
<context>
    <name>ovidra::CRotationOptionsPage</name>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Clockwise Rotation.</source>
        <translation>右回転。</translation>
    </message>
    <message>
        <source>Anticlockwise Rotation.</source>
        <translation>左回転。</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Rotate actual image.</source>
        <translation>実際の画像を回転する。</translation>
    </message>
    <message>
        <source>Rotate Exif information.</source>
        <translation>Exif 情報を回転する。</translation>
    </message>
    <message>
        <source>Setting panel</source>
        <translation>設定パネル</translation>
    </message>
    <message>
        <source>Show setting panel before rotating.</source>
        <translation>回転の前に設定パネルを表示する。</translation>
    </message>
    <message>
        <source>Hide setting panel.</source>
        <translation>設定パネルを表示しない。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Overwrite original picture.</source>
        <translation>元の画像に上書きする。</translation>
    </message>
    <message>
        <source>Save with the original image filename followed by a number.</source>
        <translation>元の画像のファイル名に番号を付けて保存する。</translation>
    </message>
    <message>
        <source>Specify a file name that allows the file to be displayed on digital cameras or digital video cameras.
(Please note that only JPEG images can be displayed.)</source>
        <translation>デジタルカメラやデジタルビデオカメラで表示できるファイル名にする。
(表示できるのは JPEG 画像だけです。)</translation>
    </message>
</context>
<context>
    <name>ovidra::CVersionInfoDlg</name>
    <message>
        <source>Version information</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Ver.</source>
        <translation>Ver.</translation>
    </message>
    <message>
        <source>Module name</source>
        <translation>モジュール名</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
</context>
</TS>
