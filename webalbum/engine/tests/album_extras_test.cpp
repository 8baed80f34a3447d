// The files beside a site's pages: the record of uploaded albums, readme.txt, autorun.inf and the scripts.

#include "album_fixture.h"

#include <webalbum/upload_record.h>
#include <webalbum/utilities.h>

#include <platform/folders.h>
#include <support/home.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace pagorna;
using namespace pagorna::test;

namespace {

UploadRecord Record(const QString& name)
{
    UploadRecord record;
    record.albumId = "2004 624 5 3 7  9";
    record.name = name;
    record.server = "ftp.example.org";
    record.user = "anna";
    record.albumFolder = "/trip";
    record.scriptFolder = "/cgi";
    record.cgiFlags = 7;
    record.pictureCount = 3;
    return record;
}

QString Text(const QString& path)
{
    return QString::fromUtf8(support::ReadFile(path));
}

/// A program folder that ships the server scripts.
void ShipScripts()
{
    const QString templates = support::MakeProgramFolder({}) + "/HPTemplate/";
    const auto ship = [&](const QString& name, const QByteArray& contents) {
        QFile::remove(templates + name); // never through a link into the real program folder
        support::WriteFile(templates + name, contents);
    };
    ship("cgi.cgi", "");
    support::UseProgramFolder(support::TestPath("program"));
}

std::string Errors(const RecordingObserver& observer)
{
    std::string text;
    for (const RunError& error : observer.errors)
        text += ErrorReportText(error).toStdString() + "\n";
    return text;
}

} // namespace

TEST(UploadRecords, RecordsKeepTheirFieldsAndTheFileHoldsAtMost99)
{
    UploadRecord full = Record(QString(300, u'n'));
    full.user = "twenty-characters-ab";
    full.passwordField = QByteArray("\x1bkeyring:0123456789abcdef");
    full.passive = 1;
    const QByteArray bytes = EncodeUploadRecord(full);
    ASSERT_EQ(bytes.size(), kUploadRecordSize);
    EXPECT_EQ(bytes.left(17), "2004 624 5 3 7  9");
    EXPECT_EQ(bytes.mid(17 + 259, 1), QByteArray(1, '\0')) << "a text keeps room for its terminator";
    EXPECT_EQ(bytes.mid(1120, 260), bytes.mid(17, 260)) << "the list's name is the record's name";
    const UploadRecord back = DecodeUploadRecord(bytes);
    EXPECT_EQ(back.name, QString(259, u'n'));
    EXPECT_EQ(back.user, "twenty-characte") << "the file keeps 15 bytes of the user";
    EXPECT_EQ(back.passwordField, full.passwordField);
    EXPECT_EQ(back.passive, 1);
    EXPECT_EQ(back.cgiFlags, 7);
    EXPECT_EQ(back.pictureCount, 3);
    // A field without a terminator ends at its own end, not in the next field.
    QByteArray unterminated = bytes;
    std::fill_n(unterminated.data() + 537, 16, 'u');
    EXPECT_EQ(DecodeUploadRecord(unterminated).user, QString(16, u'u'));

    const QString path = support::TestPath("HPInfo.dat");
    std::vector<UploadRecord> many;
    for (int i = 0; i < 120; ++i)
        many.push_back(Record(QString("album %1").arg(i)));
    ASSERT_TRUE(WriteUploadRecords(many, path));
    EXPECT_EQ(QFileInfo(path).size(), 4 + 99 * kUploadRecordSize);
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    const UploadRecordFile read = ReadUploadRecords(path);
    ASSERT_EQ(read.records.size(), 99u);
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.records.back().name, "album 98");
}

TEST(UploadRecords, ADamagedFileIsReadAsFarAsItGoesAndSetAsideBeforeItIsReplaced)
{
    const QString path = support::TestPath("data/HPInfo.dat");
    ASSERT_TRUE(WriteUploadRecords({Record("Trip"), Record("Rome, 2004")}, path));
    QByteArray contents = support::ReadFile(path);
    struct Case
    {
        const char* what;
        int32_t count;
        qsizetype size;
        size_t records;
    };
    for (const Case& c :
         {Case{"count of 250", 250, contents.size(), 0}, Case{"count of -1", -1, contents.size(), 0},
          Case{"short file", 2, 4 + kUploadRecordSize + 100, 1}, Case{"count too small", 1, contents.size(), 1}}) {
        QByteArray damaged = contents.left(c.size);
        qToLittleEndian<int32_t>(c.count, damaged.data());
        support::WriteFile(path, damaged);
        const UploadRecordFile read = ReadUploadRecords(path);
        EXPECT_TRUE(read.damaged) << c.what;
        EXPECT_EQ(read.records.size(), c.records) << c.what;
    }
    ASSERT_TRUE(WriteUploadRecords({Record("new")}, path));
    const QStringList names = support::ListFolder(support::TestPath("data"));
    ASSERT_EQ(names.size(), 2) << names.join(' ').toStdString();
    EXPECT_TRUE(names[1].startsWith("HPInfo.dat.damaged-"));
    EXPECT_EQ(support::ReadFile(support::TestPath("data/" + names[1])).size(), contents.size());
    EXPECT_EQ(ReadUploadRecords(path).records.size(), 1u);
    EXPECT_TRUE(ReadUploadRecords(support::TestPath("none")).missing);
}

