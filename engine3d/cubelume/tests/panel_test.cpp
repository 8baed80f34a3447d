#include "panel/property_list.h"
#include "panel/property_pages.h"

#include <gtest/gtest.h>

using namespace cubelume;

TEST(PropertyPages, OrdersPagesAndTurnsBackToTheFirst)
{
    PropertyPages pages;
    pages.Clear();
    EXPECT_EQ(pages.Add(std::monostate{}), E_INVALIDARG);
    CommentProperties comment;
    comment.typeName = "JPEG";
    ASSERT_EQ(pages.Add(comment), S_OK);
    GeneralProperties general;
    general.fileName = "IMG_0001.JPG";
    ASSERT_EQ(pages.Add(general), S_OK);
    ASSERT_EQ(pages.Add(PictureProperties{}), S_OK);
    EXPECT_EQ(pages.count(), 3);
    EXPECT_EQ(pages.FileName(), "IMG_0001.JPG");
    EXPECT_TRUE(std::holds_alternative<GeneralProperties>(*pages.Block(0)));
    EXPECT_TRUE(std::holds_alternative<PictureProperties>(*pages.Block(1)));
    EXPECT_TRUE(pages.IsHistogramPage(2));
    EXPECT_EQ(pages.Block(3), nullptr);

    pages.SetCurrent(2);
    EXPECT_EQ(pages.current(), 2);
    pages.SetCurrent(5);
    EXPECT_EQ(pages.current(), 0);
    pages.Clear();
    EXPECT_EQ(pages.count(), 0);
    EXPECT_TRUE(pages.Present().empty());
}

TEST(PropertyList, StacksRowsAsHighAsTheirWrappedValues)
{
    QFont font;
    font.setPixelSize(11);
    CQBPropertyList list(font, font);
    EXPECT_EQ(list.SetRect(QRect(10, 20, 0, 100)), MakeResult(0x80AB0003));
    ASSERT_EQ(list.SetRect(QRect(10, 20, 300, 100)), S_OK);
    EXPECT_EQ(list.SetRect(QRect(10, 20, 300, 100)), S_FALSE);
    list.SetRows({{"Name", QString(200, u'x')}, {"Type", "JPEG"}, {"Empty", ""}});
    const QRect covered = list.Layout();
    const auto& rows = list.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label.width(), 100);
    EXPECT_EQ(rows[0].value, QRect(110, 22, 200, rows[0].height - 4));
    EXPECT_GT(rows[0].height, 2 * rows[1].height - 4) << "a long name breaks into lines";
    EXPECT_EQ(rows[1].label.y(), 20 + rows[0].height + 2);
    EXPECT_GT(rows[2].height, 4);
    EXPECT_EQ(covered, QRect(10, 20, 300, rows[0].height + rows[1].height + rows[2].height));
}
