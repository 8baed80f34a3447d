#include "test_host.h"

#include <cmlib/window_messages.h>
#include <controller/view_commands.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace trevant::test {
namespace {

int EntriesShown(View& view)
{
    const CThumbnailPage* page = view.Book().CentrePage();
    return page ? int(page->Entries().size()) : 0;
}

TEST(FileCommands, CutThenDeleteTheSelectionFromTheView)
{
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 3, {64, 48});
    ViewHost host;
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();
    ASSERT_EQ(EntriesShown(view), 3);
    ASSERT_TRUE(view.OnCommand(ViewCommand::kSelectAll));

    ASSERT_TRUE(view.OnCommand(ViewCommand::kCut));
    const std::optional<ClipboardFiles> cut = view.Clipboard().GetFiles();
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->effect, kDropEffectMove);
    EXPECT_EQ(cut->paths.size(), 3);

    {
        support::DialogScript script;
        script.press(QStringLiteral("No"));
        view.OnCommand(ViewCommand::kDelete);
    }
    EXPECT_TRUE(QFile::exists(cut->paths[0])) << "No changes nothing";

    {
        support::DialogScript script;
        script.press(QStringLiteral("Yes"));
        view.OnCommand(ViewCommand::kDelete);
    }
    for (const QString& path : cut->paths)
        EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(QDir::homePath() + QStringLiteral("/.local/share/Trash/info")).entryList(QDir::Files).size(), 3);
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(EntriesShown(view), 0) << "the rows of what is gone leave the view";
    EXPECT_FALSE(host.MessagesOf(OVM_REFRESH).empty());
}

} // namespace
} // namespace trevant::test
