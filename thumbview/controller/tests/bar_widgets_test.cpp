#include "widgets/blend_bitmap_button.h"
#include "widgets/folder_slider.h"
#include "widgets/hover_bitmap_button.h"
#include "widgets/skin_slider.h"
#include "widgets/slider_track.h"
#include "widgets/widget_message.h"

#include <support/pictures.h>
#include <support/wait.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace trevant {
namespace {

/// A window that keeps the messages that its controls post to it, with the time each one arrived.
class Receiver : public QWidget
{
public:
    struct Received
    {
        platform::Message message;
        qint64 at = 0;
    };

    Receiver()
    {
        resize(320, 120);
        clock.start();
    }
    std::vector<platform::Message> Of(uint32_t id) const
    {
        std::vector<platform::Message> found;
        for (const Received& received : messages)
            if (received.message.id == id)
                found.push_back(received.message);
        return found;
    }

    std::vector<Received> messages;
    QElapsedTimer clock;

protected:
    bool event(QEvent* event) override
    {
        if (const WidgetMessage* message = WidgetMessage::From(event)) {
            messages.push_back({message->message, clock.elapsed()});
            return true;
        }
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(209, 233, 241)); }
};

void Mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void Wheel(QWidget& widget, int delta)
{
    const QPointF at = QRectF(widget.rect()).center();
    QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

int PositionOf(const platform::Message& scroll)
{
    return static_cast<int>((scroll.wParam >> 16) & 0xFFFF);
}

TEST(SliderTrack, PositionsSpreadOverTheChannelAndPointsTakeTheNearest)
{
    // The thumbnail-size slider: its channel runs from 29 to 127, under a thumb 11 pixels wide.
    const SliderTrack track{29, 127, 11, 0, 2};
    EXPECT_EQ(track.X(0), 34);
    EXPECT_EQ(track.X(1), 78);
    EXPECT_EQ(track.X(2), 121);
    EXPECT_EQ(track.X(3), std::nullopt) << "a position outside the range has no place";
    EXPECT_EQ(track.X(-1), std::nullopt);
    struct Case
    {
        double x;
        int position;
    };
    for (const Case c : {Case{0, 0}, Case{55, 0}, Case{57, 1}, Case{99, 1}, Case{101, 2}, Case{500, 2}})
        EXPECT_EQ(track.PositionAt(c.x), c.position) << "at x " << c.x;
    EXPECT_EQ((SliderTrack{0, 100, 10, 4, 4}.X(4)), 5) << "a single position stands at the start";
}

TEST(HoverBitmapButton, HoldingRepeatsEveryHalfSecondAndOnlyAReleaseInsideClicks)
{
    Receiver window;
    auto* button = new CHoverBitmapButton(&window);
    ASSERT_TRUE(button->LoadBitmaps(385, 378, 384, 383));
    button->SizeToContent();
    button->move(40, 40);
    button->SetNotify(&window, wm::kCommand, 103);
    button->SetRepeat(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint inside = button->rect().center();
    QCursor::setPos(button->mapToGlobal(inside));
    ASSERT_TRUE(support::WaitFor([&] { return button->rect().contains(button->mapFromGlobal(QCursor::pos())); }));

    Mouse(*button, QEvent::MouseButtonPress, inside, Qt::LeftButton);
    const qint64 pressed = window.clock.elapsed();
    // Two repeats arrive while it is held, the first after half a second.
    ASSERT_TRUE(support::WaitFor([&] { return window.messages.size() >= 2; }, std::chrono::seconds(5)));
    Mouse(*button, QEvent::MouseButtonRelease, inside);
    QTest::qWait(50);
    const std::vector<platform::Message> clicks = window.Of(wm::kCommand);
    ASSERT_EQ(clicks.size(), 3U) << "two repeats while held, and one for the release";
    EXPECT_EQ(clicks.front().wParam, 103);
    EXPECT_GE(window.messages[0].at - pressed, CHoverBitmapButton::kRepeatMs - 20);
    // The repeats keep their beat from the press, so a late first one, on a busy machine, does not move the second.
    EXPECT_GE(window.messages[1].at - pressed, 2 * CHoverBitmapButton::kRepeatMs - 20);
    EXPECT_LT(window.messages[1].at - pressed, 4 * CHoverBitmapButton::kRepeatMs);

    // Leaving the button while it is held stops the repeat, and a release outside posts nothing.
    window.messages.clear();
    Mouse(*button, QEvent::MouseButtonPress, inside, Qt::LeftButton);
    Mouse(*button, QEvent::MouseMove, QPoint(-30, -30), Qt::LeftButton);
    QTest::qWait(700);
    Mouse(*button, QEvent::MouseButtonRelease, QPoint(-30, -30));
    QTest::qWait(50);
    EXPECT_TRUE(window.messages.empty());
    EXPECT_FALSE(button->IsPressed());
}

TEST(HoverBitmapButton, ARadioButtonUnchecksTheOthersOfItsGroup)
{
    Receiver window;
    std::vector<CHoverBitmapButton*> radios;
    for (int i = 0; i < 3; ++i) {
        radios.push_back(new CHoverBitmapButton(&window, CHoverBitmapButton::Style::Radio));
        radios.back()->LoadBitmaps(381, 382, 380, 379);
        radios.back()->SizeToContent();
        radios.back()->move(10 + 20 * i, 10);
    }
    auto* box = new CHoverBitmapButton(&window, CHoverBitmapButton::Style::CheckBox);
    box->SetCheck(true);
    window.show();
    for (CHoverBitmapButton* chosen : {radios[0], radios[2]}) {
        Mouse(*chosen, QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton);
        Mouse(*chosen, QEvent::MouseButtonRelease, QPoint(3, 3));
        QTest::qWait(20);
    }
    EXPECT_FALSE(radios[0]->IsChecked());
    EXPECT_FALSE(radios[1]->IsChecked());
    EXPECT_TRUE(radios[2]->IsChecked());
    EXPECT_TRUE(box->IsChecked()) << "a check box is no member of the radio group";
    Mouse(*box, QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton);
    Mouse(*box, QEvent::MouseButtonRelease, QPoint(3, 3));
    EXPECT_FALSE(box->IsChecked());
}

TEST(BlendBitmapButton, FadesByItsLevelAndIgnoresClicksWhenGone)
{
    Receiver window;
    auto* button = new CBlendBitmapButton(&window);
    ASSERT_TRUE(button->LoadBitmaps(132, 130, 131));
    button->resize(36, 36);
    button->move(20, 20);
    button->SetNotify(&window, wm::kCommand, 7);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const auto centreColour = [&](int level) {
        button->SetBlend(level);
        const QImage shot = window.grab().toImage();
        return shot.pixelColor(shot.devicePixelRatio() * button->geometry().center());
    };
    const QColor picture = centreColour(CBlendBitmapButton::kOpaque);
    const QColor half = centreColour(128);
    const QColor gone = centreColour(CBlendBitmapButton::kTransparent);
    EXPECT_TRUE(support::IsNear(gone, QColor(209, 233, 241), 4)) << "only the background shows";
    EXPECT_FALSE(support::IsNear(picture, gone, 40));
    EXPECT_TRUE(support::IsNear(half,
                                QColor((picture.red() + gone.red()) / 2, (picture.green() + gone.green()) / 2,
                                       (picture.blue() + gone.blue()) / 2),
                                12))
        << "half way between picture and background";

    const QPoint inside(18, 18);
    button->SetBlend(CBlendBitmapButton::kTransparent);
    QTest::mouseClick(&window, Qt::LeftButton, {}, button->geometry().center());
    button->SetBlend(CBlendBitmapButton::kOpaque);
    Mouse(*button, QEvent::MouseButtonPress, inside, Qt::LeftButton);
    Mouse(*button, QEvent::MouseButtonRelease, inside);
    Mouse(*button, QEvent::MouseButtonPress, inside, Qt::LeftButton);
    Mouse(*button, QEvent::MouseButtonRelease, QPoint(60, 60));
    QTest::qWait(20);
    ASSERT_EQ(window.Of(wm::kCommand).size(), 1U) << "one click at full level, released inside";
    EXPECT_EQ(window.Of(wm::kCommand).front().wParam, 7);
}

TEST(SkinSlider, TheWheelMovesOnePositionANotchAndStopsAtTheEnds)
{
    Receiver window;
    auto* slider = new CThumbCountSlider(&window);
    slider->SetBackgroundBitmap(269, QRect(QPoint(29, 4), QPoint(126, 22)));
    slider->SetThumbBitmaps(148, 277, 278, 276);
    slider->setTickPosition(QSlider::TicksAbove);
    slider->SetTicFreq(1);
    slider->setRange(0, 2);
    slider->resize(slider->sizeHint());
    window.show();
    ASSERT_EQ(slider->size(), QSize(156, 26));

    std::vector<int> positions;
    for (int delta : {-120, -120, -120, 120, 240})
        Wheel(*slider, delta), positions.push_back(slider->value());
    EXPECT_EQ(positions, (std::vector{1, 2, 2, 1, 0}));
    QTest::qWait(20);
    EXPECT_EQ(window.Of(wm::kMouseWheel).size(), 4U) << "a turn against the end tells nothing";

    // A click on the channel moves there and ends the track.
    window.messages.clear();
    const int x = *slider->Track().X(2);
    Mouse(*slider, QEvent::MouseButtonPress, QPoint(x + 2, 12), Qt::LeftButton);
    Mouse(*slider, QEvent::MouseButtonRelease, QPoint(x + 2, 12));
    QTest::qWait(20);
    const std::vector<platform::Message> scrolls = window.Of(wm::kHScroll);
    ASSERT_EQ(scrolls.size(), 2U);
    EXPECT_EQ(scrolls[0].wParam & 0xFFFF, kThumbPosition);
    EXPECT_EQ(PositionOf(scrolls[0]), 2);
    EXPECT_EQ(scrolls[1].wParam & 0xFFFF, kEndTrack);
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(slider->value(), 0);
    support::KeepScreenshot(window, QStringLiteral("thumbnail-size-slider"));
}

TEST(FolderSlider, SegmentsNameTheirPagesAndABurstOfWheelTurnsMovesOnce)
{
    Receiver window;
    window.resize(420, 40);
    auto* slider = new CFolderSlider(&window);
    slider->setGeometry(8, 2, 404, 16);
    slider->SetChannelBitmaps(254, 253, 252);
    slider->SetThumbSets({{148, 277, 278, 276}});
    EXPECT_FALSE(slider->isEnabled()) << "no pages";
    EXPECT_EQ(slider->Track().maximum, slider->Track().minimum) << "one position is shown";

    slider->AddSegment(3, RGB(128, 128, 248), QStringLiteral("Holidays"));
    slider->AddSegment(1, RGB(248, 128, 128), QStringLiteral("Garden"));
    slider->AddSegment(2, RGB(128, 248, 128), QStringLiteral("Birthday"));
    slider->SetRange(0, 5);
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_EQ(slider->GetSegmentAt(4), (CFolderSlider::Place{2, 0}));
    EXPECT_EQ(slider->GetSegmentAt(3), (CFolderSlider::Place{1, 0}));
    EXPECT_EQ(slider->GetSegmentAt(6), std::nullopt);
    EXPECT_EQ(slider->SegmentText(1), QStringLiteral("Holidays < 2 / 3 >"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    Wheel(*slider, -120);
    Wheel(*slider, -120);
    Wheel(*slider, -120);
    EXPECT_EQ(slider->value(), 0) << "the turns wait in the queue";
    QTest::qWait(30);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(window.Of(wm::kMouseWheel).size(), 1U);

    // A press on another group's name jumps to its first page; one on the current group's does nothing.
    window.messages.clear();
    const QRect birthday = slider->Segments()[2].rect;
    Mouse(*slider, QEvent::MouseButtonPress, birthday.center() + QPoint(birthday.width() / 4, 0), Qt::LeftButton);
    Mouse(*slider, QEvent::MouseButtonRelease, birthday.center());
    EXPECT_EQ(slider->value(), 4);
    const QRect garden = slider->Segments()[1].rect;
    slider->setValue(3);
    Mouse(*slider, QEvent::MouseButtonPress, QPoint(garden.left() + 1, garden.center().y()), Qt::LeftButton);
    Mouse(*slider, QEvent::MouseButtonRelease, QPoint(garden.left() + 1, garden.center().y()));
    EXPECT_EQ(slider->value(), 3);
    QTest::qWait(20);
    ASSERT_EQ(window.Of(wm::kHScroll).size(), 1U);
    EXPECT_EQ(PositionOf(window.Of(wm::kHScroll).front()), 4);
    support::KeepScreenshot(window, QStringLiteral("folder-slider"));

    // A folder of one page fills the whole channel with its name.
    slider->ClearSegments();
    slider->AddSegment(1, RGB(128, 128, 248), QStringLiteral("Holidays"));
    slider->SetRange(0, 0);
    ASSERT_EQ(slider->Segments().size(), 1U);
    const QRect whole = slider->Segments()[0].rect;
    EXPECT_LE(whole.left(), slider->width() / 20);
    EXPECT_GE(whole.right(), slider->width() * 19 / 20);
    support::KeepScreenshot(window, QStringLiteral("folder-slider-one-page"));
}

} // namespace
} // namespace trevant
