// The text attribute record: which fields count for equality, scaling, and the stream form that projects and style
// files hold.

#include <letterel/text_attributes.h>

#include <platform/archive.h>
#include <platform/text_encoding.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace letterel;

namespace {

TEST(TextAttributes, EqualityComparesTheChosenFillOnly)
{
    const ATR_TXT_2D base;
    EXPECT_TRUE(base == ATR_TXT_2D());

    struct Case
    {
        const char* name;
        void (*change)(ATR_TXT_2D&);
        bool equal;
    };
    const Case cases[] = {
        {"solid colour under a gradient", [](ATR_TXT_2D& a) { a.fillColour = 5; }, true},
        {"gradient colour under a gradient", [](ATR_TXT_2D& a) { a.fillGradient.colour2 = 5; }, false},
        {"gradient's reserved bytes", [](ATR_TXT_2D& a) { a.fillGradient.reserved = 5; }, true},
        {"texture under a gradient", [](ATR_TXT_2D& a) { a.fillTexture = "x.jpg"; }, true},
        {"orientation", [](ATR_TXT_2D& a) { a.orient = kTextVertical; }, false},
        {"edge softness", [](ATR_TXT_2D& a) { a.edgeSoftness = 3; }, false},
        {"face", [](ATR_TXT_2D& a) { a.SetFontName("Other Face"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ATR_TXT_2D a, b;
        a.fillType = b.fillType = kTextFillGradient;
        c.change(b);
        EXPECT_EQ(a == b, c.equal);
        EXPECT_EQ(a != b, !c.equal);
    }

    ATR_TXT_2D solid;
    solid.fillColour = 5;
    EXPECT_NE(base, solid);

    // Texture paths are compared exactly: two spellings are two files.
    ATR_TXT_2D upper, lower;
    upper.fillType = lower.fillType = kTextFillTexture;
    upper.fillTexture = "/photos/Sea.jpg";
    lower.fillTexture = "/photos/sea.jpg";
    EXPECT_NE(upper, lower);
    lower.fillTexture = upper.fillTexture;
    EXPECT_EQ(upper, lower);
}

TEST(TextAttributes, ScaleKeepsSizesVisible)
{
    struct Case
    {
        int percent;
        int size, shadow, edge;
    };
    for (const Case& c : {Case{50, 10, 2, 1}, Case{300, 60, 15, 3}, Case{1, 1, 0, 1}, Case{100, 20, 5, 1}}) {
        SCOPED_TRACE(c.percent);
        ATR_TXT_2D a;
        a.Scale(c.percent);
        EXPECT_EQ(a.sizeX, c.size);
        EXPECT_EQ(a.sizeY, c.size);
        EXPECT_EQ(a.shadowX, c.shadow);
        EXPECT_EQ(a.shadowY, c.shadow);
        EXPECT_EQ(a.edgeWidth, c.edge);
    }
    ATR_TXT_2D none;
    none.edgeWidth = 0;
    none.Scale(300);
    EXPECT_EQ(none.edgeWidth, 0);
}

TEST(TextAttributes, StreamForm)
{
    ATR_TXT_2D a;
    a.SetFontName("Liberation Sans");
    a.sizeX = 0x0102;
    a.fillType = kTextFillTexture;
    a.fillGradient.colour1 = 0x00ABCDEF;
    a.fillTexture = "写真.jpg";
    a.orient = kTextVertical;
    platform::Archive out;
    a.Serialize(out);
    const QByteArray bytes = out.bytes();
    const QByteArray text = QString("写真.jpg").toUtf8();
    ASSERT_EQ(bytes.size(), 92 + 1 + text.size());
    EXPECT_EQ(bytes.left(16), QByteArray("Liberation Sans\0", 16));
    EXPECT_EQ(bytes.mid(33, 5), QByteArray::fromHex("00"
                                                    "0201"
                                                    "1400"));
    EXPECT_EQ(bytes.mid(54, 4), QByteArray::fromHex("efcdab00"));
    EXPECT_EQ(bytes.mid(62, 1 + text.size()), char(text.size()) + text);
    EXPECT_EQ(bytes.right(2), QByteArray::fromHex("5a00"));

    platform::Archive in(bytes);
    ATR_TXT_2D back;
    back.Serialize(in);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.remaining(), 0);
    EXPECT_EQ(back, a);

    // A face name from an older file, in Shift-JIS.
    QByteArray old = bytes;
    const QByteArray sjis = platform::ToShiftJis(u"ＭＳ ゴシック");
    old.replace(0, 32, (sjis + QByteArray(32, '\0')).left(32));
    platform::Archive oldIn(old);
    back.Serialize(oldIn);
    EXPECT_EQ(back.FontName(), "ＭＳ ゴシック");

    platform::Archive shortIn(bytes.left(40));
    back.Serialize(shortIn);
    EXPECT_FALSE(shortIn.ok());
}

TEST(TextAttributes, LongFaceNamesAreCutAtACharacter)
{
    ATR_TXT_2D a;
    a.SetFontName(QString(12, QChar(0x5199))); // 36 bytes of UTF-8
    EXPECT_EQ(a.FontName(), QString(10, QChar(0x5199)));
    EXPECT_EQ(a.faceName[30], '\0');
    a.SetFontName(QString(40, 'x'));
    EXPECT_EQ(a.FontName(), QString(31, 'x'));
    EXPECT_EQ(a.faceName[31], '\0');
}

} // namespace
