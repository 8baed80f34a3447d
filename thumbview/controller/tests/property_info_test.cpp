#include "focus/property_info_reader.h"

#include <support/home.h>
#include <support/pictures.h>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace trevant {
namespace {

QDateTime ToDateTime(const SYSTEMTIME& time)
{
    return time.toDateTime();
}

TEST(PropertyInfo, TheBlocksAgreeWithExiftoolAndTheFileSystem)
{
    const QString path = support::SavePicture(QStringLiteral("shots/beach.jpg"), support::PhotoLikePicture({640, 480}),
                                              {QStringLiteral("Make=Kestrel Optics"), QStringLiteral("Model=K-20"),
                                               QStringLiteral("ExposureTime=0.008"), QStringLiteral("FNumber=5.6"),
                                               QStringLiteral("DateTimeOriginal=2026:07:14 09:30:05")});
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);

    GeneralProperties file;
    PictureProperties camera;
    CommentProperties format;
    ASSERT_EQ(CPropertyInfoReader().GetPropertyInfo(path, &file, &camera, &format, nullptr), S_OK);

    const QFileInfo info(path);
    EXPECT_EQ(file.fileName, QStringLiteral("beach.jpg"));
    EXPECT_EQ(file.location, info.absolutePath());
    EXPECT_EQ(file.fileSize, uint64_t(info.size()));
    EXPECT_EQ(file.typeName, QStringLiteral("JPEG image"));
    EXPECT_EQ(ToDateTime(file.modified).toSecsSinceEpoch(), info.lastModified().toSecsSinceEpoch());
    EXPECT_TRUE(file.created.toDateTime().isValid());
    EXPECT_EQ(file.attributes, QStringLiteral("Read-only "));

    EXPECT_EQ(camera.maker, support::ExifTag(path, QStringLiteral("Make")));
    EXPECT_EQ(camera.model, support::ExifTag(path, QStringLiteral("Model")));
    EXPECT_EQ(camera.shutterSpeed, QStringLiteral("1/125 sec"));
    EXPECT_EQ(camera.aperture, QStringLiteral("F5.6"));
    EXPECT_EQ(camera.shotTime.toDateTime(), QDateTime(QDate(2026, 7, 14), QTime(9, 30, 5)));
    EXPECT_EQ(camera.flash, QStringLiteral("-")) << "a text the file lacks";
    EXPECT_EQ(format.pixelSize, QStringLiteral("W: 640 x H: 480"));
}

TEST(PropertyInfo, AHiddenFileWithoutExifAndTheFailures)
{
    const QString path = support::SavePicture(QStringLiteral(".plain.png"), support::FlatPicture({8, 8}, Qt::red));
    GeneralProperties file;
    PictureProperties camera;
    ASSERT_EQ(CPropertyInfoReader().GetPropertyInfo(path, &file, &camera, nullptr, nullptr), S_OK);
    EXPECT_EQ(file.attributes, QStringLiteral("Hidden "));
    EXPECT_EQ(camera.maker, QStringLiteral("-"));
    EXPECT_EQ(camera.model, QStringLiteral("-"));

    MovieProperties movie;
    EXPECT_EQ(CPropertyInfoReader().GetPropertyInfo(path, nullptr, nullptr, nullptr, &movie), E_FAIL)
        << "the movie block reads from the reading that the camera or format block opens";

    GeneralProperties gone;
    EXPECT_TRUE(FAILED(
        CPropertyInfoReader().GetPropertyInfo(path + QStringLiteral("-gone"), &gone, nullptr, nullptr, nullptr)));
    EXPECT_EQ(gone.fileName, QStringLiteral(".plain.png-gone"));
    EXPECT_EQ(gone.fileSize, 0u);
    EXPECT_EQ(CPropertyInfoReader().GetPropertyInfo(QString(), &gone, nullptr, nullptr, nullptr), E_INVALIDARG);
}

} // namespace
} // namespace trevant
