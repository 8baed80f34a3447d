#include <customel/show_dib.h>

#include <basisel/dib24.h>

#include <QImage>

#include <gtest/gtest.h>

using namespace basisel;
using namespace customel;

TEST(ShowDib, PaintsThePictureCentredOnGreyAndFollowsItsChanges)
{
    CWndShowDib view;
    view.resize(40, 30);
    EXPECT_EQ(view.grab().toImage().pixel(20, 15), CWndShowDib::kBackground);

    CDib24 picture;
    ASSERT_TRUE(picture.Create({20, 10}, uint8_t{0}));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            picture.SetPixel(x, y, x < 10 ? RGB(255, 0, 0) : RGB(0, 0, 255));
    view.SetDib(&picture);
    QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixel(10, 10), qRgb(255, 0, 0)); // the picture's top left lies at (10, 10)
    EXPECT_EQ(shown.pixel(29, 19), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(9, 10), CWndShowDib::kBackground);
    EXPECT_EQ(shown.pixel(10, 20), CWndShowDib::kBackground);

    picture.SetPixel(0, 0, RGB(0, 255, 0));
    view.update();
    EXPECT_EQ(view.grab().toImage().pixel(10, 10), qRgb(0, 255, 0));

    view.SetDib(nullptr);
    EXPECT_EQ(view.grab().toImage().pixel(15, 15), CWndShowDib::kBackground);
}
