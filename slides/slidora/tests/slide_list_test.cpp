// The edit commands of the slide list, as orders of slides after each step, and what happens to the edit buffer.

#include "slides/slide_list.h"

#include <gtest/gtest.h>

namespace {

using slidora::LastOperation;
using slidora::SlideList;

SlideList ListOf(const QString& names)
{
    SlideList list;
    for (const QChar name : names) {
        auto slide = std::make_unique<slidora::CSlideItem>();
        slide->path = name;
        list.append(std::move(slide));
    }
    return list;
}

QString Order(const SlideList& list)
{
    QString order;
    for (int i = 0; i < list.count(); ++i)
        order += list.at(i).path;
    return order;
}

TEST(SlideList, EditCommandsGiveTheseOrders)
{
    struct Step
    {
        char command; ///< s select, c cut, p paste, d delete, u undo
        int index;    ///< for s
        const char* order;
        int selected;
        bool bufferFull;
    };
    struct Case
    {
        const char* name;
        const char* start;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"cut and paste elsewhere",
         "ABCD",
         {{'s', 1, "ABCD", 1, false}, {'c', 0, "ACD", 1, true}, {'s', 3, "ACD", 3, true}, {'p', 0, "ACDB", 3, false}}},
        {"cut of the last slide appends it again",
         "ABCD",
         {{'s', 3, "ABCD", 3, false}, {'c', 0, "ABC", 3, true}, {'p', 0, "ABCD", 3, false}}},
        {"cut then undo",
         "ABCD",
         {{'s', 0, "ABCD", 0, false}, {'c', 0, "BCD", 0, true}, {'s', 2, "BCD", 2, true}, {'u', 0, "ABCD", 0, false}}},
        {"paste then undo, then paste again",
         "ABCD",
         {{'s', 2, "ABCD", 2, false},
          {'c', 0, "ABD", 2, true},
          {'s', 0, "ABD", 0, true},
          {'p', 0, "CABD", 0, false},
          {'u', 0, "ABD", 0, true},
          {'s', 3, "ABD", 3, true},
          {'p', 0, "ABDC", 3, false}}},
        {"delete forgets the cut, so undo does nothing",
         "ABCD",
         {{'s', 1, "ABCD", 1, false}, {'c', 0, "ACD", 1, true}, {'d', 0, "AD", 1, false}, {'u', 0, "AD", 1, false}}},
        {"delete of the only slide", "A", {{'s', 0, "A", 0, false}, {'d', 0, "", -1, false}}},
        {"paste needs a full buffer", "AB", {{'s', 1, "AB", 1, false}, {'p', 0, "AB", 1, false}}},
        {"the empty place takes no cut", "AB", {{'s', 2, "AB", 2, false}, {'c', 0, "AB", 2, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlideList list = ListOf(c.start);
        int number = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(++number);
            switch (step.command) {
            case 's':
                list.select(step.index);
                break;
            case 'c':
                list.cut();
                break;
            case 'p':
                list.paste();
                break;
            case 'd':
                list.remove();
                break;
            case 'u':
                list.undo();
                break;
            }
            EXPECT_EQ(Order(list), step.order);
            EXPECT_EQ(list.selected(), step.selected);
            EXPECT_EQ(list.isBufferFull(), step.bufferFull);
        }
    }
}

TEST(SlideList, AMoveIsUndoneAndForgettingItFreesNoSlideOfTheList)
{
    SlideList list = ListOf("ABCDE");
    ASSERT_TRUE(list.beginMove(1));
    EXPECT_EQ(Order(list), "ACDE");
    list.endMove(3);
    EXPECT_EQ(Order(list), "ACDBE");
    EXPECT_EQ(list.lastOperation(), LastOperation::Move);
    EXPECT_TRUE(list.undo());
    EXPECT_EQ(Order(list), "ABCDE");
    EXPECT_EQ(list.lastOperation(), LastOperation::None);

    // Released outside every cell: back in its place, and undo moves it to the same place again.
    list.beginMove(4);
    list.endMove(std::nullopt);
    EXPECT_EQ(Order(list), "ABCDE");
    EXPECT_TRUE(list.undo());
    EXPECT_EQ(Order(list), "ABCDE");

    // A target past the end is capped. After the move the slide lives in the list: a delete, which forgets the move,
    // and a rotation, which empties the buffer, must leave it whole (AddressSanitizer watches).
    list.beginMove(0);
    list.endMove(99);
    EXPECT_EQ(Order(list), "BCDEA");
    list.emptyBuffer();
    list.select(0);
    list.remove();
    EXPECT_EQ(Order(list), "CDEA");
    EXPECT_EQ(list.at(3).path, "A");

    // So does forgetting a paste.
    list.select(0);
    list.cut();
    list.paste();
    list.forgetLastOperation();
    EXPECT_EQ(list.at(0).path, "C");
}

TEST(SlideList, MovingTheLastSlideToADropPlace)
{
    SlideList list = ListOf("ABC");
    list.moveLastTo(1);
    EXPECT_EQ(Order(list), "ACB");
    list.moveLastTo(7);
    EXPECT_EQ(Order(list), "ACB");
}

TEST(SlideList, TimesOutsideTheRangeBecomeTheDefault)
{
    for (const auto& [given, kept] : {std::pair{-1, 5}, {100, 5}, {0, 0}, {99, 99}, {7, 7}})
        EXPECT_EQ(slidora::SlideTime(given), kept) << given;
}

} // namespace
