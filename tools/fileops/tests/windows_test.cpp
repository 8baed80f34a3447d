#include "card_dialog.h"
#include "progress_dialog.h"
#include "questions.h"
#include "transfer.h"

#include <cmlib/profile.h>
#include <cmlibex/file_operation.h>
#include <platform/language.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <tablink/tablink.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace fileops {
namespace {

const std::pair<platform::Language, const char*> kLanguages[] = {{platform::Language::English, "en"},
                                                                 {platform::Language::Japanese, "ja"},
                                                                 {platform::Language::German, "de"},
                                                                 {platform::Language::French, "fr"}};

QStringList LabelTexts(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->isHidden() && !label->text().isEmpty())
            texts.append(label->text());
    return texts;
}

/// The window of `Class` that is showing, or null.
template <class Class>
Class* Showing()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Class*>(window); found && found->isVisible())
            return found;
    return nullptr;
}

/// Presses the button as a user does, through the X server.
void ClickWithTheMouse(const QAbstractButton& button)
{
    ASSERT_TRUE(support::WaitFor([&] {
        const QWindow* window = button.window()->windowHandle();
        return window && window->isExposed() && button.isVisible();
    }));
    const QPoint at = button.mapToGlobal(button.rect().center());
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                       QStringLiteral("click"), QStringLiteral("1")});
}

