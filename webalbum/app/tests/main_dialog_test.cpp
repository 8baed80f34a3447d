// The homepage creator's window with a stand-in for the browser: the list arrives through the message port, the
// pictures are read with what the media database knows, the preview shows them, and File Output writes the site.

#include "window_fixture.h"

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
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace pagorna;
using namespace pagorna::test;

namespace {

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
        dialog.SetSiteOpener([&](const QUrl& url) { opened = url.toLocalFile(); });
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

        QSignalSpy intake(&dialog, &CPagornaDlg::IntakeEnded);
        QSignalSpy shown(&dialog, &CPagornaDlg::PreviewShown);
        platform::SendMessage(dialog.GetPort(),
                              platform::TextBlock(browser.port.handle(), OVCD_EXPORT_FILE_LIST, ListText(pictures)));
        ASSERT_TRUE(support::WaitFor([&] { return intake.size() == 1; }));
        EXPECT_EQ(dialog.GetAlbum().GetPictureCount(), 61);
        EXPECT_EQ(dialog.GetAlbum().groups[kGroupKeyword].items, (QStringList{"sea", "sky"}));
        ASSERT_TRUE(support::WaitFor(
            [&] { return shown.size() > 0 && QFileInfo::exists(dialog.GetPreviewFolder() + "picture/main0-1.html"); }));
        QTest::qWait(1500);
        support::KeepScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "pagorna-main-window");
        EXPECT_TRUE(Page(dialog.GetPreviewFolder() + "picture/main2-0.html").contains("thumb0001.jpg"));

        // Another template rewrites the preview.
        auto* templates = dialog.findChild<QComboBox*>();
        ASSERT_NE(templates, nullptr);
        const QString firstTitlePage = Page(dialog.GetPreviewFolder() + "picture/title.html");
        const int shownBefore = int(shown.size());
        const int second = templates->findText("Paper notebook");
        ASSERT_GE(second, 0);
        templates->setCurrentIndex(second);
        emit templates->activated(second);
        ASSERT_TRUE(support::WaitFor([&] { return dialog.GetAlbum().settings.templateName == "pvgroup02"; }));
        ASSERT_TRUE(support::WaitFor([&] {
            return shown.size() > shownBefore &&
                   Page(dialog.GetPreviewFolder() + "picture/title.html") != firstTitlePage;
        }));
        QTest::qWait(1000);

        // A new title rewrites the title page alone, and the preview shows it.
        const QDateTime mainWritten = QFileInfo(dialog.GetPreviewFolder() + "picture/main0-1.html").lastModified();
        const int shownBeforeTitle = int(shown.size());
        auto* title = dialog.findChildren<QLineEdit*>()[1];
        title->setText("Island days");
        emit title->textEdited(title->text());
        ASSERT_TRUE(support::WaitFor(
            [&] { return Page(dialog.GetPreviewFolder() + "picture/title.html").contains("Island days"); }));
        EXPECT_TRUE(support::WaitFor([&] { return shown.size() > shownBeforeTitle; }));
        EXPECT_EQ(QFileInfo(dialog.GetPreviewFolder() + "picture/main0-1.html").lastModified(), mainWritten);

        // The design dialog: a plain title and no keyword pages reach the preview.
        EXPECT_TRUE(Page(dialog.GetPreviewFolder() + "picture/title.html").contains("<b>Island days</b>"));
        EXPECT_TRUE(Page(dialog.GetPreviewFolder() + "picture/menu.html").contains("main2-0.html"));
        script.then([](QWidget& design) {
            for (QCheckBox* box : design.findChildren<QCheckBox*>())
                if (box->text() == "Bold" || box->text() == "Keyword")
                    box->setChecked(false);
            static_cast<QDialog&>(design).accept();
        });
        dialog.DetailedSettings();
        ASSERT_TRUE(support::WaitFor([&] {
            return !Page(dialog.GetPreviewFolder() + "picture/title.html").contains("<b>Island days</b>") &&
                   !Page(dialog.GetPreviewFolder() + "picture/menu.html").contains("main2-0.html");
        }));
        EXPECT_TRUE(Page(dialog.GetPreviewFolder() + "picture/title.html").contains("Island days"));
        EXPECT_FALSE(dialog.GetAlbum().groups[kGroupKeyword].enabled);
        QTest::qWait(500);

        // Preview in the web browser, then File Output into a folder with a file of its own.
        QSignalSpy ended(&dialog, &CPagornaDlg::OutputEnded);
        dialog.PreviewInBrowser();
        ASSERT_TRUE(support::WaitFor([&] { return ended.size() == 1; }));
        EXPECT_EQ(opened, dialog.GetAlbum().settings.outputWorkFolder + "index.html");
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
    EXPECT_EQ(CMGetProfileString("Pagorna\\Setting", "Template"), "pvgroup02");
    EXPECT_TRUE(support::WaitFor([&] { return browser.received(OVM_EXPORT_CANCELED); }));
    // The next start takes the template again.
    CMWriteProfileInt("Pagorna", "Start", 2);
    CPagornaDlg next(0);
    ASSERT_TRUE(next.Start());
    EXPECT_EQ(next.GetAlbum().settings.templateName, "pvgroup02");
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
        CMWriteProfileString("Pagorna\\Setting", "Template", "pvgroup01");
        CPagornaDlg dialog(0);
        QSignalSpy shown(&dialog, &CPagornaDlg::PreviewShown);
        ASSERT_TRUE(dialog.Start());
        dialog.resize(1100, 760);
        dialog.show();
        ASSERT_TRUE(support::WaitFor([&] { return shown.size() > 0; }));
        QTest::qWait(500);
        const QString shot = QStringLiteral("pagorna-window-%1").arg(QLatin1String(code));
        support::KeepScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), shot);
        EXPECT_EQ(support::ClippedTexts(dialog), QStringList()) << shot.toStdString();
        // A group template has no sub-title, and its greyed box says so.
        const auto* subTitle = dialog.findChild<QLineEdit*>("subTitle");
        ASSERT_TRUE(subTitle);
        EXPECT_FALSE(subTitle->isEnabled());
        EXPECT_FALSE(subTitle->placeholderText().isEmpty());
        EXPECT_LE(subTitle->fontMetrics().horizontalAdvance(subTitle->placeholderText()),
                  subTitle->contentsRect().width() - 8)
            << shot.toStdString();

        // The About box, from the last command of the last menu.
        QList<QMenu*> menus = dialog.findChildren<QMenu*>();
        ASSERT_FALSE(menus.isEmpty());
        QAction* about = menus.back()->actions().back();
        support::DialogScript script;
        QString aboutText;
        script.then([&](QWidget& box) {
            QTest::qWait(200);
            support::KeepScreenshot(box, QStringLiteral("pagorna-about-%1").arg(QLatin1String(code)));
            EXPECT_EQ(support::ClippedTexts(box), QStringList());
            aboutText = static_cast<QMessageBox&>(box).text();
            static_cast<QDialog&>(box).accept();
        });
        about->trigger();
        EXPECT_TRUE(aboutText.contains("Pagorna")) << aboutText.toStdString();
        EXPECT_TRUE(aboutText.contains("2.")) << aboutText.toStdString();
    }
    platform::SetLanguage(platform::Language::English);
    QLocale::setDefault(QLocale(QLocale::English));
}

