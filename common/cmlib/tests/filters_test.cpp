#include <cmlib/dib.h>

#include <support/orientations.h>

#include "scaler.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

CCMDIB Flat(QSize size, COLORREF color)
{
    CCMDIB picture;
    EXPECT_EQ(picture.Create(size, 24), S_OK);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.SetPixel(x, y, color);
    return picture;
}

/// Whether the stored row (counted from the bottom, as the memory holds it) is black.
bool StoredRowIsBlack(const CCMDIB& picture, int row)
{
    const uint8_t* bytes = picture.GetBitsAddress() + row * picture.GetLineBytes();
    return std::all_of(bytes, bytes + 3 * picture.GetWidth(), [](uint8_t b) { return b == 0; });
}

/// A picture of noise over gradients, the same on every run.
CCMDIB Noise(QSize size)
{
    CCMDIB picture;
    EXPECT_EQ(picture.Create(size, 24), S_OK);
    uint32_t state = 12345;
    for (int y = 0; y < size.height(); ++y) {
        uint8_t* row = picture.GetBitsAddress() + y * picture.GetLineBytes();
        for (int x = 0; x < 3 * size.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = uint8_t((x * 7 + y * 3 + (state >> 24)) & 0xFF);
        }
    }
    return picture;
}

/// FNV-1a of the pixel rows, without the padding at their ends.
uint64_t PixelHash(const CCMDIB& picture)
{
    uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        const uint8_t* row = picture.GetBitsAddress() + y * picture.GetLineBytes();
        for (int x = 0; x < 3 * picture.GetWidth(); ++x)
            hash = (hash ^ row[x]) * 1099511628211ull;
    }
    return hash;
}

} // namespace

TEST(Filters, FittingPlacesThePictureBetweenBars)
{
    // 75 x 50 into 160 x 120: the factor is 160/75 + 0.005, the picture 107 rows high, 6 rows from the start.
    CCMDIB picture = Flat(QSize(75, 50), RGB(200, 100, 50));
    ASSERT_EQ(picture.ResizeFilter(QSize(160, 120), nullptr, kScaleFit), S_OK);
    ASSERT_EQ(picture.GetDimensions(), QSize(160, 120));
    for (int row = 0; row < 120; ++row)
        EXPECT_EQ(StoredRowIsBlack(picture, row), row < 6 || row > 112) << row;
    EXPECT_EQ(picture.GetPixel(80, 60), RGB(200, 100, 50));

    // The same shape: no bars.
    CCMDIB same = Flat(QSize(640, 480), RGB(10, 20, 30));
    ASSERT_EQ(same.ResizeFilter(QSize(80, 60), nullptr, kScaleFit), S_OK);
    EXPECT_FALSE(StoredRowIsBlack(same, 0));
    EXPECT_EQ(same.GetPixel(79, 59), RGB(10, 20, 30));

    // Wider than the box: bars left and right.
    CCMDIB tall = Flat(QSize(40, 120), RGB(255, 255, 255));
    ASSERT_EQ(tall.ResizeFilter(QSize(160, 120), nullptr, kScaleFit), S_OK);
    EXPECT_EQ(tall.GetPixel(0, 60), 0u);
    EXPECT_EQ(tall.GetPixel(80, 60), RGB(255, 255, 255));
    EXPECT_EQ(tall.GetPixel(159, 60), 0u);
}

TEST(Filters, ResizeArgumentsAndDepth)
{
    CCMDIB picture = Flat(QSize(8, 8), RGB(1, 2, 3));
    EXPECT_EQ(picture.ResizeFilter(QSize(0, 0), nullptr, 0), E_INVALIDARG);
    EXPECT_EQ(picture.ResizeFilter(QSize(0, 5), nullptr, 0), E_INVALIDARG);
    EXPECT_EQ(CCMDIB().ResizeFilter(QSize(4, 4), nullptr, 0), E_FAIL);

    CCMDIB copy;
    ASSERT_EQ(picture.ResizeFilter(QSize(8, 8), &copy, 0), S_OK);
    EXPECT_EQ(copy.GetPixel(7, 7), RGB(1, 2, 3));

    CCMDIB indexed;
    ASSERT_EQ(indexed.Create(QSize(4, 4), 8), S_OK);
    indexed.GetColorTable()[0] = 0x00FF8040;
    CCMDIB scaled;
    ASSERT_EQ(indexed.ResizeFilter(QSize(2, 2), &scaled, 0), S_OK);
    EXPECT_EQ(indexed.GetBitCount(), 24);
    EXPECT_EQ(scaled.GetPixel(1, 1), RGB(0xFF, 0x80, 0x40));

    // Shrinking a striped picture by a large factor averages the stripes instead of picking some.
    CCMDIB stripes;
    ASSERT_EQ(stripes.Create(QSize(400, 4), 24), S_OK);
    for (int x = 0; x < 400; x += 2)
        for (int y = 0; y < 4; ++y)
            stripes.SetPixel(x, y, RGB(255, 255, 255));
    ASSERT_EQ(stripes.ResizeFilter(QSize(10, 4), nullptr, 0), S_OK);
    for (int x = 1; x < 9; ++x)
        EXPECT_NEAR(RedOf(stripes.GetPixel(x, 1)), 128, 8) << x;
}

