// The automatic correction through the colour transformation library.

#include "enhance_steps.h"

#include <autoenhance/auto_enhance.h>
#include <effectel/auto_enhance.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace basisel;
using namespace effectel;

namespace {

/// A dull photo: every level between 100 and 140, with a little texture.
CDib24 DullPhoto()
{
    CDib24 dib;
    EXPECT_TRUE(dib.Create(QSize(64, 48)));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            dib.SetPixel(x, y, uint8_t(100 + (x * 40) / 63), uint8_t(105 + (y * 30) / 47), uint8_t(110 + (x + y) % 20));
    return dib;
}

int Spread(const CDib24& dib)
{
    int low = 255, high = 0;
    for (int y = 0; y < dib.GetHeight(); ++y)
        for (int x = 0; x < dib.GetWidth(); ++x) {
            const uint8_t* p = dib.GetPixelPos(x, y);
            low = std::min({low, int(p[0]), int(p[1]), int(p[2])});
            high = std::max({high, int(p[0]), int(p[1]), int(p[2])});
        }
    return high - low;
}

TEST(AutoEnhance, WidensTheLevelsOfADullPhoto)
{
    CDib24 dib = DullPhoto();
    const int before = Spread(dib);
    ASSERT_TRUE(CEftAutoEnhance().Apply(&dib));
    EXPECT_EQ(dib.GetSize(), QSize(64, 48));
    EXPECT_GT(Spread(dib), before + 60);
}

TEST(AutoEnhance, WithoutTheLibraryThePictureStays)
{
    CDib24 dib = DullPhoto();
    const CDib24 before = DullPhoto();
    const CAutoEnhanceLib missing(QStringLiteral("/nonexistent/libTintora.so"));
    QString message;
    EXPECT_FALSE(EnhanceThrough(missing, &dib, &message));
    EXPECT_EQ(message, QStringLiteral("Not exist libTintora.so"));
    EXPECT_EQ(std::memcmp(dib.GetDibBits(), before.GetDibBits(), size_t(dib.GetBitsLen())), 0);

    CDib24 empty;
    EXPECT_FALSE(EnhanceThrough(CAutoEnhanceLib(), &empty, &message));
    EXPECT_TRUE(message.isEmpty());
}

TEST(AutoEnhance, AMissingOrFailingStepLeavesThePicture)
{
    const CAutoEnhanceLib partial(QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/../test-bin/tintora_partial.so"));
    ASSERT_TRUE(partial.IsLoaded());
    for (const int width : {8, 7}) {
        CDib24 dib;
        ASSERT_TRUE(dib.Create(QSize(width, 3), uint8_t(90)));
        QString message;
        EXPECT_FALSE(EnhanceThrough(partial, &dib, &message)) << width;
        EXPECT_EQ(message, width == 8 ? QStringLiteral("Not exist RegulateColor Function") : QString());
        EXPECT_EQ(dib.GetPixel(width - 1, 2), RGB(90, 90, 90));
    }
}

} // namespace
