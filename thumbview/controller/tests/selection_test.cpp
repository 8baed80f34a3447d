#include "test_host.h"

#include "support/registry_key.h"

#include <cmlib/window_messages.h>
#include <controller/view_commands.h>
#include <platform/field_escape.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QFile>

#include <gtest/gtest.h>

namespace trevant::test {
namespace {

namespace desktop = support::desktop;

struct Selecting : ::testing::Test
{
    void SetUp() override
    {
        folder = support::TestPath(QStringLiteral("pictures"));
        MakeColouredPictures(folder, 60, {64, 48});
        for (const char* name : {"A.jpg", "a.jpg", "a|b.jpg"})
            support::SavePicture(folder + u'/' + QString::fromUtf8(name), support::FlatPicture({64, 48}, Qt::white));
        host = std::make_unique<ViewHost>();
        ASSERT_TRUE(host->ShowFolder(folder));
        ASSERT_TRUE(host->TakeKeyboard());
    }

    /// The name of the `index`-th entry of the centre sheet.
    QString NameAt(int index) const { return host->view().Book().CentrePage()->Entries()[index]->GetFileName(); }

    void Click(int index, const QString& modifier = {})
    {
        const ThumbnailPtr copy = host->view().Book().CentrePage()->Entries()[index];
        const QPoint point = host->pane().mapToGlobal(host->FramePoint(*copy));
        if (!modifier.isEmpty())
            desktop::Xdotool({QStringLiteral("keydown"), modifier});
        desktop::Click(point);
        if (!modifier.isEmpty())
            desktop::Xdotool({QStringLiteral("keyup"), modifier});
        ASSERT_TRUE(host->WaitIdle());
    }

    QStringList Selected()
    {
        QList<CGFILEINFO> files;
        EXPECT_EQ(host->view().GetFileData(&files, FILEDATA_SELECTED), S_OK);
        QStringList names;
        for (const CGFILEINFO& file : files) {
            EXPECT_EQ(file.state, CGFILEINFO::kSelected);
            names << file.path.mid(folder.size() + 1);
        }
        return names;
    }

    uint32_t StoredSelectCount()
    {
        int64_t result = 0;
        host->view().OnTransfer({OVM_QUERY_SELECT_COUNT, int64_t(host->mainPort()), 0}, &result);
        return CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("SelectFileCount"), 0xFFFF);
    }

