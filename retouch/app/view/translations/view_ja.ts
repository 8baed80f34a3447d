<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>retouch::CPhotoView</name>
    <message>
        <source>File &apos;%1&apos; not found.</source>
        <translation>ファイル &apos;%1&apos; が見つかりません。</translation>
    </message>
    <message>
        <source>Unsupported image file format or error in reading image file.</source>
        <translation>サポートされていない画像形式か、画像ファイルの読み込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Photo too big !</source>
        <translation>写真が大きすぎます。</translation>
    </message>
    <message>
        <source>General error.</source>
        <translation>エラーが発生しました。</translation>
    </message>
    <message>
        <source>Can&apos;t find layout with %1 frames, %2 photo(s) opened, %3 photo(s) ignored.</source>
        <translation>%1 枠のレイアウトがありません。%2 枚の写真を開き、%3 枚を無視しました。</translation>
    </message>
    <message>
        <source>Retouch</source>
        <translation>レタッチ</translation>
    </message>
</context>
</TS>
