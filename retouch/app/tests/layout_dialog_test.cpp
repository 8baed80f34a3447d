#include "main_frame.h"
#include <retouchui/icon_list.h>
#include <retouchui/layout_settings_dialog.h>
#include <retouchui/save_flags.h>

#include <retouchdoc/layout_definition.h>
#include <retouchdoc/settings.h>
#include <retouchui/swatch_button.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace basisel;
using namespace retouch;

namespace {

int IndexOfFrames(const CDlgLayoutSettings& dialog, int frames)
{
    for (size_t i = 0; i < dialog.Layouts().size(); ++i) {
        if (dialog.Layouts()[i].frameCount == frames)
            return int(i);
    }
    return -1;
}

} // namespace

TEST(LayoutSettingsDialog, ShowsTheRecordAndTakesTheUsersChoices)
{
    LAYOUTDEF free;
    free.width = free.height = 0;
    free.frameRects = {Rect{}};
    free.frameShapes = {DefaultFrameStyle()};
    CDlgLayoutSettings dialog(free, LayoutFolder());
    dialog.show();
    ASSERT_FALSE(dialog.Layouts().empty());
    // The single-frame layout of the program's own comes first; its page takes the photo's size.
    EXPECT_EQ(dialog.List()->Selection(), 0);
    EXPECT_EQ(dialog.Sizes()->currentText(), CDlgLayoutSettings::kFreeSizeEntry);
    EXPECT_FALSE(dialog.Sizes()->isEnabled());
    EXPECT_TRUE(dialog.SolidButton()->isChecked());
    // Untouched, the record comes back as it was.
    EXPECT_EQ(dialog.ReadControls().frameCount, 1);

    // Another layout: the size list offers the sizes again, and a size scales the frames.
    const int grid = IndexOfFrames(dialog, 4);
    ASSERT_GE(grid, 0);
    emit dialog.List()->IconPressed(grid);
    EXPECT_TRUE(dialog.Sizes()->isEnabled());
    EXPECT_EQ(dialog.Sizes()->findText(CDlgLayoutSettings::kFreeSizeEntry), -1);
    const LAYOUTDEF chosen = dialog.Layout();
    const int larger = 0; // 2240 x 1680 or its portrait twin by the layout's shape
    dialog.Sizes()->setCurrentIndex(chosen.width >= chosen.height ? larger : 7);
    dialog.Commit();
    EXPECT_NE(dialog.Layout().width, chosen.width);
    const double scale = double(dialog.Layout().width) / chosen.width;
    EXPECT_NEAR(dialog.Layout().frameRects[1].left, chosen.frameRects[1].left * scale, 1.0);

    // A page size that the list does not offer stays as it is when the background changes.
    LAYOUTDEF odd = chosen;
    odd.width += 10;
    CDlgLayoutSettings oddDialog(odd, LayoutFolder());
    EXPECT_EQ(oddDialog.Sizes()->currentIndex(), -1);
    oddDialog.GradientButton()->click();
    EXPECT_EQ(oddDialog.Layout().width, odd.width);
    EXPECT_EQ(oddDialog.Layout().backgroundType, kBackgroundGradient);
    // A colour picked while the gradient is on is kept, but the background stays a gradient.
    oddDialog.SolidSwatch()->SetSolid(RGB(1, 2, 3));
    oddDialog.Commit();
    EXPECT_EQ(oddDialog.Layout().backgroundType, kBackgroundGradient);
    oddDialog.SolidButton()->click();
    EXPECT_EQ(oddDialog.Layout().backgroundType, kBackgroundSolid);
    EXPECT_EQ(oddDialog.Layout().backgroundColour, RGB(1, 2, 3));
    EXPECT_EQ(dialog.List()->Rows(), 2);
    EXPECT_EQ(dialog.List()->Columns(), 6);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.List()->repaint();
    dialog.List()->WaitForDecodes();
    support::KeepScreenshot(dialog, QStringLiteral("retouch-layout-settings"));
}

TEST(LayoutSettingsDialog, ANewPageTakesTheGradientIntoItsExport)
{
    LoadSettings();
    CMainFrame frame;
    ASSERT_TRUE(frame.ProcessCommandLine({}, true));
    support::DialogScript script;
    script.then(
        [](QWidget& widget) {
            auto& dialog = dynamic_cast<CDlgLayoutSettings&>(widget);
            emit dialog.List()->IconPressed(IndexOfFrames(dialog, 2));
            CLR_GRAD gradient;
            gradient.colour1 = RGB(255, 0, 0);
            gradient.colour2 = RGB(0, 0, 255);
            gradient.shadeDirection = kGradientLeftToRight;
            dialog.GradientSwatch()->SetGradient(gradient);
            dialog.GradientButton()->click();
            dialog.accept();
        },
        QStringLiteral("Layout Settings"));
    frame.OnFileNew();
    ASSERT_TRUE(script.isDone());
    ASSERT_EQ(frame.Document().FrameCount(), 2);
    EXPECT_EQ(frame.Document().m_backgroundType, kBackgroundGradient);

    const QString out = support::TestPath(QStringLiteral("page.png"));
    ASSERT_TRUE(frame.DoSave(out, {.exportConfirmed = true}));
    const QImage page(out);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(support::IsNear(page.pixelColor(1, 1), Qt::red, 40)) << page.pixelColor(1, 1).name().toStdString();
    EXPECT_TRUE(support::IsNear(page.pixelColor(page.width() - 2, 1), Qt::blue, 40));
}
