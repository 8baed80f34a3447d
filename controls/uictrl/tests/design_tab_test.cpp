#include <uictrl/design_tab_ctrl.h>

#include <support/pictures.h>
#include <support/printers.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace support;

namespace {

struct ThreeTabs
{
    ThreeTabs()
    {
        for (const char* name : {"File", "Camera", "Picture"}) {
            tabs.addTab(new QLabel(name), name);
        }
        tabs.resize(320, 200);
        tabs.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    }

    CDesignTabCtrl tabs;
};

} // namespace

TEST(DesignTabs, KeysMoveWithinTheTabsAndNotify)
{
    ThreeTabs three;
    CDesignTabCtrl& tabs = three.tabs;
    QSignalSpy changes(&tabs, &QTabWidget::currentChanged);
    QTabBar* bar = tabs.findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);

    const struct
    {
        Qt::Key key;
        int expected;
    } steps[] = {{Qt::Key_Left, 0}, {Qt::Key_End, 2},   {Qt::Key_Right, 2}, {Qt::Key_End, 2},
                 {Qt::Key_Home, 0}, {Qt::Key_Right, 1}, {Qt::Key_A, 1},     {Qt::Key_Left, 0}};
    int expectedChanges = 0;
    int previous = 0;
    for (const auto& step : steps) {
        QTest::keyClick(bar, step.key);
        EXPECT_EQ(tabs.currentIndex(), step.expected) << QKeySequence(step.key).toString().toStdString();
        expectedChanges += step.expected != previous ? 1 : 0;
        previous = step.expected;
    }
    EXPECT_EQ(changes.size(), expectedChanges);
}

TEST(DesignTabs, APressOnAnotherTabSelectsItAndOnTheCurrentOneNothing)
{
    ThreeTabs three;
    CDesignTabCtrl& tabs = three.tabs;
    QTabBar* bar = tabs.findChild<QTabBar*>();
    QSignalSpy changes(&tabs, &QTabWidget::currentChanged);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(changes.size(), 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(tabs.currentIndex(), 2);
    EXPECT_EQ(changes.size(), 1);
    QTest::mouseClick(bar, Qt::RightButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(tabs.currentIndex(), 2);
}

TEST(DesignTabs, PaintsTabsAndPageInItsColours)
{
    ThreeTabs three;
    CDesignTabCtrl& tabs = three.tabs;
    tabs.setCurrentIndex(1);
    const QImage shown = KeepScreenshot(tabs, "design_tabs");
    const QColor background(209, 233, 241);
    const QColor frame(100, 100, 100);
    // Page inside its frame, and the area outside it in the background colour too.
    EXPECT_TRUE(IsNear(shown.pixelColor(160, 150), background, 2));
    EXPECT_TRUE(IsNear(shown.pixelColor(0, 150), background, 2));
    EXPECT_TRUE(IsNear(shown.pixelColor(2, 150), frame, 2));
    EXPECT_TRUE(IsNear(shown.pixelColor(317, 150), frame, 2));
    // The page lies below the tabs, and the pages keep the tabs' texts readable.
    QWidget* page = tabs.currentWidget();
    EXPECT_GE(page->mapTo(&tabs, QPoint(0, 0)).y(), 22);
    EXPECT_TRUE(ClippedTexts(tabs).isEmpty()) << ClippedTexts(tabs).join(", ").toStdString();

    tabs.SetBkColor(false, RGB(255, 0, 0));
    CDesignTabCtrl::Colors colors = tabs.colors();
    EXPECT_EQ(colors.background, QColor(255, 0, 0));
    colors.erase = QColor(0, 0, 255);
    tabs.setColors(colors);
    tabs.SetBkColor(true, RGB(255, 0, 0));
    const QImage recoloured = tabs.grab().toImage();
    EXPECT_TRUE(IsNear(recoloured.pixelColor(0, 150), QColor(0, 0, 255), 2));
    EXPECT_TRUE(IsNear(recoloured.pixelColor(160, 150), QColor(255, 0, 0), 2));
}
