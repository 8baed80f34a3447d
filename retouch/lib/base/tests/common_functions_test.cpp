// File look-ups, shrinking, hit tests and the lines of a text.

#include <basisel/common_functions.h>
#include <basisel/string_ex.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace basisel;

namespace {

TEST(CommonFunctions, FindsWholeExtensionsInAnyCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"b.def", "A.DEF", "a.txt", "x.ef", "noext", "c.TxA", "def"}) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub.def")));
    QStringList out{QStringLiteral("stale")};
    ASSERT_TRUE(CCF::FindFile(dir.path(), QStringLiteral("*.def;*.txa"), &out));
    EXPECT_EQ(out, (QStringList{dir.filePath(QStringLiteral("A.DEF")), dir.filePath(QStringLiteral("b.def")),
                                dir.filePath(QStringLiteral("c.TxA"))}));

    QStringList kept{QStringLiteral("kept")};
    EXPECT_FALSE(CCF::FindFile(QString(), QStringLiteral("*.def"), &kept));
    EXPECT_TRUE(CCF::FindFile(dir.filePath(QStringLiteral("missing")), QStringLiteral("*.def"), &kept));
    EXPECT_EQ(kept, QStringList{QStringLiteral("kept")});
    EXPECT_TRUE(CCF::FileExist(dir.filePath(QStringLiteral("noext"))));
    EXPECT_TRUE(CCF::FileExist(dir.filePath(QStringLiteral("sub.def"))));
    EXPECT_FALSE(CCF::FileExist(dir.filePath(QStringLiteral("missing"))));
}

TEST(CommonFunctions, ShrinksButNeverEnlarges)
{
    EXPECT_EQ(CCF::PropShrink({100, 50}, {200, 200}), QSize(100, 50));
    EXPECT_EQ(CCF::PropShrink({400, 200}, {200, 200}), QSize(200, 100));
    EXPECT_EQ(CCF::PropShrink({200, 50}, {200, 200}), QSize(200, 50));
    EXPECT_EQ(CCF::PropShrink({300, 1000}, {200, 200}), QSize(60, 200));
}

TEST(CommonFunctions, TurnsAndMeasures)
{
    const CPointD turned = CCF::RotatePoint({10, 0}, {0, 0}, std::numbers::pi / 2);
    EXPECT_NEAR(turned.x, 0, 1e-12);
    EXPECT_NEAR(turned.y, -10, 1e-12) << "counter-clockwise on the screen is upward";
    EXPECT_EQ(CCF::RotatePoint({3, 4}, {0, 0}, 0), CPointD(3, 4));

    EXPECT_EQ(CCF::PtToLineDist({0, 0}, {0, 10}, {-3, 50}), 3);
    EXPECT_EQ(CCF::PtToLineDist({0, 5}, {10, 5}, {4, 1}), 4);
    EXPECT_NEAR(CCF::PtToLineDist({0, 0}, {10, 10}, {10, 0}), std::sqrt(50.0), 1e-12);
}

TEST(CommonFunctions, HitTests)
{
    const Rect box{0, 0, 21, 11};
    EXPECT_TRUE(CCF::PtInEllipse(box, {10, 5}, 0));
    EXPECT_TRUE(CCF::PtInEllipse(box, {0, 5}, 0));
    EXPECT_FALSE(CCF::PtInEllipse(box, {1, 1}, 0));
    EXPECT_TRUE(CCF::PtInEllipse(box, {-2, 5}, 2));
    EXPECT_TRUE(CCF::PtInEllipse(Rect{21, 11, 0, 0}, {10, 5}, 0)) << "normalised";
    EXPECT_FALSE(CCF::PtInEllipse(Rect{3, 3, 3, 9}, {3, 4}, 5));
    EXPECT_TRUE(CCF::PtInEllipse(Rect{3, 3, 4, 9}, {3, 8}, 0));
    EXPECT_FALSE(CCF::PtInEllipse(Rect{3, 3, 4, 9}, {4, 8}, 0));

    // Corners counter-clockwise on the screen: left, bottom, right with the apex up.
    const QPoint a(0, 0), b(10, 10), c(20, 0);
    EXPECT_TRUE(CCF::PtInTriangle(a, c, b, {10, 3}, 0) || CCF::PtInTriangle(a, b, c, {10, 3}, 0));
    EXPECT_FALSE(CCF::PtInTriangle(a, b, c, {10, 12}, 0));
    EXPECT_FALSE(CCF::PtInTriangle(a, b, c, {2, 8}, 1));
    EXPECT_TRUE(CCF::PtInTriangle(a, b, c, {5, 7}, 3)) << "near the edge a–b";
    EXPECT_FALSE(CCF::PtInTriangle(a, b, c, {30, 30}, 3));
}

TEST(StringEx, CountsCodePointsAndBreaksAtCrLf)
{
    const CStringEx text(QStringLiteral("写真a") + QString::fromUcs4(U"\U0001F600"));
    EXPECT_EQ(text.GetCharCount(), 4);
    EXPECT_EQ(text.GetChar(0), 0x5199u);
    EXPECT_EQ(text.GetChar(2), uint32_t('a'));
    EXPECT_EQ(text.GetChar(3), 0x1F600u);
    EXPECT_EQ(text.GetChar(4), 0u);

    struct Case
    {
        QString text;
        QStringList lines;
    } cases[] = {{QStringLiteral("a\r\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
                 {QStringLiteral("a\r\n"), {QStringLiteral("a"), QString()}},
                 {QStringLiteral("a\nb"), {QStringLiteral("a\nb")}},
                 {QStringLiteral("a\rb\r\r\n"), {QStringLiteral("a\rb\r"), QString()}},
                 {QString(), {}}};
    for (const Case& c : cases) {
        QStringList lines{QStringLiteral("before")};
        CStringEx::BreakLines(c.text, &lines);
        EXPECT_EQ(lines, QStringList{QStringLiteral("before")} + c.lines) << c.text.toStdString();
    }
}

} // namespace