TEST(UploadRecords, NamesAreMadeUniqueAndNeverLeadOutOfTheListFolder)
{
    struct Case
    {
        QString title;
        QStringList taken;
        QString name;
    };
    for (const Case& c :
         {Case{"Trip", {}, "Trip"}, Case{"Trip", {"Trip"}, "Trip(1)"}, Case{"Trip", {"Trip(1)", "Trip"}, "Trip(2)"},
          Case{"Trip", {"Trip", "Trip(1)"}, "Trip(2)"}, Case{"", {}, "no name"}, Case{"", {"no name"}, "no name(1)"},
          Case{"..", {}, "no name"}, Case{"Rome, 2004", {"Rome"}, "Rome, 2004"}}) {
        std::vector<UploadRecord> records;
        for (const QString& name : c.taken)
            records.push_back(Record(name));
        EXPECT_EQ(UniqueRecordName(c.title, records), c.name) << c.title.toStdString();
    }
    EXPECT_EQ(PictureListPath("Trip(1)", "/l/"), "/l/Trip(1)");
    for (const QString& unsafe :
         {QString(".."), QString("."), QString("../x"), QString("a/b"), QString(), QString("a\nb")})
        EXPECT_TRUE(PictureListPath(unsafe, "/l/").isEmpty()) << unsafe.toStdString();

    EXPECT_EQ(AlbumIdFor(QDateTime(QDate(2004, 6, 24), QTime(5, 3, 7, 9), Qt::UTC)), "2004 624 5 3 7  9");
}

TEST(AlbumExtras, ReadmeNamesTheAlbumUniquelyWhileThePagesKeepItsTitle)
{
    const QString templatePath = ShippedTemplate("pvlist001");
    ShipScripts();
    ASSERT_TRUE(WriteUploadRecords({Record("Summer trip")}, UploadRecordPath()));
    Album album = MakeAlbum(templatePath, MakePictures("photos", 2), support::TestPath("site"));
    album.cgiBits = kCgiCounter | kCgiComment;
    RecordingObserver observer;
    CPageGenerator run(album, &observer);
    ASSERT_EQ(run.Generate(OutputMode::File), RunResult::Complete) << Errors(observer);

    const QString readme = Text(support::TestPath("site/picture/readme.txt"));
    const QString id = run.GetAlbum().albumId;
    ASSERT_EQ(id.size(), kAlbumIdLength);
    EXPECT_EQ(readme, id + "\r\nHome Page name:Summer trip(1),\r\nNumber of images:2,\r\nAccess counter:1,\r\n"
                           "Access counter for each image:0,\r\nImage comment:1,\r\n");
    EXPECT_EQ(run.GetAlbum().homePageName, "Summer trip(1)");
    EXPECT_EQ(run.GetAlbum().settings.title, "Summer trip");
    EXPECT_FALSE(Text(support::TestPath("site/index.html")).contains("Summer trip(1)"));
    EXPECT_TRUE(QFileInfo(PictureListFolder()).isDir());
    EXPECT_FALSE(QFileInfo::exists(support::TestPath("site/autorun.inf")));

    // A readme that cannot be written fails the run.
    QDir().mkpath(support::TestPath("blocked/picture/readme.txt"));
    album.settings.targetFolder = support::TestPath("blocked");
    RecordingObserver blocked;
    EXPECT_EQ(CPageGenerator(album, &blocked).Generate(OutputMode::File), RunResult::Failed);
    ASSERT_EQ(blocked.errors.size(), 1u);
    EXPECT_TRUE(blocked.errors[0].file.endsWith("readme.txt"));
}

TEST(AlbumExtras, ADiscGetsItsAutorunAndAnUploadNone)
{
    const QString templatePath = ShippedTemplate("pvlist001");
    Album album = MakeAlbum(templatePath, MakePictures("photos", 1), support::TestPath("disc"));
    album.settings.webWorkFolder = support::TestPath("web");
    RecordingObserver observer;
    ASSERT_EQ(CPageGenerator(album, &observer).Generate(OutputMode::CdR), RunResult::Complete) << Errors(observer);
    EXPECT_EQ(Text(support::TestPath("disc/autorun.inf")),
              "[autorun]\r\nopen=rundll32.exe url.dll,FileProtocolHandler index.html\r\n");
    ASSERT_EQ(CPageGenerator(album, &observer).Generate(OutputMode::Web), RunResult::Complete) << Errors(observer);
    EXPECT_FALSE(QFileInfo::exists(support::TestPath("web/autorun.inf")));
}
