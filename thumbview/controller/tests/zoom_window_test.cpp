#include "widgets/zoom_window.h"
#include "zoom/zoom_geometry.h"

#include <support/home.h>
#include <support/orientations.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace trevant {
namespace {

/// A view with a row of pictures, one page.
class RowOwner : public ZoomOwner
{
public:
    QStringList paths;
    int shown = 0;
    bool selected = false;
    int closed = 0;
    COvZoomWnd* window = nullptr;

    bool IsShownSelected() override { return selected; }
    bool SetShownSelected(bool state) override
    {
        selected = state;
        return true;
    }
    bool HasPicture(ZoomStep step) override
    {
        return step == ZoomStep::NextPicture       ? shown + 1 < paths.size()
               : step == ZoomStep::PreviousPicture ? shown > 0
                                                   : false;
    }
    void GoTo(ZoomStep step) override
    {
        shown += step == ZoomStep::NextPicture ? 1 : -1;
        window->SetPicture(paths[shown], true);
    }
    QString PathAt(ZoomStep step) override { return HasPicture(step) ? paths[shown + 1] : QString(); }
    void ZoomClosed() override { ++closed; }
};

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

TEST(ZoomWindow, ALargePhotoIsSeenWholeThenZoomedPannedAndLeft)
{
    RowOwner owner;
    owner.paths = {support::SavePicture(QStringLiteral("big.jpg"), support::QuarterPicture({8000, 6000})),
                   support::SavePicture(QStringLiteral("small.jpg"), support::QuarterPicture({400, 300}))};
    QWidget pane;
    pane.resize(300, 200);
    pane.show();
    COvZoomWnd window(&pane, owner);
    owner.window = &window;
    window.Open(owner.paths[0], true);
    ASSERT_TRUE(support::WaitFor([&] { return window.IsOpened() && window.isVisible(); }));
    EXPECT_EQ(window.windowTitle(), "Pictavo") << "the desktop's window list names the suite";

    const QSize screen = window.ScreenPixels();
    const int fit = zoom::FitZoom({8000, 6000}, screen);
    ASSERT_LT(fit, zoom::kSmallestStep) << "the screen of the test is no larger than 2000 pixels across";
    EXPECT_EQ(window.Zoom(), fit);
    EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(window.DisplayRect())) << "the whole picture is seen";
    QTest::qWait(100);
    support::KeepScreenshot(window, QStringLiteral("zoom-window"));

    std::vector<int> zooms;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&window, Qt::Key_Plus, Qt::KeypadModifier);
        zooms.push_back(window.Zoom());
    }
    EXPECT_EQ(zooms, (std::vector{25, 50, 75, 100}));
    QTest::keyClick(&window, Qt::Key_Plus);
    EXPECT_EQ(window.Zoom(), 100) << "only the keypad's plus zooms";

    const QRect before = window.DisplayRect();
    const QPoint centre = window.rect().center();
    SendMouse(window, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    EXPECT_EQ(window.BarLevel(), COvZoomWnd::kBarHidden) << "the bar hides while a pan runs";
    SendMouse(window, QEvent::MouseMove, centre + QPoint(-100, -50), Qt::LeftButton);
    SendMouse(window, QEvent::MouseButtonRelease, centre + QPoint(-100, -50), Qt::NoButton);
    const QPoint moved = (QPointF(-100, -50) * window.devicePixelRatioF()).toPoint();
    EXPECT_EQ(window.DisplayRect().topLeft(), before.topLeft() + moved);
    EXPECT_EQ(window.BarLevel(), COvZoomWnd::kBarShown);

    // The bar rests for two seconds, then fades out.
    QTest::qWait(1500);
    EXPECT_EQ(window.BarLevel(), COvZoomWnd::kBarShown);
    EXPECT_TRUE(support::WaitFor([&] { return window.BarLevel() == COvZoomWnd::kBarHidden; }, std::chrono::seconds(4)));

    // A quick click on a button of the faded bar is its click: the next picture, not a pan.
    const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(buttons.size(), 10);
    QAbstractButton* next = buttons[6];
    ASSERT_TRUE(next->isVisible() && next->isEnabled());
    ASSERT_TRUE(next->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QPoint onNext = next->geometry().center();
    SendMouse(window, QEvent::MouseButtonPress, onNext, Qt::LeftButton);
    SendMouse(window, QEvent::MouseButtonRelease, onNext, Qt::NoButton);
    ASSERT_TRUE(support::WaitFor([&] { return owner.shown == 1; }));
    EXPECT_EQ(window.Zoom(), zoom::LimitZoom(0, zoom::FitZoom({400, 300}, screen))) << "a new picture opens at its fit";
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(owner.shown, 1) << "nothing after the last picture";
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(owner.selected);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(owner.closed, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST(ZoomWindow, AFileThatIsNoPictureShowsTheNoPictureImageWithoutZoomButtons)
{
    RowOwner owner;
    owner.paths = {support::WriteFile(QStringLiteral("notes.jpg"), "not a picture")};
    QWidget pane;
    pane.show();
    COvZoomWnd window(&pane, owner);
    owner.window = &window;
    window.Open(owner.paths[0], true);
    ASSERT_TRUE(support::WaitFor([&] { return window.IsOpened(); }));
    EXPECT_FALSE(window.HasPicture());
    EXPECT_EQ(window.Zoom(), 0);
    int visible = 0;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        visible += button->isVisible();
    EXPECT_EQ(visible, 5) << "close and the four moves";
    support::KeepScreenshot(window, QStringLiteral("zoom-window-no-picture"));
    window.close();
    EXPECT_EQ(owner.closed, 1);
}

TEST(ZoomWindow, EveryOrientationIsShownUpright)
{
    const QImage scene = support::UprightScene();
    RowOwner owner;
    for (const support::OrientedPicture& file : support::SaveOrientations(QStringLiteral("eight"), scene))
        owner.paths.append(file.path);
    QWidget pane;
    pane.show();
    COvZoomWnd window(&pane, owner);
    owner.window = &window;
    window.Open(owner.paths[0], true);
    ASSERT_TRUE(support::WaitFor([&] { return window.IsOpened() && window.isVisible(); }));
    for (int i = 0; i < owner.paths.size(); ++i) {
        SCOPED_TRACE(i + 1);
        if (i > 0) {
            ASSERT_TRUE(window.SetPicture(owner.paths[i], true));
        }
        ASSERT_TRUE(window.HasPicture());
        const QImage shown = window.grab().toImage();
        const QRect picture = window.DisplayRect();
        ASSERT_GT(picture.width(), picture.height());
        EXPECT_LT(support::MeanDifference(shown.copy(picture), scene), 12);
    }
    window.close();
}

} // namespace
} // namespace trevant