/// Holds the copying thread at its first piece until released, so that a test can look at the window meanwhile.
class HeldCopy
{
public:
    HeldCopy()
    {
        SetPieceHookForTesting([this] {
            m_reached = true;
            while (!m_released)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }
    ~HeldCopy()
    {
        m_released = true;
        SetPieceHookForTesting({});
    }
    bool reached() const { return m_reached; }
    void release() { m_released = true; }

private:
    std::atomic<bool> m_reached = false;
    std::atomic<bool> m_released = false;
};

TEST(Windows, TheQuestionsFitInEveryLanguageAndEndWithTheirButtons)
{
    const QString existing = support::WriteFile("to/a.jpg", QByteArray(1536, 'o'));
    ::chmod(QFile::encodeName(existing), 0444);
    const QString source = support::WriteFile("from/a.jpg", QByteArray(10, 'n'));
    const QString folder = support::MakeFolder("to/album");
    ::chmod(QFile::encodeName(folder), 0555);

    for (const auto& [language, code] : kLanguages) {
        platform::SetLanguage(language);
        QLocale::setDefault(QLocale(code));
        CFolderReplaceDlg folderQuestion(nullptr, folder);
        CFileReplaceDlg fileQuestion(nullptr, source, existing);
        CMoveConfirmDlg moveQuestion(nullptr, folder);
        for (auto [dialog, name] : {std::pair<QDialog*, const char*>{&folderQuestion, "folder-question"},
                                    {&fileQuestion, "file-question"},
                                    {&moveQuestion, "move-question"}}) {
            dialog->show();
            ASSERT_TRUE(support::WaitFor([&] { return dialog->isVisible(); }));
            const QString shot = QStringLiteral("fileshift-%1-%2").arg(QLatin1String(name), QLatin1String(code));
            support::KeepScreenshot(*dialog, shot);
            EXPECT_EQ(support::ClippedTexts(*dialog), QStringList()) << shot.toStdString();
            dialog->hide();
        }
        const QStringList facts = LabelTexts(fileQuestion).filter("1.50");
        ASSERT_EQ(facts.size(), 1) << code;
        EXPECT_TRUE(facts[0].contains(QLatin1String(language == platform::Language::English ? "1.50 KB" : "1.50")));
    }
    platform::SetLanguage(platform::Language::English);
    QLocale::setDefault(QLocale(QLocale::English));

    CFileReplaceDlg fileQuestion(nullptr, source, existing);
    EXPECT_EQ(LabelTexts(fileQuestion).filter("This folder").value(0),
              "This folder already contains a read-only file named 'a.jpg'.");
    CMoveConfirmDlg moveQuestion(nullptr, folder);
    EXPECT_EQ(moveQuestion.windowTitle(), "Confirm Folder Move");
    EXPECT_EQ(LabelTexts(moveQuestion).value(0), "Are you sure you want to move the read-only folder 'album'?");

    struct Press
    {
        QString button;
        int answer;
    };
    const Press presses[] = {{"Yes", kAnswerYes},       {"Yes to All", kAnswerYesToAll}, {"No", kAnswerNo},
                             {"Cancel", kAnswerCancel}, {"Move All", kAnswerMoveAll},    {"Escape", kAnswerCancel}};
    for (const Press& press : presses) {
        CFolderReplaceDlg folderQuestion(nullptr, folder);
        CFileReplaceDlg fileQuestion(nullptr, source, existing);
        CMoveConfirmDlg moveQuestion(nullptr, source);
        for (QDialog* dialog : {static_cast<QDialog*>(&folderQuestion), static_cast<QDialog*>(&fileQuestion),
                                static_cast<QDialog*>(&moveQuestion)}) {
            dialog->open();
            ASSERT_TRUE(support::WaitFor([&] { return dialog->isVisible(); }));
            if (press.button == "Escape") {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (QAbstractButton* button = support::FindButton(*dialog, press.button)) {
                ClickWithTheMouse(*button);
            } else {
                EXPECT_TRUE((press.answer == kAnswerMoveAll) != (dialog == &moveQuestion));
                dialog->reject();
                continue;
            }
            ASSERT_TRUE(support::WaitFor([&] { return !dialog->isVisible(); }, std::chrono::seconds(10)))
                << press.button.toStdString();
            EXPECT_EQ(dialog->result(), press.answer) << press.button.toStdString();
            EXPECT_FALSE(dialog->isVisible());
        }
    }
}

TEST(Windows, TheMappingListsExactlyTheFilesDoneAndAMoveEmptiesTheClipboard)
{
    const QString to = support::MakeFolder("to");
    const QString old = support::WriteFile("to/a.jpg", QByteArray(1536, 'o'));
    const QStringList sources = {support::WriteFile("from/a.jpg", "new"), support::WriteFile("from/b.jpg", "b")};
    QApplication::clipboard()->setText("cut files");

    support::DialogScript script;
    script.ignore([](QWidget& dialog) { return qobject_cast<CFileOpProgressDlg*>(&dialog) != nullptr; });
    script.then([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Confirm File Replace");
        EXPECT_EQ(LabelTexts(dialog).filter("KB").value(0).section(u'\n', 0, 0), "Size: 1.50 KB");
        support::FindButton(dialog, "No")->click();
    });
    FileOperation operation;
    operation.kind = FileOperation::Kind::Move;
    operation.sources = sources;
    operation.destination = to + "///";
    operation.wantMappings = true;
    EXPECT_EQ(Fileshift(&operation), S_OK);
    ASSERT_TRUE(operation.mappings);
    EXPECT_EQ(operation.mappings->sources, QStringList({sources[1]}));
    EXPECT_EQ(operation.mappings->destinations, QStringList({to + "/b.jpg"}));
    EXPECT_EQ(support::ReadFile(old), QByteArray(1536, 'o'));
    EXPECT_EQ(support::ReadFile(sources[0]), "new");
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());

    // Nothing done, and no mapping wanted.
    operation.sources = {to + "/b.jpg"};
    operation.wantMappings = false;
    script.answer();
    EXPECT_EQ(Fileshift(&operation), S_OK);
    EXPECT_FALSE(operation.mappings);
    EXPECT_EQ(script.messages().value(0).section(u'\n', 0, 0), "Cannot move " + to + "/b.jpg.");
}

TEST(Windows, TheProgressWindowAnswersCancelWithinAFile)
{
    const QByteArray large(24 << 20, 'l');
    const QString source = support::WriteFile("from/large.bin", large);
    const QString destination = support::WriteFile("to/large.bin", "old");

    HeldCopy held;
    support::DialogScript script;
    script.ignore([](QWidget& dialog) { return qobject_cast<CFileOpProgressDlg*>(&dialog) != nullptr; });
    script.press("Yes");
    QElapsedTimer sinceCancel;
    int ticksShown = 0;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* progress = Showing<CFileOpProgressDlg>();
        if (!progress || !held.reached() || sinceCancel.isValid())
            return;
        // Once the window has caught up with the file in hand.
        if (!LabelTexts(*progress).contains("large.bin"))
            return;
        // And the picture has flown a little way.
        if (++ticksShown < 25)
            return;
        support::KeepScreenshot(*progress, "fileshift-progress");
        EXPECT_EQ(support::ClippedTexts(*progress), QStringList());
        EXPECT_EQ(progress->windowTitle(), "Copying...");
        EXPECT_TRUE(LabelTexts(*progress).contains("'/from' From '/to'"));
        sinceCancel.start();
        support::FindButton(*progress, "Cancel")->click();
        held.release();
    });
    look.start(20);