/// The message boxes that the window shows without waiting for an answer.
QStringList ModelessMessages()
{
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible() && !box->isModal())
            texts << box->text();
    return texts;
}

TEST(MainDialog, ReportsWaitForTheFirstPaintAndAListWithoutPicturesIsToldLast)
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    CMWriteProfileInt("Pagorna", "EndMessage", 0);
    struct Case
    {
        std::vector<uint32_t> before; ///< reported before the first paint
        QString shown;                ///< the start of the one message then shown, if any
        uint32_t left;                ///< what is left of the reasons
        QString atEnd;                ///< the start of the message when the window goes, if any
    };
    const Case cases[] = {
        {{CPagornaDlg::kLargeVolume, CPagornaDlg::kNothingSupported},
         "No 'Home Page Creation' -supported files are selected. \n'Home Page Creation' is aborted.",
         CPagornaDlg::kNothingSupported,
         {}},
        {{CPagornaDlg::kOnlyMovies, CPagornaDlg::kNoUsableFile},
         {},
         CPagornaDlg::kNoUsableFile,
         "No 'Home Page Creation ' -supported files are selected. Select a supported file, \nthen re-run the program. "
         "The 'Home Page Creation' function supports files with the following extensions.\n        ( JPG"},
    };
    for (const Case& c : cases) {
        CMWriteProfileInt("Pagorna", "Start", 2);
        support::DialogScript script;
        {
            auto dialog = std::make_unique<CPagornaDlg>(0);
            ASSERT_TRUE(dialog->Start());
            for (const uint32_t kind : c.before)
                platform::SendMessage(dialog->GetPort(), {HPM_READ_REPORT, kind, 0});
            ASSERT_TRUE(support::WaitFor([&] { return dialog->GetExitReason() == (c.before[0] | c.before[1]); }))
                << "nothing is told before the first paint";
            if (!c.shown.isEmpty())
                script.answer();
            dialog->resize(900, 700);
            dialog->show();
            ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
            QTest::qWait(300);
            EXPECT_EQ(dialog->GetExitReason(), c.left);
            EXPECT_EQ(dialog->isVisible(), c.shown.isEmpty()) << "a report of no usable file ends the program";
            EXPECT_EQ(script.messages().size(), c.shown.isEmpty() ? 0 : 1);
            if (!c.shown.isEmpty() && !script.messages().isEmpty()) {
                EXPECT_EQ(script.messages().front(), c.shown);
            }
            if (!c.atEnd.isEmpty()) {
                // Once painted, a report is told at once, with its value.
                script.answer();
                platform::SendMessage(dialog->GetPort(), {HPM_READ_REPORT, CPagornaDlg::kLargeVolume, 731});
                ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
                EXPECT_TRUE(script.messages().back().contains("approx. 731 MB"))
                    << script.messages().back().toStdString();
                EXPECT_TRUE(dialog->isVisible());
                script.answer();
            }
            const int before = int(script.messages().size());
            dialog.reset();
            EXPECT_EQ(int(script.messages().size()), before + (c.atEnd.isEmpty() ? 0 : 1));
            if (!c.atEnd.isEmpty()) {
                EXPECT_TRUE(script.messages().back().startsWith(c.atEnd)) << script.messages().back().toStdString();
            }
        }
    }
}

