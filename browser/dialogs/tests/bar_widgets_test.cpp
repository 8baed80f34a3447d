#include <browserdialogs/export_button.h>
#include <browserdialogs/flat_combo_box.h>
#include <browserdialogs/tool_popup.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace ovidra;

namespace {

void MoveOver(QWidget& widget, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget.mapToGlobal(point), Qt::NoButton, {}, {});
    QApplication::sendEvent(&widget, &move);
}

} // namespace

TEST(FlatComboBox, FollowsTheMouseAndTheWheel)
{
    QWidget window;
    window.resize(300, 200);
    auto* box = new CFlatComboBox(&window);
    box->addItems({"Thumbnails", "Hybrid", "File information"});
    box->setGeometry(20, 20, 160, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(box->state(), CFlatComboBox::State::Normal);

    // The pointer rests over the drop button, as the window system has told the box; disabling shows the disabled
    // look, enabling the hot one at once.
    QCursor::setPos(box->mapToGlobal(box->buttonRect().center()));
    ASSERT_TRUE(support::WaitFor(
        [&] { return box->underMouse() && box->buttonRect().contains(box->mapFromGlobal(QCursor::pos())); }));
    box->setEnabled(false);
    EXPECT_EQ(box->state(), CFlatComboBox::State::Disabled);
    box->setEnabled(true);
    EXPECT_EQ(box->state(), CFlatComboBox::State::Hot);
    support::KeepScreenshot(window, "flat-combo-hot");

    // The pointer goes away: the timer puts the button back.
    QCursor::setPos(window.mapToGlobal(QPoint(280, 180)));
    ASSERT_TRUE(support::WaitFor([&] { return box->state() == CFlatComboBox::State::Normal; }));
    box->setEnabled(false);
    box->setEnabled(true);
    EXPECT_EQ(box->state(), CFlatComboBox::State::Normal);

    EXPECT_FALSE(box->HasFocusFlag());
    QWheelEvent wheel(QPointF(10, 10), box->mapToGlobal(QPointF(10, 10)), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    EXPECT_TRUE(box->HasFocusFlag());
    EXPECT_EQ(box->currentIndex(), 1);
}

TEST(ToolPopup, ReportsChoicesAndKeepsOneCheck)
{
    QWidget owner;
    owner.resize(300, 300);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    CToolPopupWnd popup(&owner);
    for (int id : {100, 101, 102})
        popup.AddItem({}, {}, {}, {}, id);
    popup.Create(QPoint(10, 10), QSize(118, 29), true, 7);
    popup.SetItemText(100, "Name", true);
    popup.SetItemText(101, "Date", true);
    popup.SetItemText(102, "A rather long caption that does not fit", false);
    popup.SetItemEnabled(102, false);
    popup.SetCheckedItem(101);
    EXPECT_FALSE(popup.IsChecked(100));
    EXPECT_TRUE(popup.IsChecked(101));
    QSignalSpy chosen(&popup, &CToolPopupWnd::chosen);

    popup.Popup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    MoveOver(popup, QPoint(40, 14));
    EXPECT_EQ(popup.RowLook(0), 2);
    support::KeepScreenshot(popup, "tool-popup");
    MoveOver(popup, QPoint(40, 72));
    EXPECT_EQ(popup.RowLook(2), 0); // a disabled row never lights up
    EXPECT_EQ(popup.RowLook(0), 0);

    // Choosing a checkable row twice gives back its first state.
    for (int pass = 0; pass < 2; ++pass) {
        popup.Popup();
        QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(40, 14));
        EXPECT_FALSE(popup.isVisible());
    }
    EXPECT_FALSE(popup.IsChecked(100));
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0][0].toInt(), 100);
    EXPECT_EQ(chosen[0][1].toInt(), 7);

    // A click on the disabled row reports nothing.
    popup.Popup();
    QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(40, 72));
    EXPECT_EQ(chosen.size(), 2);
}

TEST(ToolPopup, DrawsEachRowsIconBeforeItsText)
{
    QWidget owner;
    CToolPopupWnd popup(&owner);
    for (int id : {100, 101, 102})
        popup.AddItem({}, {}, {}, {}, id);
    popup.Create(QPoint(0, 0), QSize(118, 20), true, 0);
    QPixmap square(32, 32);
    square.fill(QColor(232, 145, 58));
    popup.SetItemIcon(100, QIcon(square));
    popup.SetItemIcon(102, QIcon(square));
    popup.SetItemEnabled(102, false);
    // A long text must not run over the icon.
    for (int id : {100, 101, 102})
        popup.SetItemText(id, QString(40, QChar(0x2588)), false);

    const QImage face = popup.grab().toImage();
    const QRect icon = popup.IconArea(0);
    ASSERT_FALSE(icon.isEmpty());
    EXPECT_LE(icon.height(), 20);
    EXPECT_EQ(icon.top(), popup.IconArea(2).top() - 40);
    for (QPoint corner : {icon.topLeft(), icon.bottomRight(), icon.center()})
        EXPECT_EQ(face.pixelColor(corner), QColor(232, 145, 58)) << corner.x() << "," << corner.y();
    EXPECT_TRUE(popup.IconArea(1).isEmpty());
    // The row without an icon starts its text where the icon would be.
    EXPECT_EQ(face.pixelColor(icon.center() + QPoint(0, 20)), QColor(45, 124, 156));
    // A disabled row's icon is drawn faint.
    EXPECT_NE(face.pixelColor(popup.IconArea(2).center()), QColor(232, 145, 58));
}

TEST(ExportButton, ClicksOnlyWhereReleasedAndFollowsItsPane)
{
    QWidget pane;
    pane.resize(200, 100);
    auto* button = new CExportButton(&pane);
    std::array<QImage, 4> pictures;
    const QColor colours[] = {QColor(209, 233, 241), QColor(251, 193, 86), QColor(0, 255, 255), Qt::lightGray};
    for (int i = 0; i < 4; ++i)
        pictures[size_t(i)] = support::FlatPicture(CExportButton::kSize, colours[i]);
    button->Create(QPoint(10, 10), "A name far too long for the band", "Print the pictures", pictures, 27700);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    QSignalSpy clicked(button, &CExportButton::clicked);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(button->state(), CExportButton::State::Pressed);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(150, 30));
    EXPECT_EQ(clicked.size(), 0);
    EXPECT_EQ(button->state(), CExportButton::State::Normal);

    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(30, 30));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 27700);
    support::KeepScreenshot(pane, "export-button");

    pane.setEnabled(false);
    ASSERT_TRUE(support::WaitFor([&] { return button->state() == CExportButton::State::Disabled; }));
    const QImage disabled = button->grab().toImage();
    EXPECT_TRUE(support::IsNear(disabled.pixelColor(5, 5), Qt::lightGray, 4));
    pane.setEnabled(true);
    ASSERT_TRUE(support::WaitFor([&] { return button->state() == CExportButton::State::Normal; }));
}
