// Frames of the suite's own DV encoder decoded with each kind of flag, and bytes that are no frame.

#include <decorvex/decorvex.h>

#include <cmlib/dib.h>
#include <dvframes/dv_frames.h>
#include <support/pictures.h>

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Frame(bool pal)
{
    std::vector<uint8_t> frame;
    EXPECT_EQ(dvframes::EncodeFrame(CCMDIB::FromImage(support::QuarterPicture(QSize(720, 576))), pal, frame), S_OK);
    return frame;
}

} // namespace

TEST(Decorvex, DecodesCutsAndShapesFrames)
{
    struct Case
    {
        bool pal;
        uint32_t flags;
        int16_t top, bottom, left, right;
        QSize size;
    };
    const Case cases[] = {
        {true, kDvBothFields, 0, 0, 0, 0, QSize(720, 576)},
        {false, kDvBothFields, 0, 0, 0, 0, QSize(720, 480)},
        {true, 0x121 | kDvNarrowKeep, 0, 0, 5, 5, QSize(710, 576)},
        {true, 0x141 | kDvNarrowSquare, 0, 0, 0, 0, QSize(768, 576)},
        {false, 0x111 | kDvWideSquare, 10, 20, 0, 0, QSize(800, 450)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.size.width());
        const std::vector<uint8_t> frame = Frame(test.pal);
        CCMDIB picture;
        DvFrameDecoding decoding{frame, &picture, test.flags, test.top, test.bottom, test.left, test.right};
        ASSERT_EQ(DecodeDvFrame(&decoding), 0);
        EXPECT_EQ(picture.GetDimensions(), test.size);
        EXPECT_EQ(picture.GetBitCount(), 24);
        const QImage image = picture.ToImage();
        EXPECT_TRUE(support::IsNear(image.pixelColor(40, 40), Qt::red, 48));
        EXPECT_TRUE(support::IsNear(image.pixelColor(image.width() - 40, image.height() - 40), Qt::yellow, 48));
    }

    std::vector<uint8_t> broken = Frame(true);
    broken.resize(1000);
    CCMDIB picture;
    ASSERT_EQ(picture.Create(QSize(4, 4)), S_OK);
    const std::vector<uint8_t> frame = Frame(true);
    for (DvFrameDecoding decoding :
         {DvFrameDecoding{broken, &picture}, DvFrameDecoding{frame, &picture, 0, 300, 300}}) {
        EXPECT_EQ(DecodeDvFrame(&decoding), kDvNoPicture);
        EXPECT_TRUE(picture.IsEmpty());
    }
    EXPECT_EQ(DecodeDvFrame(nullptr), kDvNoPicture);
}