TEST(MainDialog, ReadImageAsksAtTheListTemplatesLimitAndNoTakesNothing)
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QString p1 = support::SavePicture("photos/p1.jpg", support::PhotoLikePicture({32, 24}, 1));
    const QString p2 = support::SavePicture("photos/p2.jpg", support::PhotoLikePicture({32, 24}, 2));
    const QString p3 = support::SavePicture("photos/p3.jpg", support::PhotoLikePicture({32, 24}, 3));
    const QString damaged = support::WriteFile("photos/damaged.jpg", "not a picture");
    const QString notes = support::WriteFile("photos/notes.txt", "text");
    CMWriteProfileString("Pagorna\\Setting", "Template", "pvlist001");
    CMWriteProfileInt("Pagorna", "EndMessage", 0);
    CMWriteProfileInt("Pagorna", "Start", 2);
    CPagornaDlg dialog(0);
    ASSERT_TRUE(dialog.Start());
    ASSERT_EQ(dialog.GetAlbum().settings.templateKind, kListTemplate);
    dialog.resize(900, 700);
    dialog.show();
    QSignalSpy intake(&dialog, &CPagornaDlg::IntakeEnded);
    support::DialogScript script;

    // A damaged picture is told of, and the rest are read.
    QStringList first(998, p1);
    first.insert(500, damaged);
    script.answer();
    dialog.ReadImageFiles(first);
    ASSERT_TRUE(support::WaitFor([&] { return intake.size() == 1; }));
    EXPECT_EQ(dialog.GetAlbum().GetPictureCount(), 998);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages().back().startsWith("Could not read some images."));
    dialog.ReadImageFiles({p2});
    ASSERT_TRUE(support::WaitFor([&] { return intake.size() == 2; }));
    ASSERT_EQ(dialog.GetAlbum().GetPictureCount(), 999);
    const int lastSeq = dialog.GetAlbum().pictures.back().sequence;
    EXPECT_EQ(lastSeq, 1000) << "numbers go on after the highest one, the damaged picture's included";

    // At the thousandth picture the list template asks; No takes nothing of the choice, not even the picture before.
    script.answer(QMessageBox::No);
    dialog.ReadImageFiles({notes, p3, p2});
    ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    QTest::qWait(300);
    EXPECT_EQ(intake.size(), 2);
    EXPECT_EQ(dialog.GetAlbum().GetPictureCount(), 999);
    ASSERT_EQ(script.messages().size(), 2);
    EXPECT_EQ(script.messages().back(),
              "The currently selected template only allows up to 1000 images to be read. Do you wish to read up to "
              "1000 images?\nIf you select 'No', then the image reading process will be aborted. \nIf you wish to "
              "read 1000 images or more, select another template supporting at least 1000 images.");

    // Yes reads up to the limit and then tells of the file that is no picture.
    script.answer(QMessageBox::Yes).answer();
    dialog.ReadImageFiles({notes, p3, p2});
    ASSERT_TRUE(support::WaitFor([&] { return intake.size() == 3; }));
    EXPECT_EQ(dialog.GetAlbum().GetPictureCount(), 1000);
    EXPECT_EQ(dialog.GetAlbum().pictures.back().path, p3);
    EXPECT_EQ(dialog.GetAlbum().pictures.back().sequence, lastSeq + 1);
    EXPECT_TRUE(QFileInfo::exists(dialog.GetPreviewFolder() + QStringLiteral("picture/thumb%1.jpg").arg(lastSeq + 1)));
    ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    EXPECT_TRUE(script.messages().back().startsWith("Files not supported by the 'Home Page Creation' function"));
}