TEST(Filters, PortableScalerIsExact)
{
    // 4 x 2 to 2 x 1: the boxes are columns 0 and 1 of row 0, then column 2 of row 0 alone.
    CCMDIB picture;
    ASSERT_EQ(picture.Create(QSize(4, 2), 24), S_OK);
    const COLORREF colors[2][4] = {{RGB(10, 0, 0), RGB(21, 0, 0), RGB(90, 0, 0), RGB(200, 0, 0)},
                                   {RGB(100, 0, 0), RGB(100, 0, 0), RGB(100, 0, 0), RGB(100, 0, 0)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            picture.SetPixel(x, y, colors[y][x]);
    CCMDIB box;
    ASSERT_EQ(picture.ResizeFilter(QSize(2, 1), &box, kScalePortable), S_OK);
    EXPECT_EQ(box.GetPixel(0, 0), RGB(15, 0, 0));
    EXPECT_EQ(box.GetPixel(1, 0), RGB(90, 0, 0));

    CCMDIB nearest;
    ASSERT_EQ(picture.ResizeFilter(QSize(2, 1), &nearest, kScalePortable | kScaleNearest), S_OK);
    // Rows in storage order: the stored row 0 is the bottom line.
    EXPECT_EQ(nearest.GetPixel(0, 0), RGB(100, 0, 0));

    // 8 x 2 into 4 x 4, keeping the shape: step (2 << 16) / 8, one row high, starting at row 1.
    CCMDIB wide = picture;
    ASSERT_EQ(wide.ResizeFilter(QSize(8, 2), nullptr, 0), S_OK);
    CCMDIB fitted;
    ASSERT_EQ(wide.ResizeFilter(QSize(4, 4), &fitted, kScalePortable | kScaleFit), S_OK);
    EXPECT_EQ(fitted.GetPixel(1, 0), 0u);
    EXPECT_NE(fitted.GetPixel(1, 1), 0u);
    EXPECT_EQ(fitted.GetPixel(1, 2), 0u);
    EXPECT_EQ(fitted.GetPixel(1, 3), 0u);
}

TEST(Filters, TurnsAreExact)
{
    CCMDIB picture;
    ASSERT_EQ(picture.Create(QSize(4, 2), 24), S_OK);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            picture.SetPixel(x, y, RGB(x, y, 7));
    CCMDIB turned;
    ASSERT_EQ(picture.RotationFilter(90, 0, &turned), S_OK);
    ASSERT_EQ(turned.GetDimensions(), QSize(2, 4));
    EXPECT_EQ(turned.GetPixel(1, 0), RGB(0, 0, 7));
    EXPECT_EQ(turned.GetPixel(0, 3), RGB(3, 1, 7));

    for (const int degrees : {90, 180, 270, -90, 0}) {
        CCMDIB round = picture;
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(round.RotationFilter(degrees), S_OK);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(round.GetPixel(x, y), picture.GetPixel(x, y)) << degrees;
    }
    CCMDIB upside = picture;
    ASSERT_EQ(upside.RotationFilter2(kOrientationTurn180), S_OK);
    EXPECT_EQ(upside.GetPixel(0, 0), RGB(3, 1, 7));
    EXPECT_EQ(picture.RotationFilter2(kOrientationUpright), S_FALSE);
    EXPECT_EQ(picture.RotationFilter2(9), E_INVALIDARG);
    EXPECT_EQ(picture.RotationFilter2(0), E_INVALIDARG);
    EXPECT_EQ(picture.RotationFilter(45), E_INVALIDARG);

    CCMDIB indexed;
    ASSERT_EQ(indexed.Create(QSize(3, 1), 8), S_OK);
    indexed.GetColorTable()[0] = 0x00112233;
    ASSERT_EQ(indexed.RotationFilter(90), S_OK);
    EXPECT_EQ(indexed.GetBitCount(), 24);
    EXPECT_EQ(indexed.GetPixel(0, 2), RGB(0x11, 0x22, 0x33));
}

TEST(Filters, TrimGreyDensityAndStills)
{
    CCMDIB picture = Flat(QSize(4, 3), RGB(30, 60, 90));
    picture.SetPixel(2, 1, RGB(1, 2, 3));
    EXPECT_EQ(CCMDIB().TrimmingFilter({0, 0, 0, 0}), kErrorNoPicture);
    EXPECT_EQ(picture.TrimmingFilter({0, 0, 4, 0}), E_INVALIDARG);
    EXPECT_EQ(picture.TrimmingFilter({2, 0, 1, 0}), E_INVALIDARG);
    CCMDIB one;
    ASSERT_EQ(picture.TrimmingFilter({2, 1, 2, 1}, &one), S_OK);
    EXPECT_EQ(one.GetDimensions(), QSize(1, 1));
    EXPECT_EQ(one.GetPixel(0, 0), RGB(1, 2, 3));

    CCMDIB grey = picture;
    ASSERT_EQ(grey.GrayFilter(), S_OK);
    EXPECT_EQ(grey.GetPixel(0, 0), RGB(60, 60, 60));
    CCMDIB white = picture;
    ASSERT_EQ(white.DensityFilter(100), S_OK);
    EXPECT_EQ(white.GetPixel(3, 2), RGB(255, 255, 255));
    CCMDIB same = picture;
    ASSERT_EQ(same.DensityFilter(0), S_OK);
    EXPECT_EQ(same.GetPixel(2, 1), RGB(1, 2, 3));
    CCMDIB half = picture;
    ASSERT_EQ(half.DensityFilter(50), S_OK);
    EXPECT_EQ(half.GetPixel(0, 0), RGB(142, 157, 172));

    CCMDIB still;
    ASSERT_EQ(still.Create(QSize(1, 3), 24), S_OK);
    still.SetPixel(0, 0, RGB(10, 20, 31));
    still.SetPixel(0, 1, RGB(200, 200, 200));
    still.SetPixel(0, 2, RGB(20, 40, 60));
    CCMDIB filtered;
    ASSERT_EQ(still.StillFilter(1, &filtered), S_OK);
    EXPECT_EQ(filtered.GetPixel(0, 1), RGB(15, 30, 45));
    EXPECT_EQ(still.GetPixel(0, 1), RGB(200, 200, 200));
}

TEST(Filters, CubicScalingKeepsItsPixels)
{
    // The pixels of the cubic scaler as thumbnails and pictures have always had them.
    struct Case
    {
        QSize from;
        QSize to;
        int mode;
        uint64_t hash;
    };
    const Case cases[] = {
        {{500, 375}, {160, 120}, kScaleStretch, 0x89b02078ebf937e9ull},
        {{196, 122}, {160, 120}, kScaleStretch, 0xeab1be82718684baull},
        {{750, 500}, {160, 120}, kScaleFit, 0xbd86fb4e47b3c8ceull},
        {{375, 500}, {160, 120}, kScaleFit, 0x90c4e864aa4ad27cull},
        {{61, 47}, {200, 150}, kScaleStretch, 0xb3fe4a8b37d2af7full},
        {{33, 17}, {7, 90}, kScaleStretch, 0xcaf94379192f57ddull},
        {{1, 1}, {5, 3}, kScaleStretch, 0x69bfce36532376ceull},
        {{640, 480}, {161, 119}, kScaleNearest, 0x897c42b29dd3b390ull},
        {{300, 200}, {80, 60}, kScaleFit | kScaleNearest, 0x88f7a65bbf884b8dull},
        // So wide or tall that the picture would have begun before the frame: it begins at its edge.
        {{178, 4}, {93, 2}, kScaleFit, 0x03abe9fcbd69c04bull},
        {{4, 178}, {2, 93}, kScaleFit, 0xb43cd396fe7bd971ull},
        {{1003, 757}, {640, 480}, kScaleStretch, 0x343c91eefd7e0c37ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.width() << " x " << c.from.height() << " to " << c.to.width() << " x "
                                        << c.to.height() << ", mode " << c.mode);
        const CCMDIB picture = Noise(c.from);
        CCMDIB scaled;
        ASSERT_EQ(CCMDIB(picture).ResizeFilter(c.to, &scaled, c.mode), S_OK);
        ASSERT_EQ(scaled.GetDimensions(), c.to);
        EXPECT_EQ(PixelHash(scaled), c.hash);
    }
}

TEST(Filters, CubicScalingGivesTheSameBytesWithEveryVectorUnit)
{
    // Sizes of every kind, shrinking and growing, stretched and between bars: the widest units that this processor
    // has against SSE2 alone, byte for byte, bars and padding too.
    uint32_t state = 2024;
    const auto next = [&state](int below) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % uint32_t(below));
    };
    const int modes[] = {kScaleStretch, kScaleFit, kScaleNearest, kScaleFit | kScaleNearest};
    for (int round = 0; round < 300; ++round) {
        const QSize from(1 + next(round < 150 ? 40 : 700), 1 + next(round < 150 ? 40 : 700));
        const QSize to(1 + next(round % 3 ? 200 : 900), 1 + next(round % 3 ? 200 : 900));
        const int mode = modes[round % 4];
        SCOPED_TRACE(testing::Message() << from.width() << " x " << from.height() << " to " << to.width() << " x "
                                        << to.height() << ", mode " << mode);
        const CCMDIB picture = Noise(from);
        CCMDIB widest;
        CCMDIB narrow;
        ASSERT_EQ(widest.Create(to, 24), S_OK);
        ASSERT_EQ(narrow.Create(to, 24), S_OK);
        std::memset(widest.GetBitsAddress(), 0x5A, size_t(widest.GetSizeImage()));
        std::memset(narrow.GetBitsAddress(), 0x5A, size_t(narrow.GetSizeImage()));
        ASSERT_EQ(cmlib::ScaleCubic(picture, widest, mode, cmlib::ScalerUnits::Widest), S_OK);
        ASSERT_EQ(cmlib::ScaleCubic(picture, narrow, mode, cmlib::ScalerUnits::Sse2), S_OK);
        ASSERT_EQ(std::memcmp(widest.GetBitsAddress(), narrow.GetBitsAddress(), size_t(widest.GetSizeImage())), 0);
    }
}

