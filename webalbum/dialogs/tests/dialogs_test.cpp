// The progress window of an output run, with a real run behind it, and the small boxes in every language.

#include <webalbum/notices.h>
#include <webalbum/output_progress.h>
#include <webalbum/page_generator.h>
#include <webalbum/read_scope.h>
#include <webalbum/template_list.h>

#include <cmlib/profile.h>
#include <platform/language.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

using namespace pagorna;

namespace {

QString StepText(const CHtmlOutputDlg& window)
{
    return window.findChildren<QLabel*>().front()->text();
}

Album SmallAlbum(int pictures)
{
    Album album;
    album.settings.templateFile = CTemplateList::TemplateFolder() + "pvlist001.hpt";
    album.settings.targetFolder = support::TestPath("site");
    album.settings.imageSize = 1;
    for (int i = 0; i < pictures; ++i) {
        PictureRecord record;
        record.path =
            support::SavePicture(QStringLiteral("photos/%1.jpg").arg(i), support::PhotoLikePicture({800, 600}, i));
        record.title = QString::number(i);
        record.page = 1;
        album.pictures.push_back(record);
    }
    return album;
}

const std::pair<platform::Language, const char*> kLanguages[] = {{platform::Language::English, "en"},
                                                                 {platform::Language::Japanese, "ja"},
                                                                 {platform::Language::German, "de"},
                                                                 {platform::Language::French, "fr"}};

} // namespace

TEST(OutputProgress, ShowsPercentagesAndTellsEachChangeOnce)
{
    CHtmlOutputDlg window(nullptr);
    QSignalSpy changes(&window, &CHtmlOutputDlg::PercentChanged);
    window.SetText("Writing the pages");
    EXPECT_EQ(window.SetStep(1), -1);
    window.SetRange(0, 10);
    EXPECT_EQ(window.SetPos(5), 50);
    EXPECT_EQ(StepText(window), "Writing the pages  (50 %)");
    EXPECT_EQ(window.SetPos(5), 50);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 50);
    EXPECT_EQ(window.findChild<QProgressBar*>()->value(), 50);
    EXPECT_EQ(window.SetPos(12), 100);
    EXPECT_EQ(StepText(window), "Writing the pages  (100 %)");
    window.SetRange(3, 3);
    EXPECT_EQ(window.SetPos(1), 100);
    EXPECT_EQ(changes.size(), 2);
}

TEST(OutputProgress, FollowsARunOnItsThreadAndCancelsIt)
{
    QWidget owner;
    owner.resize(800, 600);
    owner.show();
    CHtmlOutputDlg window(&owner);
    window.SetText("Creating the Home Page");
    window.Create();
    ASSERT_TRUE(support::WaitFor([&] { return window.isVisible(); }));
    support::KeepScreenshot(window, "pagorna-output-progress");
    EXPECT_EQ(support::ClippedTexts(window), QStringList());

    std::atomic<int> result = -1;
    QSignalSpy changes(&window, &CHtmlOutputDlg::PercentChanged);
    std::jthread run(
        [&] { result = int(CPageGenerator(SmallAlbum(40), &window.GetObserver()).Generate(OutputMode::File)); });
    ASSERT_TRUE(support::WaitFor([&] { return changes.size() >= 2; }));
    window.findChild<QPushButton*>()->click();
    ASSERT_TRUE(support::WaitFor([&] { return result != -1; }));
    EXPECT_EQ(result, int(RunResult::Cancelled));
    EXPECT_TRUE(window.IsCancelled());
    EXPECT_FALSE(window.isVisible());
}

TEST(OutputProgress, ShowsARunsErrorOverItsOwner)
{
    QWidget owner;
    owner.show();
    CHtmlOutputDlg window(&owner);
    window.Create();
    Album album = SmallAlbum(1);
    album.settings.templateFile = support::WriteFile("broken.hpt", "HPT");
    support::DialogScript script;
    script.answer();
    std::atomic<int> result = -1;
    std::jthread run([&] { result = int(CPageGenerator(album, &window.GetObserver()).Generate(OutputMode::File)); });
    ASSERT_TRUE(support::WaitFor([&] { return result != -1; }));
    EXPECT_EQ(result, int(RunResult::Failed));
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].startsWith("The template is damaged and cannot be used."));
    EXPECT_TRUE(script.messages()[0].contains(album.settings.templateFile));
}

