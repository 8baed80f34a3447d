#include "commands/drag_data.h"
#include "commands/file_clipboard.h"
#include "commands/paste_command.h"

#include <support/home.h>
#include <support/wait.h>

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

namespace trevant {
namespace {

class RecordedMessages : public PasteMessages
{
public:
    std::vector<uint32_t> told;
    std::vector<HRESULT> failures;
    void tell(uint32_t textId) override { told.push_back(textId); }
    void showFailure(HRESULT result) override { failures.push_back(result); }
};

TEST(Paste, ACutMovesIntoAnEmptyFolderAndThenStandsThereAsACopy)
{
    const QString a = support::WriteFile(QStringLiteral("from/a.jpg"), "a");
    const QString b = support::WriteFile(QStringLiteral("from/b c#.jpg"), "b");
    const QString target = support::MakeFolder(QStringLiteral("to"));

    CFileClipboard clipboard;
    ASSERT_EQ(clipboard.SetFiles(kDropEffectMove, {}, {a, b}), 0u);
    RecordedMessages messages;
    CPasteCommand paste(nullptr, messages);

    // A category has no folder: nothing moves and the cut stays for another try.
    EXPECT_FALSE(paste.PasteFromClipboard(clipboard, QString()).done);
    EXPECT_EQ(messages.told, std::vector<uint32_t>{2104});
    ASSERT_TRUE(clipboard.GetFiles());
    EXPECT_EQ(clipboard.GetFiles()->effect, kDropEffectMove);

    support::DialogScript script;
    script.ignore([](QWidget&) { return true; }); // the file tool's progress
    const PasteResult result = paste.PasteFromClipboard(clipboard, target);
    ASSERT_TRUE(result.done);
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(support::ReadFile(target + QStringLiteral("/b c#.jpg")), "b");
    const std::optional<ClipboardFiles> now = clipboard.GetFiles();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->effect, kDropEffectCopy);
    EXPECT_EQ(now->paths, QStringList({target + QStringLiteral("/a.jpg"), target + QStringLiteral("/b c#.jpg")}));
    EXPECT_TRUE(messages.failures.empty());
}

TEST(Drag, EachEntryKeepsItsFullPathAndTheDataSaysWhenItWasTaken)
{
    const QString root = support::MakeFolder(QStringLiteral("drag"));
    const QString first = support::MakeFolder(QStringLiteral("drag/sub one"));
    const QString second = support::MakeFolder(QStringLiteral("drag/sub two"));
    support::WriteFile(QStringLiteral("drag/photo.jpg"), "x");
    const DragLists lists = MakeDragLists({
        {root, QStringLiteral("photo.jpg"), false},
        {first, QStringLiteral("."), true},
        {second, QStringLiteral("."), true},
    });
    EXPECT_EQ(lists.files, QStringList({root + QStringLiteral("/photo.jpg"), first, second}));
    EXPECT_EQ(lists.folders, QStringList({root + u'/', root + u'/', root + u'/'}));

    CDragDataSource data(lists);
    EXPECT_FALSE(data.WasRendered());
    const QByteArray folders = data.data(kFolderPathFormat);
    EXPECT_EQ(folders,
              (root + QStringLiteral("/\0") + root + QStringLiteral("/\0") + root + QStringLiteral("/\0\0")).toUtf8());
    EXPECT_FALSE(data.WasRendered()) << "the folders alone are no taking of the files";
    const QByteArray uris = data.data(QStringLiteral("text/uri-list"));
    EXPECT_TRUE(data.WasRendered());
    const QList<QByteArray> lines = uris.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(QUrl::fromEncoded(lines[1].trimmed()).toLocalFile(), first);
    EXPECT_EQ(QUrl::fromEncoded(lines[2].trimmed()).toLocalFile(), second);

    EXPECT_TRUE(CDragDataSource({}).formats().isEmpty());
    EXPECT_FALSE(AnyDraggedFileGone(lists.files));
    EXPECT_TRUE(AnyDraggedFileGone({root + QStringLiteral("/moved.jpg")}));
}

TEST(Drag, ThePictureUnderTheCursorFitsItsBox)
{
    EXPECT_EQ(DragImageSize({300, 400}), QSize(45, 60));
    EXPECT_EQ(DragImageSize({400, 300}), QSize(80, 60));
    EXPECT_EQ(DragImageSize({500, 500}), QSize(60, 60));
    EXPECT_EQ(DragImageSize({4000, 10}), QSize(80, 1));
    EXPECT_EQ(DragImageSize({}), QSize());
}

} // namespace
} // namespace trevant
