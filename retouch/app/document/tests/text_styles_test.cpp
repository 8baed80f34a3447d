#include <retouchdoc/settings.h>
#include <retouchdoc/text_object.h>
#include <retouchdoc/text_styles.h>

#include <basisel/common_functions.h>
#include <basisel/dib24.h>
#include <platform/folders.h>

#include <support/home.h>
#include <support/pictures.h>

#include <QDir>
#include <QFileInfo>

#include <set>

#include <gtest/gtest.h>

using namespace basisel;
using namespace letterel;
using namespace sketchel;
using namespace retouch;

namespace {

QByteArray Style(const QByteArray& body, const QByteArray& version = "TEXTATTR_DEF_V1.0")
{
    return "[Header]\r\nVersion=" + version + "\r\n[Item]\r\nLICON=icon.png\r\n" + body;
}

struct Read
{
    bool ok = false;
    QString icon;
    ATR_TXT_2D attributes;
    VECSHAPE shape = retouch::DefaultTextShapeRecord();
};

Read ReadStyle(const QByteArray& text)
{
    Read result;
    const QString path = support::WriteFile(QStringLiteral("styles/test.txa"), text);
    result.ok = ReadTextStyle(path, &result.icon, &result.attributes, &result.shape);
    return result;
}

void SetTextureFolder(const QString& folder)
{
    retouch::WriteRegString(QStringLiteral("DataDir"), QStringLiteral("TexDir"), folder);
}

} // namespace

