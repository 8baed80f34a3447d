#include <retouchui/flat_controls.h>

#include <support/pictures.h>
#include <support/wait.h>

#include <QCursor>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace retouch;

TEST(FlatControls, TheSliderStepsTowardAPressAndTheWheelLowersIt)
{
    CFlatSlider slider;
    slider.setRange(0, 100);
    slider.setPageStep(10);
    slider.resize(300, 24);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    // A press far to the right moves by a page at once, and again while it is held: the repeats follow the real
    // pointer, so it rests there too.
    QCursor::setPos(slider.mapToGlobal(QPoint(290, 12)));
    ASSERT_TRUE(support::WaitFor([&] { return slider.mapFromGlobal(QCursor::pos()) == QPoint(290, 12); }));
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(290, 12));
    EXPECT_EQ(slider.value(), 10);
    QTest::qWait(1100);
    EXPECT_GE(slider.value(), 20);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(290, 12));
    const int held = slider.value();
    QTest::qWait(600);
    EXPECT_EQ(slider.value(), held);

    // A notch up lowers it by one; at the start it stays.
    QWheelEvent up(QPointF(10, 10), slider.mapToGlobal(QPointF(10, 10)), {}, {0, 120}, Qt::NoButton, {},
                   Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&slider, &up);
    EXPECT_EQ(slider.value(), held - 1);
    slider.setValue(0);
    QCoreApplication::sendEvent(&slider, &up);
    EXPECT_EQ(slider.value(), 0);
    QTest::keyClick(&slider, Qt::Key_End);
    EXPECT_EQ(slider.value(), 100);
}

TEST(FlatControls, ButtonsAndListsDrawTheirStates)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* enabled = new CFlatButton(QStringLiteral("Apply"));
    auto* disabled = new CFlatButton(QStringLiteral("Apply"));
    disabled->setEnabled(false);
    auto* list = new CFlatComboBox;
    list->addItems({QStringLiteral("Arial"), QStringLiteral("Serif")});
    for (QWidget* control :
         {static_cast<QWidget*>(enabled), static_cast<QWidget*>(disabled), static_cast<QWidget*>(list)}) {
        control->setFixedSize(90, 24);
        layout->addWidget(control);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The disabled caption is grey, the enabled one black, on the same face.
    const QImage on = enabled->grab().toImage();
    const QImage off = disabled->grab().toImage();
    EXPECT_GT(support::CountPixelsNear(on, Qt::black, 40), support::CountPixelsNear(off, Qt::black, 40));
    EXPECT_GT(support::CountPixelsNear(on, flat::kFace, 4), 500);
    EXPECT_EQ(list->DropButton().width(), list->DropButton().height());
    EXPECT_FALSE(list->IsDropped());
    list->showPopup();
    EXPECT_TRUE(list->IsDropped());
    list->hidePopup();
    EXPECT_FALSE(list->IsDropped());
    support::KeepScreenshot(window, QStringLiteral("retouch-flat-controls"));
}
