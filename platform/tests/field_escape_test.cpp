#include <platform/field_escape.h>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FieldEscapeTest, AnyFieldSurvivesAndOrdinaryOnesStayAsTheyAre)
{
    const QString fields[] = {
        QString(),
        QStringLiteral("/home/user/Pictures/2024 Summer"),
        QStringLiteral("a|b||c|"),
        QStringLiteral("\x1b"),
        QStringLiteral("\x1b"
                       "7C"),
        QStringLiteral("comma, and pipe | and escape \x1b"
                       "1B"),
        QStringLiteral("日本語|ファイル名"),
        QString::fromUtf8("\xF0\x9F\x93\xB7|"),
    };
    for (const QString& field : fields) {
        EXPECT_EQ(UnescapeField(EscapeField(field)), field);
        EXPECT_EQ(UnescapeField(EscapeListItem(field)), field);
        EXPECT_FALSE(EscapeField(field).contains(u'|'));
        EXPECT_FALSE(EscapeListItem(field).contains(u','));
    }
    EXPECT_EQ(EscapeField(u"/photos/a, b.jpg"), QStringLiteral("/photos/a, b.jpg"));
    EXPECT_EQ(UnescapeField(u"/photos/a, b.jpg"), QStringLiteral("/photos/a, b.jpg"));
}

TEST(FieldEscapeTest, WritesTheSeparatorAsEscapeAndTwoDigits)
{
    EXPECT_EQ(EscapeField(u"a|b"), QStringLiteral("a\x1b"
                                                  "7Cb"));
    EXPECT_EQ(EscapeListItem(u"a,b"), QStringLiteral("a\x1b"
                                                     "2Cb"));
    EXPECT_EQ(EscapeField(u"a,b"), QStringLiteral("a,b"));
    EXPECT_EQ(EscapeField(u"\x1b"), QStringLiteral("\x1b"
                                                   "1B"));
}

TEST(FieldEscapeTest, AnEscapeWithoutTwoDigitsStays)
{
    EXPECT_EQ(UnescapeField(u"end\x1b"), QStringLiteral("end\x1b"));
    EXPECT_EQ(UnescapeField(u"x\x1b"
                            "7"),
              QStringLiteral("x\x1b"
                             "7"));
    EXPECT_EQ(UnescapeField(u"x\x1b"
                            "G1y"),
              QStringLiteral("x\x1b"
                             "G1y"));
    EXPECT_EQ(UnescapeField(u"x\x1b"
                            "7cy"),
              QStringLiteral("x|y"));
}

} // namespace
} // namespace platform
