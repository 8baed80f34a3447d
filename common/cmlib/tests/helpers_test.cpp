#include <cmlib/file_list.h>
#include <cmlib/picture_helpers.h>
#include <platform/archive.h>
#include <platform/field_escape.h>
#include <support/home.h>
#include <support/orientations.h>
#include <support/pictures.h>

#include <QPainter>

#include <gtest/gtest.h>

TEST(FileList, RecordsBecomeEntries)
{
    CCmFileInfoList list;
    int first = -1;
    ASSERT_EQ(CMTLChangeFileInfo("0|0|0|/a.jpg|1|0||/b.jpg|1|7||", &first, &list), S_OK);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(list, (CCmFileInfoList{{"/a.jpg", 1, 0}, {"/b.jpg", 1, 7}}));

    // A bar inside a name travels escaped.
    const QString odd = "/x|y.jpg";
    list.clear();
    ASSERT_EQ(CMTLChangeFileInfo("3|a|b|" + platform::EscapeField(odd) + "|2|||", &first, &list), S_OK);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].path, odd);
    EXPECT_EQ(list[0].state, 2);
    EXPECT_EQ(first, 3);

    first = -1;
    EXPECT_EQ(CMTLChangeFileInfo("5|x|y|", &first, &list), E_FAIL);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(CMTLChangeFileInfo("5|x", &first, &list), E_FAIL);
    EXPECT_EQ(CMTLChangeFileInfo("nothing", nullptr, &list), E_FAIL);
    // Entries without numbers, as folder lists send them, each stay an entry.
    list.clear();
    ASSERT_EQ(CMTLChangeFileInfo("0|0|1|/p||/q||", nullptr, &list), S_OK);
    EXPECT_EQ(list, (CCmFileInfoList{{"/p", 0, 0}, {"/q", 0, 0}}));
    EXPECT_EQ(CMTLDeleteFileInfo(&list), S_OK);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(CMTLDeleteFileInfo(nullptr), E_INVALIDARG);
}

TEST(FileList, EntriesWithAndWithoutNumbersAndTheHeaderAreRead)
{
    struct Case
    {
        const char* text;
        CCmFileInfoList entries;
    };
    for (const Case& c : {
             Case{"0|0|1|/p||/q||", {{"/p", 0, 0}, {"/q", 0, 0}}},
             Case{"0|0|0|/a||/b|3||/c| -2x|7||", {{"/a", 0, 0}, {"/b", 3, 0}, {"/c", -2, 7}}},
             Case{"0|0|0|/a|1|2|9|9||/b||", {{"/a", 1, 2}, {"/b", 0, 0}}},
             Case{"0|0|0|/a|1|0||/b|4", {{"/a", 1, 0}, {"/b", 0, 0}}},
             Case{"0|0|0|/a|1|0||/b", {{"/a", 1, 0}}},
             Case{"0|0|0|/a||||/b||", {{"/a", 0, 0}}},
         }) {
        CCmFileInfoList list;
        EXPECT_EQ(ParseFileListText(QString::fromUtf8(c.text), nullptr, &list), S_OK) << c.text;
        EXPECT_EQ(list, c.entries) << c.text;
    }

    FileListHeader header;
    std::vector<int> percents;
    CCmFileInfoList list;
    ASSERT_EQ(ParseFileListText(u"7|8|1|/p||/q||", &header, &list, [&](int percent) { percents.push_back(percent); }),
              S_OK);
    EXPECT_EQ(header.first, 7);
    EXPECT_EQ(header.second, 8);
    EXPECT_EQ(header.mode, 1);
    EXPECT_EQ(percents, (std::vector<int>{42, 71}));
    for (const char* text : {"", "0|0", "0|0|0|"})
        EXPECT_EQ(ParseFileListText(QString::fromUtf8(text), nullptr, &list), E_FAIL) << text;
    EXPECT_EQ(list.size(), 2u);
}

