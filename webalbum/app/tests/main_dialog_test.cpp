// The homepage creator's window with a stand-in for the browser: the list arrives through the message port, the
// pictures are read with what the media database knows, the preview shows them, and File Output writes the site.

#include <webalbum/main_dialog.h>

#include <arcalog/names.h>
#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/field_escape.h>
#include <platform/language.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <tablink/tablink.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace pagorna;

namespace {

struct Browser
{
    std::vector<platform::Message> messages;
    platform::MessagePort port{[this](const platform::Message& message) -> int64_t {
        messages.push_back(message);
        return 0;
    }};

    bool received(uint32_t id) const
    {
        return std::any_of(messages.begin(), messages.end(), [id](const auto& m) { return m.id == id; });
    }
};

QString ListText(const QStringList& paths)
{
    QString text = QStringLiteral("0|0|0|");
    for (const QString& path : paths)
        text += platform::EscapeField(path) + QStringLiteral("|1|0||");
    return text;
}

QString Page(const QString& path)
{
    return QString::fromUtf8(support::ReadFile(path));
}

/// Names the folder in the next file dialog and accepts it.
void NameFolder(support::DialogScript& script, const QString& folder)
{
    script.then([folder](QWidget& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        // Typed as a user types it; a selection of a folder would wait for the dialog's listing.
        auto* name = files->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(folder);
        static_cast<QDialog*>(files)->done(QDialog::Accepted);
    });
}

} // namespace

TEST(MainDialog, ShowsTheBrowsersPicturesAndWritesTheSite)
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // the tests' own pages, and a sandbox cannot start for root
    QStringList pictures;
    for (int i = 0; i < 61; ++i)
        pictures << support::SavePicture(QStringLiteral("photos/p%1.jpg").arg(i + 1, 2, 10, QChar(u'0')),
                                         support::PhotoLikePicture({160, 120}, i));
    const MetaDataList sea{{ovdb::kKeywordsInfo, {{ovdb::kKeywords, QStringLiteral("|sea|")}}}};
    const MetaDataList sky{{ovdb::kKeywordsInfo, {{ovdb::kKeywords, QStringLiteral("|sky|")}}}};
    ASSERT_EQ(OvDBWEnrollFile(pictures[0], &sea), S_OK);
    ASSERT_EQ(OvDBWEnrollFile(pictures[1], &sky), S_OK);
    CMWriteProfileString("Pagorna\\Setting", "Template", "pvgroup01");
    CMWriteProfileInt("Pagorna", "EndMessage", 0);

    Browser browser;
    QString opened;
    {
        CPagornaDlg dialog(browser.port.handle());
        dialog.setSiteOpener([&](const QUrl& url) { opened = url.toLocalFile(); });
        support::DialogScript script;
        script.then([](QWidget& scope) { static_cast<QDialog&>(scope).accept(); });
        ASSERT_TRUE(dialog.Start());
        dialog.resize(1280, 900);
        dialog.show();
        ASSERT_TRUE(support::WaitFor([&] { return browser.received(OVM_EXPORT_WND); }));
        EXPECT_TRUE(browser.received(OVM_REGISTER_WINDOW));
        EXPECT_EQ(std::find_if(browser.messages.begin(), browser.messages.end(),
                               [](const auto& m) { return m.id == OVM_EXPORT_WND; })
                      ->lParam,
                  0x80000000LL);

        QSignalSpy intake(&dialog, &CPagornaDlg::intakeEnded);
        QSignalSpy shown(&dialog, &CPagornaDlg::previewShown);
        platform::SendMessage(dialog.port(),
                              platform::TextBlock(browser.port.handle(), OVCD_EXPORT_FILE_LIST, ListText(pictures)));
        ASSERT_TRUE(support::WaitFor([&] { return intake.size() == 1; }));
        EXPECT_EQ(dialog.album().pictureCount(), 61);
        EXPECT_EQ(dialog.album().groups[kGroupKeyword].astrItems, (QStringList{"sea", "sky"}));
        ASSERT_TRUE(support::WaitFor(
            [&] { return shown.size() > 0 && QFileInfo::exists(dialog.previewFolder() + "picture/main0-1.html"); }));
        QTest::qWait(1500);
        support::KeepScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "pagorna-main-window");
        EXPECT_TRUE(Page(dialog.previewFolder() + "picture/main2-0.html").contains("thumb0001.jpg"));

        // A new title reaches the preview.
        auto* title = dialog.findChildren<QLineEdit*>()[1];
        title->setText("Island days");
        emit title->textEdited(title->text());
        ASSERT_TRUE(support::WaitFor(
            [&] { return Page(dialog.previewFolder() + "picture/title.html").contains("Island days"); }));

        // Preview in the web browser, then File Output into a folder with a file of its own.
        QSignalSpy ended(&dialog, &CPagornaDlg::outputEnded);
        dialog.PreviewInBrowser();
        ASSERT_TRUE(support::WaitFor([&] { return ended.size() == 1; }));
        EXPECT_EQ(opened, dialog.album().settings.strOutputWorkDir + "index.html");
        const QString target = support::MakeFolder("Documents/Album");
        support::WriteFile("Documents/Album/mine.txt", "kept");
        NameFolder(script, target);
        script.answer(QMessageBox::Yes);
        dialog.FileOutput();
        ASSERT_TRUE(support::WaitFor([&] { return ended.size() == 2; }));
        EXPECT_EQ(support::ReadFile(target + "/mine.txt"), "kept");
        EXPECT_TRUE(QFileInfo::exists(target + "/picture/IMGA0061.jpg"));
        EXPECT_TRUE(Page(target + "/picture/title.html").contains("Island days"));
        EXPECT_EQ(opened, target + "/index.html");

        // A folder that holds a picture of the album is refused.
        NameFolder(script, support::TestPath("photos"));
        script.answer();
        dialog.FileOutput();
        EXPECT_EQ(ended.size(), 2);
        ASSERT_FALSE(script.messages().isEmpty());
        EXPECT_TRUE(script.messages().back().startsWith("The folder holds pictures of the album"));
    }
    EXPECT_EQ(CMGetProfileString("Pagorna\\Setting", "Template"), "pvgroup01");
    EXPECT_TRUE(support::WaitFor([&] { return browser.received(OVM_EXPORT_CANCELED); }));
}

TEST(MainDialog, LooksRightInEveryLanguage)
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    CMWriteProfileInt("Pagorna", "EndMessage", 0);
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::Japanese, "ja"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"}};
    for (const auto& [language, code] : languages) {
        platform::SetLanguage(language);
        QLocale::setDefault(QLocale(QLatin1String(code)));
        CMWriteProfileInt("Pagorna", "Start", 2); // as the plug-in leaves it: no scope question
        CPagornaDlg dialog(0);
        QSignalSpy shown(&dialog, &CPagornaDlg::previewShown);
        ASSERT_TRUE(dialog.Start());
        dialog.resize(1100, 760);
        dialog.show();
        ASSERT_TRUE(support::WaitFor([&] { return shown.size() > 0; }));
        QTest::qWait(500);
        const QString shot = QStringLiteral("pagorna-window-%1").arg(QLatin1String(code));
        support::KeepScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), shot);
        EXPECT_EQ(support::ClippedTexts(dialog), QStringList()) << shot.toStdString();
    }
    platform::SetLanguage(platform::Language::English);
    QLocale::setDefault(QLocale(QLocale::English));
}

// Chromium inside Qt WebEngine, which the program links, frees some objects with a size other than their own and
// keeps allocations until the process ends; neither is ours to mend, so the sanitizers leave both alone here.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0:detect_leaks=0";
}
