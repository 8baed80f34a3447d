#include "host/registered_messages.h"
#include "widgets/folder_navi.h"
#include "widgets/folder_slider.h"
#include "widgets/hook_tooltip.h"
#include "widgets/hover_bitmap_button.h"
#include "widgets/menu_button.h"
#include "widgets/widget_message.h"

#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace trevant {
namespace {

/// A pane that keeps the requests of its bar and answers its tool tip's questions.
class Pane : public QWidget
{
public:
    Pane() { resize(600, 200); }

    std::vector<int64_t> Requests(int64_t command) const
    {
        std::vector<int64_t> found;
        for (const platform::Message& message : received)
            if (message.id == Ov3dMessages::Get().folderNavi && message.wParam == command)
                found.push_back(message.lParam);
        return found;
    }

    std::vector<platform::Message> received;
    QString tip = QStringLiteral("p001.jpg");
    int asked = 0;

protected:
    bool event(QEvent* event) override
    {
        if (WidgetMessage* message = WidgetMessage::From(event)) {
            if (message->message.id == wm::kNotify && message->message.lParam == wm::kNeedText) {
                ++asked;
                message->text = tip;
            } else {
                received.push_back(message->message);
            }
            return true;
        }
        return QWidget::event(event);
    }
};

std::vector<CDlgFolderNaviInfo> ThreeGroups()
{
    return {{QStringLiteral("/photos/sea/"), 3, RGB(128, 128, 248)},
            {QStringLiteral("Hills"), 1, RGB(248, 128, 128)},
            {QStringLiteral("Town"), 2, RGB(128, 248, 128)}};
}

TEST(FolderNavi, PositionsAreGroupsAndPages)
{
    const std::vector<uint16_t> pages = {3, 1, 2};
    struct Case
    {
        int position;
        PageInfo place;
    };
    for (const Case c : {Case{0, {0, 0}}, Case{2, {0, 2}}, Case{3, {1, 0}}, Case{4, {2, 0}}, Case{5, {2, 1}}}) {
        EXPECT_EQ(PlaceOfPosition(pages, c.position), c.place) << "position " << c.position;
        EXPECT_EQ(PositionOfPlace(pages, c.place.group, c.place.page), c.position);
    }
    EXPECT_EQ(PlaceOfPosition(pages, 6), std::nullopt);
    EXPECT_EQ(PlaceOfPosition({}, 0), std::nullopt);
}

TEST(FolderNavi, TheBarAsksForPagesAndGreysItsArrowsAtTheEnds)
{
    Pane pane;
    auto* navi = new CDlgFolderNavi(&pane);
    navi->setGeometry(1, 150, 598, navi->BarHeight());
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    QTest::qWait(20);
    EXPECT_EQ(pane.Requests(CDlgFolderNavi::kCreated).size(), 1U);
    CFolderSlider& slider = navi->Slider();
    EXPECT_FALSE(slider.isEnabled()) << "no folder yet";

    auto list = std::make_shared<std::vector<CDlgFolderNaviInfo>>(ThreeGroups());
    PostWidgetMessage(navi, {wm::kFolderList, 0, 0}, nullptr, list);
    PostWidgetMessage(navi, {wm::kFolderPosition, 0, 0});
    QTest::qWait(20);
    EXPECT_TRUE(slider.isEnabled());
    EXPECT_EQ(slider.minimum(), 0);
    EXPECT_EQ(slider.maximum(), 5);
    ASSERT_EQ(slider.Segments().size(), 3U);
    EXPECT_EQ(slider.Segments()[0].name, QStringLiteral("/photos/sea")) << "shown without its trailing separator";
    EXPECT_FALSE(navi->PreviousButton().isEnabled());
    EXPECT_TRUE(navi->NextButton().isEnabled());

    // The view's centre page moves the thumb: group 1, page 0 is position 3.
    PostWidgetMessage(navi, {wm::kFolderPosition, 1, 0});
    QTest::qWait(20);
    EXPECT_EQ(slider.value(), 3);
    EXPECT_EQ(navi->LastPosition(), 3);
    EXPECT_TRUE(navi->PreviousButton().isEnabled());

    // Moving the slider to 4 asks for group 2, page 0.
    slider.setValue(4);
    PostWidgetMessage(navi, {wm::kHScroll, ScrollParam(kThumbTrack, 4), 0}, &slider);
    QTest::qWait(20);
    EXPECT_EQ(pane.Requests(CDlgFolderNavi::kGoToPage), (std::vector<int64_t>{0x00020000}));

    // The next arrow steps to the last page, where it greys.
    pane.received.clear();
    PostWidgetMessage(navi, {wm::kCommand, CDlgFolderNavi::kNextId, 0});
    QTest::qWait(20);
    EXPECT_EQ(pane.Requests(CDlgFolderNavi::kGoToPage), (std::vector<int64_t>{0x00020001}));
    EXPECT_FALSE(navi->NextButton().isEnabled());
    EXPECT_TRUE(navi->PreviousButton().isEnabled());
    PostWidgetMessage(navi, {wm::kCommand, CDlgFolderNavi::kNextId, 0});
    QTest::qWait(20);
    EXPECT_EQ(pane.Requests(CDlgFolderNavi::kGoToPage).size(), 1U) << "nothing lies beyond the last page";

    // A burst of wheel turns over the slider is answered by one request.
    pane.received.clear();
    const QPointF at = QRectF(slider.rect()).center();
    for (int i = 0; i < 3; ++i) {
        QWheelEvent wheel(at, slider.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&slider, &wheel);
    }
    QTest::qWait(30);
    EXPECT_EQ(pane.Requests(CDlgFolderNavi::kGoToPage), (std::vector<int64_t>{0x00000002}));
    support::KeepScreenshot(pane, QStringLiteral("folder-navigation-bar"));

    // An empty folder leaves a disabled, empty slider.
    PostWidgetMessage(navi, {wm::kFolderList, 0, 0}, nullptr, std::make_shared<std::vector<CDlgFolderNaviInfo>>());
    QTest::qWait(20);
    EXPECT_FALSE(slider.isEnabled());
    EXPECT_TRUE(slider.Segments().empty());
    EXPECT_FALSE(navi->NextButton().isEnabled());

    // Without arrows the slider takes their room.
    const int withArrows = slider.width();
    navi->ShowArrows(false);
    EXPECT_FALSE(navi->NextButton().isVisible());
    EXPECT_GT(slider.width(), withArrows);
    delete navi;
    QTest::qWait(20);
    EXPECT_EQ(pane.Requests(CDlgFolderNavi::kDestroyed).size(), 1U);
}

TEST(FolderNavi, AGroupsNameIsDrawnWholeDownToItsUnderscores)
{
    Pane pane;
    auto* navi = new CDlgFolderNavi(&pane);
    navi->setGeometry(1, 150, 598, navi->BarHeight());
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    // A name of underscores alone, beside one of blanks, shows whether the lowest marks of a name are cut off.
    const auto whiteOf = [&](const QString& name) {
        auto list = std::make_shared<std::vector<CDlgFolderNaviInfo>>(
            std::vector<CDlgFolderNaviInfo>{{name, 2, RGB(128, 128, 248)}});
        PostWidgetMessage(navi, {wm::kFolderList, 0, 0}, nullptr, list);
        PostWidgetMessage(navi, {wm::kFolderPosition, 0, 0});
        QTest::qWait(50);
        const QImage bar = navi->Slider().grab().toImage();
        support::KeepScreenshot(bar, QStringLiteral("folder-navigation-underscores"));
        return support::CountPixelsNear(bar, Qt::white, 60);
    };
    const int blank = whiteOf(QStringLiteral("        "));
    EXPECT_GT(whiteOf(QStringLiteral("________")), blank + 20);
}

TEST(HookToolTip, AppearsWhenThePointerRestsAndStaysOnTheScreen)
{
    Pane pane;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    pane.setGeometry(QRect(screen.bottomRight() - QPoint(300, 150), QSize(300, 150)));
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    {
        CHookToolTip tip(&pane);
        EXPECT_TRUE(CHookToolTip::IsFilterInstalled());
        tip.Enable(true);
        pane.tip = QStringLiteral("A rather long name for a picture near the corner.jpg");

        // The pointer comes to rest near the bottom right corner of the screen.
        QElapsedTimer clock;
        const QPoint rest = pane.mapToGlobal(QPoint(pane.width() - 10, pane.height() - 10));
        QCursor::setPos(rest - QPoint(5, 5));
        QTest::qWait(50);
        QCursor::setPos(rest);
        clock.start();
        while (!tip.isVisible() && clock.elapsed() < 3000)
            QTest::qWait(5);
        const qint64 shown = clock.elapsed();
        EXPECT_GE(shown, CHookToolTip::kShowDelayMs - 20);
        EXPECT_LT(shown, CHookToolTip::kShowDelayMs + 500);
        EXPECT_EQ(tip.Text(), pane.tip);
        EXPECT_TRUE(screen.contains(tip.geometry())) << "moved to stay on the screen";
        EXPECT_LT(tip.geometry().bottom(), rest.y()) << "above the pointer, as there is no room below";
        QTest::qWait(150);
        support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("hook-tooltip"));

        // It goes after five seconds by itself.
        while (tip.isVisible() && clock.elapsed() < 8000)
            QTest::qWait(10);
        EXPECT_GE(clock.elapsed() - shown, CHookToolTip::kHideAfterMs - 50);
        EXPECT_LT(clock.elapsed() - shown, CHookToolTip::kHideAfterMs + 800);

        // A key hides it at once, and nothing shows while the tip is disabled.
        QCursor::setPos(rest - QPoint(20, 0));
        ASSERT_TRUE(support::WaitFor([&] { return tip.isVisible(); }, std::chrono::seconds(3)));
        QTest::keyClick(&pane, Qt::Key_A);
        QTest::qWait(20);
        EXPECT_FALSE(tip.isVisible());
        tip.Enable(false);
        QCursor::setPos(rest - QPoint(40, 0));
        QTest::qWait(800);
        EXPECT_FALSE(tip.isVisible());
    }
    EXPECT_FALSE(CHookToolTip::IsFilterInstalled()) << "the last tool tip takes the filter with it";
}

