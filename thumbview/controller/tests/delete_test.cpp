#include "commands/delete_command.h"
#include "commands/delete_warning.h"
#include "support/registry_key.h"

#include <platform/result.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <tablink/tablink.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace trevant {
namespace {

class ScriptedQuestions : public DeleteQuestions
{
public:
    bool trash = true;
    QStringList asked;
    int failures = 0;

    bool confirmTrash(const QStringList& paths) override
    {
        asked = paths;
        return trash;
    }
    bool confirmPermanent(const QString&) override { return false; }
    void showFailure(const QString&, HRESULT) override { ++failures; }
};

QStringList TrashInfos()
{
    return QDir(QDir::homePath() + QStringLiteral("/.local/share/Trash/info")).entryList(QDir::Files);
}

bool IsEnrolled(const QString& path)
{
    QString comment;
    return SUCCEEDED(OvDBWReadComment(path, &comment)) && comment == QStringLiteral("kept");
}

QString Enrolled(const QString& path)
{
    support::WriteFile(path, "x");
    EXPECT_EQ(OvDBWEnrollFile(path, nullptr), S_OK);
    EXPECT_EQ(OvDBWUpdateComment(path, QStringLiteral("kept")), S_OK);
    return path;
}

TEST(Delete, AFileAndAFolderGoToTheTrashWithTheirRowsAndALinkLeavesItsTarget)
{
    const QString root = support::MakeFolder(QStringLiteral("album"));
    const QString file = Enrolled(root + QStringLiteral("/a.jpg"));
    const QString folder = support::MakeFolder(QStringLiteral("album/day"));
    const QString inner = Enrolled(folder + QStringLiteral("/b.jpg"));
    const QString target = Enrolled(support::MakeFolder(QStringLiteral("elsewhere")) + QStringLiteral("/c.jpg"));
    const QString link = root + QStringLiteral("/c link.jpg");
    ASSERT_TRUE(QFile::link(target, link));

    ScriptedQuestions questions;
    questions.trash = false;
    const QStringList paths{file, folder, link, root + QStringLiteral("/missing.jpg")};
    EXPECT_TRUE(CDeleteCommand(questions).Delete(paths).cancelled);
    EXPECT_EQ(questions.asked, QStringList({file, folder, link})) << "only what exists is asked for";
    EXPECT_EQ(platform::LastError(), 995);
    EXPECT_TRUE(QFile::exists(file) && QFile::exists(inner) && IsEnrolled(inner));
    EXPECT_TRUE(TrashInfos().isEmpty());

    questions.trash = true;
    const DeleteResult result = CDeleteCommand(questions).Delete(paths);
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.failure, S_OK);
    EXPECT_TRUE(result.foldersGone);
    EXPECT_EQ(result.gone, QStringList({file, folder, link, inner}));
    EXPECT_EQ(TrashInfos().size(), 3);
    EXPECT_FALSE(IsEnrolled(file));
    EXPECT_FALSE(IsEnrolled(inner));
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(IsEnrolled(target));
    EXPECT_EQ(questions.failures, 0);
}

TEST(Delete, AFailurePartWayStopsAndReportsWhatIsGone)
{
    const QString first = support::WriteFile(QStringLiteral("part/a.jpg"), "x");
    const QString locked = support::MakeFolder(QStringLiteral("part/locked"));
    const QString stuck = support::WriteFile(QStringLiteral("part/locked/b.jpg"), "x");
    const QString last = support::WriteFile(QStringLiteral("part/c.jpg"), "x");
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    ScriptedQuestions questions;
    const DeleteResult result = CDeleteCommand(questions).Delete({first, stuck, last});
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(FAILED(result.failure));
    EXPECT_EQ(questions.failures, 1);
    EXPECT_EQ(result.gone, QStringList{first});
    EXPECT_TRUE(QFile::exists(stuck));
    EXPECT_TRUE(QFile::exists(last)) << "nothing after the failure";
}

TEST(Delete, TheArrangementWarningCanBeSwitchedOff)
{
    const CRegistryKey key(keys::kCubeview);
    const QString name = QStringLiteral("ArrangementFileDeleteWarning");
    {
        support::DialogScript script;
        script.then([](QWidget& dialog) { dialog.close(); });
        EXPECT_EQ(COvDeleteWarningDlg(nullptr).DoModal(), kAlertAnswerAbort) << "closing cancels the deletion";
    }
    {
        support::DialogScript script;
        script.press(QStringLiteral("OK"));
        EXPECT_EQ(COvDeleteWarningDlg(nullptr).DoModal(), kAlertAnswerOk);
        EXPECT_EQ(key.GetDword(name, 7), 7u) << "a checked box writes nothing";
    }
    {
        support::DialogScript script;
        script.then([](QWidget& dialog) {
            dialog.findChild<QCheckBox*>()->setChecked(false);
            support::KeepScreenshot(dialog, QStringLiteral("delete-warning"));
            support::FindButton(dialog, QStringLiteral("OK"))->click();
        });
        EXPECT_EQ(COvDeleteWarningDlg(nullptr).DoModal(), kAlertAnswerOk);
        EXPECT_EQ(key.GetDword(name, 7), 0u);
    }
    support::DialogScript none;
    EXPECT_EQ(COvDeleteWarningDlg(nullptr).DoModal(), kAlertAnswerYes);
}

} // namespace
} // namespace trevant
