<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>pagorna::CPageGenerator</name>
    <message>
        <source>MMMM yyyy</source>
        <extracomment>The format of a month with its year, as in the menu&apos;s links to the calendar pages</extracomment>
        <translation>yyyy年M月</translation>
    </message>
    <message>
        <source>Home Page Creation</source>
        <translation>ホームページ作成</translation>
    </message>
    <message>
        <source>Could not create a Home Page due to the insufficient memory. 
If any other applications are active, exit from them and try again.</source>
        <translation>メモリが不足しているため、ホームページを作成できませんでした。
他のアプリケーションが起動している場合は、終了してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The save destination drive is write-protected. 
In order to save onto the disk, remove write protection.</source>
        <translation>保存先のドライブは書き込み禁止になっています。
ディスクに保存するには、書き込み禁止を解除してください。</translation>
    </message>
    <message>
        <source>The target drive space is insufficient.  
Change the target drive or increase the capacity of the drive, then try again.</source>
        <translation>保存先のドライブの空き容量が不足しています。
保存先を変更するか、ドライブの空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The template is damaged and cannot be used. 
Choose another template.</source>
        <translation>テンプレートが壊れているため使用できません。
別のテンプレートを選んでください。</translation>
    </message>
    <message>
        <source>A picture could not be read. 
Operation is aborted.</source>
        <translation>画像を読み込めませんでした。
処理を中止します。</translation>
    </message>
    <message>
        <source>A picture of the home page would replace its own original. 
Choose another folder.</source>
        <translation>ホームページの画像が元の画像を上書きしてしまいます。
