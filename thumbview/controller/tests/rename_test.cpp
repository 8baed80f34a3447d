#include "commands/rename_command.h"
#include "widgets/rename_edit.h"

#include <platform/files.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <tablink/tablink.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace trevant {
namespace {

/// Answers the read-only question as told and keeps what was shown.
class ScriptedQuestions : public RenameQuestions
{
public:
    bool allowReadOnly = false;
    QStringList asked;
    std::vector<uint32_t> errors;
    std::vector<HRESULT> failures;

    bool confirmReadOnly(const QString& oldName, const QString& newName) override
    {
        asked += oldName + u'>' + newName;
        return allowReadOnly;
    }
    void showError(uint32_t textId) override { errors.push_back(textId); }
    void showFailure(HRESULT result) override { failures.push_back(result); }
};

uint32_t ModeOf(const QString& path)
{
    struct stat facts
    {
    };
    ::stat(QFile::encodeName(path).constData(), &facts);
    return facts.st_mode & 07777;
}

TEST(Rename, AFileKeepsItsExtensionAndItsComment)
{
    const QString folder = support::MakeFolder(QStringLiteral("trip.2026"));
    const QString path =
        support::SavePicture(folder + QStringLiteral("/beach.jpg"), support::FlatPicture({8, 8}, Qt::blue));
    ASSERT_EQ(OvDBWEnrollFile(path, nullptr), S_OK);
    ASSERT_EQ(OvDBWUpdateComment(path, QStringLiteral("low tide")), S_OK);

    ScriptedQuestions questions;
    const RenameResult result = CRenameCommand(questions).Rename(path, QStringLiteral("  sunset"), false);
    EXPECT_EQ(result.outcome, RenameOutcome::Renamed);
    EXPECT_EQ(result.newPath, folder + QStringLiteral("/sunset.jpg"));
    EXPECT_FALSE(QFile::exists(path));
    QString comment;
    EXPECT_EQ(OvDBWReadComment(result.newPath, &comment), S_OK);
    EXPECT_EQ(comment, QStringLiteral("low tide"));

    // A file without an extension in a folder with a dot keeps no part of the folder's name.
    const QString plain = folder + QStringLiteral("/notes");
    support::WriteFile(plain, "x");
    EXPECT_EQ(CRenameCommand(questions).Rename(plain, QStringLiteral("list"), false).newPath,
              folder + QStringLiteral("/list"));
    // Only the case changes.
    EXPECT_EQ(CRenameCommand(questions).Rename(result.newPath, QStringLiteral("Sunset"), false).outcome,
              RenameOutcome::Renamed);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Sunset.jpg")));
    // A folder's whole name is its name.
    const QString sub = support::MakeFolder(QStringLiteral("trip.2026/day.one"));
    EXPECT_EQ(CRenameCommand(questions).Rename(sub, QStringLiteral("day two"), true).newPath,
              folder + QStringLiteral("/day two"));
    EXPECT_TRUE(questions.errors.empty());
    EXPECT_TRUE(questions.failures.empty());
}

TEST(Rename, TakenAndUnusableNamesChangeNothing)
{
    const QString folder = support::MakeFolder(QStringLiteral("names"));
    const QString path = folder + QStringLiteral("/a.jpg");
    const QString other = folder + QStringLiteral("/b.jpg");
    support::WriteFile(path, "first");
    support::WriteFile(other, "second");

    struct Case
    {
        QString typed;
        bool error;
    };
    const Case cases[] = {
        {QStringLiteral("b"), false}, // taken: the system's refusal is shown
        {QStringLiteral(".x"), true},
        {QStringLiteral("x/y"), true},
        {QStringLiteral("a/../../b"), true},
        {QStringLiteral("c:d"), true},
        {QString(256 - 4, u'n'), true},
        {QString(84, QChar(0x65E5)), true}, // 252 bytes, and the extension makes 256
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed.toStdString());
        ScriptedQuestions questions;
        EXPECT_EQ(CRenameCommand(questions).Rename(path, test.typed, false).outcome, RenameOutcome::Refused);
        EXPECT_EQ(questions.errors.size(), test.error ? 1u : 0u);
        EXPECT_EQ(questions.failures.size(), test.error ? 0u : 1u);
        EXPECT_EQ(support::ReadFile(path), "first");
        EXPECT_EQ(support::ReadFile(other), "second");
    }
    ScriptedQuestions questions;
    EXPECT_EQ(CRenameCommand(questions).Rename(path, QStringLiteral("a"), false).outcome, RenameOutcome::Unchanged);
    EXPECT_EQ(CRenameCommand(questions).Rename(path, QStringLiteral("   "), false).outcome, RenameOutcome::Unchanged);
    EXPECT_EQ(CRenameCommand(questions)
                  .Rename(folder + u'/' + QString(251, u'n') + QStringLiteral(".jpg"), QStringLiteral("m"), false)
                  .outcome,
              RenameOutcome::Refused)
        << "a name of 255 bytes is fine, a missing file is not";
}

