#include "commands/rotation_dialog.h"
#include "support/resources.h"
#include "test_host.h"

#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <controller/view_commands.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include <sys/stat.h>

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

/// The text of the warning box `dialog`.
QString BoxText(QWidget& dialog)
{
    const auto* label = dialog.findChild<QLabel*>(QStringLiteral("text"));
    return label ? label->text() : QString();
}

TEST(FileCommands, RotatingAsksForMoreThanTenRefusesMoreThanAHundredAndAsksForReadOnlyFiles)
{
    ASSERT_TRUE(CMWriteProfileInt(QStringLiteral("Tool1\\Pivotrix"), QStringLiteral("SaveMode"), 0));
    const QString many = support::TestPath(QStringLiteral("many"));
    MakeColouredPictures(many, 101, {16, 12});
    const QString eleven = support::TestPath(QStringLiteral("eleven"));
    MakeColouredPictures(eleven, 11, {16, 12});
    const QString first = support::SavePicture(QStringLiteral("ro/first.jpg"), support::QuarterPicture({64, 48}));
    const QString second = support::SavePicture(QStringLiteral("ro/second.jpg"), support::QuarterPicture({64, 48}));
    ::chmod(QFile::encodeName(first).constData(), 0444);
    ::chmod(QFile::encodeName(second).constData(), 0440);
    const QByteArray before[] = {support::ReadFile(first), support::ReadFile(second)};
    ViewHost host;
    View& view = host.view();

    struct Refusal
    {
        const QString& folder;
        const char* button;
        QString text;
    };
    for (const Refusal& refusal :
         {Refusal{many, "OK", LoadResString(2503)}, Refusal{eleven, "No", LoadResString(2502)}}) {
        SCOPED_TRACE(refusal.button);
        ASSERT_TRUE(host.ShowFolder(refusal.folder));
        ASSERT_TRUE(view.OnCommand(ViewCommand::kSelectAll));
        const QByteArray kept = support::ReadFile(refusal.folder + QStringLiteral("/p010.jpg"));
        support::DialogScript script;
        script.then([&](QWidget& dialog) {
            EXPECT_EQ(BoxText(dialog), refusal.text);
            QAbstractButton* button = support::FindButton(dialog, QString::fromLatin1(refusal.button));
            ASSERT_NE(button, nullptr);
            button->click();
        });
        view.OnCommand(ViewCommand::kRotateRight);
        EXPECT_TRUE(script.isDone());
        EXPECT_EQ(support::ReadFile(refusal.folder + QStringLiteral("/p010.jpg")), kept);
    }

    ASSERT_TRUE(host.ShowFolder(QFileInfo(first).absolutePath()));
    for (const char* answer : {"No to All", "Yes to All"}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(view.OnCommand(ViewCommand::kSelectAll));
        support::DialogScript script;
        script.ignore([](QWidget& dialog) { return qobject_cast<COvRotationDlg*>(&dialog) != nullptr; });
        script.then([&](QWidget& dialog) {
            EXPECT_EQ(BoxText(dialog), FormatResString(2500, QStringLiteral("first.jpg")));
            support::KeepScreenshot(dialog, QStringLiteral("rotate-read-only"));
            QAbstractButton* button = support::FindButton(dialog, QString::fromLatin1(answer));
            ASSERT_NE(button, nullptr);
            button->click();
        });
        view.OnCommand(ViewCommand::kRotateRight);
        EXPECT_TRUE(script.isDone()) << "one question for both files";
        ASSERT_TRUE(host.WaitIdle());
        if (QLatin1String(answer) == QLatin1String("No to All")) {
            EXPECT_EQ(support::ReadFile(first), before[0]);
            EXPECT_EQ(support::ReadFile(second), before[1]);
        }
    }
    for (const QString& path : {first, second})
        EXPECT_EQ(support::ExifTag(path, QStringLiteral("ImageWidth")), QStringLiteral("48")) << path.toStdString();
    struct stat facts[2]{};
    ::stat(QFile::encodeName(first).constData(), &facts[0]);
    ::stat(QFile::encodeName(second).constData(), &facts[1]);
    EXPECT_EQ(facts[0].st_mode & 07777, 0444u);
    EXPECT_EQ(facts[1].st_mode & 07777, 0440u);
}

} // namespace
} // namespace trevant::test