TEST(Notices, AskAndWarnUntilTheUserSaysNotTo)
{
    EXPECT_FALSE(COutputSizeDlg::ShouldAsk(0));
    EXPECT_TRUE(COutputSizeDlg::ShouldAsk(2));
    support::DialogScript script;
    script.then([](QWidget& dialog) {
        dialog.findChild<QCheckBox*>()->setChecked(true);
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().remove(u'&') == "No")
                button->click();
    });
    EXPECT_EQ(COutputSizeDlg().Run(), COutputSizeDlg::kNo);
    EXPECT_FALSE(COutputSizeDlg::ShouldAsk(2));

    script.then([](QWidget& dialog) {
        dialog.findChild<QCheckBox*>()->setChecked(true);
        dialog.findChild<QPushButton*>()->click();
    });
    CMWriteProfileInt("Pagorna", "Warning", 0); // the suite ships it silenced
    CBrowserWarningDlg().run();
    EXPECT_EQ(CMGetProfileInt("Pagorna", "Warning", 0), 1u);
    CBrowserWarningDlg().run(); // no step left: it must not show

    EXPECT_FALSE(CReadingDlg::IsLongList(65535));
    EXPECT_TRUE(CReadingDlg::IsLongList(65536));
}

TEST(Notices, LookRightInEveryLanguage)
{
    QWidget owner;
    owner.resize(900, 700);
    owner.show();
    for (const auto& [language, code] : kLanguages) {
        platform::SetLanguage(language);
        QLocale::setDefault(QLocale(QLatin1String(code)));
        COutputSizeDlg size;
        CBrowserWarningDlg warning;
        CReadingDlg reading(&owner);
        CHtmlOutputDlg progress(&owner);
        progress.SetText(CHtmlOutputDlg::tr("HTML Output"));
        progress.SetRange(0, 4);
        progress.SetPos(1);
        for (auto [dialog, name] : {std::pair<QDialog*, const char*>{&size, "output-size"},
                                    {&warning, "browser-warning"},
                                    {&reading, "reading"},
                                    {&progress, "progress"}}) {
            dialog->show();
            ASSERT_TRUE(support::WaitFor([&] { return dialog->isVisible(); }));
            const QString shot = QStringLiteral("pagorna-%1-%2").arg(QLatin1String(name), QLatin1String(code));
            support::KeepScreenshot(*dialog, shot);
            EXPECT_EQ(support::ClippedTexts(*dialog), QStringList()) << shot.toStdString();
            dialog->hide();
        }
    }
    platform::SetLanguage(platform::Language::English);
    QLocale::setDefault(QLocale(QLocale::English));
}

TEST(ReadScope, OffersWhatTheBrowserHasAndReturnsTheChoice)
{
    struct Case
    {
        bool selected, folder, expanded;
        CReadScopeDlg::Choice opened;
    };
    for (const Case& c :
         {Case{true, true, false, CReadScopeDlg::kSelected}, Case{false, true, false, CReadScopeDlg::kFolder},
          Case{false, false, false, CReadScopeDlg::kSelected}, Case{true, true, true, CReadScopeDlg::kExpanded}}) {
        CReadScopeDlg dialog;
        dialog.EnableChoice(0, c.selected);
        dialog.EnableChoice(1, c.folder);
        if (c.expanded) {
            dialog.EnableChoice(2, false);
            dialog.OfferExpanded();
        }
        support::DialogScript script;
        int opened = -1;
        script.then([&](QWidget& shown) {
            const auto radios = shown.findChildren<QRadioButton*>();
            for (int i = 0; i < radios.size(); ++i)
                if (radios[i]->isChecked())
                    opened = i == 0 ? 0 : i == 1 ? 1 : 4;
            if (c.expanded) {
                EXPECT_TRUE(radios[2]->isVisible());
                EXPECT_FALSE(radios[2]->isEnabled()) << "checked though unavailable";
                support::KeepScreenshot(shown, "pagorna-read-scope");
            }
            static_cast<QDialog&>(shown).accept();
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(dialog.GetChoice(), c.opened);
    }
    CReadScopeDlg cancelled;
    support::DialogScript script;
    script.then([](QWidget& shown) { static_cast<QDialog&>(shown).reject(); });
    EXPECT_EQ(cancelled.exec(), QDialog::Rejected);
}
