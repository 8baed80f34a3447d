// Taking the browser's list into the album, reading the pictures with what the media database knows, and the checks
// of the folder that File Output writes into.

#include <webalbum/output_target.h>
#include <webalbum/page_kinds.h>
#include <webalbum/picture_intake.h>

#include <arcalog/names.h>
#include <cmlib/dib.h>
#include <cmlib/profile.h>
#include <platform/field_escape.h>
#include <support/home.h>
#include <support/orientations.h>
#include <support/pictures.h>
#include <tablink/tablink.h>

#include <QDateTime>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

using namespace pagorna;

namespace {

QString ListText(const QStringList& paths)
{
    QString text = QStringLiteral("0|0|0|");
    for (const QString& path : paths)
        text += platform::EscapeField(path) + QStringLiteral("|1|0||");
    return text;
}

void Enrol(const QString& path, const MetaDataList& records, const QString& comment = {})
{
    ASSERT_EQ(OvDBWEnrollFile(path, &records), S_OK);
    if (!comment.isEmpty()) {
        ASSERT_EQ(OvDBWUpdateComment(path, comment), S_OK);
    }
}

} // namespace

TEST(PictureIntake, TheListBecomesRecordsWithUsablePathsOnly)
{
    const QString odd = support::SavePicture("photos/a|b\nc.jpg", support::PhotoLikePicture({64, 48}));
    const QString plain = support::SavePicture("photos/plain.jpg", support::PhotoLikePicture({64, 48}, 1));
    const QString text = support::WriteFile("photos/notes.txt", "text");
    const ReceivedList list = ParseFileList(ListText({odd, text, plain, "/x"}));
    EXPECT_EQ(list.paths, (QStringList{odd, plain}));
    EXPECT_EQ(list.rejected, 2);
    EXPECT_FALSE(list.overLimit);
    const std::vector<PictureRecord> records = RecordsFor(list.paths, 1);
    EXPECT_EQ(records[1].title, "plain");
    EXPECT_EQ(records[1].sequence, 2);
    EXPECT_EQ(TitleProposal(plain), "photos");

    QStringList many;
    for (int i = 0; i < kMaxPictures + 3; ++i)
        many << plain;
    const ReceivedList full = ParseFileList(ListText(many));
    EXPECT_EQ(full.paths.size(), kMaxPictures);
    EXPECT_TRUE(full.overLimit);
}

TEST(PictureIntake, ReadsPicturesAndTheirInformationAndDropsDamagedOnes)
{
    const QString turned = support::SavePicture("photos/turned.jpg", support::QuarterPicture({300, 200}),
                                                {"Orientation#=6", "DateTimeOriginal=2001:01:01 01:01:01"});
    const QString damaged = support::WriteFile("photos/damaged.jpg", "not a picture");
    const QString plain = support::SavePicture("photos/plain.jpg", support::PhotoLikePicture({3000, 2000}));
    // The database has no date of this one, but its Exif data has; the database's date wins over the turned one's.
    const QString retouched = support::SavePicture("photos/retouched.jpg", support::PhotoLikePicture({64, 48}),
                                                   {"DateTimeOriginal=2003:05:07 08:09:10"});
    CMWriteProfileString("Placepile", "NoPrefName", "Elsewhere");
    const QString longComment(2000, u'c');
    const int32_t shot = int32_t(QDateTime(QDate(2004, 6, 24), QTime(10, 11, 12)).toSecsSinceEpoch());
    Enrol(turned,
          {{ovdb::kDateTimeInfo, {{ovdb::kRecordedTime, shot}}},
           {ovdb::kKeywordsInfo,
            {{ovdb::kKeywords, QStringLiteral("|sea||sky|")}, {ovdb::kPerson, QStringLiteral("|Ken|")}}},
           {ovdb::kLocation,
            {{ovdb::kPref, QStringLiteral("Hokkaido")},
             {ovdb::kCity, QStringLiteral("Elsewhere")},
             {ovdb::kTown, QStringLiteral("Kita")}}}},
          longComment);

    PreviewFiles files{support::MakeFolder("preview") + "/", false, 0.64};
    QDir().mkpath(files.folder + "picture");
    std::vector<PictureRecord> records = RecordsFor({turned, damaged, plain, retouched}, 1);
    std::vector<std::pair<int, int>> steps;
    const IntakeResult result =
        ReadPictures(records, files, {}, {}, [&](int done, int total) { steps.emplace_back(done, total); });
    ASSERT_EQ(result.pictures.size(), 3u);
    EXPECT_EQ(result.failures, 1);
    const PictureRecord& first = result.pictures[0];
    EXPECT_EQ(first.comment, longComment);
    EXPECT_EQ(first.info.date, "2004/6/24");
    EXPECT_EQ(first.info.keywords, "|sea||sky|");
    EXPECT_EQ(first.info.place, "Hokkaido////Kita");
    EXPECT_EQ(first.info.persons, "|Ken|");
    EXPECT_EQ(first.shotTime.wHour, 10);
    EXPECT_EQ(QSize(first.thumbWidth, first.thumbHeight), QSize(40, 60));
    EXPECT_EQ(QImage(files.pictureFile(1)).size(), QSize(200, 300)) << "turned, and not enlarged";
    // The 1280-pixel screen's box is 506 x 380.
    EXPECT_EQ(QImage(files.pictureFile(3)).size(), QSize(506, 337));
    EXPECT_EQ(result.pictures[1].info.date, " ");
    EXPECT_EQ(result.pictures[2].info.date, "2003/5/7");
    EXPECT_EQ(result.pictures[2].shotTime.wHour, 8);
    EXPECT_EQ(steps.back(), std::make_pair(3, 3));

    Album album;
    album.pictures = result.pictures;
    BuildPageKinds(album);
    EXPECT_EQ(album.groups[kGroupKeyword].items, (QStringList{"sea", "sky"}));
    EXPECT_EQ(album.groups[kGroupDate].items, (QStringList{"2003/5/7", "2004/6/24"}));

    // A cancel keeps what was read and leaves out the rest.
    int asked = 0;
    const IntakeResult cancelled = ReadPictures(records, files, {}, [&] { return ++asked > 1; });
    EXPECT_EQ(cancelled.pictures.size(), 1u);
    EXPECT_TRUE(cancelled.stopped);
}

