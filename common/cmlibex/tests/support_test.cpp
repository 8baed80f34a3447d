#include <cmlibex/support.h>
#include <support/home.h>

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(Support, PicturesByExtensionAttributesAndSize)
{
    const QString folder = support::MakeFolder("a.b 写真");
    support::MakeFolder("my.folder");
    support::WriteFile("a.b 写真/photo.JPG", "x");
    support::WriteFile("a.b 写真/photo.", "x");
    support::WriteFile("my.folder/photo", "x");
    support::WriteFile("a.b 写真/a.jpg", "");
    support::WriteFile("a.b 写真/.hidden.tif", "x");
    support::WriteFile("a.b 写真/clip.avi", "x");
    support::WriteFile("a.b 写真/edit.qrt", "x");
    ASSERT_TRUE(QFile::setPermissions(folder + "/.hidden.tif", QFile::ReadOwner));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/pipe.jpg").constData(), 0600), 0);
    support::MakeFolder("a.b 写真/folder.jpg");

    const struct
    {
        QString path;
        bool supported;
        uint32_t reasons;
    } cases[] = {
        {folder + "/photo.JPG", true, 0},
        {folder + "/photo.", false, kReasonOtherExtension},
        {support::TestPath("my.folder/photo"), false, kReasonNoExtension},
        {folder + "/a.jpg", false, kReasonEmpty},
        {folder + "/.hidden.tif", true, kReasonHidden | kReasonReadOnly},
        {folder + "/pipe.jpg", false, kReasonSystem},
        {folder + "/folder.jpg", false, kReasonFolder},
        {folder + "/missing.jpg", false, kReasonNotFound},
        {folder + "/clip.avi", false, kReasonOtherExtension},
        {folder + "/edit.qrt", false, kReasonOtherExtension},
    };
    for (const auto& test : cases) {
        uint32_t reasons = 0xFFFF;
        EXPECT_EQ(IsSupport(test.path, &reasons), test.supported) << test.path.toStdString();
        EXPECT_EQ(reasons, test.reasons) << test.path.toStdString();
    }
    EXPECT_TRUE(IsSupport(folder + "/edit.qrt", nullptr, true));
}

TEST(Support, ExportsAndMoves)
{
    const QString still = support::WriteFile("still.dvf", "x");
    const QString photo = support::WriteFile("p.png", "x");
    const QString movie = support::WriteFile("m.MPEG", "x");

    uint32_t reasons = 0;
    bool isMovie = false;
    EXPECT_FALSE(IsSupportExport(still, &reasons, &isMovie));
    EXPECT_EQ(reasons, kReasonOtherExtension);
    EXPECT_TRUE(isMovie);
    EXPECT_TRUE(IsSupportExport(photo, &reasons, &isMovie));
    EXPECT_FALSE(isMovie);
    EXPECT_TRUE(IsSupport(still));

    EXPECT_TRUE(IsMoveSupport(movie, &reasons));
    EXPECT_FALSE(IsMoveSupport(photo, &reasons));
    EXPECT_EQ(reasons, kReasonOtherExtension);

    EXPECT_EQ(CMTLxGetSupportString(SupportKind::JpegAndDvStills), "JPG, JPEG, JPE, DVF");
    EXPECT_EQ(CMTLxGetSupportString(SupportKind::Exportable), CMTLxGetSupportString(SupportKind::Pictures));
    EXPECT_EQ(CMTLxGetSupportString(static_cast<SupportKind>(3)), "");
}
