#include <platform/archive.h>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ArchiveTest, StoresLittleEndianAndLoadsItBack)
{
    Archive out;
    int32_t number = -2;
    uint16_t word = 0x1234;
    double real = 0.5;
    QString text = QStringLiteral("日本 photo");
    out.exchange(number, word, real, text);
    EXPECT_EQ(out.bytes().left(6), QByteArray("\xfe\xff\xff\xff\x34\x12", 6));

    Archive in(out.bytes());
    int32_t number2 = 0;
    uint16_t word2 = 0;
    double real2 = 0;
    QString text2;
    in.exchange(number2, word2, real2, text2);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(number2, number);
    EXPECT_EQ(word2, word);
    EXPECT_EQ(real2, real);
    EXPECT_EQ(text2, text);
    EXPECT_EQ(in.remaining(), 0);
}

TEST(ArchiveTest, TextLengthsGrowTheirPrefix)
{
    const std::pair<qsizetype, QByteArray> cases[] = {
        {0, QByteArray("\x00", 1)},
        {254, QByteArray("\xfe")},
        {255, QByteArray("\xff\xff\x00", 3)},
        {65534, QByteArray("\xff\xfe\xff")},
        {65535, QByteArray("\xff\xff\xff\xff\xff\x00\x00", 7)},
    };
    for (const auto& [size, prefix] : cases) {
        Archive out;
        out << QString(size, u'a');
        EXPECT_EQ(out.bytes().left(prefix.size()), prefix) << size;
        EXPECT_EQ(out.bytes().size(), prefix.size() + size);
        Archive in(out.bytes());
        QString text;
        in >> text;
        EXPECT_EQ(text.size(), size);
        EXPECT_TRUE(in.ok());
    }
}

TEST(ArchiveTest, LoadingPastTheEndFailsWithZeros)
{
    Archive in(QByteArray("\x05"
                          "ab",
                          3));
    QString text = "kept?";
    in >> text;
    EXPECT_FALSE(in.ok());
    EXPECT_TRUE(text.isEmpty());
    int32_t number = 7;
    in >> number;
    EXPECT_EQ(number, 0);

    Archive shiftJis(QByteArray("\x04\x93\xfa\x96\x7b"));
    shiftJis >> text;
    EXPECT_EQ(text, QStringLiteral("日本"));
}

} // namespace
} // namespace platform
