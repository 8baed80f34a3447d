#include "accounts.h"
#include "upload_window.h"
#include <support/ftp_server.h>
#include <support/keyring_session.h>

#include <uplinkra/uplinkra.h>

#include <platform/language.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using support::DialogScript;

QString StageSite()
{
    const QString site = support::MakeFolder(support::TestPath("site"));
    support::WriteFile(site + "/index.html", "<img src=\"~0DPATH0D~counter.cgi?id=1\">");
    support::WriteFile(site + "/cgi-bin/counter.cgi", "#!/usr/bin/perl\n");
    support::WriteFile(site + "/cgi-bin/count.dat", "");
    return site;
}

QLineEdit* Edit(QWidget& window, int index)
{
    return window.findChildren<QLineEdit*>().value(index);
}

/// Fills in the account of `server` and presses Upload.
void Enter(QWidget& window, const FtpServer& server, const QString& password)
{
    const QStringList values = {server.address(),
                                FtpServer::kUser,
                                password,
                                "/www/trip",
                                "http://example.org/trip",
                                "/cgi/trip",
                                "http://example.org/cgi/trip"};
    for (int index = 0; index < values.size(); ++index)
        Edit(window, index)->setText(values[index]);
    support::FindButton(window, "Upload")->click();
}

TEST(UploadWindow, UploadsKeepsTheAccountAndGivesWhatItUsed)
{
    ASSERT_TRUE(KeyringSession::Shared().ready);
    const QString site = StageSite();
    FtpServer server({.tls = true});

    // The window stays after the failure; the test then gives the right password to the same window.
    uplinkra::UploadSettings used;
    {
        DialogScript script;
        // Between the questions the window comes back while the upload goes on; it is not the next step then.
        script.ignore([](QWidget& dialog) {
            const QAbstractButton* button = support::FindButton(dialog, "Upload");
            return button && !button->isEnabled();
        });
        QPointer<QWidget> upload;
        script.then(
            [&](QWidget& window) {
                upload = &window;
                Enter(window, server, "wrong");
            },
            "the upload window");
        script.answer(QMessageBox::Yes); // the server's own certificate is trusted
        script.answer(QMessageBox::Ok);
        // The window stays after the failure, and takes the right password.
        script.then(
            [&](QWidget& window) {
                EXPECT_EQ(&window, upload.data());
                Edit(window, 2)->setText(FtpServer::kPassword);
                support::FindButton(window, "Upload")->click();
            },
            "the upload window again");
        script.answer(QMessageBox::Ok);
        EXPECT_EQ(Uplinkra(site, &used), 1);
        EXPECT_TRUE(script.isDone());
        ASSERT_EQ(script.messages().size(), 3);
        EXPECT_TRUE(script.messages()[0].startsWith("The certificate of the server cannot be verified"));
        EXPECT_TRUE(script.messages()[0].contains("CN=localhost"));
        EXPECT_EQ(script.messages()[1], "The server refused the user name or the password.");
        EXPECT_EQ(script.messages()[2], "The home page is online at:\nhttp://example.org/trip/index.html");
    }
    EXPECT_EQ(used.server, server.address());
    EXPECT_EQ(used.user, FtpServer::kUser);
    EXPECT_EQ(used.password, FtpServer::kPassword);
    EXPECT_EQ(used.albumFolder, "/www/trip");
    EXPECT_EQ(used.scriptFolder, "/cgi/trip");
    EXPECT_EQ(used.passive, 1);
    EXPECT_EQ(support::ReadFile(server.root + "/www/trip/index.html"),
              "<img src=\"http://example.org/cgi/trip/counter.cgi?id=1\">");
    EXPECT_FALSE(support::ReadFile(uplinkra::AccountsPath()).contains(FtpServer::kPassword));
    EXPECT_EQ(QFileInfo(uplinkra::AccountsPath()).size(), 4 + 1120);

    // The next upload offers the account with its password and trusts the certificate; the album is there, so the
    // user is asked.
    DialogScript again;
    again.then([&](QWidget& window) {
        EXPECT_EQ(Edit(window, 0)->text(), server.address());
        EXPECT_EQ(Edit(window, 2)->text(), FtpServer::kPassword);
        support::FindButton(window, "Upload")->click();
    });
    again.answer(QMessageBox::No);
    // The answer reaches the upload on its own thread; until it has ended, Cancel would only cancel the upload.
    again.then([](QWidget& window) {
        EXPECT_TRUE(support::WaitFor([&] { return support::FindButton(window, "Upload")->isEnabled(); }));
        support::FindButton(window, "Cancel")->click();
    });
    EXPECT_EQ(Uplinkra(site, &used), 0);
    EXPECT_TRUE(again.isDone());
    ASSERT_EQ(again.messages().size(), 1);
    EXPECT_TRUE(again.messages()[0].contains("already holds a home page"));
}

TEST(UploadWindow, ShowsItsTextsWholeInEachLanguage)
{
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::Japanese, "ja"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"}};
    for (const auto& [language, code] : languages) {
        platform::SetLanguage(language);
        uplinkra::UploadWindow window(support::TestPath(), nullptr);
        window.show();
        ASSERT_TRUE(support::WaitFor([&] { return window.isVisible(); }));
        EXPECT_TRUE(support::ClippedTexts(window).isEmpty())
            << code << support::ClippedTexts(window).join(", ").toStdString();
        support::KeepScreenshot(window, QStringLiteral("uplinkra-window-%1").arg(code));
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(UploadWindow, AsksAboutTheServerInWholeTextsInEachLanguage)
{
    ASSERT_TRUE(KeyringSession::Shared().ready);
    const QString site = StageSite();
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::Japanese, "ja"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"}};
    for (const bool tls : {true, false}) {
        FtpServer server({.tls = tls});
        for (const auto& [language, code] : languages) {
            platform::SetLanguage(language);
            DialogScript script;
            // From the answer to the warning that follows it, the window that comes back is not the next step.
            bool answered = false;
            script.ignore([&](QWidget& dialog) { return answered && qobject_cast<uplinkra::UploadWindow*>(&dialog); });
            script.then(
                [&](QWidget& window) {
                    // The texts are translated: Upload is the default button.
                    for (QPushButton* button : window.findChildren<QPushButton*>())
                        if (button->isDefault())
                            button->setText("Upload");
                    Enter(window, server, FtpServer::kPassword);
                },
                "the upload window");
            script.then(
                [&, code = code](QWidget& question) {
                    EXPECT_TRUE(support::ClippedTexts(question).isEmpty())
                        << code << support::ClippedTexts(question).join(", ").toStdString();
                    support::KeepScreenshot(question,
                                            QStringLiteral("uplinkra-%1-%2").arg(tls ? "certificate" : "plain", code));
                    answered = true;
                    static_cast<QMessageBox&>(question).button(QMessageBox::Cancel)->click();
                },
                "the question");
            script.then(
                [&](QWidget& warning) {
                    answered = false;
                    ASSERT_TRUE(qobject_cast<QMessageBox*>(&warning));
                    static_cast<QMessageBox&>(warning).button(QMessageBox::Ok)->click();
                },
                "the warning");
            script.then([](QWidget& window) { static_cast<QDialog&>(window).reject(); }, "the upload window again");
            EXPECT_EQ(Uplinkra(site, nullptr), 0);
            EXPECT_TRUE(script.isDone());
        }
    }
    platform::SetLanguage(platform::Language::English);
    EXPECT_FALSE(QFileInfo::exists(support::TestPath("server-1/www/trip/index.html")));
}

} // namespace