別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Could not create a Home Page. 
 Operation is aborted.</source>
        <translation>ホームページを作成できませんでした。
 処理を中止します。</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>To previous page</source>
        <translation>前のページへ</translation>
    </message>
    <message>
        <source>To the home page</source>
        <translation>ホームページへ</translation>
    </message>
    <message>
        <source>To next page</source>
        <translation>次のページへ</translation>
    </message>
    <message>
        <source>Write a comment for this image.</source>
        <translation>この画像にコメントを書く</translation>
    </message>
    <message>
        <source>Tessavo </source>
        <translation>Tessavo </translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Arial</source>
        <translation>IPAPGothic, MS PGothic</translation>
    </message>
    <message>
        <source>Template Image</source>
        <translation>テンプレート画像</translation>
    </message>
    <message>
        <source>List^^Date^^Keyword^^ ^^Person name</source>
        <extracomment>The page kinds, split at &quot;^^&quot;: the list of all pictures, dates, keywords, places and persons. The place kind is named in Japanese only; elsewhere it is a single blank.</extracomment>
        <translation>一覧^^日付^^キーワード^^地域^^人物名</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>To Main</source>
        <translation>メインへ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Hokkaido</source>
        <translation>北海道</translation>
    </message>
    <message>
        <source>Aomori Prefecture</source>
        <translation>青森県</translation>
    </message>
    <message>
        <source>Iwate Prefecture</source>
        <translation>岩手県</translation>
    </message>
    <message>
        <source>Akita Prefecture</source>
        <translation>秋田県</translation>
    </message>
    <message>
        <source>Miyagi Prefecture</source>
        <translation>宮城県</translation>
    </message>
    <message>
        <source>Yamagata Prefecture</source>
        <translation>山形県</translation>
    </message>
    <message>
        <source>Niigata Prefecture</source>
        <translation>新潟県</translation>
    </message>
    <message>
        <source>Fukushima Prefecture</source>
        <translation>福島県</translation>
    </message>
    <message>
        <source>Gunma Prefecture</source>
        <translation>群馬県</translation>
    </message>
    <message>
        <source>Tochigi Prefecture</source>
        <translation>栃木県</translation>
    </message>
    <message>
        <source>Saitama Prefecture</source>
        <translation>埼玉県</translation>
    </message>
    <message>
        <source>Ibaragi Prefecture</source>
        <translation>茨城県</translation>
    </message>
    <message>
        <source>Tokyo-to</source>
        <translation>東京都</translation>
    </message>
    <message>
        <source>Chiba Prefecture</source>
        <translation>千葉県</translation>
    </message>
    <message>
        <source>Kanagawa Prefecture</source>
        <translation>神奈川県</translation>
    </message>
    <message>
        <source>Nagano Prefecture</source>
        <translation>長野県</translation>
    </message>
    <message>
        <source>Yamanashi Prefecture</source>
        <translation>山梨県</translation>
    </message>
    <message>
        <source>Shizuoka Prefecture</source>
        <translation>静岡県</translation>
    </message>
    <message>
        <source>Toyama Prefecture</source>
        <translation>富山県</translation>
    </message>
    <message>
        <source>Gifu Prefecture</source>
        <translation>岐阜県</translation>
    </message>
    <message>
        <source>Aichi Prefecture</source>
        <translation>愛知県</translation>
    </message>
    <message>
        <source>Ishikawa Prefecture</source>
        <translation>石川県</translation>
    </message>
    <message>
        <source>Fukui Prefecture</source>
        <translation>福井県</translation>
    </message>
    <message>
        <source>Shiga Prefecture</source>
        <translation>滋賀県</translation>
    </message>
    <message>
        <source>Mie Prefecture</source>
        <translation>三重県</translation>
    </message>
    <message>
        <source>Kyoto Prefecture</source>
        <translation>京都府</translation>
    </message>
    <message>
        <source>Nara Prefecture</source>
        <translation>奈良県</translation>
    </message>
    <message>
        <source>Wakayama Prefecture</source>
        <translation>和歌山県</translation>
    </message>
    <message>
        <source>Hyogo Prefecture</source>
        <translation>兵庫県</translation>
    </message>
    <message>
        <source>Osaka Prefecture</source>
        <translation>大阪府</translation>
    </message>
    <message>
        <source>Tottori Prefecture</source>
        <translation>鳥取県</translation>
    </message>
    <message>
        <source>Okayama Prefecture</source>
        <translation>岡山県</translation>
    </message>
    <message>
        <source>Kagawa Prefecture</source>
        <translation>香川県</translation>
    </message>
    <message>
        <source>Tokushima Prefecture</source>
        <translation>徳島県</translation>
    </message>
    <message>
        <source>Ehime Prefecture</source>
        <translation>愛媛県</translation>
    </message>
    <message>
        <source>Kochi Prefecture</source>
        <translation>高知県</translation>
    </message>
    <message>
        <source>Shimane Prefecture</source>
        <translation>島根県</translation>
    </message>
    <message>
        <source>Hiroshima Prefecture</source>
        <translation>広島県</translation>
    </message>
    <message>
        <source>Yamaguchi Prefecture</source>
        <translation>山口県</translation>
    </message>
    <message>
        <source>Fukuoka Prefecture</source>
        <translation>福岡県</translation>
    </message>
    <message>
        <source>Oita Prefecture</source>
        <translation>大分県</translation>
    </message>
    <message>
        <source>Miyazaki Prefecture</source>
        <translation>宮崎県</translation>
    </message>
    <message>
        <source>Saga Prefecture</source>
        <translation>佐賀県</translation>
    </message>
    <message>
        <source>Kumamoto Prefecture</source>
        <translation>熊本県</translation>
    </message>
    <message>
        <source>Kagoshima Prefecture</source>
        <translation>鹿児島県</translation>
    </message>
    <message>
        <source>Nagasaki Prefecture</source>
        <translation>長崎県</translation>
    </message>
    <message>
        <source>Okinawa Prefecture</source>
        <translation>沖縄県</translation>
    </message>
    <message>
        <source>About Image</source>
        <translation>画像について</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>コメント:</translation>
    </message>
    <message>
        <source>Register:</source>
        <translation>登録:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>$yearYear$monMonth$dayDay $hourHours$minMinutes$secSeconds</source>
        <translation>$year年$mon月$day日 $hour時$min分$sec秒</translation>
    </message>
    <message>
        <source>Thank you for writing the comment.</source>
        <translation>コメントを書き込んでいただき、ありがとうございました。</translation>
    </message>
    <message>
        <source>Registration Error</source>
        <translation>登録エラー</translation>
    </message>
    <message>
        <source>&lt;Number of accesses&gt;</source>
        <translation>&lt;アクセス数&gt;</translation>
    </message>
    <message>
        <source>&lt;List of past comments&gt;</source>
        <translation>&lt;過去のコメント一覧&gt;</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>Home Page name</source>
        <translation>ホームページ名</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>画像数</translation>
    </message>
    <message>
        <source>Access counter</source>
        <translation>アクセスカウンタ</translation>
    </message>
    <message>
        <source>Access counter for each image</source>
        <translation>画像ごとのアクセスカウンタ</translation>
    </message>
    <message>
        <source>Image comment</source>
        <translation>画像コメント</translation>
    </message>
</context>
<context>
    <name>pagorna::CTemplateList</name>
    <message>
        <source>hplist-eng</source>
        <extracomment>The file that holds the templates&apos; names in this language: hplist-jpn, hplist-deu or hplist-fra</extracomment>
        <translation>hplist-jpn</translation>
    </message>
</context>
</TS>
