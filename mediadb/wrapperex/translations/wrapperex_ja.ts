<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>ClassifyTree</name>
    <message>
        <source>Date</source>
        <translation>日時別</translation>
    </message>
    <message>
        <source>%1 Year</source>
        <translation>%1年</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <translation>%1日</translation>
    </message>
    <message>
        <source>January,February,March,April,May,June,July,August,September,October,November,December</source>
        <translation>1月,2月,3月,4月,5月,6月,7月,8月,9月,10月,11月,12月</translation>
    </message>
    <message>
        <source>Person or Scene</source>
        <translation>人物・風景別</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>風景</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所別</translation>
    </message>
    <message>
        <source>Latitude and longitude information only</source>
        <translation>緯度・経度情報のみ</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>キーワード別</translation>
    </message>
    <message>
        <source>Person</source>
        <comment>the category of files by the names of the persons on them</comment>
        <translation>人物名別</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>機種別</translation>
    </message>
    <message>
        <source>No city name</source>
        <translation>市町村名なし</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>付近</translation>
    </message>
</context>
<context>
    <name>DiskFull</name>
    <message>
        <source>The disk that holds the media database is full, so the pictures shown now are not enrolled. Everything that the database held before is kept. Make room on the disk, and they are enrolled when they are shown again.</source>
        <translation>メディアデータベースのあるディスクがいっぱいのため、いま表示している画像は登録されません。これまでデータベースにあった内容はすべて保たれています。ディスクに空きを作ると、次に表示したときに登録されます。</translation>
    </message>
</context>
</TS>