    QString folder;
    std::unique_ptr<ViewHost> host;
};

TEST_F(Selecting, ClicksWithAndWithoutKeysAndTheSelectionCommands)
{
    // The engine has made and dropped far more frames than its ids can count, and clicks still find theirs.
    CGFXManager& engine = *host->view().Device().Engine();
    for (int round = 0; round < 3600; ++round) {
        uint32_t sheet = 0;
        ASSERT_EQ(engine.Sheet_Add(&sheet, 10, 10), S_OK);
        QBIMAGE image;
        for (int frame = 0; frame < 20; ++frame) {
            uint32_t id = 0;
            engine.FrameAdd(sheet, &id, &image, false);
        }
        engine.SheetDelete(sheet);
    }

    ASSERT_EQ(NameAt(0), QStringLiteral("A.jpg"));
    ASSERT_EQ(NameAt(1), QStringLiteral("a.jpg"));
    ASSERT_EQ(NameAt(2), QStringLiteral("a|b.jpg"));
    Click(0);
    EXPECT_EQ(Selected(), QStringList{"A.jpg"});
    Click(1, QStringLiteral("ctrl"));
    EXPECT_EQ(Selected(), (QStringList{"A.jpg", "a.jpg"}));
    EXPECT_EQ(StoredSelectCount(), 2U);
    Click(1, QStringLiteral("ctrl"));
    EXPECT_EQ(Selected(), QStringList{"A.jpg"});
    Click(2);
    EXPECT_EQ(Selected(), QStringList{"a|b.jpg"});
    EXPECT_TRUE(host->status.selectCount.contains(u'1'));

    // A Shift click on the next page takes everything between.
    const int perPage = host->view().Settings().PerPage();
    desktop::PressKeys(QStringLiteral("Right"));
    ASSERT_TRUE(support::WaitFor([&] { return host->view().Book().Centre().page == 1; }));
    ASSERT_TRUE(host->WaitIdle());
    Click(1, QStringLiteral("shift"));
    QStringList range = Selected();
    ASSERT_EQ(range.size(), perPage + 1 - 2 + 1);
    EXPECT_EQ(range.front(), QStringLiteral("a|b.jpg"));
    EXPECT_EQ(range.back(), NameAt(1));
    EXPECT_EQ(StoredSelectCount(), static_cast<uint32_t>(range.size()));

    // The export list names the selection with its escaped paths.
    int64_t result = 0;
    host->view().OnTransfer({OVM_EXPORT_WND, int64_t(host->mainPort()), int64_t(FILEDATA_SELECTED)}, &result);
    const QStringList blocks = host->BlocksOf(OVCD_EXPORT_FILE_LIST);
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_TRUE(blocks[0].startsWith(QStringLiteral("0|0|0|") + platform::EscapeField(folder + "/a|b.jpg") +
                                     QStringLiteral("|1|0||")))
        << blocks[0].toStdString();

    EXPECT_TRUE(host->view().OnCommand(ViewCommand::kSelectAll));
    EXPECT_EQ(Selected().size(), 63);
    EXPECT_TRUE(host->view().OnCommand(ViewCommand::kInvertSelection));
    EXPECT_TRUE(Selected().isEmpty());
    Click(3);
    EXPECT_TRUE(host->view().OnCommand(ViewCommand::kInvertSelection));
    EXPECT_EQ(Selected().size(), 62);
    desktop::PressKeys(QStringLiteral("Escape"));
    ASSERT_TRUE(support::WaitFor([&] { return Selected().isEmpty(); }));
    EXPECT_EQ(StoredSelectCount(), 0U);
}

TEST_F(Selecting, TheTargetOfALargerViewAndTheFileListOfTheSelection)
{
    CThumbnail* target = nullptr;
    EXPECT_EQ(host->view().GetEnlargeTargetSelectThumbnail(&target), E_PENDING);
    // One selected file on the next page: the real entry is the answer while the first page is shown.
    desktop::PressKeys(QStringLiteral("Right"));
    ASSERT_TRUE(support::WaitFor([&] { return host->view().Book().Centre().page == 1; }));
    ASSERT_TRUE(host->WaitIdle());
    Click(2);
    const CThumbnail* later = RealOf(host->view().Book().CentrePage()->Entries()[2].get());
    desktop::PressKeys(QStringLiteral("Left"));
    ASSERT_TRUE(support::WaitFor([&] { return host->view().Book().Centre().page == 0; }));
    ASSERT_TRUE(host->WaitIdle());
    ASSERT_EQ(host->view().GetEnlargeTargetSelectThumbnail(&target), S_OK);
    EXPECT_EQ(target, later);
    Click(1);
    ASSERT_EQ(host->view().GetEnlargeTargetSelectThumbnail(&target), S_OK);
    EXPECT_EQ(target, host->view().Book().CentrePage()->Entries()[1].get());

    Click(2, QStringLiteral("ctrl"));
    const QStringList cut = host->view().CreateSelectFileList(true, 0);
    EXPECT_EQ(cut, (QStringList{folder + "/a.jpg", folder + "/a|b.jpg"}));
    EXPECT_TRUE(host->view().Groups().Page(0)->Entries()[1]->IsCut());
    host->view().CreateSelectFileList(false, 0);
    EXPECT_FALSE(host->view().Groups().Page(0)->Entries()[1]->IsCut());
}

TEST_F(Selecting, AResizeKeepsTheSelection)
{
    Click(0);
    Click(2, QStringLiteral("ctrl"));
    Click(4, QStringLiteral("ctrl"));
    const QStringList before = Selected();
    ASSERT_EQ(before.size(), 3);
    const int perPage = host->view().Settings().PerPage();
    host->pane().resize(640, 480);
    ASSERT_TRUE(support::WaitFor([&] { return host->view().Settings().PerPage() != perPage; }));
    ASSERT_TRUE(host->WaitIdle());
    EXPECT_EQ(Selected(), before);
    EXPECT_EQ(StoredSelectCount(), 3U);
    support::KeepScreenshot(host->pane(), QStringLiteral("trevant-resized"));
}

TEST_F(Selecting, AClickOnADeletedFileSaysSoAndSelectsNothing)
{
    ASSERT_TRUE(QFile::remove(folder + "/a.jpg"));
    support::DialogScript script;
    script.answer(QMessageBox::Cancel);
    Click(1);
    ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].contains(folder + "/a.jpg")) << script.messages()[0].toStdString();
    EXPECT_TRUE(Selected().isEmpty());
}

} // namespace
} // namespace trevant::test