TEST(TextStyle, ReadsEveryGroupOfFields)
{
    const Read r =
        ReadStyle(Style("[Font]\r\nFaceName=DejaVu Serif\r\nWidth=30\r\nHeight=40\r\nBold=1\r\nSlant=1\r\n"
                        "[Text]\r\nFillMode=1\r\nSolidColor=1, 2, 3\r\n"
                        "GradColor=1, 1, (10, 20, 30), (40, 50, 300), 6\r\nOpacity=70\r\n"
                        "[Shadow]\r\nShadowOn=1\r\nColor=9, 8, 7\r\nOpacity=50\r\nHorzOffset=-3\r\n"
                        "VertOffset=4\r\nSoftness=10\r\n"
                        "[Edge]\r\nEdgeOn=1\r\nColor=255, 255, 255\r\nOpacity=80\r\nWidth=3\r\nSoftness=5\r\n"
                        "[Style]\r\nType=2\r\nColor=200, 100, 50\r\nOpacity=60\r\n"
                        "[Align]\r\nAlignment=2\r\n[Orientation]\r\nVertText=-1\r\n"));
    ASSERT_TRUE(r.ok);
    const ATR_TXT_2D& a = r.attributes;
    EXPECT_EQ(r.icon, support::TestPath(QStringLiteral("styles/icon.png")));
    EXPECT_EQ(a.FontName(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(a.charSet, 1);
    EXPECT_EQ(a.pitchAndFamily, 2);
    EXPECT_EQ(std::tuple(a.sizeX, a.sizeY, a.bold, a.italic), std::tuple(30, 40, 1, 1));
    EXPECT_EQ(a.fillType, kTextFillGradient);
    EXPECT_EQ(a.fillColour, RGB(1, 2, 3));
    EXPECT_EQ(std::tuple(a.fillGradient.colourSpace, a.fillGradient.interpolation, a.fillGradient.shadeDirection),
              std::tuple(1, 1, 6));
    EXPECT_EQ(a.fillGradient.colour1, RGB(10, 20, 30));
    EXPECT_EQ(a.fillGradient.colour2, RGB(40, 50, 300 & 0xFF));
    EXPECT_TRUE(a.fillTexture.isEmpty());
    EXPECT_EQ(a.fillOpacity, 70);
    EXPECT_EQ(std::tuple(a.shadow, a.shadowColour, a.shadowOpacity, a.shadowX, a.shadowY, a.shadowSoftness),
              std::tuple(1, RGB(9, 8, 7), 50, -3, 4, 10));
    EXPECT_EQ(std::tuple(a.edge, a.edgeColour, a.edgeOpacity, a.edgeWidth, a.edgeSoftness),
              std::tuple(1, RGB(255, 255, 255), 80, 3, 5));
    EXPECT_EQ(a.align, kTextAlignRight);
    EXPECT_EQ(a.orient, kTextVertical);
    EXPECT_EQ(r.shape.shape, kShapeRoundRectangle);
    EXPECT_EQ(r.shape.options, 0u);
    EXPECT_EQ(std::tuple(r.shape.attributes.lineColour, r.shape.attributes.fillColour),
              std::tuple(RGB(200, 100, 50), RGB(200, 100, 50)));
    EXPECT_EQ(std::tuple(r.shape.attributes.lineOpacity, r.shape.attributes.fillOpacity, r.shape.attributes.lineWidth),
              std::tuple(60, 60, 1));
}

TEST(TextStyle, MissingAndUnreadableValuesKeepTheirDefaults)
{
    const Read r = ReadStyle(Style("[Font]\r\nWidth=wide\r\n[Text]\r\nGradColor=1, 1, (10, 20\r\nSolidColor=red\r\n"
                                   "[Shadow]\r\nHorzOffset=\r\n"));
    ASSERT_TRUE(r.ok);
    const ATR_TXT_2D& a = r.attributes;
    EXPECT_EQ(std::tuple(a.sizeX, a.sizeY), std::tuple(24, 24));
    EXPECT_EQ(a.fillColour, RGB(0, 0, 0));
    // What the gradient gives is taken, the rest stays: the first colour's blue and the second colour.
    EXPECT_EQ(a.fillGradient.colour1, RGB(10, 20, 255));
    EXPECT_EQ(a.fillGradient.colour2, RGB(255, 255, 255));
    EXPECT_EQ(std::tuple(a.shadowX, a.shadowY, a.fillOpacity, a.edgeWidth), std::tuple(5, 5, 100, 1));
    EXPECT_EQ(a.orient, kTextHorizontal);
    EXPECT_EQ(r.shape.shape, kShapeNone);
}

TEST(TextStyle, RefusesAnotherHeaderOnlyAndMatchesItInAnyCase)
{
    EXPECT_FALSE(ReadStyle(Style("", "TEXTATTR_DEF_V2.0")).ok);
    EXPECT_FALSE(ReadStyle("[Font]\r\nWidth=30\r\n").ok);
    EXPECT_TRUE(ReadStyle(Style("", "textattr_def_v1.0")).ok);
}

TEST(TextStyle, BandStylesGiveShapeAndOptions)
{
    struct Case
    {
        const char* style;
        int16_t shape;
        uint32_t options;
        int index;
    };
    const Case cases[] = {
        {"Type=1", kShapeRectangle, 0, 1},
        {"Type=4", kShapeBox3D, 0, 9},
        {"Type=3\r\nLineThickness=4\r\nLinePattern=4", kShapeRoundRectangle, 4u << 16 | 2, 13},
        {"Type=3", kShapeRectangle, 1u << 16 | 1, 10},
        {"Type=3\r\nLinePattern=3", kShapeRectangle, 1u << 16 | 3, 14},
        {"Type=3\r\nLinePattern=5", kShapeRoundRectangle, 1u << 16 | 3, 15},
        {"Type=3\r\nLinePattern=6", kShapeNone, 0, 0},
        {"Type=9", kShapeNone, 0, 0},
    };
    for (const Case& c : cases) {
        const Read r = ReadStyle(Style(QByteArray("[Style]\r\n") + c.style + "\r\n"));
        ASSERT_TRUE(r.ok) << c.style;
        EXPECT_EQ(r.shape.shape, c.shape) << c.style;
        EXPECT_EQ(r.shape.options, c.options) << c.style;
        EXPECT_EQ(ShapeToIndex(r.shape), c.index) << c.style;
    }
}

TEST(TextStyle, TexturePathJoinsTheFolderOnceOrKeepsAnAbsolutePath)
{
    const QByteArray texture = "[Text]\r\nFillMode=2\r\nTexture=";
    SetTextureFolder(QStringLiteral("/pictures/textures/"));
    EXPECT_EQ(ReadStyle(Style(texture + "WOOD.JPG\r\n")).attributes.fillTexture,
              QStringLiteral("/pictures/textures/WOOD.JPG"));
    SetTextureFolder(QStringLiteral("/pictures/textures"));
    EXPECT_EQ(ReadStyle(Style(texture + "wood.jpg\r\n")).attributes.fillTexture,
              QStringLiteral("/pictures/textures/wood.jpg"));
    EXPECT_EQ(ReadStyle(Style(texture + "/elsewhere/cork.jpg\r\n")).attributes.fillTexture,
              QStringLiteral("/elsewhere/cork.jpg"));
    // Only a texture fill names a picture.
    EXPECT_TRUE(ReadStyle(Style("[Text]\r\nFillMode=0\r\nTexture=wood.jpg\r\n")).attributes.fillTexture.isEmpty());
    SetTextureFolder(QString());
    EXPECT_EQ(ReadStyle(Style(texture + "wood.jpg\r\n")).attributes.fillTexture,
              platform::ProgramFolder() + QStringLiteral("/texture/wood.jpg"));
}

TEST(TextStyle, ShapeListRoundTripsAndKeepsUnknownCodes)
{
    for (int i = 0; i < kTextShapeCount; ++i) {
        VECSHAPE shape;
        IndexToShape(i, &shape);
        EXPECT_EQ(ShapeToIndex(shape), i);
    }
    VECSHAPE shape;
    IndexToShape(12, &shape);
    EXPECT_EQ(shape.options, 0x50002u);
    // A band of another thickness is the same entry; a band code beyond the list shows the whole shape.
    shape.options = 9u << 16 | 2;
    EXPECT_EQ(ShapeToIndex(shape), 12);
    shape.options = 7;
    EXPECT_EQ(ShapeToIndex(shape), 1);
    shape.shape = kShapeHeart;
    EXPECT_EQ(ShapeToIndex(shape), -1);
    IndexToShape(16, &shape);
    EXPECT_EQ(std::tuple(shape.shape, shape.options), std::tuple(int16_t(kShapeHeart), 0u));
}

TEST(TextStyle, ShippedStylesAllReadWithTheirIconsAndTextures)
{
    QStringList files;
    CCF::FindFile(platform::ProgramFolder() + QStringLiteral("/TextAttr"), QStringLiteral("*.txa"), &files);
    ASSERT_GE(files.size(), 20);
    std::set<int> fills;
    std::set<int> shapes;
    bool vertical = false;
    bool shadow = false;
    bool edge = false;
    for (const QString& file : files) {
        Read r;
        ASSERT_TRUE(ReadTextStyle(file, &r.icon, &r.attributes, &r.shape)) << qPrintable(file);
        EXPECT_TRUE(QFileInfo::exists(r.icon)) << qPrintable(r.icon);
        // Only faces that the package brings.
        EXPECT_NE(retouch::FaceItemData(r.attributes.FontName()), 0u) << qPrintable(r.attributes.FontName());
        if (r.attributes.fillType == kTextFillTexture) {
            EXPECT_TRUE(QFileInfo::exists(r.attributes.fillTexture)) << qPrintable(r.attributes.fillTexture);
        }
        fills.insert(r.attributes.fillType);
        shapes.insert(ShapeToIndex(r.shape));
        vertical |= r.attributes.IsVertText();
        shadow |= r.attributes.shadow != 0;
        edge |= r.attributes.edge != 0;
    }
    EXPECT_EQ(fills.size(), 3u);
    EXPECT_TRUE(vertical && shadow && edge);
    for (const int index : {1, 2, 9, 10, 11, 12, 13, 14, 15})
        EXPECT_TRUE(shapes.count(index)) << index;
    QStringList textures;
    CCF::FindFile(platform::ProgramFolder() + QStringLiteral("/texture"), QStringLiteral("*.jpg"), &textures);
    EXPECT_GE(textures.size(), 12);
}

TEST(TextStyle, ATextureNamedInCapitalsFillsTheText)
{
    const QString folder = support::MakeFolder(QStringLiteral("textures"));
    support::SavePicture(folder + QStringLiteral("/WOOD.JPG"),
                         support::FlatPicture(QSize(64, 64), QColor(150, 90, 40)));
    SetTextureFolder(folder);
    Read r = ReadStyle(Style("[Font]\r\nFaceName=DejaVu Sans\r\nWidth=60\r\nHeight=60\r\nBold=1\r\n"
                             "[Text]\r\nFillMode=2\r\nTexture=WOOD.JPG\r\n"));
    ASSERT_TRUE(r.ok);
    CObjText text(Rect{0, 0, 10, 10});
    text.SetText(QStringLiteral("WW"));
    text.SetAttr(r.attributes, r.shape);
    CDib24 image;
    ASSERT_TRUE(image.Create(QSize(200, 100), uint8_t(255)));
    text.Render(&image, image.GetRect(), PageMapping());
    int wood = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            uint8_t red = 0;
            uint8_t green = 0;
            uint8_t blue = 0;
            image.GetPixel(x, y, &red, &green, &blue);
            wood += std::abs(red - 150) < 12 && std::abs(green - 90) < 12 && std::abs(blue - 40) < 12;
        }
    EXPECT_GT(wood, 500);
}