TEST(Filters, EveryOrientationStandsUpright)
{
    // A stored picture w x h under each Exif orientation: where the pixel at (x, y) of the upright picture is kept.
    constexpr int w = 5, h = 3;
    using Source = QPoint (*)(int x, int y);
    const struct
    {
        int orientation;
        bool across;
        Source source;
    } table[] = {
        {1, false, [](int x, int y) { return QPoint(x, y); }},
        {2, false, [](int x, int y) { return QPoint(w - 1 - x, y); }},
        {3, false, [](int x, int y) { return QPoint(w - 1 - x, h - 1 - y); }},
        {4, false, [](int x, int y) { return QPoint(x, h - 1 - y); }},
        {5, true, [](int x, int y) { return QPoint(y, x); }},
        {6, true, [](int x, int y) { return QPoint(y, h - 1 - x); }},
        {7, true, [](int x, int y) { return QPoint(w - 1 - y, h - 1 - x); }},
        {8, true, [](int x, int y) { return QPoint(w - 1 - y, x); }},
    };
    CCMDIB stored;
    ASSERT_EQ(stored.Create(QSize(w, h), 24), S_OK);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            stored.SetPixel(x, y, RGB(x, y, 9));
    for (const auto& row : table) {
        SCOPED_TRACE(row.orientation);
        for (const bool intoOther : {false, true}) {
            if (intoOther && row.orientation == 1)
                continue; // nothing is written for an upright picture
            CCMDIB picture = stored;
            CCMDIB other;
            ASSERT_TRUE(SUCCEEDED(picture.RotationFilter2(row.orientation, intoOther ? &other : nullptr)));
            const CCMDIB& upright = intoOther ? other : picture;
            ASSERT_EQ(upright.GetDimensions(), row.across ? QSize(h, w) : QSize(w, h));
            ASSERT_EQ(IsQuarterTurned(row.orientation), row.across);
            for (int y = 0; y < upright.GetHeight(); ++y)
                for (int x = 0; x < upright.GetWidth(); ++x) {
                    const QPoint from = row.source(x, y);
                    EXPECT_EQ(upright.GetPixel(x, y), RGB(from.x(), from.y(), 9)) << x << "," << y;
                }
            // Laying the upright picture back as it was stored.
            CCMDIB back = upright;
            if (row.orientation != 1) {
                ASSERT_EQ(back.RotationFilter2(UndoingOrientation(row.orientation)), S_OK);
            }
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    EXPECT_EQ(back.GetPixel(x, y), stored.GetPixel(x, y));
        }
    }

    // The suite's own files of the eight orientations turn as ImageMagick turns them.
    const QImage scene = support::UprightScene();
    for (const support::OrientedPicture& file : support::SaveOrientations(QStringLiteral("eight"), scene)) {
        SCOPED_TRACE(file.orientation);
        CCMDIB picture;
        ASSERT_EQ(picture.Load(file.path, kLoadMain), S_OK);
        ASSERT_EQ(picture.GetOrientationInfo(file.path), file.orientation);
        ASSERT_TRUE(SUCCEEDED(picture.RotationFilter2(file.orientation)));
        EXPECT_LT(support::MeanDifference(picture.ToImage(), scene), 8);
        const QString oriented = file.path + QStringLiteral(".png");
        ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {file.path, QStringLiteral("-auto-orient"), oriented}),
                  0);
        EXPECT_LT(support::MeanDifference(QImage(oriented), scene), 8);
        // The thumbnail, from the embedded picture with its bars cut away.
        CCMDIB thumbnail;
        ASSERT_EQ(thumbnail.LoadEx(file.path, QSize(96, 64), kThumbStretch), S_OK);
        EXPECT_LT(support::MeanDifference(thumbnail.ToImage(), scene), 12);
    }
}