TEST(MenuButton, ChoosingAnItemClosesThePanelAndPostsItsMessageOnce)
{
    Pane pane;
    auto* button = new CMenuButton(&pane);
    button->LoadBitmaps(385, 378, 384, 383);
    button->SizeToContent();
    button->move(20, 150);
    button->SetPanelSize({100, 60});
    auto* item = new QWidget(button->Panel());
    item->setGeometry(10, 10, 80, 20);
    button->AddItem(item, &pane, wm::kCommand, 29402);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(button->IsOpen());
    EXPECT_EQ(button->Panel()->geometry().bottom() + 1, button->geometry().top()) << "the panel opens above";
    const QPoint onItem = button->mapFromGlobal(item->mapToGlobal(QPoint(40, 10)));
    QTest::mousePress(button, Qt::LeftButton, {}, onItem);
    EXPECT_EQ(item->property("look").toInt(), CMenuButton::kPressed);
    QTest::mouseRelease(button, Qt::LeftButton, {}, onItem);
    QTest::qWait(20);
    EXPECT_FALSE(button->IsOpen());
    EXPECT_FALSE(button->IsChecked());
    ASSERT_EQ(pane.received.size(), 1U);
    EXPECT_EQ(pane.received.front().wParam, 29402);
}

} // namespace
} // namespace trevant