    FileOperation operation;
    operation.sources = {source};
    operation.destination = QFileInfo(destination).path();
    operation.wantMappings = true;
    EXPECT_EQ(Fileshift(&operation), S_OK);
    ASSERT_TRUE(sinceCancel.isValid());
    EXPECT_LT(sinceCancel.elapsed(), 1000);
    ASSERT_TRUE(operation.mappings);
    EXPECT_TRUE(operation.mappings->sources.isEmpty());
    EXPECT_EQ(support::ReadFile(destination), "old");
    EXPECT_EQ(support::ListFolder(QFileInfo(destination).path()), QStringList({"large.bin"}));
    EXPECT_EQ(support::ReadFile(source), large);
}

TEST(Windows, ACardCopyShowsItsWindowAndItsCancelFailsTheWholeOperation)
{
    CMWriteProfileInt("OvFolder\\CopyMemoryCard", "Convert DVCJPEG", 0);
    const QString card = support::MakeCard();
    const QString folder = support::MakeFolder(card + "/DCIM/100ABCDE");
    const QString first = support::SavePicture("from/a.jpg", support::PhotoLikePicture(QSize(320, 240)));
    const QString second = support::SavePicture("from/b.jpg", support::PhotoLikePicture(QSize(320, 240), 1));
    support::WriteFile("from/album/c.txt", "c");

    for (const bool cancel : {false, true}) {
        HeldCopy held;
        support::DialogScript script;
        script.ignore([](QWidget& dialog) {
            return qobject_cast<CCardCopyDlg*>(&dialog) || qobject_cast<CFileOpProgressDlg*>(&dialog);
        });
        bool looked = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* window = Showing<CCardCopyDlg>();
            if (!window || !held.reached() || looked)
                return;
            looked = true;
            EXPECT_TRUE(LabelTexts(*window).contains("a.jpg file"));
            if (cancel) {
                support::FindButton(*window, "Cancel")->click();
            } else {
                support::KeepScreenshot(*window, "fileshift-card");
                EXPECT_EQ(support::ClippedTexts(*window), QStringList());
            }
            held.release();
        });
        look.start(20);

        FileOperation operation;
        operation.sources = {first, support::TestPath("from/album"), second};
        operation.destination = folder;
        operation.wantMappings = true;
        operation.mappings = FILEOP_MAPPINGS{{"stale"}, {"stale"}};
        const HRESULT result = Fileshift(&operation);
        EXPECT_TRUE(looked);
        if (cancel) {
            EXPECT_EQ(result, E_FAIL);
            EXPECT_FALSE(operation.mappings);
            continue;
        }
        EXPECT_EQ(result, S_OK);
        ASSERT_TRUE(operation.mappings);
        EXPECT_EQ(operation.mappings->sources, QStringList({first, second, support::TestPath("from/album/c.txt")}));
        EXPECT_EQ(operation.mappings->destinations,
                  QStringList({folder + "/IMGA0001.JPG", folder + "/IMGA0002.JPG", folder + "/album/c.txt"}));
        EXPECT_EQ(CMGetProfileInt("OvFolder\\CopyMemoryCard", "All Aplly", 7), 0u);
    }
}