TEST(FileList, ListThumbnailsAndTheirMark)
{
    const QString path = support::SavePicture("list.jpg", support::QuarterPicture(QSize(400, 300)), {"Orientation#=3"});
    QList<QImage> images;
    const CCmFileInfo info{path, 0, 0};
    ASSERT_EQ(CMTLSyGetImage(&info, &images), 0);
    ASSERT_EQ(images[0].size(), QSize(80, 60));
    // Turned by 180 degrees: yellow at the top left.
    EXPECT_TRUE(support::IsNear(images[0].pixelColor(5, 5), Qt::yellow, 40));
    const CCmFileInfo missing{support::TestPath("missing.jpg"), 0, 0};
    EXPECT_EQ(CMTLSyGetImage(&missing, &images), -1);

    // Every orientation stands upright, between bars. The embedded thumbnail of a picture stored on its side has bars
    // of its own, which are kept.
    const QImage scene = support::UprightScene();
    for (const support::OrientedPicture& file : support::SaveOrientations("eight", scene)) {
        const CCmFileInfo oriented{file.path, 0, 0};
        const int index = CMTLSyGetImage(&oriented, &images);
        ASSERT_GE(index, 0);
        const QRect inside = IsQuarterTurned(file.orientation) ? QRect(18, 15, 45, 30) : QRect(0, 4, 80, 52);
        EXPECT_LT(support::MeanDifference(images[index].copy(inside), scene), 16) << file.orientation;
    }

    CCMDIB large = CCMDIB::FromImage(support::FlatPicture(QSize(160, 120), Qt::white));
    EXPECT_EQ(CMTLDrawNonSupportMark(&large), E_NOT_SUPPORTED);
    CCMDIB small = CCMDIB::FromImage(support::FlatPicture(QSize(80, 60), Qt::white));
    ASSERT_EQ(CMTLDrawNonSupportMark(&small), S_OK);
    EXPECT_EQ(small.GetPixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(small.GetPixel(40, 30), RGB(255, 255, 255));
    // The check mark of a classified picture lies in the lower right corner.
    EXPECT_EQ(small.GetPixel(64, 44), RGB(0xE8, 0x91, 0x3A));
    support::KeepScreenshot(small.ToImage().scaled(240, 180), "nonsupport-mark");

    platform::Archive out;
    QImage thumbnail = images[0];
    QImage none;
    ASSERT_EQ(CMTLArchiveBitmap(out, &thumbnail), S_OK);
    ASSERT_EQ(CMTLArchiveBitmap(out, &none), S_OK);
    EXPECT_EQ(out.bytes().size(), 4 + 24 + 14400 + 4);
    platform::Archive in(out.bytes());
    QImage loaded, empty = thumbnail;
    ASSERT_EQ(CMTLArchiveBitmap(in, &loaded), S_OK);
    ASSERT_EQ(CMTLArchiveBitmap(in, &empty), S_OK);
    EXPECT_EQ(loaded, thumbnail.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(empty.isNull());
}

TEST(PictureHelpers, HighlightColours)
{
    struct Case
    {
        COLORREF color, expected;
    };
    for (const Case& c : {Case{RGB(0, 0, 0), RGB(51, 36, 85)}, Case{RGB(255, 255, 255), RGB(255, 255, 255)},
                          Case{RGB(100, 0, 0), RGB(153, 0, 0)}, Case{RGB(0, 100, 0), RGB(0, 146, 0)}}) {
        COLORREF highlight = 0;
        CMTLGetHilightColor(c.color, &highlight);
        EXPECT_EQ(highlight, c.expected) << std::hex << c.color;
    }
}

TEST(PictureHelpers, InterlacedFrames)
{
    CCMDIB frame;
    ASSERT_EQ(frame.Create(QSize(2, 5), 24), S_OK);
    for (int y = 0; y < 5; ++y)
        frame.SetPixel(0, y, RGB(y * 40, 0, 0));
    // Stored rows from the bottom: line 4 is row 0.
    CCMDIB odd = frame;
    ASSERT_EQ(CMTLInterToNoninter(&odd, 0x11), S_OK);
    const int expectedOdd[5] = {0, 40, 80, 120, 120}; // lines from the top; row 2 (line 2) is the mean of 1 and 3
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(RedOf(odd.GetPixel(0, y)), expectedOdd[y]) << y;
    CCMDIB even = frame;
    ASSERT_EQ(CMTLInterToNoninter(&even, kDeinterlaceKeepEvenRows), S_OK);
    const int expectedEven[5] = {0, 40, 80, 120, 160};
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(RedOf(even.GetPixel(0, y)), expectedEven[y]) << y;

    EXPECT_EQ(CMTLInterToNoninter(nullptr, 1), E_FAIL);
    EXPECT_EQ(CMTLInterToNoninter(&frame, 3), E_FAIL);
    EXPECT_EQ(CMTLInterToNoninter(&frame, 5), E_FAIL);
    CCMDIB other = CCMDIB::FromImage(support::PhotoLikePicture(QSize(640, 480)));
    const std::vector<uint8_t> before = other.RemapToGlobalMemoryAddress();
    ASSERT_EQ(CMTLInterToNoninter(&other, kDeinterlaceAdaptive), S_OK);
    EXPECT_EQ(other.RemapToGlobalMemoryAddress(), before);

    // A still frame has no motion: the rebuilt rows stay as they were; combing is smoothed.
    CCMDIB still = CCMDIB::FromImage(support::FlatPicture(QSize(720, 480), QColor(90, 90, 90)));
    ASSERT_EQ(CMTLInterToNoninter(&still, kDeinterlaceAdaptive), S_OK);
    EXPECT_EQ(still.GetPixel(100, 100), RGB(90, 90, 90));
    CCMDIB combed;
    ASSERT_EQ(combed.Create(QSize(720, 480), 24), S_OK);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 720; ++x)
            combed.SetPixel(x, y, y % 2 ? RGB(200, 200, 200) : RGB(20, 20, 20));
    ASSERT_EQ(CMTLInterToNoninter(&combed, kDeinterlaceAdaptive), S_OK);
    EXPECT_EQ(combed.GetPixel(300, 100), combed.GetPixel(300, 101));

    const auto colour = CMTLCreateColorBitmap(RGB(1, 2, 3));
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->GetWidth(), 720);
    EXPECT_EQ(colour->GetPixel(719, colour->GetHeight() - 1), RGB(1, 2, 3));
}

