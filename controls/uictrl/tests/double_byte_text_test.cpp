#include <uictrl/double_byte_text.h>

#include <support/printers.h>

#include <QFontMetrics>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace QMOT;

namespace {

// Two hiragana characters of code page 932, and a letter.
const QByteArray kA("\x82\xA0", 2);
const QByteArray kI("\x82\xA2", 2);

QByteArray DropBlock(bool wide, const QStringList& names)
{
    QByteArray block(DROPFILESCONVERT::kHeaderSize, '\0');
    qToLittleEndian<uint32_t>(DROPFILESCONVERT::kHeaderSize, block.data());
    qToLittleEndian<uint32_t>(wide ? 1 : 0, block.data() + 16);
    for (const QString& name : names) {
        if (wide) {
            for (const QChar character : name) {
                char unit[2];
                qToLittleEndian<uint16_t>(character.unicode(), unit);
                block.append(unit, 2);
            }
            block.append(2, '\0');
        } else {
            block.append(name.toLocal8Bit());
            block.append('\0');
        }
    }
    block.append(wide ? 2 : 1, '\0');
    return block;
}

} // namespace

TEST(DoubleByteText, CutsOnlyAtCharacterBoundaries)
{
    EXPECT_EQ(SJISFix("ab\x82"), "ab");
    EXPECT_EQ(SJISFix("ab" + kA), "ab" + kA);
    EXPECT_EQ(SJISFix(QByteArray()), QByteArray());

    EXPECT_EQ(SJISFirstCut(kA + "A", 1), "A") << "a half character goes whole";
    EXPECT_EQ(SJISFirstCut(kA + "A", 2), "A");
    EXPECT_EQ(SJISFirstCut("abc", 1), "bc");
    EXPECT_EQ(SJISFirstCut("abc", 10), "") << "more than the text leaves it empty";
    EXPECT_EQ(SJISFirstCut("abc", 0), "abc");

    const CSJISString text(kA + kI);
    EXPECT_EQ(text.Left(3).bytes(), kA);
    EXPECT_EQ(text.Left(4).bytes(), kA + kI);
    EXPECT_EQ(text.Right(3).bytes(), kI);
    EXPECT_EQ(text.Right(9).bytes(), kA + kI) << "a count above the length gives the whole text";
    EXPECT_EQ(CSJISString("x" + kA + kI + "y").Mid(1, 3).bytes(), kA);
    EXPECT_EQ(CSJISString("x" + kA + kI + "y").Mid(3, 3).bytes(), kI + "y");
}

TEST(DoubleByteText, ConvertTextFitsWholeCharacters)
{
    DRAWTEXTINFO bytes;
    bytes.source = QString::fromUtf8("ab\u3042\u3044");
    bytes.mode = DRAWTEXTINFO::kFitBytes;
    const std::pair<int, QString> cases[] = {{0, ""},
                                             {2, "ab"},
                                             {3, "ab"},
                                             {4, QString::fromUtf8("ab\u3042")},
                                             {6, QString::fromUtf8("ab\u3042\u3044")},
                                             {-1, QString::fromUtf8("ab\u3042\u3044")}};
    for (const auto& [limit, expected] : cases) {
        bytes.limit = limit;
        EXPECT_TRUE(ConvertText(bytes));
        EXPECT_EQ(bytes.result, expected) << limit;
    }

    DRAWTEXTINFO width;
    width.source = "Holiday at the sea";
    width.mode = DRAWTEXTINFO::kFitWidth;
    width.font.setPixelSize(14);
    EXPECT_TRUE(ConvertText(width));
    EXPECT_EQ(width.result, width.source) << "no limit";
    const QFontMetrics metrics(width.font);
    width.limit = metrics.horizontalAdvance("Holiday");
    EXPECT_TRUE(ConvertText(width));
    EXPECT_EQ(width.result, "Holiday");

    DRAWTEXTINFO leave;
    leave.source = "new";
    leave.result = "old";
    leave.mode = DRAWTEXTINFO::kLeave;
    EXPECT_TRUE(ConvertText(leave));
    EXPECT_EQ(leave.result, "old");
    leave.mode = 7;
    EXPECT_FALSE(ConvertText(leave));
}

TEST(DoubleByteText, DroppedFileListsInEitherWidth)
{
    for (const bool wide : {false, true}) {
        DROPFILESCONVERT drop;
        drop.block = DropBlock(wide, {"/photos/a.jpg", "/photos/b.jpg"});
        QStringList names{"kept"};
        EXPECT_TRUE(drop.GetList(names));
        EXPECT_EQ(names, QStringList({"kept", "/photos/a.jpg", "/photos/b.jpg"})) << wide;
        EXPECT_TRUE(drop.SetList({"other"}));
        names.clear();
        drop.GetList(names);
        EXPECT_EQ(names.size(), 2);
    }

    // A block without its closing empty name ends where the block ends.
    DROPFILESCONVERT cut;
    cut.block = DropBlock(false, {"/a.jpg"});
    cut.block.append("/trunc");
    cut.block.remove(cut.block.indexOf("/trunc") - 1, 1);
    QStringList names;
    EXPECT_TRUE(cut.GetList(names));
    EXPECT_EQ(names, QStringList({"/a.jpg", "/trunc"}));
    DROPFILESCONVERT empty;
    empty.block.clear();
    EXPECT_TRUE(empty.GetList(names));
}
