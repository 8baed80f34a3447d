#include <uictrl/list_ctrl_ex.h>

#include <support/pictures.h>
#include <support/printers.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace support;

TEST(ReportList, ShortStringsKeepWhatFits)
{
    QFont font;
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    const int abc = metrics.horizontalAdvance("ABC") + metrics.horizontalAdvance("...") + 4;
    EXPECT_EQ(CListCtrlEx::MakeShortString(metrics, "ABCDEFG", abc, 4), "ABC...");
    EXPECT_EQ(CListCtrlEx::MakeShortString(metrics, "ABCDEFG", 1000, 4), "ABCDEFG");
    EXPECT_EQ(CListCtrlEx::MakeShortString(metrics, "", 0, 4), "");
    EXPECT_EQ(CListCtrlEx::MakeShortString(metrics, "ABCDEFG", 1, 4), "A...") << "one character stays";
}

TEST(ReportList, SelectedRowsAreHighlightedAcrossOnlyWithTheFocus)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new CListCtrlEx;
    auto* other = new QLineEdit;
    layout->addWidget(list);
    layout->addWidget(other);
    list->setHeaderLabels({"Name", "Size"});
    list->headerItem()->setTextAlignment(1, Qt::AlignRight);
    for (const char* name : {"sea.jpg", "beach.jpg", "a very long name of a picture from the holiday.jpg"}) {
        auto* item = new QTreeWidgetItem(list, {name, "1,536"});
        item->setData(0, CListCtrlEx::StateImageRole, 0);
    }
    list->header()->resizeSection(0, 120);
    list->header()->resizeSection(1, 60);
    list->SetTextBkColor(RGB(255, 255, 255));
    window.resize(400, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    list->setCurrentItem(list->topLevelItem(1));
    const QRect row = list->visualItemRect(list->topLevelItem(1));
    const QPoint farRight(list->viewport()->width() - 3, row.center().y());
    const QColor highlight = list->palette().color(QPalette::Highlight);

    list->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }));
    QImage shown = list->viewport()->grab().toImage();
    EXPECT_TRUE(IsNear(shown.pixelColor(farRight), highlight, 4)) << "to the right edge, past the columns";
    KeepScreenshot(window, "report_list");

    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
    shown = list->viewport()->grab().toImage();
    EXPECT_TRUE(IsNear(shown.pixelColor(farRight), Qt::white, 4));

    list->setShowSelectionAlways(true);
    shown = list->viewport()->grab().toImage();
    EXPECT_TRUE(IsNear(shown.pixelColor(farRight), highlight, 4));

    EXPECT_TRUE(list->GetFullRowSel());
    EXPECT_FALSE(list->SetFullRowSel(true));
    EXPECT_TRUE(list->SetFullRowSel(false));
    EXPECT_FALSE(list->GetFullRowSel());
}