TEST(PictureHelpers, FramesAndShadows)
{
    const QImage source = support::FlatPicture(QSize(80, 60), QColor(40, 160, 90));
    QImage framed;
    ASSERT_TRUE(CMTLDrawEdgeBitMap(source, &framed, 3));
    EXPECT_EQ(framed.pixelColor(0, 30), QColor(Qt::white));
    EXPECT_EQ(framed.pixelColor(30, 30), QColor(40, 160, 90));
    QImage shadowed;
    ASSERT_TRUE(CMTLDrawEdgeBitMap(source, &shadowed, -2));
    EXPECT_EQ(shadowed.pixelColor(10, 10), QColor(40, 160, 90));
    EXPECT_LT(shadowed.pixelColor(79, 30).lightness(), 128);
    EXPECT_FALSE(CMTLDrawEdgeBitMap(QImage(), &framed, 1));

    QImage canvas(40, 30, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    CMTLDrawShadow(&painter, {0, 0, 40, 30});
    CMTLDrawTimelineShadow(&painter, {0, 0, 20, 15});
    painter.end();
    EXPECT_EQ(canvas.pixelColor(20, 29), QColor(82, 91, 111));
    EXPECT_EQ(canvas.pixelColor(36, 0), QColor(0x53, 0x5C, 0x70));
    EXPECT_EQ(canvas.pixelColor(10, 1), QColor(100, 120, 150));
    support::KeepScreenshot(shadowed.scaled(160, 120), "shadowed-thumbnail");
}
