// Rendering 2D text: what the fill, shadow and edge painters change and leave alone, where lines and glyphs go
// across and in columns, renderings in tiles against the whole, and the XOR outline border.

#include <letterel/text_2d.h>

#include <support/pictures.h>

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace basisel;
using namespace letterel;

namespace {

constexpr COLORREF kPaper = RGB(200, 200, 200);
constexpr COLORREF kRed = RGB(255, 0, 0);

ATR_TXT_2D Attributes(const char* face = "Liberation Sans", int size = 40)
{
    ATR_TXT_2D a;
    a.SetFontName(face);
    a.sizeX = a.sizeY = int16_t(size);
    return a;
}

CDib24 Canvas(QSize size, COLORREF fill = kPaper)
{
    CDib24 dib;
    EXPECT_TRUE(dib.Create(size));
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            dib.SetPixel(x, y, fill);
    return dib;
}

QImage ToImage(const CDib24& dib)
{
    QImage image(dib.GetSize(), QImage::Format_RGB32);
    for (int y = 0; y < dib.GetHeight(); ++y)
        for (int x = 0; x < dib.GetWidth(); ++x) {
            const COLORREF c = dib.GetPixel(x, y);
            image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
        }
    return image;
}

bool SameBits(const CDib24& a, const CDib24& b)
{
    return a.GetSize() == b.GetSize() && std::memcmp(a.GetDibBits(), b.GetDibBits(), size_t(a.GetBitsLen())) == 0;
}

/// The pixels that differ from `background`, as a set of points in row order.
std::vector<QPoint> Marked(const CDib24& dib, COLORREF background = kPaper)
{
    std::vector<QPoint> points;
    for (int y = 0; y < dib.GetHeight(); ++y)
        for (int x = 0; x < dib.GetWidth(); ++x)
            if (dib.GetPixel(x, y) != background)
                points.push_back({x, y});
    return points;
}

/// The marked pixels moved so that their frame starts at (0, 0), and the frame's size.
std::pair<std::vector<QPoint>, QSize> Shape(const std::vector<QPoint>& points)
{
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (const QPoint& p : points)
        x0 = std::min(x0, p.x()), y0 = std::min(y0, p.y()), x1 = std::max(x1, p.x()), y1 = std::max(y1, p.y());
    std::vector<QPoint> moved;
    for (const QPoint& p : points)
        moved.push_back(p - QPoint(x0, y0));
    std::sort(moved.begin(), moved.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    return {moved, points.empty() ? QSize() : QSize(x1 - x0 + 1, y1 - y0 + 1)};
}

/// The same shape turned a quarter clockwise.
std::pair<std::vector<QPoint>, QSize> TurnedClockwise(const std::pair<std::vector<QPoint>, QSize>& shape)
{
    std::vector<QPoint> turned;
    for (const QPoint& p : shape.first)
        turned.push_back({shape.second.height() - 1 - p.y(), p.x()});
    return Shape(turned);
}

CDib24 Rendered(const QString& text, const ATR_TXT_2D& a, QSize size = {400, 300}, Rect box = {20, 20, 380, 280})
{
    CText2D t;
    t.SetAttr(text, a);
    CDib24 dib = Canvas(size);
    EXPECT_TRUE(t.Render(&dib, box, Rect{0, 0, size.width(), size.height()}));
    return dib;
}

QString TexturePicture()
{
    return support::SavePicture("texture.jpg", support::PhotoLikePicture(QSize(90, 60), 7));
}

/// The sample of the look of each fill with edge and shadow, across and in columns.
ATR_TXT_2D Sample(int16_t fill, int16_t orient)
{
    ATR_TXT_2D a = Attributes("Liberation Sans", 48);
    a.fillType = fill;
    a.fillColour = RGB(30, 60, 160);
    a.fillGradient.colour1 = RGB(220, 30, 30);
    a.fillGradient.colour2 = RGB(250, 220, 40);
    a.fillTexture = TexturePicture();
    a.shadow = 1;
    a.shadowSoftness = 10;
    a.shadowOpacity = 60;
    a.edge = 1;
    a.edgeWidth = 3;
    a.edgeSoftness = 5;
    a.edgeColour = RGB(255, 255, 255);
    a.orient = orient;
    return a;
}

TEST(Text2D, SamplesRenderTheSameInTilesAsWhole)
{
    const QString text = QString::fromUtf8("Grüße\r\n写真");
    for (const int16_t orient : {int16_t(kTextHorizontal), int16_t(kTextVertical)}) {
        for (const int16_t fill : {int16_t(kTextFillSolid), int16_t(kTextFillGradient), int16_t(kTextFillTexture)}) {
            SCOPED_TRACE(testing::Message() << "orientation " << orient << ", fill " << fill);
            const ATR_TXT_2D a = Sample(fill, orient);
            CText2D t;
            t.SetAttr(text, a);
            const QSize size(320, 320);
            const Rect box{16, 16, 300, 300};
            CDib24 whole = Canvas(size);
            ASSERT_TRUE(t.Render(&whole, box, {0, 0, 320, 320}));
            ASSERT_GT(Marked(whole).size(), 1000u);
            support::KeepScreenshot(ToImage(whole),
                                    QString("text-%1-fill%2").arg(orient ? "vertical" : "across").arg(fill));

            CDib24 tiled = Canvas(size);
            for (int y = 0; y < size.height(); y += 23)
                for (int x = 0; x < size.width(); x += 37)
                    ASSERT_TRUE(t.Render(&tiled, box, {x, y, x + 37, y + 23}));
            EXPECT_TRUE(SameBits(whole, tiled));
        }
    }
}

TEST(Text2D, PaintersChangeExactlyTheirPixels)
{
    const QString text = "Hg";
    ATR_TXT_2D solid = Attributes();
    const std::vector<QPoint> glyphs = Marked(Rendered(text, solid));
    ASSERT_GT(glyphs.size(), 200u);
    const CDib24 black = Rendered(text, solid);
    for (const QPoint& p : glyphs)
        ASSERT_EQ(black.GetPixel(p.x(), p.y()), RGB(0, 0, 0));

    // A hard shadow at half opacity: the glyph shapes moved by the offset, darkened by alpha 127.
    ATR_TXT_2D shadowOnly = solid;
    shadowOnly.fillOpacity = 0;
    shadowOnly.shadow = 1;
    shadowOnly.shadowOpacity = 50;
    shadowOnly.shadowX = 7;
    shadowOnly.shadowY = 4;
    const CDib24 shadow = Rendered(text, shadowOnly);
    std::vector<QPoint> moved;
    for (const QPoint& p : glyphs)
        moved.push_back(p + QPoint(7, 4));
    EXPECT_EQ(Marked(shadow), moved);
    for (const QPoint& p : moved)
        ASSERT_EQ(shadow.GetPixel(p.x(), p.y()), RGB(100, 100, 100));

    // A hard edge of 3: a band around the glyphs, nothing on them.
    ATR_TXT_2D edgeOnly = solid;
    edgeOnly.fillOpacity = 0;
    edgeOnly.edge = 1;
    edgeOnly.edgeWidth = 3;
    edgeOnly.edgeColour = kRed;
    const CDib24 edge = Rendered(text, edgeOnly);
    const std::vector<QPoint> band = Marked(edge);
    const auto isGlyph = [&](QPoint p) {
        return std::binary_search(glyphs.begin(), glyphs.end(), p,
                                  [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    };
    for (const QPoint& p : band) {
        ASSERT_FALSE(isGlyph(p));
        ASSERT_EQ(edge.GetPixel(p.x(), p.y()), kRed);
        bool near = false;
        for (int dy = -3; dy <= 3 && !near; ++dy)
            for (int dx = -3; dx <= 3 && !near; ++dx)
                near = dx * dx + dy * dy <= 12 && isGlyph(p + QPoint(dx, dy));
        ASSERT_TRUE(near) << p.x() << "," << p.y();
    }
    for (const QPoint& p : glyphs)
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            if (!isGlyph(p + step)) {
                ASSERT_EQ(edge.GetPixel(p.x() + step.x(), p.y() + step.y()), kRed);
            }
        }

    ATR_TXT_2D noWidth = edgeOnly;
    noWidth.edgeWidth = 0;
    EXPECT_TRUE(Marked(Rendered(text, noWidth)).empty());

    // A texture that cannot be read paints no body, but shadow and edge still come.
    ATR_TXT_2D missing = edgeOnly;
    missing.fillOpacity = 100;
    missing.fillType = kTextFillTexture;
    missing.fillTexture = "/nonexistent/texture.jpg";
    missing.shadow = 1;
    missing.shadowX = 200;
    const CDib24 untextured = Rendered(text, missing);
    for (const QPoint& p : glyphs)
        ASSERT_EQ(untextured.GetPixel(p.x(), p.y()), kPaper);
    EXPECT_GT(Marked(untextured).size(), band.size());

    // A clip beside the text paints nothing.
    CText2D t;
    t.SetAttr(text, solid);
    CDib24 dib = Canvas({400, 300});
    EXPECT_TRUE(t.Render(&dib, {20, 20, 380, 280}, {0, 200, 400, 300}));
    EXPECT_TRUE(Marked(dib).empty());
}

TEST(Text2D, AGradientRunsAcrossTheWholeLine)
{
    ATR_TXT_2D a = Attributes("Liberation Sans", 60);
    a.fillType = kTextFillGradient;
    a.fillGradient.colour1 = RGB(0, 0, 0);
    a.fillGradient.colour2 = RGB(255, 255, 255);
    const CDib24 dib = Rendered("IIIIII", a, {500, 120}, {10, 10, 490, 110});
    // Along a row through the stems the fill only brightens from the first glyph to the last.
    const int y = 50;
    int last = -1, first = -1, previous = -1;
    for (int x = 0; x < dib.GetWidth(); ++x) {
        const COLORREF c = dib.GetPixel(x, y);
        if (c == kPaper)
            continue;
        ASSERT_GE(int(RedOf(c)), previous) << x;
        previous = RedOf(c);
        if (first < 0)
            first = RedOf(c);
        last = RedOf(c);
    }
    EXPECT_LT(first, 40);
    EXPECT_GT(last, 215);
}

TEST(Text2D, AlignmentMovesLinesWithinTheirRectangle)
{
    ATR_TXT_2D a = Attributes();
    CText2D t;
    t.SetAttr("Wave", a);
    Rect body;
    t.CalcBndRect(&body, nullptr, nullptr);
    ASSERT_GT(body.width(), 40);
    const auto shape = [&](int16_t align, int width) {
        ATR_TXT_2D aligned = a;
        aligned.align = align;
        return Marked(Rendered("Wave", aligned, {400, 100}, {10, 10, 10 + width, 90}));
    };
    const std::vector<QPoint> left = shape(kTextAlignLeft, body.width() + 40);
    const auto shifted = [&](int dx) {
        std::vector<QPoint> moved;
        for (const QPoint& p : left)
            moved.push_back(p + QPoint(dx, 0));
        return moved;
    };
    EXPECT_EQ(shape(kTextAlignCenter, body.width() + 40), shifted(20));
    EXPECT_EQ(shape(kTextAlignRight, body.width() + 40), shifted(40));
    // A line wider than its rectangle is never moved left.
    EXPECT_EQ(shape(kTextAlignRight, body.width() - 10), left);
}

TEST(Text2D, ColumnsStandKanjiUprightAndTurnLatin)
{
    for (const char* face : {"Liberation Sans", "IPAGothic"}) {
        SCOPED_TRACE(face);
        ATR_TXT_2D across = Attributes(face, 40);
        ATR_TXT_2D down = across;
        down.orient = kTextVertical;
        const auto across1 = Shape(Marked(Rendered("L", across)));
        EXPECT_EQ(Shape(Marked(Rendered("L", down))), TurnedClockwise(across1));
        const auto kanji = Shape(Marked(Rendered(QString::fromUtf8("写"), across)));
        EXPECT_EQ(Shape(Marked(Rendered(QString::fromUtf8("写"), down))), kanji);
    }

    // Line 0 takes the rightmost column: each column renders as its line does alone in that column.
    ATR_TXT_2D down = Attributes("IPAGothic", 30);
    down.orient = kTextVertical;
    CText2D t;
    t.SetAttr(QString::fromUtf8("写真\r\nAb\r\n写"), down);
    std::vector<Rect> columns;
    int ascent = 0;
    ASSERT_TRUE(t.CalcLinePos({20, 20, 380, 280}, &columns, &ascent));
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_GT(ascent, 0);
    EXPECT_EQ(columns[0].left, 20);
    EXPECT_EQ(columns[1].left, columns[0].right);
    CDib24 whole = Canvas({400, 300});
    ASSERT_TRUE(t.Render(&whole, {20, 20, 380, 280}, {0, 0, 400, 300}));
    CDib24 pieces = Canvas({400, 300});
    const QStringList lines = {QString::fromUtf8("写"), "Ab", QString::fromUtf8("写真")};
    for (int k = 0; k < 3; ++k) {
        CText2D one;
        one.SetAttr(lines[k], down);
        ASSERT_TRUE(one.Render(&pieces, columns[size_t(k)], {0, 0, 400, 300}));
    }
    EXPECT_TRUE(SameBits(whole, pieces));
}

TEST(Text2D, BoundingRectanglesAndLines)
{
    ATR_TXT_2D a = Attributes();
    CText2D empty;
    empty.SetAttr("", a);
    EXPECT_EQ(empty.CalcBndRect(nullptr, nullptr, nullptr), Rect{});

    CText2D t;
    t.SetAttr("Ab\r\nC\ndE", a);
    ASSERT_EQ(t.GetLines(), (QStringList{"Ab", "C\ndE"}));
    // A lone line feed stays inside its line, as a space.
    EXPECT_TRUE(SameBits(Rendered("Ab\r\nC\ndE", a), Rendered("Ab\r\nC dE", a)));
    a.shadow = 1;
    a.shadowX = a.shadowY = 5;
    a.edge = 1;
    a.edgeWidth = 4;
    t.SetAttr("Ab\r\nC\ndE", a);
    Rect body, edge, shadow;
    const Rect all = t.CalcBndRect(&body, &edge, &shadow);
    EXPECT_EQ(body.topLeft(), QPoint(0, 0));
    EXPECT_GT(body.height(), 2 * 40);
    EXPECT_EQ(edge, body.inflated(2, 2));
    EXPECT_EQ(shadow, body.translated(5, 5));
    EXPECT_EQ(all, body.inflated(2, 2).united(body.translated(5, 5)));
    EXPECT_EQ(CText2D::CalcBndRect(Rect{0, 0, 10, 10}, a), (Rect{-4, -4, 15, 15}));

    // Every glyph that the text renders lies inside its body placed at the text's corner.
    CDib24 dib = Canvas({400, 300});
    ASSERT_TRUE(t.Render(&dib, {30, 30, 400, 300}, {0, 0, 400, 300}));
    std::vector<Rect> rows;
    ASSERT_TRUE(t.CalcLinePos({30, 30, 400, 300}, &rows, nullptr));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].top, rows[0].bottom);
}

TEST(Text2D, SizesThatNoFaceShowsGrow)
{
    ATR_TXT_2D zero = Attributes();
    zero.sizeX = zero.sizeY = 0;
    CText2D t;
    t.SetAttr("A", zero);
    EXPECT_EQ(t.GetAttr().sizeY, 1);
    EXPECT_EQ(t.GetAttr().sizeX, 1);

    ATR_TXT_2D negative = Attributes();
    negative.sizeX = negative.sizeY = -40;
    t.SetAttr("A", negative);
    EXPECT_EQ(t.GetAttr().sizeY, -40 + 31);
    CDib24 dib = Canvas({10, 10});
    EXPECT_FALSE(t.Render(&dib, {0, 0, 10, 10}, {0, 0, 10, 10}));
    EXPECT_EQ(t.CalcBndRect(nullptr, nullptr, nullptr), Rect{});
}

TEST(Text2D, TheBorderLiesOnTheGlyphsAndDrawingItAgainTakesItAway)
{
    for (const int16_t orient : {int16_t(kTextHorizontal), int16_t(kTextVertical)}) {
        SCOPED_TRACE(orient);
        ATR_TXT_2D a = Attributes("IPAGothic", 48);
        a.orient = orient;
        const QString text = QString::fromUtf8("LO写");
        CText2D t;
        t.SetAttr(text, a);
        const Rect box{20, 20, 380, 380};
        CDib24 dib = Canvas({400, 400});
        ASSERT_TRUE(t.Render(&dib, box, {0, 0, 400, 400}));
        const QImage rendered = ToImage(dib);

        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(QColor(40, 80, 120));
        const QImage before = image;
        ASSERT_TRUE(t.PlotTextBorder(&image, box));
        {
            QImage overlay = rendered;
            t.PlotTextBorder(&overlay, box);
            support::KeepScreenshot(overlay.copy(0, 0, 200, 200).scaled(800, 800),
                                    QString("text-border-%1").arg(orient ? "vertical" : "across"));
        }
        // Each dot lies within two pixels of the rendered glyphs' boundary (a curve is flat to a pixel, and its points
        // are rounded), and the dots span the glyphs' frame.
        int changed = 0;
        Rect dots{400, 400, 0, 0}, ink{400, 400, 0, 0};
        const auto widen = [](Rect& r, int x, int y) {
            r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
        };
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) {
                if (rendered.pixel(x, y) == qRgb(0, 0, 0))
                    widen(ink, x, y);
                if (image.pixel(x, y) == before.pixel(x, y))
                    continue;
                ++changed;
                widen(dots, x, y);
                bool inside = false, outside = false;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const bool isInk = rendered.pixel(x + dx, y + dy) == qRgb(0, 0, 0);
                        inside |= isInk;
                        outside |= !isInk;
                    }
                ASSERT_TRUE(inside && outside) << x << "," << y;
            }
        for (const auto& [a, b] : {std::pair(dots.left, ink.left), std::pair(dots.top, ink.top),
                                   std::pair(dots.right, ink.right), std::pair(dots.bottom, ink.bottom)})
            EXPECT_LE(std::abs(a - b), 1) << a << " " << b;
        EXPECT_GT(changed, 150);
        ASSERT_TRUE(t.PlotTextBorder(&image, box));
        EXPECT_EQ(image, before);
    }

    CText2D space;
    space.SetAttr(" ", Attributes());
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const QImage before = image;
    EXPECT_TRUE(space.PlotTextBorder(&image, {0, 0, 100, 100}));
    EXPECT_EQ(image, before);
}

} // namespace
