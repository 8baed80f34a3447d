#include "model/copy_data.h"

#include <platform/field_escape.h>

#include <gtest/gtest.h>

namespace trevant {
namespace {

struct ParseCase
{
    const char* text;
    int first;
    const char* name;
    int mode;
    QStringList a;
    QStringList b;
    QStringList c;
};

TEST(CopyData, ParsesHeaderAndEntries)
{
    const ParseCase cases[] = {
        {"", 0, "", 0, {}, {}, {}},
        {"no bars at all", 0, "", 0, {}, {}, {}},
        {"5|Name", 5, "", 0, {}, {}, {}},
        {"0|Explorer|1|/p/a|1||", 0, "Explorer", 1, {"/p/a"}, {"1"}, {""}},
        {"0|A|2|/p/a.jpg||", 0, "A", 2, {"/p/a.jpg"}, {""}, {""}},
        {"0|*|1|", 0, "*", 1, {}, {}, {}},
        {"A|x|1f|", 10, "x", 31, {}, {}, {}},
        {"-1|x|1 0|", 1, "x", 0x100, {}, {}, {}},
        {"0|x|1|/a|1|0||/b||", 0, "x", 1, {"/a", "/b"}, {"1", ""}, {"0", ""}},
        {"0|x|1|/a|1|||", 0, "x", 1, {"/a", ""}, {"1", ""}, {"", ""}},
        {"0|x|1|/a||/b|1|2|3||", 0, "x", 1, {"/a"}, {""}, {""}},
    };
    for (const ParseCase& expected : cases) {
        const CCopyDataDispatcher parsed(QString::fromUtf8(expected.text));
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(parsed.nFirst, expected.first);
        EXPECT_EQ(parsed.strName, QString::fromUtf8(expected.name));
        EXPECT_EQ(parsed.nMode, expected.mode);
        EXPECT_EQ(parsed.arrFirst, expected.a);
        EXPECT_EQ(parsed.arrSecond, expected.b);
        EXPECT_EQ(parsed.arrThird, expected.c);
    }
}

TEST(CopyData, EscapedBarsAndCommasStayInsideTheirField)
{
    const QString path = QStringLiteral("/photos/a|b.jpg");
    const QString categories = QStringLiteral(",%1,%2,1")
                                   .arg(platform::EscapeListItem(QStringLiteral("Sea, sun")),
                                        platform::EscapeListItem(QStringLiteral("Hills|far")));
    const CCopyDataDispatcher parsed(QStringLiteral("0|%1|2|%2|1||").arg(categories, platform::EscapeField(path)));
    EXPECT_EQ(parsed.arrFirst, QStringList{path});
    EXPECT_EQ(parsed.NameList(), (QStringList{"", "Sea, sun", "Hills|far", "1"}));
}

} // namespace
} // namespace trevant
