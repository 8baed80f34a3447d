// The conversion dialog on screen: its choices, the turning preview, the sliding colour panel, and its texts in every
// language.

#include "margin_panel.h"
#include "panel_scene.h"
#include "preview3d.h"
#include "settings_dialog.h"

#include <platform/language.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

namespace dvstillo {
namespace {

const std::pair<platform::Language, const char*> kLanguages[] = {{platform::Language::English, "en"},
                                                                 {platform::Language::Japanese, "ja"},
                                                                 {platform::Language::German, "de"},
                                                                 {platform::Language::French, "fr"}};

PackedDib Picture(QSize size, const QColor& colour)
{
    return FromImage(support::FlatPicture(size, colour));
}

/// The share of the view's middle row that the panel covers.
int PanelWidth(CPreview3D& preview)
{
    const QImage shot = preview.grab().toImage();
    int covered = 0;
    for (int x = 0; x < shot.width(); ++x)
        covered += support::IsNear(shot.pixelColor(x, shot.height() / 2), Qt::white, 8) ? 0 : 1;
    return covered;
}

} // namespace

TEST(Dialog, ChoicesSetTheModeAndTheEnables)
{
    CConvertSettingsDlg dialog(nullptr, Picture(QSize(1000, 500), Qt::blue));
    dialog.mode = kModeCut;
    dialog.show();
    ASSERT_TRUE(support::WaitFor([&] { return dialog.isVisible(); }));
    EXPECT_TRUE(dialog.isLarge());
    EXPECT_TRUE(dialog.button(2007)->isChecked());
    EXPECT_TRUE(dialog.convertFlag());
    EXPECT_EQ(SizeOf(dialog.outputPicture()), kCameraFrame);

    dialog.button(2009)->click();
    EXPECT_EQ(dialog.mode, kModeExif);
    EXPECT_FALSE(dialog.convertFlag());
    for (const int id : {2001, 2003, 2005, 2006, 2007})
        EXPECT_FALSE(dialog.button(id)->isEnabled()) << id;
    EXPECT_EQ(SizeOf(dialog.outputPicture()), QSize(1000, 500));

    dialog.button(2010)->click();
    EXPECT_EQ(dialog.mode, kModeCut);
    EXPECT_TRUE(dialog.button(2007)->isEnabled());
    dialog.button(2003)->click();
    EXPECT_EQ(dialog.mode, kModeNoResizing);
    EXPECT_FALSE(dialog.button(2005)->isEnabled());
    dialog.button(2009)->click();
    dialog.button(2010)->click();
    EXPECT_EQ(dialog.mode, kModeNoResizing);
    EXPECT_TRUE(dialog.convertFlag());
    EXPECT_EQ(dialog.errorCode(), kDialogNoError);

    // A stored cut with a small picture opens aligned, since a small picture cannot be cut.
    CConvertSettingsDlg small(nullptr, Picture(QSize(640, 480), Qt::blue));
    small.mode = kModeCut;
    small.show();
    ASSERT_TRUE(support::WaitFor([&] { return small.isVisible(); }));
    EXPECT_EQ(small.mode, kModeAlign);
    EXPECT_TRUE(small.button(2005)->isChecked());
    EXPECT_FALSE(small.button(2007)->isEnabled());
}

TEST(Dialog, ThePanelTurnsEdgeOnAndBackWithTheNewPicture)
{
    CConvertSettingsDlg dialog(nullptr, Picture(QSize(1000, 500), Qt::blue));
    dialog.mode = kModeKeepRatio;
    dialog.marginColor = Qt::red;
    dialog.show();
    ASSERT_TRUE(support::WaitFor([&] { return dialog.isVisible() && dialog.preview(); }));
    CPreview3D& preview = *dialog.preview();
    ASSERT_TRUE(support::WaitFor([&] { return preview.isTurning(); }));
    ASSERT_TRUE(support::WaitFor([&] { return preview.direction().x() < -0.2f && preview.direction().x() > -0.8f; }));
    const int turning = PanelWidth(preview);
    EXPECT_GT(turning, 40);
    EXPECT_LT(turning, 180);
    support::KeepScreenshot(preview, "dvstillo-preview-turning");
    ASSERT_TRUE(support::WaitFor([&] { return preview.direction() == QVector3D(-1, 0, 0); }));
    EXPECT_LT(PanelWidth(preview), 8);
    support::KeepScreenshot(preview, "dvstillo-preview-edge-on");

    // The dialog answers during the turn, and the choice follows as soon as the turn is over.
    dialog.button(2005)->click();
    EXPECT_EQ(dialog.mode, kModeAlign);
    ASSERT_TRUE(support::WaitFor([&] { return !preview.isTurning(); }, std::chrono::seconds(10)));
    EXPECT_GT(PanelWidth(preview), 170);
    const QImage texture = preview.texture();
    EXPECT_TRUE(support::IsNear(texture.pixelColor(128, 128), Qt::blue));
    // Stretched over the whole frame: no red margin is left.
    EXPECT_TRUE(support::IsNear(texture.pixelColor(128, 40), Qt::blue));
    const QImage shot = support::KeepScreenshot(dialog, "dvstillo-dialog-at-rest");
    EXPECT_FALSE(shot.isNull());

    // At rest nothing is driven: no turn and no slide.
    EXPECT_FALSE(dialog.colorPanel()->isSliding());
    EXPECT_TRUE(dialog.colorPanel()->isVisible());
}

TEST(Dialog, TheColourPanelSlidesDownOutOfItsButton)
{
    CConvertSettingsDlg dialog(nullptr, Picture(QSize(800, 600), Qt::blue));
    dialog.mode = kModeAlign;
    dialog.show();
    ASSERT_TRUE(support::WaitFor([&] { return dialog.colorPanel() && dialog.colorPanel()->isVisible(); }));
    CMarginColorPanel& panel = *dialog.colorPanel();
    const int bottom = dialog.button(1001)->geometry().bottom() + 1;
    EXPECT_LT(panel.y(), bottom);
    EXPECT_FALSE(panel.mask().isEmpty());
    support::KeepScreenshot(dialog, "dvstillo-panel-sliding");
    ASSERT_TRUE(support::WaitFor([&] { return !panel.isSliding(); }));
    EXPECT_EQ(panel.y(), bottom);
    EXPECT_EQ(panel.width(), dialog.button(1001)->width());
    EXPECT_TRUE(panel.mask().isEmpty());
    support::KeepScreenshot(dialog, "dvstillo-panel-down");
}

TEST(Dialog, AnswersQuicklyAndDrawsThePanelInPerspective)
{
    // The panel fills the view when it faces the camera and is lit alike all over; edge-on it is a line.
    const auto facing = PanelCorners(QSize(185, 185), kPanelFacing);
    EXPECT_NEAR(facing[1].x(), 0.0, 0.5);
    EXPECT_NEAR(facing[0].x(), 185.0, 0.5);
    EXPECT_FLOAT_EQ(PanelLight(kPanelFacing), 1.0f);
    const auto edge = PanelCorners(QSize(185, 185), QVector3D(-1, 0, 0));
    EXPECT_NEAR(edge[0].x(), edge[1].x(), 3.0);
    // Half turned, the nearer edge is taller than the farther one.
    const auto half = PanelCorners(QSize(185, 185), QVector3D(-0.6f, 0, 0.4f));
    EXPECT_NE(std::abs(half[0].y() - half[2].y()) > std::abs(half[1].y() - half[3].y()),
              std::abs(half[0].y() - half[2].y()) < std::abs(half[1].y() - half[3].y()));

    CConvertSettingsDlg dialog(nullptr, Picture(QSize(2000, 1500), Qt::blue));
    dialog.mode = kModeAlign;
    dialog.show();
    ASSERT_TRUE(support::WaitFor([&] { return dialog.preview() && dialog.preview()->isTurning(); }));
    // Each step of the turn is a timer tick; between them the event loop is free.
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(30);
    EXPECT_LT(clock.elapsed(), 200);
}

TEST(Dialog, TextsFitInEveryLanguage)
{
    for (const auto& [language, code] : kLanguages) {
        platform::SetLanguage(language);
        QLocale::setDefault(QLocale(code));
        CConvertSettingsDlg dialog(nullptr, Picture(QSize(1000, 500), Qt::blue));
        dialog.mode = kModeKeepRatio;
        dialog.marginColor = Qt::red;
        dialog.show();
        ASSERT_TRUE(support::WaitFor([&] { return dialog.colorPanel() && !dialog.colorPanel()->isSliding(); }));
        ASSERT_TRUE(support::WaitFor([&] { return !dialog.preview()->isTurning(); }, std::chrono::seconds(10)));
        const QString shot = QStringLiteral("dvstillo-dialog-%1").arg(QLatin1String(code));
        support::KeepScreenshot(dialog, shot);
        EXPECT_EQ(support::ClippedTexts(dialog), QStringList()) << shot.toStdString();
        EXPECT_EQ(support::ClippedTexts(*dialog.colorPanel()), QStringList()) << shot.toStdString();
        if (language != platform::Language::English) {
            EXPECT_NE(dialog.windowTitle(), "Settings for copying to memory card") << code;
        }
    }
    platform::SetLanguage(platform::Language::English);
    QLocale::setDefault(QLocale("en"));
}

} // namespace dvstillo
