#include <retouchdoc/layout_definition.h>
#include <retouchdoc/settings.h>

#include <basisel/common_functions.h>

#include <support/home.h>
#include <support/pictures.h>

#include <QImage>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

using namespace basisel;
using namespace sketchel;
using namespace retouch;

namespace {

/// A three-frame layout on a gradient, with one line of it replaced when asked.
QByteArray ThreeFrames(const QByteArray& from = {}, const QByteArray& to = {})
{
    QByteArray text = "[header]\nlaydefver=v1.0\n"
                      "[LayInfo]\nIcon=three.png\nSize=300, 200\nBackColor=Sky\nFrameNum=3\n"
                      "Frame_00=Plain, 0, 0, 100, 200\nFrame_01=Round, 100, 0, 200, 200\n"
                      "Frame_02=Oval, 200, 0, 300, 200\n"
                      "[Sky]\nType=1\nColorSpace=1\nInterpolation=0\nDirection=9\nColor1=10, 20, 30\n"
                      "Color2=256, 0, 255\n"
                      "[Round]\nType=1\nLineWidth=4\nColor=255, 128, 0\n[Oval]\nType=2\nColor=bad\n";
    if (!from.isEmpty())
        text.replace(from, to);
    return text;
}

QByteArray SingleFrame(const QByteArray& size, const QByteArray& frame)
{
    return "[Header]\nLayDefVer=V1.0\n[LayInfo]\nIcon=one.png\nSize=" + size +
           "\nBackColor=Black\nFrameNum=1\nFrame_00=Plain, " + frame + "\n[Black]\nType=0\nColor=0, 0, 0\n";
}

int Read(const QByteArray& text, LAYOUTDEF* layout = nullptr)
{
    LAYOUTDEF scratch;
    return ReadLayoutDefinition(support::WriteFile(QStringLiteral("layouts/test.def"), text),
                                layout ? layout : &scratch);
}

LAYOUTDEF WithFrames(int count)
{
    LAYOUTDEF layout;
    layout.frameCount = count;
    layout.frameRects.assign(size_t(count), Rect{0, 0, 10, 10});
    layout.frameShapes.assign(size_t(count), DefaultFrameStyle());
    return layout;
}

} // namespace

TEST(LayoutDefinition, ReadsPageBackgroundAndFrames)
{
    LAYOUTDEF layout;
    ASSERT_EQ(Read(ThreeFrames(), &layout), 1);
    EXPECT_EQ(layout.kind, 10);
    EXPECT_EQ(layout.icon, support::TestPath(QStringLiteral("layouts/three.png")));
    EXPECT_EQ(QSize(layout.width, layout.height), QSize(300, 200));
    EXPECT_EQ(layout.backgroundType, kBackgroundGradient);
    EXPECT_EQ(layout.gradient.colourSpace, 1);
    EXPECT_EQ(layout.gradient.shadeDirection, 9);
    EXPECT_EQ(layout.gradient.colour1, RGB(10, 20, 30));
    EXPECT_EQ(layout.gradient.colour2, RGB(0, 0, 255));
    ASSERT_EQ(layout.frameCount, 3);
    EXPECT_EQ(layout.frameRects[1], (Rect{100, 0, 200, 200}));
    // A style section that is missing gives the plain rectangle without a line.
    EXPECT_EQ(layout.frameShapes[0], DefaultFrameStyle());
    EXPECT_EQ(layout.frameShapes[1].shape, kShapeRoundRectangle);
    EXPECT_EQ(layout.frameShapes[1].attributes.lineWidth, 4);
    EXPECT_EQ(layout.frameShapes[1].attributes.lineColour, RGB(255, 128, 0));
    EXPECT_EQ(layout.frameShapes[2].shape, kShapeEllipse);
    EXPECT_EQ(layout.frameShapes[2].attributes.lineColour, 0u);

    // The single-frame layout: page and frame all zero.
    EXPECT_EQ(Read(SingleFrame("0, 0", "0, 0, 0, 0")), 1);
}

TEST(LayoutDefinition, RefusesWhatCannotBeRight)
{
    const int64_t limit = retouch::GetPixelLimit();
    // A width of 65536 times this height passes the limit, but a product cut to 32 bits would not.
    const int64_t wraps = 65536 * ((limit >> 32) + 1) + 1;
    ASSERT_LT(wraps, int64_t{INT32_MAX});
    struct Case
    {
        const char* name;
        QByteArray text;
    };
    for (const Case& c : {
             Case{"version", ThreeFrames("v1.0", "V1.1")},
             Case{"no icon", ThreeFrames("Icon=three.png", "Icon=")},
             Case{"frame one pixel beyond the page", ThreeFrames("100, 0, 200, 200", "100, 0, 301, 200")},
             Case{"empty frame", ThreeFrames("100, 0, 200, 200", "100, 0, 100, 200")},
             Case{"page above the limit",
                  ThreeFrames("Size=300, 200", "Size=65536, " + QByteArray::number(limit / 65536 + 1))},
             Case{"page whose pixels pass 32 bits",
                  ThreeFrames("Size=300, 200", "Size=65536, " + QByteArray::number(wraps))},
             Case{"negative size", ThreeFrames("Size=300, 200", "Size=-300, 200")},
             Case{"gradient direction 10", ThreeFrames("Direction=9", "Direction=10")},
             Case{"interpolation 2", ThreeFrames("Interpolation=0", "Interpolation=2")},
             Case{"gradient colour short", ThreeFrames("Color1=10, 20, 30", "Color1=10, 20")},
             Case{"background type 5", ThreeFrames("Type=1\nColorSpace", "Type=5\nColorSpace")},
             Case{"no background section", ThreeFrames("BackColor=Sky", "BackColor=")},
             Case{"frame without comma", ThreeFrames("Frame_00=Plain, 0, 0, 100, 200", "Frame_00=Plain")},
             Case{"frame of three numbers", ThreeFrames("Frame_00=Plain, 0, 0, 100, 200", "Frame_00=Plain, 0, 0, 100")},
             Case{"frame missing", ThreeFrames("FrameNum=3", "FrameNum=4")},
             Case{"no frames", ThreeFrames("FrameNum=3", "FrameNum=0")},
             Case{"billions of frames", ThreeFrames("FrameNum=3", "FrameNum=2000000000")},
             Case{"single frame with a page", SingleFrame("800, 600", "0, 0, 0, 0")},
             Case{"single frame with a rectangle", SingleFrame("0, 0", "0, 0, 10, 10")},
         }) {
        EXPECT_EQ(Read(c.text), 0) << c.name;
    }
}