TEST(MainDialog, DamagedPicturesJoinTheAlbumOnlyWhenTheUserSaysSo)
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QString whole = support::SavePicture("photos/whole.jpg", support::PhotoLikePicture({320, 240}));
    QStringList damaged;
    for (const char* name : {"photos/first.jpg", "photos/second.jpg"})
        damaged << support::CutShort(support::SavePicture(name, support::PhotoLikePicture({320, 240}, 2)));
    const QByteArray bytes = support::ReadFile(damaged[0]);
    CMWriteProfileString("Pagorna\\Setting", "Template", "pvgroup01");
    CMWriteProfileInt("Pagorna", "EndMessage", 0);
    CMWriteProfileInt("Pagorna", "Start", 2);
    CPagornaDlg dialog(0);
    ASSERT_TRUE(dialog.Start());
    dialog.resize(900, 700);
    dialog.show();
    QSignalSpy intake(&dialog, &CPagornaDlg::IntakeEnded);
    const auto paths = [&] {
        QStringList taken;
        for (const PictureRecord& picture : dialog.GetAlbum().pictures)
            taken << picture.path;
        return taken;
    };

    // Enter leaves the first out, Yes takes the second.
    {
        support::DialogScript script;
        script.then([&](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            EXPECT_TRUE(box.text().contains(damaged[0])) << box.text().toStdString();
            if (QTest::qWaitForWindowExposed(&box, 30000)) {
                EXPECT_EQ(support::ClippedTexts(box), QStringList());
                support::KeepScreenshot(box, "webalbum-damaged");
            }
            QTest::keyClick(&box, Qt::Key_Return);
        });
        script.answer(QMessageBox::Yes);
        dialog.ReadImageFiles({whole, damaged[0], damaged[1]});
        ASSERT_TRUE(support::WaitFor([&] { return intake.size() == 1; }));
        EXPECT_TRUE(script.isDone());
        EXPECT_EQ(paths(), (QStringList{whole, damaged[1]}));
    }

    // The next reading asks afresh; "No to All" leaves out the rest of it without a question.
    support::DialogScript again;
    again.answer(QMessageBox::NoToAll);
    dialog.ReadImageFiles({damaged[0], damaged[1], whole});
    ASSERT_TRUE(support::WaitFor([&] { return intake.size() == 2; }));
    EXPECT_TRUE(again.isDone());
    EXPECT_EQ(again.messages().size(), 1);
    EXPECT_EQ(paths(), (QStringList{whole, damaged[1], whole}));
    EXPECT_EQ(support::ReadFile(damaged[0]), bytes);
}

TEST(MainDialog, ClosingDuringTheIntakeOfTenThousandPicturesLeavesNoWorkFolder)
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QString picture = support::SavePicture("photos/p1.jpg", support::PhotoLikePicture({320, 240}, 1));
    CMWriteProfileString("Pagorna\\Setting", "Template", "pvgroup01");
    CMWriteProfileInt("Pagorna", "EndMessage", 0);
    CMWriteProfileInt("Pagorna", "Start", 2);
    QString folder;
    {
        CPagornaDlg dialog(0);
        ASSERT_TRUE(dialog.Start());
        folder = dialog.GetPreviewFolder();
        dialog.resize(900, 700);
        dialog.show();
        ASSERT_TRUE(QFileInfo::exists(folder));
        dialog.ReceiveList(ListText(QStringList(kMaxPictures + 1, picture)));
        // The pictures beyond the limit are told of without holding up the reading.
        ASSERT_TRUE(support::WaitFor([&] { return !ModelessMessages().isEmpty(); }));
        EXPECT_EQ(ModelessMessages(),
                  QStringList{"An album holds at most 10000 pictures: only the first 10000 are read."});
        ASSERT_TRUE(support::WaitFor([&] { return QFileInfo::exists(folder + "picture/thumb0020.jpg"); }));
        support::DialogScript script;
        script.answer(QMessageBox::Yes);
        static_cast<QDialog&>(dialog).reject(); // as the title bar's close button does
        EXPECT_EQ(script.messages(), QStringList{"Do you wish to exit homepage creation?"});
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(folder + "..").absoluteFilePath()));
}

// Chromium inside Qt WebEngine, which the program links, frees some objects with a size other than their own and
// keeps allocations until the process ends; neither is ours to mend, so the sanitizers leave both alone here.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0:detect_leaks=0";
}
