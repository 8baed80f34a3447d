#include <platform/text_encoding.h>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TextEncodingTest, ConvertsShiftJisBothWays)
{
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray("\x93\xfa\x96\x7b"), QStringLiteral("日本")},
        // The trail byte of this katakana is a backslash.
        {QByteArray("\x83\x5c"), QStringLiteral("ソ")},
        {QByteArray("\x95\x5c\x8e\xa6"), QStringLiteral("表示")},
        {QByteArray("\xb1\xb2"), QStringLiteral("ｱｲ")},
        {QByteArray("abc/|"), QStringLiteral("abc/|")},
        // Code page 932 has the NEC and IBM extensions.
        {QByteArray("\x87\x40"), QStringLiteral("①")},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(FromShiftJis(bytes), text);
        EXPECT_EQ(ToShiftJis(text), bytes);
    }
}

TEST(TextEncodingTest, MarksWhatDoesNotConvert)
{
    EXPECT_EQ(FromShiftJis("a\x80"
                           "b"),
              QStringLiteral("a\uFFFDb"));
    EXPECT_EQ(FromShiftJis("ab\x93"), QStringLiteral("ab\uFFFD"));
    EXPECT_EQ(ToShiftJis(u"aéb"), QByteArray("a?b"));
    EXPECT_EQ(ToShiftJis(QString::fromUtf8("x\xF0\x9F\x93\xB7y")), QByteArray("x?y"));
}

TEST(TextEncodingTest, ReadsUtf8FirstAndShiftJisOtherwise)
{
    EXPECT_EQ(DecodeText("\xe6\x97\xa5\xe6\x9c\xac"), QStringLiteral("日本"));
    EXPECT_EQ(DecodeText("\x93\xfa\x96\x7b"), QStringLiteral("日本"));
    EXPECT_EQ(DecodeText("plain"), QStringLiteral("plain"));
}

TEST(TextEncodingTest, CountsFullWidthCharactersTwice)
{
    EXPECT_EQ(TextWidth(u"abc"), 3);
    EXPECT_EQ(TextWidth(u"日本abc"), 7);
    EXPECT_EQ(TextWidth(u"ｱｲ"), 2);
    EXPECT_EQ(TextWidth(u"ＡＢ"), 4);
    EXPECT_EQ(LeftByWidth(u"日本語", 5), QStringLiteral("日本"));
    EXPECT_EQ(LeftByWidth(u"a日本", 2), QStringLiteral("a"));
    EXPECT_EQ(LeftByWidth(u"abc", 10), QStringLiteral("abc"));
    // A character outside the basic plane is never cut in half.
    EXPECT_EQ(LeftByWidth(QString::fromUtf8("a\xF0\xA0\x80\x8B"), 2), QStringLiteral("a"));
    EXPECT_EQ(TextWidth(QString::fromUtf8("\xF0\xA0\x80\x8B")), 2);
}

TEST(TextEncodingTest, AUtf8PrefixEndsWhereACharacterBegins)
{
    // "aé日" is 61 C3 A9 E6 97 A5 in UTF-8.
    const QString text = QStringLiteral("a\u00E9\u65E5");
    const struct
    {
        qsizetype limit;
        QByteArray prefix;
    } cases[] = {{0, ""},
                 {1, "a"},
                 {2, "a"},
                 {3, "a\xC3\xA9"},
                 {5, "a\xC3\xA9"},
                 {6, "a\xC3\xA9\xE6\x97\xA5"},
                 {99, "a\xC3\xA9\xE6\x97\xA5"}};
    for (const auto& c : cases)
        EXPECT_EQ(Utf8Prefix(text, c.limit), c.prefix) << c.limit;
}

TEST(TextEncodingTest, AFieldEndsAtItsZeroByteOrItsEnd)
{
    const QByteArray record("ab\0cdefgh", 9);
    EXPECT_EQ(ZeroEndedField(record, 0, 4), QByteArray("ab"));
    EXPECT_EQ(ZeroEndedField(record, 3, 3), QByteArray("cde"));
    // A field that the record cuts short, or that lies beyond it.
    EXPECT_EQ(ZeroEndedField(record, 6, 10), QByteArray("fgh"));
    EXPECT_EQ(ZeroEndedField(record, 9, 4), QByteArray());
    EXPECT_EQ(ZeroEndedField(record, 2, 3), QByteArray());
}

} // namespace
} // namespace platform
