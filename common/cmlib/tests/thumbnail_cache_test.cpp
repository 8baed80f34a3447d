#include <cmlib/dib.h>
#include <cmlib/profile.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

/// Overwrites the file's bytes from `at` on, and gives it back its time of last write, so that its size and time
/// still match what was cached.
void Damage(const QString& path, qint64 at, qint64 count)
{
    struct stat before
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(at);
    file.write(QByteArray(count, '\x55'));
    file.close();
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

} // namespace

TEST(ThumbnailCache, ASecondProgramGetsTheThumbnailWithoutDecoding)
{
    ASSERT_TRUE(CMWriteProfileInt("Common", "EnableCaching", 1));
    ASSERT_TRUE(IsThumbnailCacheEnabled());
    const QString thumb = support::SavePicture("thumb.jpg", support::FlatPicture(QSize(160, 120), QColor(0, 0, 250)));
    const QString path = support::SavePicture("cached.jpg", support::FlatPicture(QSize(640, 480), Qt::red),
                                              {"Make=Tessavo", "ThumbnailImage<=" + thumb});
    CCMDIB picture;
    ASSERT_EQ(picture.Load(path, kLoadEmbedded), S_OK);
    ASSERT_EQ(picture.GetDimensions(), QSize(160, 120));
    bool isExif = false;
    ASSERT_EQ(picture.IsExif(path, &isExif), S_OK);

    // The thumbnail's bytes are gone from the file; only the cache still has them.
    const qint64 offset = support::ExifTag(path, "ThumbnailOffset#").toLongLong();
    const qint64 length = support::ExifTag(path, "ThumbnailLength#").toLongLong();
    ASSERT_GT(offset, 0);
    Damage(path, offset, length);

    const QString folder = support::MakeProgramFolder({"thumbnail_peer"});
    const support::ToolResult peer = support::RunTool(folder + "/thumbnail_peer", {path});
    ASSERT_EQ(peer.exitCode, 0) << peer.errors.constData();
    const QStringList answer = peer.text().split(' ');
    ASSERT_EQ(answer.size(), 4) << qPrintable(peer.text());
    EXPECT_EQ(answer[0], "00000000");
    EXPECT_EQ(answer[1], "160");
    EXPECT_EQ(answer[2], "120");
    const uint32_t colour = answer[3].toUInt(nullptr, 16);
    EXPECT_GT(BlueOf(colour), 200) << qPrintable(answer[3]);
    EXPECT_LT(RedOf(colour), 40);

    // A file that changes is asked anew.
    support::SavePicture("cached.jpg", support::FlatPicture(QSize(300, 200), Qt::green));
    CCMDIB fresh;
    EXPECT_EQ(fresh.Load(path, kLoadEmbedded), E_FAIL);
}

TEST(ThumbnailCache, TurnedOffDuringALookUpItServesNoneAfterIt)
{
    ASSERT_TRUE(CMWriteProfileInt("Common", "EnableCaching", 1));
    const QString thumb = support::SavePicture("thumb.jpg", support::FlatPicture(QSize(160, 120), QColor(0, 0, 250)));
    const QString path = support::SavePicture("cached.jpg", support::FlatPicture(QSize(640, 480), Qt::red),
                                              {"Make=Tessavo", "ThumbnailImage<=" + thumb});
    CCMDIB stored;
    ASSERT_EQ(stored.Load(path, kLoadEmbedded), S_OK);
    Damage(path, support::ExifTag(path, "ThumbnailOffset#").toLongLong(),
           support::ExifTag(path, "ThumbnailLength#").toLongLong());

    // A look-up reads the setting once; the one that follows reads it anew and finds only the damaged file.
    CCMDIB::LockUpdateTime();
    CCMDIB cached;
    EXPECT_EQ(cached.Load(path, kLoadEmbedded), S_OK);
    ASSERT_TRUE(CMWriteProfileInt("Common", "EnableCaching", 0));
    CCMDIB::UnlockUpdateTime();
    CCMDIB fromFile;
    EXPECT_TRUE(FAILED(fromFile.Load(path, kLoadEmbedded)));
}
