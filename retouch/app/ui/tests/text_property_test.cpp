#include "ui_support.h"

#include <retouchui/icon_list.h>
#include <retouchui/text_preview.h>
#include <retouchui/text_property_sheet.h>

#include <retouchdoc/settings.h>
#include <retouchdoc/text_styles.h>

#include <support/home.h>
#include <support/pictures.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

using namespace letterel;
using namespace sketchel;

using retouch::CDlgText2DProperty;
using retouch::CDlgText2DShape;
using retouch::CDlgText2DText;

namespace {

ATR_TXT_2D Attributes()
{
    ATR_TXT_2D a;
    a.SetFontName(QStringLiteral("DejaVu Sans"));
    a.sizeX = a.sizeY = 36;
    a.fillColour = RGB(200, 40, 40);
    return a;
}

VECSHAPE Band(uint32_t thickness)
{
    VECSHAPE shape = retouch::DefaultTextShapeRecord();
    shape.shape = kShapeRoundRectangle;
    shape.options = thickness << 16 | 2;
    shape.attributes.brushShape = kBrushRound;
    shape.attributes.edgeSoftness = 3;
    return shape;
}

/// A texture folder with two pictures, one of them named in capitals.
QString TextureFolder()
{
    support::SavePicture(QStringLiteral("textures/WOOD.JPG"), support::FlatPicture(QSize(40, 40), QColor(150, 90, 40)));
    support::SavePicture(QStringLiteral("textures/marble.jpg"), support::FlatPicture(QSize(40, 40), Qt::lightGray));
    support::WriteFile(QStringLiteral("textures/notes.txt"), "not a picture");
    return support::TestPath(QStringLiteral("textures"));
}

} // namespace

TEST(TextProperty, OkKeepsWhatTheListsCannotShow)
{
    ATR_TXT_2D start = Attributes();
    start.SetFontName(QStringLiteral("Nowhere Installed Sans"));
    start.fillType = kTextFillTexture;
    start.fillTexture = QStringLiteral("/gone/linen.jpg");
    start.shadowSoftness = 7;
    start.edgeWidth = 0;
    CDlgText2DProperty sheet(start, Band(8), TextureFolder());
    uitest::Show(sheet, sheet.windowTitle());
    CDlgText2DText& page = sheet.TextPage();
    EXPECT_EQ(page.TextureCombo()->currentText(), QStringLiteral("marble"));
    EXPECT_EQ(page.ShadowSoftness()->value(), 1);
    EXPECT_EQ(page.EdgeWidthCombo()->currentIndex(), -1);

    // A change elsewhere, then both pages in turn and OK: only the changed value moves.
    page.VerticalButton()->click();
    sheet.Tabs()->setCurrentIndex(1);
    sheet.Tabs()->setCurrentIndex(0);
    sheet.accept();
    const ATR_TXT_2D& result = page.m_attr;
    EXPECT_EQ(result.FontName(), QStringLiteral("Nowhere Installed Sans"));
    EXPECT_EQ(result.fillTexture, QStringLiteral("/gone/linen.jpg"));
    EXPECT_EQ(result.shadowSoftness, 7);
    EXPECT_EQ(result.edgeWidth, 0);
    EXPECT_EQ(result.orient, kTextVertical);
    const VECSHAPE& shape = sheet.ShapePage().m_shape;
    EXPECT_EQ(shape.options, 8u << 16 | 2);
    EXPECT_EQ(shape.attributes.brushShape, kBrushRound);
    EXPECT_EQ(shape.attributes.edgeSoftness, 3);
}

