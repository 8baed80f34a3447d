// Title contents of each layout that the suite writes, and contents that hold no picture.

#include <captionex/captionex.h>

#include <cmlib/dib.h>
#include <support/home.h>
#include <support/pictures.h>

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

std::span<const uint8_t> Bytes(const QByteArray& bytes)
{
    return {reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())};
}

} // namespace

TEST(Captionex, DecodesTheHeldPictureOrNone)
{
    const QImage quarters = support::QuarterPicture(QSize(40, 30));
    for (const char* name : {"title.png", "title.jpg", "title.bmp"}) {
        SCOPED_TRACE(name);
        const QByteArray contents = Contents(support::SavePicture(name, quarters));
        CCMDIB picture;
        int32_t width = 0;
        int32_t height = 0;
        ASSERT_EQ(TitleDecrder(Bytes(contents), &picture, &width, &height, 0), 0);
        EXPECT_EQ(QSize(width, height), QSize(40, 30));
        EXPECT_EQ(picture.GetBitCount(), 24);
        EXPECT_TRUE(support::IsNear(picture.ToImage().pixelColor(30, 25), Qt::yellow));
    }
    CCMDIB picture;
    ASSERT_EQ(picture.Create(QSize(4, 4)), S_OK);
    for (const QByteArray& contents : {QByteArray("camera title layout"), QByteArray()}) {
        EXPECT_EQ(TitleDecrder(Bytes(contents), &picture, nullptr, nullptr, 0), kTitleNoPicture);
        EXPECT_TRUE(picture.IsEmpty());
    }
}
