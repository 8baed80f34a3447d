// The picture slider: where its thumb goes, and what the mouse, the wheel and the keys make of it.

#include "controls/image_slider.h"
#include "files/resource_files.h"

#include <support/pictures.h>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace slidora;

TEST(SliderGeometry, PositionsAndPixelsMapBothWays)
{
    SliderGeometry geometry{0, 10, QSize(11, 12), QRect(5, 0, 111, 12)};
    // 111 - 2 * 5 - 1 = 100 pixels of travel over ten steps.
    EXPECT_DOUBLE_EQ(geometry.offset(0), 0);
    EXPECT_DOUBLE_EQ(geometry.offset(3), 30);
    EXPECT_DOUBLE_EQ(geometry.offset(11), -1);
    EXPECT_EQ(geometry.thumbCentre(0), 10);
    EXPECT_EQ(geometry.thumbCentre(10), 110);
    EXPECT_EQ(geometry.thumbRect(4, QSize(120, 12)), QRect(45, 0, 11, 12));
    for (const auto& [x, toEnds, position] : {std::tuple{10, false, 0},
                                              {44, false, 3},
                                              {45, false, 4},
                                              {2, false, -1},
                                              {2, true, 0},
                                              {118, true, 10},
                                              {118, false, -1}})
        EXPECT_EQ(geometry.positionAt(x, toEnds), position) << x << (toEnds ? " to the ends" : "");

    const SliderGeometry single{0, 0, QSize(11, 12), QRect(5, 0, 111, 12)};
    EXPECT_EQ(single.positionAt(90, false), 0);
    EXPECT_EQ(single.thumbRect(0, QSize(120, 12)).left(), 5) << "range 0 to 0 keeps the thumb at the channel's left";
    EXPECT_EQ((SliderGeometry{5, 2, QSize(11, 12), QRect(5, 0, 111, 12)}.positionAt(40, true)), 4);
}

class SliderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ResourceFiles::Load());
        ASSERT_TRUE(m_slider.setChannelBitmaps(kScrollTrack, kScrollLeftNormal, kScrollRightNormal));
        ASSERT_TRUE(
            m_slider.setThumbBitmaps(kScrollThumbNormal, kScrollThumbPressed, kScrollThumbHot, kScrollThumbNormal));
        m_slider.resize(300, 10);
        ASSERT_TRUE(m_slider.setChannelRect(QRect(0, 0, 300, 10)));
        m_slider.setRange(0, 10);
        m_slider.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_slider));
    }

    std::vector<std::pair<int, int>> Actions(const QSignalSpy& spy) const
    {
        std::vector<std::pair<int, int>> actions;
        for (const QList<QVariant>& signal : spy)
            actions.emplace_back(signal[0].toInt(),
                                 signal[0].toInt() == ImageSlider::kEndScroll ? 0 : signal[1].toInt());
        return actions;
    }

    ImageSlider m_slider{1, nullptr};
};

TEST_F(SliderTest, TheMouseJumpsAndDragsTheThumbAndTheKeysStepIt)
{
    ImageSlider single(2, nullptr);
    EXPECT_FALSE(single.setChannelBitmaps(kScrollTrack, kNoBitmap, kScrollRightNormal))
        << "a right end without a left one";
    ASSERT_TRUE(single.setChannelBitmaps(kScrollTrack));
    EXPECT_FALSE(single.setChannelRect(QRect(0, 0, 300, 10))) << "wider than the one channel picture";

    using Steps = std::vector<std::pair<int, int>>;
    QSignalSpy spy(&m_slider, &ImageSlider::scrolled);
    // A click beside the thumb jumps there: thumb position, then the end of the scroll.
    QTest::mouseClick(&m_slider, Qt::LeftButton, {}, QPoint(m_slider.geometry().thumbCentre(3), 5));
    EXPECT_EQ(m_slider.position(), 3);
    EXPECT_EQ(Actions(spy), (Steps{{ImageSlider::kThumbPosition, 3}, {ImageSlider::kEndScroll, 0}}));

    // The thumb dragged beyond the end stops there.
    spy.clear();
    const QPoint thumb = m_slider.geometry().thumbRect(3, m_slider.size()).center();
    QTest::mousePress(&m_slider, Qt::LeftButton, {}, thumb);
    EXPECT_EQ(m_slider.thumbState(), ImageSlider::kPressed);
    const QPointF beyond(m_slider.width() + 20, 5);
    QMouseEvent move(QEvent::MouseMove, beyond, m_slider.mapToGlobal(beyond), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&m_slider, &move);
    EXPECT_EQ(m_slider.thumbState(), ImageSlider::kPressed) << "off the thumb while dragging";
    QTest::mouseRelease(&m_slider, Qt::LeftButton, {}, beyond.toPoint());
    EXPECT_EQ(Actions(spy), (Steps{{ImageSlider::kThumbTrack, 3},
                                   {ImageSlider::kThumbTrack, 10},
                                   {ImageSlider::kThumbPosition, 10},
                                   {ImageSlider::kEndScroll, 0}}));
    EXPECT_EQ(m_slider.thumbState(), ImageSlider::kNormal);

    spy.clear();
    m_slider.setPageStep(4);
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Home, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Right})
        QTest::keyClick(&m_slider, key);
    EXPECT_EQ(Actions(spy), (Steps{{ImageSlider::kTop, 0}, {ImageSlider::kPageDown, 4}, {ImageSlider::kBottom, 10}}))
        << "steps beyond an end are not taken";
    support::KeepScreenshot(m_slider, "slidora-slider");
}

TEST_F(SliderTest, TheWheelMovesTheThumbAndADisabledSliderTakesNothing)
{
    QSignalSpy wheeled(&m_slider, &ImageSlider::wheeled);
    m_slider.setPosition(5);
    QWheelEvent down(QPointF(5, 5), m_slider.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -240), Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&m_slider, &down);
    EXPECT_EQ(m_slider.position(), 7);
    EXPECT_EQ(wheeled.size(), 1);
    m_slider.setPosition(10);
    QApplication::sendEvent(&m_slider, &down);
    EXPECT_EQ(wheeled.size(), 1) << "a turn that moves nothing is not passed on";

    const QImage enabled = m_slider.grab().toImage();
    m_slider.setEnabled(false);
    EXPECT_EQ(m_slider.thumbState(), ImageSlider::kDisabled);
    QSignalSpy spy(&m_slider, &ImageSlider::scrolled);
    QTest::keyClick(&m_slider, Qt::Key_Home);
    QTest::mouseClick(&m_slider, Qt::LeftButton, {}, QPoint(2, 5));
    EXPECT_EQ(spy.size(), 0);
    EXPECT_EQ(m_slider.position(), 10);
    support::KeepScreenshot(m_slider, "slidora-slider-disabled");
    m_slider.setEnabled(true);
    EXPECT_EQ(m_slider.grab().toImage(), enabled);
}

} // namespace
