#include "card_pass.h"
#include "transfer.h"

#include <cmlib/profile.h>
#include <cmlibex/image_tools.h>
#include <platform/folders.h>
#include <support/home.h>
#include <support/pictures.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace fileops {
namespace {

class ScriptedCard : public CardConversation
{
public:
    QStringList messages;
    QStringList shown;

    void tell(const QString& text, const QString&, QMessageBox::Icon) override { messages.append(text); }
    void showFile(const QString& name) override { shown.append(name); }
    std::pair<int32_t, int32_t> convert(const QString& source, const QString& target) override
    {
        return ConvertWithDvstillo(source, target);
    }
};

/// The size of the thumbnail that exiftool finds in the file.
QSize ThumbnailSize(const QString& path)
{
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"), {QStringLiteral("-b"), QStringLiteral("-ThumbnailImage"), path});
    exiftool.waitForFinished(60000);
    return QImage::fromData(exiftool.readAllStandardOutput()).size();
}

/// A camera folder that copies reach without the converter, which the shipped settings turn on.
QString CameraFolder()
{
    CMWriteProfileInt("OvFolder\\CopyMemoryCard", "Convert DVCJPEG", 0);
    const QString card = support::MakeCard();
    const QString folder = support::MakeFolder(card + "/DCIM/100ABCDE");
    support::WriteFile(folder + "/imga0007.jpg", "taken");
    return folder;
}

TEST(CardPass, PicturesGetTheNextCameraNamesAndThumbnailsAndTheRestIsHandedBack)
{
    const QString folder = CameraFolder();
    const QString jpeg = support::SavePicture("from/a.jpg", support::PhotoLikePicture(QSize(640, 480), 1));
    const QString png = support::SavePicture("from/b.png", support::PhotoLikePicture(QSize(300, 200), 2));
    const QString tiff = support::SavePicture("from/c.tif", support::PhotoLikePicture(QSize(320, 240), 3),
                                              {"DateTimeOriginal=2020:01:02 03:04:05"});
    ASSERT_EQ(support::ExifTag(tiff, "DateTimeOriginal"), "2020:01:02 03:04:05");
    const QString album = support::MakeFolder("from/album");
    const QString text = support::WriteFile("from/notes.txt", "no picture");
    ASSERT_EQ(CardModeFor(folder, {album, jpeg}), CardMode::Pictures);

    ScriptedCard talk;
    CardPass pass(Kind::Move, CardMode::Pictures, folder, {jpeg, png, tiff, album, text}, talk);
    ASSERT_TRUE(pass.run());
    EXPECT_EQ(talk.messages, QStringList());
    EXPECT_EQ(talk.shown, QStringList({"a.jpg", "b.png", "c.tif"}));
    EXPECT_EQ(pass.remaining(), QStringList({album, text}));
    const QStringList targets = {folder + "/IMGA0008.JPG", folder + "/IMGA0009.JPG", folder + "/IMGA0010.JPG"};
    EXPECT_EQ(pass.done().sources, QStringList({jpeg, png, tiff}));
    EXPECT_EQ(pass.done().destinations, targets);
    for (const QString& target : targets) {
        EXPECT_EQ(support::ExifTag(target, "FileType"), "JPEG") << target.toStdString();
        EXPECT_EQ(ThumbnailSize(target), QSize(160, 120)) << target.toStdString();
    }
    EXPECT_EQ(support::ExifTag(targets[2], "DateTimeOriginal"), "2020:01:02 03:04:05");
    // A move to a card only copies.
    EXPECT_TRUE(QFileInfo::exists(jpeg) && QFileInfo::exists(png) && QFileInfo::exists(tiff));
    EXPECT_EQ(support::ListFolder(folder).size(), 4);
}

TEST(CardPass, ACardReadyPictureArrivesUnchangedAndABrokenOneIsNamedWhileTheOthersArrive)
{
    const QString folder = CameraFolder();
    const QString ready = support::SavePicture("from/ready.jpg", support::PhotoLikePicture(QSize(640, 480)),
                                               {"DateTimeOriginal=2021:01:01 00:00:00"});
    ASSERT_EQ(CMTLxChangeThumbSize(ready), S_OK);
    ASSERT_EQ(ThumbnailSize(ready), QSize(160, 120));
    const QString broken = support::WriteFile("from/broken.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4) + " nothing more");
    // A picture in the temporary folder, where the card copies are made.
    const QString temporary = platform::PrivateTempFolder() + "/card.JPG";
    support::SavePicture(temporary, support::PhotoLikePicture(QSize(200, 150)));
    const QByteArray temporaryBytes = support::ReadFile(temporary);

    ScriptedCard talk;
    CardPass pass(Kind::Copy, CardMode::Pictures, folder, {broken, ready, temporary}, talk);
    ASSERT_TRUE(pass.run());
    EXPECT_EQ(talk.messages,
              QStringList({"These pictures could not be read, and were not copied to the card:\nbroken.jpg"}));
    EXPECT_EQ(pass.done().destinations, QStringList({folder + "/IMGA0008.JPG", folder + "/IMGA0009.JPG"}));
    EXPECT_EQ(support::ReadFile(folder + "/IMGA0008.JPG"), support::ReadFile(ready));
    EXPECT_EQ(support::ReadFile(temporary), temporaryBytes);
    EXPECT_EQ(ThumbnailSize(folder + "/IMGA0009.JPG"), QSize(160, 120));
    EXPECT_EQ(support::ListFolder(folder), QStringList({"IMGA0008.JPG", "IMGA0009.JPG", "imga0007.jpg"}));
}

TEST(CardPass, MoviesGetMovieNames)
{
    const QString card = support::MakeCard();
    const QString folder = support::MakeFolder(card + "/SD_VIDEO/PRL001");
    const QString movie = support::WriteFile("from/clip.asf", "movie");
    const QString other = support::WriteFile("from/clip.avi", "other");
    ASSERT_EQ(CardModeFor(folder, {other, movie}), CardMode::Movies);
    EXPECT_EQ(CardModeFor(folder, {other}), std::nullopt);

    ScriptedCard talk;
    CardPass pass(Kind::Copy, CardMode::Movies, folder, {movie, other}, talk);
    ASSERT_TRUE(pass.run());
    EXPECT_EQ(pass.done().destinations, QStringList({folder + "/MOL001.ASF"}));
    EXPECT_EQ(support::ReadFile(folder + "/MOL001.ASF"), "movie");
    EXPECT_EQ(pass.remaining(), QStringList({other}));
}

TEST(CardPass, NoFreeNameOrAMissingConverterEndsThePassCancelled)
{
    support::UseProgramFolder(support::MakeProgramFolder({}, {"libDvstillo.so"}));
    const QString folder = CameraFolder();
    const QString picture = support::SavePicture("from/a.jpg", support::PhotoLikePicture(QSize(64, 48)));
    for (int number = 1; number <= 9999; ++number)
        support::WriteFile(QStringLiteral("%1/IMGA%2.JPG").arg(folder).arg(number, 4, 10, QChar(u'0')), {});
    {
        ScriptedCard talk;
        CardPass pass(Kind::Copy, CardMode::Pictures, folder, {picture}, talk);
        EXPECT_FALSE(pass.run());
        ASSERT_EQ(talk.messages.size(), 1);
        EXPECT_TRUE(talk.messages[0].startsWith("A file name allowing the file to be viewed on digital video cameras"));
    }
    QFile::remove(folder + "/IMGA0500.JPG");
    CMWriteProfileInt("OvFolder\\CopyMemoryCard", "Convert DVCJPEG", 1);
    ScriptedCard talk;
    CardPass pass(Kind::Copy, CardMode::Pictures, folder, {picture}, talk);
    EXPECT_FALSE(pass.run());
    EXPECT_EQ(talk.messages, QStringList({"The file could not be found."}));
    EXPECT_FALSE(QFileInfo::exists(folder + "/IMGA0500.JPG"));
}

TEST(CardPass, TheConverterDecidesWhenItIsAskedTo)
{
    support::UseProgramFolder(support::MakeProgramFolder({"libDvstillo.so"}));
    const QString folder = CameraFolder();
    CMWriteProfileInt("OvFolder\\CopyMemoryCard", "Convert DVCJPEG", 1);
    const auto picture = [](const QString& name) {
        return support::SavePicture("from/" + name, support::PhotoLikePicture(QSize(64, 48)));
    };
    const QStringList sources = {picture("convert.jpg"), picture("plain.jpg"), picture("cancel.jpg"),
                                 picture("later.jpg")};

    ScriptedCard talk;
    CardPass pass(Kind::Copy, CardMode::Pictures, folder, sources, talk);
    EXPECT_FALSE(pass.run());
    EXPECT_EQ(talk.messages, QStringList());
    EXPECT_EQ(support::ReadFile(folder + "/IMGA0008.JPG"), "converted with 1,0,5,0,5,0");
    EXPECT_EQ(ThumbnailSize(folder + "/IMGA0009.JPG"), QSize(160, 120));
    EXPECT_EQ(pass.done().sources, sources.mid(0, 2));
    EXPECT_EQ(support::ListFolder(folder), QStringList({"IMGA0008.JPG", "IMGA0009.JPG", "imga0007.jpg"}));

    ScriptedCard failing;
    CardPass failed(Kind::Copy, CardMode::Pictures, folder, {picture("fail.jpg")}, failing);
    EXPECT_FALSE(failed.run());
    EXPECT_EQ(failing.messages, QStringList({"Access is denied."}));
}

TEST(CardPass, TheCardIsFlushedOnceAtTheEndAndAFailedFlushEndsThePassCancelled)
{
    const QString folder = CameraFolder();
    const QString jpeg = support::SavePicture("from/a.jpg", support::PhotoLikePicture(QSize(320, 240), 1));
    for (const int error : {0, EIO}) {
        QStringList flushed;
        bool arrived = false;
        SetVolumeFlushForTesting([&](const platform::NativePath& path) {
            flushed.append(path.toString());
            arrived = QFileInfo::exists(folder + (error ? "/IMGA0009.JPG" : "/IMGA0008.JPG"));
            return error;
        });
        ScriptedCard talk;
        CardPass pass(Kind::Copy, CardMode::Pictures, folder, {jpeg}, talk);
        EXPECT_EQ(pass.run(), error == 0);
        SetVolumeFlushForTesting({});
        EXPECT_EQ(flushed, QStringList({folder}));
        EXPECT_TRUE(arrived);
        EXPECT_EQ(talk.messages.size(), error == 0 ? 0 : 1);
    }
}

} // namespace
} // namespace fileops