TEST(PictureIntake, PreviewsShowEveryOrientationUpright)
{
    const QImage scene = support::UprightScene();
    QStringList paths;
    for (const support::OrientedPicture& file : support::SaveOrientations("photos", scene))
        paths.append(file.path);
    PreviewFiles files{support::MakeFolder("preview") + "/", false, 0.64};
    QDir().mkpath(files.folder + "picture");
    std::vector<PictureRecord> records = RecordsFor(paths, 1);
    const IntakeResult result = ReadPictures(records, files, {}, {}, [](int, int) {});
    ASSERT_EQ(result.pictures.size(), 8u);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        for (const QString& path : {files.pictureFile(n), files.thumbnailFile(n)}) {
            CCMDIB written;
            ASSERT_EQ(written.Load(path, kLoadMain), S_OK);
            EXPECT_LT(support::MeanDifference(written.ToImage(), scene), 10);
        }
    }
}

TEST(OutputTarget, ProposesFreeNamesAndRefusesAFolderThatHoldsASource)
{
    const QString documents = support::MakeFolder("Documents");
    EXPECT_EQ(ProposedOutputFolder(documents, ""), documents + "/Photo Album");
    support::MakeFolder("Documents/Photo Album");
    EXPECT_EQ(ProposedOutputFolder(documents, ""), documents + "/Photo Album(1)");
    EXPECT_EQ(ProposedOutputFolder(documents, "Trip"), documents + "/Trip");

    Album album;
    PictureRecord source;
    source.path = support::SavePicture("album/photos/a.jpg", support::PhotoLikePicture({8, 8}));
    album.pictures.push_back(source);
    EXPECT_EQ(CheckOutputTarget(support::TestPath("new"), album), TargetCheck::Usable);
    EXPECT_EQ(CheckOutputTarget(support::TestPath("album"), album), TargetCheck::HoldsSources);
    support::WriteFile("other/keep.txt", "mine");
    EXPECT_EQ(CheckOutputTarget(support::TestPath("other"), album), TargetCheck::NotEmpty);
    EXPECT_EQ(CheckOutputTarget("/" + QString(236 - 1, u'x'), album), TargetCheck::Usable);
    EXPECT_EQ(CheckOutputTarget("/" + QString(237 - 1, u'x'), album), TargetCheck::PathTooLong);

    support::WriteFile("outside/precious.jpg", "keep");
    support::WriteFile("work/page.html", "x");
    QFile::link(support::TestPath("outside"), support::TestPath("work/link"));
    EXPECT_TRUE(DeleteFolderTree(support::TestPath("work")));
    EXPECT_FALSE(QFileInfo::exists(support::TestPath("work")));
    EXPECT_EQ(support::ReadFile(support::TestPath("outside/precious.jpg")), "keep");
}
