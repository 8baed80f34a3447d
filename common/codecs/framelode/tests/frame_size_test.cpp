// The size of a JPEG picture comes from the start of its file, however far behind other segments its frame header
// lies; a file that holds no picture has none.

#include <cmlib/codec_plugin.h>
#include <cmlib/picture_info.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

/// A JPEG file of a 40 x 30 picture with `padding` bytes of application segments before its frame header.
QByteArray PaddedJpeg(qsizetype padding)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    QByteArray segments;
    while (padding > 0) {
        const qsizetype body = std::min<qsizetype>(padding, 65533);
        segments += QByteArray("\xFF\xEB", 2);
        segments += char((body + 2) >> 8);
        segments += char((body + 2) & 0xFF);
        segments += QByteArray(body, 'p');
        padding -= body;
    }
    return bytes.insert(2, segments);
}

std::optional<QSize> SizeOf(const QString& path)
{
    PictureInfoList records;
    if (FAILED(GetStillImageInfo(path, &records, kInfoMainImage)))
        return std::nullopt;
    const ImageFormatInfo* format = FindInfo<ImageFormatInfo>(records, kInfoMainImage);
    return format ? std::optional(QSize(format->width, format->height)) : std::nullopt;
}

TEST(FrameSize, IsReadWhereverTheFrameHeaderLiesAndNotOfWhatHoldsNoPicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("photo.jpg"));
    // Within the first read, behind it, and behind the second one as well.
    for (const qsizetype padding : {qsizetype(0), qsizetype(40 * 1024), qsizetype(300 * 1024)}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(PaddedJpeg(padding));
        file.close();
        EXPECT_EQ(SizeOf(path), QSize(40, 30)) << padding;
    }

    QFile empty(folder.filePath(QStringLiteral("empty.jpg")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.jpg")));
    for (const QString& name : {QStringLiteral("empty.jpg"), QStringLiteral("folder.jpg"), QStringLiteral("gone.jpg")})
        EXPECT_EQ(SizeOf(folder.filePath(name)), std::nullopt) << name.toStdString();
}

} // namespace