TEST(TextProperty, ChosenValuesTakeTheRealTexturePathAndTheListsShapes)
{
    const QString folder = TextureFolder();
    ATR_TXT_2D start = Attributes();
    start.fillType = kTextFillTexture;
    start.fillTexture = folder + QStringLiteral("/WOOD.JPG");
    CDlgText2DProperty sheet(start, Band(8), folder);
    uitest::Show(sheet, sheet.windowTitle());
    CDlgText2DText& page = sheet.TextPage();
    QComboBox* textures = page.TextureCombo();
    ASSERT_EQ(textures->count(), 2);
    EXPECT_EQ(textures->itemText(0), QStringLiteral("marble"));
    EXPECT_EQ(textures->currentText(), QStringLiteral("WOOD"));

    textures->setCurrentIndex(0);
    emit textures->activated(0);
    EXPECT_EQ(page.m_attr.fillTexture, folder + QStringLiteral("/marble.jpg"));
    textures->setCurrentIndex(1);
    emit textures->activated(1);
    EXPECT_EQ(page.m_attr.fillTexture, folder + QStringLiteral("/WOOD.JPG"));

    // A moved softness slider stores its steps of five.
    page.ShadowSoftness()->setValue(2);
    EXPECT_EQ(page.m_attr.shadowSoftness, 10);
    page.VerticalButton()->click();
    EXPECT_EQ(page.m_attr.orient, kTextVertical);
    page.AlignmentCombo()->setCurrentIndex(2);
    emit page.AlignmentCombo()->activated(2);
    EXPECT_EQ(page.m_attr.align, kTextAlignRight);

    // Another shape takes the list's options; the preview of the text page follows the shape page.
    sheet.Tabs()->setCurrentIndex(1);
    CDlgText2DShape& shapes = sheet.ShapePage();
    const QRect cloud = shapes.List()->IconRect(8);
    uitest::Click(shapes.List()->viewport()->mapToGlobal(cloud.center()));
    EXPECT_EQ(shapes.m_shape.shape, kShapeCloudCallout);
    EXPECT_EQ(shapes.m_shape.options, 0u);
    sheet.Tabs()->setCurrentIndex(0);
    ATR_TXT_2D previewed;
    VECSHAPE previewedShape;
    page.Preview()->Sample().GetAttr(&previewed, &previewedShape);
    EXPECT_EQ(previewedShape.shape, kShapeCloudCallout);
    EXPECT_EQ(previewed.orient, kTextVertical);
}

TEST(TextProperty, OutOfRangeNumbersAreRefusedAndKeepThePreviousValue)
{
    CDlgText2DProperty sheet(Attributes(), Band(5), QString());
    uitest::Show(sheet, sheet.windowTitle());
    CDlgText2DText& page = sheet.TextPage();
    EXPECT_EQ(page.TextureCombo()->count(), 0);
    page.FillOpacityEdit()->setText(QStringLiteral("150"));
    QTimer::singleShot(300, [] { support::desktop::PressKeys(QStringLiteral("Return")); });
    EXPECT_FALSE(page.UpdateData());
    EXPECT_EQ(page.m_attr.fillOpacity, 100);
    page.FillOpacityEdit()->setText(QStringLiteral("40"));
    EXPECT_TRUE(page.UpdateData());
    page.OnAttrChanged();
    EXPECT_EQ(page.m_attr.fillOpacity, 40);

    CDlgText2DShape& shapes = sheet.ShapePage();
    shapes.LineWidthEdit()->setText(QStringLiteral("21"));
    QTimer::singleShot(300, [] { support::desktop::PressKeys(QStringLiteral("Return")); });
    EXPECT_FALSE(shapes.UpdateData());
    EXPECT_EQ(shapes.m_shape.attributes.lineWidth, 1);
}

TEST(TextProperty, LooksRightInEveryLanguage)
{
    const QString folder = TextureFolder();
    for (const auto& [language, code] : uitest::kLanguages) {
        uitest::InLanguage in(language);
        CDlgText2DProperty sheet(Attributes(), Band(5), folder);
        uitest::Show(sheet, sheet.windowTitle());
        for (int page = 0; page < 2; ++page) {
            sheet.Tabs()->setCurrentIndex(page);
            EXPECT_EQ(support::ClippedTexts(sheet), QStringList()) << code << page;
            uitest::Screen(QStringLiteral("text-property-%1-%2").arg(page).arg(QLatin1String(code)));
        }
    }
}
