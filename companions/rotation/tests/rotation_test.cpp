// Each entry turns the way its name says, and leaves the source alone.

#include <rotation/rotation.h>

#include <cmlib/dib.h>
#include <support/pictures.h>

#include <gtest/gtest.h>

TEST(Rotation, TurnsByItsQuarterTurnsAndKeepsTheSource)
{
    const CCMDIB source = CCMDIB::FromImage(support::QuarterPicture(QSize(40, 20)));
    struct Case
    {
        decltype(DoRotation90)* turn;
        QSize size;
        QColor topLeft; ///< red starts at the top left
    };
    for (const Case& c : {Case{&DoRotation90, QSize(20, 40), Qt::blue}, Case{&DoRotation180, QSize(40, 20), Qt::yellow},
                          Case{&DoRotation270, QSize(20, 40), Qt::green}}) {
        CCMDIB turned;
        ASSERT_EQ(c.turn(source, &turned), S_OK);
        EXPECT_EQ(turned.GetDimensions(), c.size);
        EXPECT_TRUE(support::IsNear(turned.ToImage().pixelColor(2, 2), c.topLeft));
    }
    EXPECT_EQ(source.GetDimensions(), QSize(40, 20));
    EXPECT_TRUE(support::IsNear(source.ToImage().pixelColor(2, 2), Qt::red));

    CCMDIB turned = source;
    EXPECT_TRUE(FAILED(DoRotation90(CCMDIB(), &turned)));
    EXPECT_TRUE(turned.IsEmpty());
}