TEST(LayoutDefinition, TheScanKeepsTheAcceptedInNameOrder)
{
    const QString folder = support::MakeFolder(QStringLiteral("LayDef"));
    support::WriteFile(folder + QStringLiteral("/b-three.def"), ThreeFrames());
    support::WriteFile(folder + QStringLiteral("/A-one.DEF"), SingleFrame("0, 0", "0, 0, 0, 0"));
    support::WriteFile(folder + QStringLiteral("/c-wrong.def"), ThreeFrames("v1.0", "v2.0"));
    support::WriteFile(folder + QStringLiteral("/d-note.txt"), ThreeFrames());
    const std::vector<LAYOUTDEF> layouts = retouch::ReadLayouts(folder);
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0].frameCount, 1);
    EXPECT_EQ(layouts[1].frameCount, 3);
    EXPECT_TRUE(retouch::ReadLayouts(support::TestPath(QStringLiteral("none"))).empty());
}

TEST(LayoutDefinition, PhotosGetTheFirstLayoutWithRoomForThem)
{
    LAYOUTDEF chosen;
    EXPECT_FALSE(retouch::ChooseLayoutForPhotos({}, 1, &chosen));

    std::vector<LAYOUTDEF> layouts{WithFrames(1), WithFrames(4), WithFrames(6)};
    layouts[2].icon = QStringLiteral("six");
    ASSERT_TRUE(retouch::ChooseLayoutForPhotos(layouts, 5, &chosen));
    EXPECT_EQ(chosen.icon, QStringLiteral("six"));
    ASSERT_TRUE(retouch::ChooseLayoutForPhotos(layouts, 1, &chosen));
    EXPECT_EQ(chosen.frameCount, 1);

    // None has room: the largest, the later one of equals.
    layouts = {WithFrames(1), WithFrames(4), WithFrames(4)};
    layouts[2].icon = QStringLiteral("second four");
    ASSERT_TRUE(retouch::ChooseLayoutForPhotos(layouts, 5, &chosen));
    EXPECT_EQ(chosen.icon, QStringLiteral("second four"));
    EXPECT_EQ(chosen.frameRects.size(), 4u);
}

TEST(LayoutDefinition, TheProgramsOwnLayoutsAreAllAcceptedAndRiseInFrames)
{
    const QString folder = retouch::LayoutFolder();
    QStringList files;
    CCF::FindFile(folder, QStringLiteral("*.def"), &files);
    const std::vector<LAYOUTDEF> layouts = retouch::ReadLayouts(folder);
    ASSERT_GE(layouts.size(), 20u);
    EXPECT_EQ(layouts.size(), size_t(files.size()));
    EXPECT_EQ(layouts.front().frameCount, 1);
    QSet<int> shapes;
    QSet<int> backgrounds;
    int landscape = 0;
    int portrait = 0;
    QImage sheet(10 * 70, 2 * 70, QImage::Format_RGB32);
    sheet.fill(QColor(0xDD, 0xDD, 0xDD));
    QPainter painter(&sheet);
    // An icon that the picture reader only partly understands is drawn without that part: none may warn.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    for (size_t i = 0; i < layouts.size(); ++i) {
        const LAYOUTDEF& layout = layouts[i];
        if (i > 0) {
            EXPECT_GE(layout.frameCount, layouts[i - 1].frameCount) << layout.icon.toStdString();
        }
        for (const VECSHAPE& shape : layout.frameShapes)
            shapes.insert(shape.shape);
        backgrounds.insert(layout.backgroundType);
        landscape += layout.width > layout.height;
        portrait += layout.width < layout.height;
        const QImage icon(layout.icon);
        EXPECT_EQ(icon.size(), QSize(64, 64)) << layout.icon.toStdString();
        painter.drawImage(QPoint(3 + 70 * int(i % 10), 3 + 70 * int(i / 10)), icon);
    }
    painter.end();
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, QStringList());
    support::KeepScreenshot(sheet, QStringLiteral("retouch-layout-icons"));
    EXPECT_EQ(layouts.back().frameCount, 9);
    EXPECT_EQ(shapes, (QSet<int>{kShapeRectangle, kShapeRoundRectangle, kShapeEllipse, kShapeHeart}));
    EXPECT_EQ(backgrounds, (QSet<int>{kBackgroundSolid, kBackgroundGradient}));
    EXPECT_GT(landscape, 4);
    EXPECT_GT(portrait, 4);
}
