#include <exportcommon/bitmap_check_box.h>
#include <exportcommon/page_look.h>

#include <support/pictures.h>
#include <support/wait.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Dialog
{
    QWidget window;
    CBitmapCheckBox* box = new CBitmapCheckBox(&window);

    Dialog(CBitmapCheckBox::Style style, const QString& caption = QStringLiteral("Trimming"))
    {
        window.resize(300, 120);
        box->Create({10, 40, 120, 16}, &window, 1500, style, true);
        box->SetCaption(caption);
        box->show();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
    }
};

} // namespace

TEST(BitmapCheckBox, ClicksAndTheSpaceBarToggleIt)
{
    Dialog dialog(CBitmapCheckBox::Style::CheckBox);
    CBitmapCheckBox& box = *dialog.box;
    QSignalSpy commands(&box, &CBitmapCheckBox::command);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
    EXPECT_EQ(box.GetCheck(), 1);
    EXPECT_EQ(box.QueryCheck(), 1);
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0][0].toInt(), 1500);
    // The click takes the focus within the window, whenever the window manager makes the window active.
    EXPECT_EQ(dialog.window.focusWidget(), &box);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.GetCheck(), 0);
    EXPECT_EQ(commands.size(), 2);

    // A press that starts elsewhere is no click.
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(box.GetCheck(), 0);

    // Disabled: the check stays readable and can be set, but the space bar does nothing.
    box.Disable();
    box.SetCheck(1);
    EXPECT_EQ(box.picture(), CBitmapCheckBox::kCheckedDisabled);
    EXPECT_EQ(box.GetCheck(), 1);
    EXPECT_EQ(box.QueryCheck(), 2);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.GetCheck(), 1);
    EXPECT_EQ(commands.size(), 2);
    box.Enable();
    EXPECT_EQ(box.picture(), CBitmapCheckBox::kChecked);
}

TEST(BitmapCheckBox, ARadioButtonStaysOn)
{
    Dialog dialog(CBitmapCheckBox::Style::Radio);
    CBitmapCheckBox& radio = *dialog.box;
    QSignalSpy commands(&radio, &CBitmapCheckBox::command);
    QTest::mouseClick(&radio, Qt::LeftButton, {}, QPoint(5, radio.height() / 2));
    EXPECT_EQ(radio.GetCheck(), 1);
    QTest::mouseClick(&radio, Qt::LeftButton, {}, QPoint(5, radio.height() / 2));
    QTest::keyClick(&radio, Qt::Key_Space);
    EXPECT_EQ(radio.GetCheck(), 1);
    EXPECT_EQ(commands.size(), 1);
}

TEST(BitmapCheckBox, SizesItselfToItsCaptionAndShowsTheFocus)
{
    Dialog dialog(CBitmapCheckBox::Style::CheckBox,
                  QStringLiteral("A caption long enough to need three lines in this narrow box"));
    CBitmapCheckBox& box = *dialog.box;
    // Taller around its centre, and as wide as the words need.
    EXPECT_GT(box.height(), 3 * box.fontMetrics().height() - 2);
    EXPECT_NEAR(box.geometry().center().y(), 48, 1);
    box.clearFocus();
    const QImage unfocused = box.grab().toImage();
    dialog.window.activateWindow();
    box.setFocus();
    ASSERT_TRUE(support::WaitFor([&] { return box.hasFocus(); }));
    const QImage focused = box.grab().toImage();
    EXPECT_NE(focused, unfocused);

    // The picture stays centred on the new height.
    QImage shot = box.grab().toImage();
    const int middle = box.height() / 2;
    EXPECT_FALSE(support::IsNear(shot.pixelColor(0, middle), Qt::white, 40));
    EXPECT_TRUE(support::IsNear(shot.pixelColor(6, middle), Qt::white, 40));

    // The homepage creator's look: one line, never taller.
    CBitmapCheckBox single(&dialog.window);
    single.setSingleLine(true);
    single.Create({10, 80, 60, 16}, &dialog.window, 7, CBitmapCheckBox::Style::CheckBox, true);
    single.SetCaption(QStringLiteral("A caption on one line"));
    EXPECT_EQ(single.height(), 16);
    EXPECT_GE(single.width(), 13 + 4 + single.fontMetrics().horizontalAdvance(single.text()));
}

TEST(PageLook, GroupFramesAndSwatches)
{
    QImage page(200, 100, QImage::Format_RGB32);
    page.fill(exportlook::kPageColour);
    QPainter painter(&page);
    QFont font;
    font.setPixelSize(12);
    exportlook::DrawGroupFrame(painter, {10, 30, 180, 60}, QStringLiteral("Customize"), font);
    painter.end();
    // The outline with its cut corners, and the caption over the top line.
    EXPECT_EQ(page.pixelColor(100, 90), exportlook::kGroupOutline);
    EXPECT_EQ(page.pixelColor(10, 60), exportlook::kGroupOutline);
    EXPECT_EQ(page.pixelColor(10, 30), exportlook::kPageColour);
    EXPECT_EQ(page.pixelColor(150, 30), exportlook::kGroupOutline);
    int outlineUnderCaption = 0;
    for (int x = 18; x < 60; ++x)
        outlineUnderCaption += page.pixelColor(x, 30) == exportlook::kGroupOutline ? 1 : 0;
    EXPECT_EQ(outlineUnderCaption, 0);
    EXPECT_GT(support::CountPixelsNear(page, exportlook::kGroupCaption, 60), 20);

    CColourSwatch swatch;
    swatch.resize(25, 20);
    PaintColourSwatch(&swatch, RGB(251, 193, 86), false);
    const QImage shown = swatch.grab().toImage();
    EXPECT_TRUE(support::IsNear(shown.pixelColor(12, 10), QColor(251, 193, 86), 2));
    swatch.setEnabled(false);
    EXPECT_FALSE(support::IsNear(swatch.grab().toImage().pixelColor(12, 10), QColor(251, 193, 86), 10));
}