TEST(Windows, TheCardAndProgressWindowsFitInEveryLanguage)
{
    CMWriteProfileInt("OvFolder\\CopyMemoryCard", "Convert DVCJPEG", 0);
    const QString folder = support::MakeFolder(support::MakeCard() + "/DCIM/100ABCDE");
    const QString picture = support::SavePicture("from/a.jpg", support::PhotoLikePicture(QSize(64, 48)));
    const QString large = support::WriteFile("from/large.bin", QByteArray(12 << 20, 'l'));
    for (const auto& [language, code] : kLanguages) {
        platform::SetLanguage(language);
        for (const QString& source : {picture, large}) {
            HeldCopy held;
            support::DialogScript script;
            script.ignore([](QWidget&) { return true; });
            bool looked = false;
            QTimer look;
            QObject::connect(&look, &QTimer::timeout, [&] {
                QWidget* window = source == picture ? static_cast<QWidget*>(Showing<CCardCopyDlg>())
                                                    : static_cast<QWidget*>(Showing<CFileOpProgressDlg>());
                if (!window || !held.reached() || looked ||
                    LabelTexts(*window).filter(QFileInfo(source).fileName()).isEmpty())
                    return;
                looked = true;
                const QString shot =
                    QStringLiteral("fileshift-%1-%2").arg(source == picture ? "card" : "progress", code);
                support::KeepScreenshot(*window, shot);
                EXPECT_EQ(support::ClippedTexts(*window), QStringList()) << shot.toStdString();
                held.release();
            });
            look.start(20);
            FileOperation operation;
            operation.sources = {source};
            operation.destination = source == picture ? folder : support::MakeFolder(QStringLiteral("to-%1").arg(code));
            EXPECT_EQ(Fileshift(&operation), S_OK);
            EXPECT_TRUE(looked);
        }
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(Windows, TheCommonLibraryReachesTheToolByNameAndTheDatabaseFollowsAMove)
{
    const QString photos = support::MakeFolder("photos");
    const QString picture = support::WriteFile("photos/a.jpg", "a");
    const MetaDataList keywords = {{ovdb::kKeywordsInfo, {{ovdb::kKeywords, QStringLiteral("|Sea|")}}}};
    ASSERT_EQ(OvDBWEnrollFile(picture, &keywords), S_OK);
    ASSERT_EQ(OvDBWUpdateComment(picture, "By the sea"), S_OK);

    support::DialogScript script;
    script.ignore(
        [](QWidget& dialog) { return dialog.windowTitle() == "Copying..." || dialog.windowTitle() == "Moving..."; });
    FileOperation operation;
    operation.sources = {picture};
    operation.destination = photos;
    operation.wantMappings = true;
    ASSERT_EQ(CMTLxFileOperation(&operation), S_OK);
    ASSERT_EQ(CMTLxFileOperation(&operation), S_OK);
    EXPECT_EQ(support::ListFolder(photos), QStringList({"Copy (2) of a.jpg", "Copy of a.jpg", "a.jpg"}));
    ASSERT_TRUE(operation.mappings);
    EXPECT_EQ(operation.mappings->destinations, QStringList({photos + "/Copy (2) of a.jpg"}));

    operation.kind = FileOperation::Kind::Move;
    operation.destination = support::MakeFolder("elsewhere");
    ASSERT_EQ(CMTLxFileOperation(&operation), S_OK);
    QString comment;
    EXPECT_EQ(OvDBWReadComment(operation.destination + "/a.jpg", &comment), S_OK);
    EXPECT_EQ(comment, "By the sea");
    MetaDataList left;
    EXPECT_NE(OvDBWReadFile(picture, &left), S_OK);
    EXPECT_TRUE(left.empty());
}

TEST(Windows, NoFreeSpaceTouchesNothing)
{
    CMWriteProfileInt("Common", "FreeLimit", 2'000'000'000);
    const QString source = support::WriteFile("from/a.jpg", "a");
    support::DialogScript script;
    script.answer();
    FileOperation operation;
    operation.sources = {source};
    operation.destination = support::MakeFolder("to");
    operation.wantMappings = true;
    EXPECT_EQ(Fileshift(&operation), E_FAIL);
    EXPECT_EQ(script.messages(), QStringList({"Disk space is insufficient. \nThe operation cannot continue."}));
    EXPECT_FALSE(operation.mappings);
    EXPECT_EQ(support::ListFolder(operation.destination), QStringList());
}

} // namespace
} // namespace fileops
