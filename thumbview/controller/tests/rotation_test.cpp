#include "commands/rotation_dialog.h"

#include <alertora/alertora.h>
#include <cmlib/profile.h>
#include <support/home.h>
#include <support/pictures.h>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace trevant {
namespace {

class ScriptedQuestions : public RotationQuestions
{
public:
    std::vector<int32_t> answers;
    std::vector<std::pair<QString, bool>> asked;
    std::vector<uint32_t> told;
    bool consent = false;
    int confirmations = 0;

    int32_t askOverwrite(QWidget* owner, const QString& name, bool forAll) override
    {
        if (asked.empty())
            support::KeepScreenshot(*owner, QStringLiteral("rotation-dialog"));
        asked.emplace_back(name, forAll);
        const int32_t answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    bool confirm(QWidget*, uint32_t) override
    {
        ++confirmations;
        return consent;
    }
    void tell(QWidget*, uint32_t textId) override { told.push_back(textId); }
};

ThumbnailPtr EntryOf(const QString& path)
{
    auto entry = std::make_shared<CThumbnail>();
    EXPECT_EQ(entry->SetPath(path), 0) << path.toStdString();
    return entry;
}

uint32_t ModeOf(const QString& path)
{
    struct stat facts
    {
    };
    ::stat(QFile::encodeName(path).constData(), &facts);
    return facts.st_mode & 07777;
}

struct RotationRun
{
    ScriptedQuestions questions;
    std::vector<std::pair<QString, QString>> rotated; ///< name, new path

    void rotate(const QStringList& paths)
    {
        COvRotationDlg dialog(9000, nullptr, questions);
        for (const QString& path : paths)
            dialog.AddItem(EntryOf(path));
        QObject::connect(&dialog, &COvRotationDlg::rotated, [this](ThumbnailPtr item, const QString& newPath) {
            rotated.emplace_back(item->GetFileName(), newPath);
        });
        EXPECT_EQ(dialog.DoModal(), 1);
        missing = dialog.Missing();
        skipped = dialog.Skipped();
        notRotatable = dialog.NotRotatable();
    }
    bool missing = false;
    int skipped = 0;
    bool notRotatable = false;
};

TEST(Rotation, ReadOnlyFilesAreAskedForOnceForAllAndKeepTheirExactMode)
{
    ASSERT_TRUE(CMWriteProfileInt(QStringLiteral("Tool1\\Pivotrix"), QStringLiteral("SaveMode"), 0));
    const QString first = support::SavePicture(QStringLiteral("ro/first.jpg"), support::QuarterPicture({320, 240}));
    const QString second = support::SavePicture(QStringLiteral("ro/second.jpg"), support::QuarterPicture({320, 240}));
    ::chmod(QFile::encodeName(first).constData(), 0444);
    ::chmod(QFile::encodeName(second).constData(), 0440);
    const QByteArray before = support::ReadFile(first);
    const QByteArray secondBefore = support::ReadFile(second);

    RotationRun no;
    no.questions.answers = {kAlertAnswerNoToAll};
    no.rotate({first, second});
    EXPECT_EQ(no.questions.asked, (std::vector<std::pair<QString, bool>>{{QStringLiteral("first.jpg"), true}}));
    EXPECT_EQ(support::ReadFile(first), before);
    EXPECT_EQ(support::ReadFile(second), secondBefore);
    EXPECT_TRUE(no.rotated.empty());

    RotationRun yes;
    yes.questions.answers = {kAlertAnswerYesToAll};
    yes.rotate({first, second});
    EXPECT_EQ(yes.questions.asked.size(), 1u);
    for (const QString& path : {first, second})
        EXPECT_EQ(support::ExifTag(path, QStringLiteral("ImageWidth")), QStringLiteral("240")) << path.toStdString();
    EXPECT_EQ(ModeOf(first), 0444u);
    EXPECT_EQ(ModeOf(second), 0440u);
    ASSERT_EQ(yes.rotated.size(), 2u);
    EXPECT_EQ(yes.rotated[1], std::pair(QStringLiteral("second.jpg"), QString())) << "turned in place";
    EXPECT_EQ(yes.skipped, 0);

    // One file alone is asked without the answers for all; Cancel ends the run.
    RotationRun one;
    one.questions.answers = {kAlertAnswerCancel};
    one.rotate({first});
    EXPECT_EQ(one.questions.asked, (std::vector<std::pair<QString, bool>>{{QStringLiteral("first.jpg"), false}}));
    EXPECT_EQ(support::ExifTag(first, QStringLiteral("ImageWidth")), QStringLiteral("240"));
}

TEST(Rotation, MissingFilesAndOthersThatAreNoPictures)
{
    ASSERT_TRUE(CMWriteProfileInt(QStringLiteral("Tool1\\Pivotrix"), QStringLiteral("SaveMode"), 1));
    const QString photo = support::SavePicture(QStringLiteral("mix/a.jpg"), support::QuarterPicture({320, 240}));
    const QString gone = support::SavePicture(QStringLiteral("mix/gone.jpg"), support::QuarterPicture({32, 24}));
    const QString text = support::WriteFile(QStringLiteral("mix/notes.txt"), "not a picture");
    ::chmod(QFile::encodeName(photo).constData(), 0444);

    RotationRun run;
    const ThumbnailPtr vanished = EntryOf(gone);
    QFile::remove(gone);
    run.rotate({photo, text});
    EXPECT_TRUE(run.questions.asked.empty()) << "with SaveMode 1 a read-only file is not asked for";
    EXPECT_TRUE(run.notRotatable);
    EXPECT_EQ(run.questions.told, std::vector<uint32_t>{2024});
    ASSERT_EQ(run.rotated.size(), 1u);
    EXPECT_EQ(run.rotated[0].second, QFileInfo(photo).absolutePath() + QStringLiteral("/a(1).jpg"))
        << "a numbered copy by default";
    EXPECT_EQ(ModeOf(photo), 0444u);

    ScriptedQuestions questions;
    COvRotationDlg missing(9000, nullptr, questions);
    missing.AddItem(vanished);
    EXPECT_EQ(missing.DoModal(), 1);
    EXPECT_EQ(missing.Skipped(), 1) << "a file without a valid path is skipped";
    EXPECT_TRUE(questions.asked.empty());
}

TEST(Rotation, ManyFilesAreAskedForAndTooManyRefused)
{
    struct Case
    {
        int count;
        bool consent;
        bool allowed;
        int confirmations;
        std::vector<uint32_t> told;
    };
    const Case cases[] = {
        {10, false, true, 0, {}}, {11, false, false, 1, {}},     {11, true, true, 1, {}},
        {100, true, true, 1, {}}, {101, true, false, 0, {2503}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.count);
        ScriptedQuestions questions;
        questions.consent = test.consent;
        EXPECT_EQ(MayRotate(test.count, nullptr, questions), test.allowed);
        EXPECT_EQ(questions.confirmations, test.confirmations);
        EXPECT_EQ(questions.told, test.told);
    }
}

} // namespace
} // namespace trevant