TEST(Rename, AReadOnlyFileIsAskedForAndKeepsItsExactMode)
{
    const QString path = support::MakeFolder(QStringLiteral("ro")) + QStringLiteral("/kept.jpg");
    support::WriteFile(path, "x");
    ::chmod(QFile::encodeName(path).constData(), 0444);

    ScriptedQuestions questions;
    EXPECT_EQ(CRenameCommand(questions).Rename(path, QStringLiteral("other"), false).outcome, RenameOutcome::Declined);
    EXPECT_TRUE(QFile::exists(path));
    questions.allowReadOnly = true;
    const RenameResult result = CRenameCommand(questions).Rename(path, QStringLiteral("other"), false);
    EXPECT_EQ(result.outcome, RenameOutcome::Renamed);
    EXPECT_EQ(ModeOf(result.newPath), 0444u);
    EXPECT_EQ(questions.asked, QStringList({QStringLiteral("kept>other"), QStringLiteral("kept>other")}));
}

struct EditEnd
{
    QString text;
    bool cancelled = false;
    int count = 0;
};

/// An edit over a pane, whose end is recorded.
struct EditFixture
{
    QWidget pane;
    CRenameEdit* edit;
    EditEnd end;

    explicit EditFixture(const QString& path)
    {
        pane.setFocusPolicy(Qt::StrongFocus);
        pane.resize(400, 200);
        pane.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pane));
        pane.activateWindow();
        edit = new CRenameEdit(&pane, path, false, QRect(20, 40, 60, 22), pane.font());
        QObject::connect(edit, &CRenameEdit::finished, [this](const QString& text, bool cancelled) {
            end.text = text;
            end.cancelled = cancelled;
            ++end.count;
        });
        EXPECT_TRUE(support::WaitFor([this] { return edit->hasFocus(); }));
    }
};

TEST(RenameEdit, ShowsTheNameWithoutItsExtensionAndRefusesWhatNoNameHolds)
{
    EditFixture fixture(QStringLiteral("/photos/harbour at dawn.jpeg"));
    CRenameEdit* edit = fixture.edit;
    EXPECT_EQ(edit->text(), QStringLiteral("harbour at dawn"));
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_GT(edit->width(), 60) << "widened to its text";
    support::KeepScreenshot(fixture.pane, QStringLiteral("rename-edit"));

    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, '.');
    EXPECT_EQ(edit->text(), QString()) << "no name starts with a period";
    QTest::keyClicks(edit, QStringLiteral("a:b\\c/d*e.f"));
    EXPECT_EQ(edit->text(), QStringLiteral("abcde.f"));

    edit->setText(QString(240, u'x'));
    QApplication::clipboard()->setText(QString(20, u'y'));
    edit->end(false);
    edit->paste();
    EXPECT_EQ(edit->text(), QString(240, u'x')) << "255 bytes with the extension are the most";

    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(support::WaitFor([&] { return fixture.end.count == 1; }));
    EXPECT_FALSE(fixture.end.cancelled);
    EXPECT_EQ(fixture.end.text, QString(240, u'x'));
}

TEST(RenameEdit, OnlyEscapeCancels)
{
    for (const bool escape : {true, false}) {
        EditFixture fixture(QStringLiteral("/photos/a.jpg"));
        QTest::keyClicks(fixture.edit, QStringLiteral("b"));
        if (escape)
            QTest::keyClick(fixture.edit, Qt::Key_Escape);
        else
            fixture.pane.setFocus();
        EXPECT_TRUE(support::WaitFor([&] { return fixture.end.count == 1; }));
        EXPECT_EQ(fixture.end.cancelled, escape);
        EXPECT_EQ(fixture.end.text, QStringLiteral("b"));
    }
}

} // namespace
} // namespace trevant
