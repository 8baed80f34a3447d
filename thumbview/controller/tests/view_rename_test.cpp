#include "test_host.h"

#include "support/registry_key.h"
#include "support/resources.h"

#include <cmlib/messages.h>
#include <cmlib/window_messages.h>
#include <controller/view_commands.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <tablink/tablink.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace trevant::test {
namespace {

uint32_t Busy()
{
    return CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("Busy"), 99);
}

struct RenamingInPlace : ::testing::Test
{
    void SetUp() override
    {
        folder = support::TestPath(QStringLiteral("names"));
        beach = support::SavePicture(folder + QStringLiteral("/beach.jpg"), support::FlatPicture({64, 48}, Qt::blue));
        support::SavePicture(folder + QStringLiteral("/taken.jpg"), support::FlatPicture({64, 48}, Qt::red));
        ASSERT_EQ(OvDBWEnrollFile(beach, nullptr), S_OK);
        ASSERT_EQ(OvDBWUpdateComment(beach, QStringLiteral("low tide")), S_OK);
        host = std::make_unique<ViewHost>();
        ASSERT_TRUE(host->ShowFolder(folder));
        host->pane().activateWindow();
    }

    /// Selects the one entry of that name and opens the edit over it.
    CRenameEdit* Open(const QString& name)
    {
        View& view = host->view();
        // A message box of the last rename may have taken the activation.
        host->pane().activateWindow();
        EXPECT_TRUE(support::WaitFor([&] { return host->pane().isActiveWindow(); }));
        view.UnSelectAllThumbnail();
        for (const ThumbnailPtr& copy : view.Book().CentrePage()->Entries())
            if (copy->GetFileName() == name) {
                EXPECT_TRUE(view.SelectThumbnail(copy->GetUniqueID() | 0x200000, true));
            }
        EXPECT_TRUE(view.OnCommand(ViewCommand::kRename));
        EXPECT_TRUE(view.IsRenaming());
        EXPECT_EQ(Busy(), 1u);
        CRenameEdit* edit = view.RenameEdit();
        EXPECT_TRUE(edit && support::WaitFor([edit] { return edit->hasFocus(); }));
        return edit;
    }

    /// Pastes `text` over the whole name, as a user may.
    static void Paste(CRenameEdit* edit, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        edit->selectAll();
        edit->paste();
    }

    void WaitEnd()
    {
        EXPECT_TRUE(support::WaitFor([&] { return !host->view().IsRenaming(); }));
        EXPECT_TRUE(host->WaitIdle());
        EXPECT_EQ(Busy(), 0u);
    }

    QStringList Names() const
    {
        QStringList names;
        for (const ThumbnailPtr& entry : host->view().Groups().Page(0)->Entries())
            names << entry->GetFileName();
        return names;
    }

    QString folder;
    QString beach;
    std::unique_ptr<ViewHost> host;
};

TEST_F(RenamingInPlace, TheNewNameKeepsItsExtensionAndItsComment)
{
    CRenameEdit* edit = Open(QStringLiteral("beach.jpg"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("beach"));
    support::KeepScreenshot(host->pane(), QStringLiteral("view-rename"));
    QTest::keyClicks(edit, QStringLiteral("sunset"));
    QTest::keyClick(edit, Qt::Key_Return);
    WaitEnd();
    const QString renamed = folder + QStringLiteral("/sunset.jpg");
    EXPECT_TRUE(QFile::exists(renamed));
    EXPECT_FALSE(QFile::exists(beach));
    QString comment;
    EXPECT_EQ(OvDBWReadComment(renamed, &comment), S_OK);
    EXPECT_EQ(comment, QStringLiteral("low tide"));
    EXPECT_EQ(Names(), QStringList({QStringLiteral("sunset.jpg"), QStringLiteral("taken.jpg")}));
    EXPECT_FALSE(host->MessagesOf(OVM_REFRESH).empty());
}

TEST_F(RenamingInPlace, TakenAndUnusableNamesAreToldAndEscapeCancels)
{
    const QString taken = SystemErrorText(E_ALREADY_EXISTS);
    const QString unusable = LoadResString(text::kCannotRename);
    for (const auto& [typed, told] :
         {std::pair{QStringLiteral("taken"), taken}, std::pair{QStringLiteral(".x"), unusable},
          std::pair{QStringLiteral("a/b"), unusable}}) {
        SCOPED_TRACE(typed.toStdString());
        CRenameEdit* edit = Open(QStringLiteral("beach.jpg"));
        ASSERT_TRUE(edit);
        Paste(edit, typed);
        EXPECT_EQ(edit->text(), typed);
        support::DialogScript script;
        script.answer();
        host->pane().setFocus();
        WaitEnd();
        EXPECT_TRUE(support::WaitFor([&] { return script.isDone(); }));
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_EQ(script.messages().front(), told);
        EXPECT_TRUE(QFile::exists(beach));
        EXPECT_EQ(Names(), QStringList({QStringLiteral("beach.jpg"), QStringLiteral("taken.jpg")}));
    }

    CRenameEdit* edit = Open(QStringLiteral("beach.jpg"));
    ASSERT_TRUE(edit);
    QTest::keyClicks(edit, QStringLiteral("gone"));
    QTest::keyClick(edit, Qt::Key_Escape);
    WaitEnd();
    EXPECT_TRUE(QFile::exists(beach));
    EXPECT_EQ(Names(), QStringList({QStringLiteral("beach.jpg"), QStringLiteral("taken.jpg")}));
}

} // namespace
} // namespace trevant::test
