// The browser's file lists and the command line, as the browser sends them and as they may arrive damaged.

#include "startup/command_line.h"
#include "startup/file_list.h"

#include <platform/field_escape.h>

#include <gtest/gtest.h>

namespace {

using slidora::FileListEntry;
using slidora::ParseFileList;

std::vector<FileListEntry> Parsed(const QString& text, HRESULT expected = S_OK)
{
    std::vector<FileListEntry> list;
    EXPECT_EQ(ParseFileList(text, list), expected) << text.toStdString();
    return list;
}

TEST(FileList, ReadsRecordsWithAndWithoutTheirNumbers)
{
    auto list = Parsed("0|0|0|/p/a.jpg|1|0||/p/b.jpg|1|0||");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].path, "/p/a.jpg");
    EXPECT_EQ(list[1].state, 1);

    list = Parsed("0|0|0|/p/a.jpg||/p/b.jpg|3||/p/c.jpg| -2x|7||");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].state, 0);
    EXPECT_EQ(list[1].state, 3);
    EXPECT_EQ(list[2].state, -2);
    EXPECT_EQ(list[2].extra, 7);

    // A record cut off in the middle ends the list; those before it stay.
    list = Parsed("0|0|0|/p/a.jpg|1|0||/p/b.jpg");
    EXPECT_EQ(list.size(), 1u);

    // An incomplete header adds nothing.
    for (const char* text : {"0|0|", "0|0|0|", ""})
        EXPECT_TRUE(Parsed(text, E_FAIL).empty()) << text;

    // Each block appends.
    std::vector<FileListEntry> both;
    ParseFileList(u"0|0|0|/a.jpg||", both);
    ParseFileList(u"0|0|0|/b.jpg||", both);
    EXPECT_EQ(both.size(), 2u);
}

TEST(FileList, PathsWithSeparatorsAndLineBreaksArriveWhole)
{
    const QString odd = QStringLiteral("/p/a|b\\c\nd 日本.jpg");
    const auto list = Parsed("0|0|0|" + platform::EscapeField(odd) + "|1|0||/p/x.jpg|1|0||");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].path, odd);
    EXPECT_EQ(list[1].path, "/p/x.jpg");
}

TEST(FileList, OnlyTheTwoListBlocksAreTakenWithinTheirSize)
{
    QByteArray data("0|0|0|/p/a.jpg||\0trailing|junk||", 32);
    for (const auto& [code, taken] : {std::pair{1565u, true}, {1626u, true}, {1534u, false}, {0u, false}}) {
        const platform::Message block{platform::WM_COPYDATA, 1, 0, code, data};
        const auto text = slidora::FileListText(block);
        EXPECT_EQ(text.has_value(), taken) << code;
        if (text) {
            EXPECT_EQ(*text, "0|0|0|/p/a.jpg||");
        }
    }
    // A block without a NUL ends with its size; a block shorter than a header is no list.
    const platform::Message unended{platform::WM_COPYDATA, 1, 0, 1626, QByteArray("0|0|0|/q.jpg||")};
    EXPECT_EQ(slidora::FileListText(unended).value(), "0|0|0|/q.jpg||");
    const platform::Message shortBlock{platform::WM_COPYDATA, 1, 0, 1626, QByteArray("0|")};
    std::vector<FileListEntry> list;
    EXPECT_EQ(ParseFileList(slidora::FileListText(shortBlock).value(), list), E_FAIL);
    const platform::Message notABlock{1626, 1, 0, 1626, data};
    EXPECT_FALSE(slidora::FileListText(notABlock));
}

TEST(FileList, ListModesTakeTheirEntries)
{
    const FileListEntry none{"/a", 0}, selected{"/b", 1}, focus{"/c", 2}, both{"/d", 3};
    struct Case
    {
        int mode;
        std::array<bool, 4> taken;
    };
    for (const Case& c : {Case{0, {true, true, true, true}}, Case{1, {false, true, false, true}},
                          Case{4, {false, false, true, true}}}) {
        int i = 0;
        for (const FileListEntry& entry : {none, selected, focus, both})
            EXPECT_EQ(slidora::IsInListMode(entry, c.mode), c.taken[size_t(i++)]) << c.mode << entry.path.toStdString();
    }
}

TEST(CommandLine, SwitchesAreWholeArgumentsAndTheWindowFollowsItsSwitch)
{
    const slidora::CommandLine line({"/ptv", "-D", "-w0001ABCD", "/home/x-D/pictures", "-Sx"});
    EXPECT_TRUE(line.has(u"-D"));
    EXPECT_TRUE(line.has(u"/ptv"));
    EXPECT_FALSE(line.has(u"-S"));
    EXPECT_EQ(line.callerWindow(), 0x0001ABCDu);
    EXPECT_FALSE(line.asksForServer());

    const slidora::CommandLine inPath({"/opt/x-D/Slidora", "-w00012abc"});
    EXPECT_FALSE(inPath.has(u"-D"));
    EXPECT_EQ(inPath.callerWindow(), 0x00012ABCu);

    struct Case
    {
        QStringList arguments;
        std::optional<uint32_t> window;
    };
    for (const Case& c : {Case{{"-w12"}, 0x12u}, Case{{"-w"}, 0u}, Case{{"-wZZ"}, 0u},
                          Case{{"-w123456789"}, 0x12345678u}, Case{{"-x", "w1"}, std::nullopt}})
        EXPECT_EQ(slidora::CommandLine(c.arguments).callerWindow(), c.window) << c.arguments.join(' ').toStdString();
    for (const char* server : {"/Embedding", "-embedding", "/Automation"})
        EXPECT_TRUE(slidora::CommandLine({server}).asksForServer()) << server;
}

} // namespace
