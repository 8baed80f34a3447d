#include "info/info_list.h"
#include "info/list_view.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace cubelume;

namespace {

QString Strings(uint32_t id)
{
    switch (id) {
    case 9029:
        return "-11";
    case 9030:
        return "4";
    case 9033:
        return "700";
    case 9034:
        return "400";
    default:
        return "Title " + QString::number(id);
    }
}

} // namespace

TEST(ListView, StacksCellsInColumnsOfAtLeastTwelvePixels)
{
    CQBListView view;
    QFont tiny;
    tiny.setPixelSize(6);
    EXPECT_EQ(view.AddColumn(0.5f, tiny), E_PENDING);
    view.SetRect(QRect(-5, 10, 200, 100));
    EXPECT_EQ(view.rect(), QRect(0, 10, 200, 100));
    ASSERT_EQ(view.AddColumn(0.25f, tiny), S_OK);
    ASSERT_EQ(view.AddColumn(1.0f, tiny), S_OK);
    EXPECT_EQ(view.column(1).rect, QRect(50, 10, 150, 100));
    EXPECT_EQ(view.AddCell(2, "x", 0), E_FAIL);
    for (const char* text : {"one", "two", "three"}) {
        view.AddCell(0, text, 0);
        view.AddCell(1, text, kCellNoPrefix);
    }
    view.Layout();
    EXPECT_EQ(view.column(0).cells[2].rect, QRect(0, 34, 50, 12));
    EXPECT_EQ(view.column(1).cells[0].format, kCellNoPrefix);
    EXPECT_EQ(view.column(0).cells[0].format, kCellSingleLine | kCellWordEllipsis);

    view.SetColumnsCentred(true);
    view.Layout();
    EXPECT_TRUE(view.column(0).cells[0].shown);
    EXPECT_FALSE(view.column(0).cells[1].shown);
    EXPECT_EQ(view.column(0).cells[0].rect.y(), 10 + 50 - 6);
}

TEST(InfoModeList, GivesEveryFrameARowBesideItWithoutOverlap)
{
    PictureProperties picture;
    picture.model = "A rather long camera model name that does not fit";
    picture.shotTime = {2026, 12, 1, 28, 14, 5, 9, 0};
    const PROPERTY_INFO block = picture;
    QBIMAGE image;
    image.szDisplayName = "IMG_0001.JPG";

    // Three frames of 95 pixels, one below the other, as a sheet in the detail list shows them.
    std::vector<InfoFrame> frames;
    for (uint32_t i = 0; i < 3; ++i)
        frames.push_back({i, QRect(80, 20 + static_cast<int>(i) * 140, 95, 95), &image, &block});

    InfoModeList list(InfoModeList::Kind::Details, true, Strings);
    ASSERT_EQ(list.LayoutRows(QRect(80, 0, 640, 600), frames), S_OK);
    ASSERT_EQ(list.rowCount(), 3u);
    QImage target(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    EXPECT_EQ(list.Draw(painter), S_OK);

    int previousBottom = 0;
    for (const InfoFrame& frame : frames) {
        const CQBListView* row = list.row(frame.frameId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->rect().x(), 175);
        EXPECT_GE(row->rect().y(), previousBottom);
        ASSERT_EQ(row->column(0).cells.size(), 9u);
        ASSERT_EQ(row->column(1).cells.size(), 9u);
        for (int c = 0; c < 2; ++c)
            for (const auto& cell : row->column(c).cells) {
                EXPECT_TRUE(row->rect().contains(cell.rect)) << cell.text.toStdString();
            }
        previousBottom = row->rect().y() + row->rect().height();
    }

    InfoModeList files(InfoModeList::Kind::Files, false, Strings);
    ASSERT_EQ(files.LayoutRows(QRect(80, 0, 640, 600), frames), S_OK);
    EXPECT_EQ(files.row(0)->column(1).cells[0].text, "IMG_0001.JPG");
    EXPECT_EQ(files.Draw(painter), S_FALSE);
    EXPECT_EQ(files.Relayout(QRect(60, 0, 680, 600), frames), S_OK);
    EXPECT_EQ(files.row(2)->rect().x(), 175 + 5);

    InfoModeList empty(InfoModeList::Kind::Details, true, Strings);
    EXPECT_EQ(empty.Relayout(QRect(60, 0, 680, 600), frames), E_PENDING);
    EXPECT_EQ(empty.LayoutRows(QRect(80, 0, 640, 600), {{7, QRect(0, 0, 95, 95), &image, nullptr}}), E_INVALIDARG);
}
