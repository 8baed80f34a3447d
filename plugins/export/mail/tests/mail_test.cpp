// The mail plug-in with the real xdg-email and a mail client of the test's own, which writes down each message that
// it is handed and leaves the attachments where they are.

#include "mail_dialog.h"
#include "send_check_dialog.h"

#include <interfaces/export_plugin.h>
#include <mailrova/mailrova.h>

#include <cmlib/profile.h>
#include <cmlib/progress.h>
#include <cmlib/window_messages.h>
#include <exportcommon/bitmap_check_box.h>
#include <exportcommon/trim_rect_tracker.h>
#include <platform/folders.h>
#include <platform/language.h>
#include <uictrl/buttons.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTest>
#include <QTransform>
#include <QTreeWidget>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

/// A mail client for mailto links: it writes each link it is started with into a log and ends with `exitCode`.
class RecordingClient
{
public:
    explicit RecordingClient(int exitCode = 0)
    {
        m_log = support::TestPath(QStringLiteral("client/messages.log"));
        const QString program = support::WriteFile(
            QStringLiteral("client/record-mail"),
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nexit %2\n").arg(m_log).arg(exitCode).toUtf8());
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString data = support::MakeFolder(QStringLiteral("client/data"));
        const QString config = support::MakeFolder(QStringLiteral("client/config"));
        support::WriteFile(data + QStringLiteral("/applications/record-mail.desktop"),
                           QStringLiteral("[Desktop Entry]\nType=Application\nName=Recorder\nExec=%1 %u\n"
                                          "MimeType=x-scheme-handler/mailto;\n")
                               .arg(program)
                               .toUtf8());
        support::WriteFile(config + QStringLiteral("/mimeapps.list"),
                           "[Default Applications]\nx-scheme-handler/mailto=record-mail.desktop\n");
        UseDesktop(data, config);
    }

    /// A desktop that names no mail client.
    static void UseDesktop(const QString& data, const QString& config)
    {
        qputenv("XDG_DATA_HOME", data.toUtf8());
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        qputenv("XDG_DATA_DIRS", support::MakeFolder(QStringLiteral("no-system-data")).toUtf8());
        qputenv("XDG_CONFIG_DIRS", support::MakeFolder(QStringLiteral("no-system-config")).toUtf8());
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "MAILER", "BROWSER"})
            qunsetenv(name);
    }

    /// The links that came, one for each message.
    QStringList messages() const
    {
        return QString::fromUtf8(support::ReadFile(m_log)).split(u'\n', Qt::SkipEmptyParts);
    }

    /// The attached files of a message, and whether it named anything else.
    static QStringList Attachments(const QString& link, QStringList* otherFields = nullptr)
    {
        const QUrl url(link);
        QStringList files;
        for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
            if (key == u"attach")
                files << (value.startsWith(u"file://") ? QUrl(value).toLocalFile() : value);
            else if (otherFields)
                *otherFields << key;
        }
        if (otherFields && !url.path().isEmpty())
            *otherFields << QStringLiteral("to:") + url.path();
        return files;
    }

private:
    QString m_log;
};

QList<CGFILEINFO> Selected(const QStringList& paths)
{
    QList<CGFILEINFO> files;
    for (const QString& path : paths)
        files.append({path, CGFILEINFO::kSelected});
    return files;
}

/// The mail dialog on `paths`, shown and loaded.
std::unique_ptr<CMailDlg> OpenDialog(int type, const QStringList& paths)
{
    auto dialog = std::make_unique<CMailDlg>(type);
    EXPECT_EQ(dialog->ReadImageFiles(QStringLiteral("Reading..."), 0, 0, type, Selected(paths), 1, 20), S_OK);
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_TRUE(support::WaitFor([&] { return dialog->started(); }));
    return dialog;
}

/// Presses Send and answers Yes to the question; gives what the question listed.
QList<QStringList> SendAndConfirm(CMailDlg& dialog, support::DialogScript& user)
{
    QList<QStringList> rows;
    user.then([&](QWidget& window) {
        auto* check = qobject_cast<CSendCheckDlg*>(&window);
        ASSERT_TRUE(check);
        for (int row = 0; row < check->list()->topLevelItemCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column)
                cells << check->list()->topLevelItem(row)->text(column);
            rows << cells;
        }
        check->accept();
    });
    dialog.sendButton()->click();
    return rows;
}

struct FileState
{
    QByteArray bytes;
    QFile::Permissions mode;
};

FileState StateOf(const QString& path)
{
    return {support::ReadFile(path), QFileInfo(path).permissions()};
}

} // namespace

TEST(Mail, ThePicturesGoToTheMailClientAsOneMessageAndStayReadable)
{
    RecordingClient client;
    // Names that a careless client could take for more fields of the message.
    const QStringList names{QStringLiteral("x',to='y.jpg"), QStringLiteral("a|b.jpg"), QStringLiteral("-v 写真.jpg")};
    QStringList paths;
    for (int i = 0; i < names.size(); ++i)
        paths << support::SavePicture(QStringLiteral("photos/") + names[i], support::PhotoLikePicture({320, 240}, i));
    QFile::setPermissions(paths[1], QFile::ReadOwner | QFile::ReadGroup);
    QList<FileState> before;
    for (const QString& path : paths)
        before << StateOf(path);

    QStringList attached;
    {
        auto dialog = OpenDialog(CMailDlg::kMail, paths);
        support::DialogScript user;
        const QList<QStringList> rows = SendAndConfirm(*dialog, user);
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0][0], names[0]);
        EXPECT_EQ(rows[0][1], QStringLiteral("320 x 240"));
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(CMGetProfileInt(QStringLiteral("OvExport"), QStringLiteral("MailModal"), 0), 0);
        ASSERT_TRUE(support::WaitFor([&] { return client.messages().size() == 1; }));
        QStringList others;
        attached = RecordingClient::Attachments(client.messages()[0], &others);
        EXPECT_EQ(others, QStringList());
    }
    // The dialog has gone; the client reads the files later.
    ASSERT_EQ(attached.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(attached[i].toStdString());
        EXPECT_FALSE(QImage(attached[i]).isNull());
        EXPECT_NE(QFileInfo(attached[i]).absolutePath(), QFileInfo(paths[i]).absolutePath());
        // A folder that only the user may enter.
        struct stat folder
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(attached[i]).absolutePath()).constData(), &folder), 0);
        EXPECT_EQ(folder.st_mode & 0777, 0700u);
        EXPECT_EQ(StateOf(paths[i]).bytes, before[i].bytes);
        EXPECT_EQ(StateOf(paths[i]).mode, before[i].mode);
    }
    EXPECT_EQ(QFileInfo(attached[0]).fileName(), QStringLiteral("x__to=_y.jpg"));
    EXPECT_EQ(QFileInfo(attached[1]).fileName(), QStringLiteral("a|b.jpg"));
    EXPECT_EQ(QFileInfo(attached[2]).fileName(), QStringLiteral("-v 写真.jpg"));
}

TEST(Mail, APictureTurnedByItsOrientationIsSentUprightWithItsCameraData)
{
    const QImage upright = support::QuarterPicture({300, 400});
    const QString turned = support::SavePicture(
        QStringLiteral("turned.jpg"), upright.transformed(QTransform().rotate(-90)), {"Orientation#=6", "Model=K-20"});
    struct Case
    {
        const char* what;
        int formatIndex;
        int targetKB;
        bool exif;
    };
    for (const Case& test :
         {Case{"jpeg", 0, -1, true}, Case{"about 100 KB", 0, 100, true}, Case{"png", 2, -1, false}}) {
        SCOPED_TRACE(test.what);
        auto dialog = OpenDialog(CMailDlg::kMail, {turned});
        CONVERTSETTINGS& settings = *dialog->GetCurrentImage()->settings;
        settings.sizeMode = 1;
        settings.ratio = 50;
        settings.formatIndex = test.formatIndex;
        settings.targetKB = test.targetKB;
        QString sent;
        dialog->setSender([&](QWidget*, const QStringList& paths) {
            sent = paths.value(0);
            return S_OK;
        });
        support::DialogScript user;
        SendAndConfirm(*dialog, user);
        ASSERT_FALSE(sent.isEmpty());
        const QImage picture(sent);
        ASSERT_EQ(picture.size(), QSize(150, 200));
        EXPECT_TRUE(support::IsNear(picture.pixelColor(37, 50), Qt::red, 40));
        EXPECT_TRUE(support::IsNear(picture.pixelColor(112, 150), Qt::yellow, 40));
        EXPECT_EQ(support::ExifTag(sent, QStringLiteral("Orientation#")), test.exif ? QStringLiteral("1") : QString());
        EXPECT_EQ(support::ExifTag(sent, QStringLiteral("Model")), test.exif ? QStringLiteral("K-20") : QString());
    }
}

TEST(Mail, ATargetSizeIsMetAndCancelLeavesNoFile)
{
    // A photo with a camera's fine grain.
    QImage grainy = support::PhotoLikePicture({1024, 768}).convertToFormat(QImage::Format_RGB32);
    QRandomGenerator grain(7);
    constexpr int amount = 6;
    for (int y = 0; y < grainy.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(grainy.scanLine(y));
        for (int x = 0; x < grainy.width(); ++x) {
            const int d = int(grain.bounded(2 * amount + 1)) - amount;
            row[x] = qRgb(std::clamp(qRed(row[x]) + d, 0, 255), std::clamp(qGreen(row[x]) + d, 0, 255),
                          std::clamp(qBlue(row[x]) + d, 0, 255));
        }
    }
    const QString photo = support::SavePicture(QStringLiteral("photo.jpg"), grainy);
    auto dialog = OpenDialog(CMailDlg::kMail, {photo});
    dialog->sizeList()->setCurrentIndex(3);
    emit dialog->sizeList()->activated(3);
    ASSERT_EQ(dialog->GetCurrentImage()->settings->targetKB, 100);
    support::DialogScript user;
    user.then([](QWidget& window) {
        auto& check = static_cast<CSendCheckDlg&>(window);
        const int size = check.list()->topLevelItem(0)->text(2).toInt();
        EXPECT_GE(size, 90);
        EXPECT_LE(size, 110);
        EXPECT_EQ(check.list()->topLevelItem(0)->text(3), QStringLiteral("100"));
        check.reject();
    });
    dialog->sendButton()->click();
    EXPECT_TRUE(dialog->isVisible());
    const QString folder = dialog->privateFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_FALSE(support::ListFolder(folder).isEmpty());
    dialog->cancelButton()->click();
    dialog.reset();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(Mail, WithoutAWorkingMailClientTheDialogStaysOpen)
{
    const QString photo = support::SavePicture(QStringLiteral("photo.jpg"), support::PhotoLikePicture({320, 240}));
    struct Case
    {
        const char* what;
        std::function<void()> desktop;
        QString message;
    };
    std::unique_ptr<RecordingClient> failing;
    const Case cases[] = {
        {"no client",
         [] {
             RecordingClient::UseDesktop(support::MakeFolder(QStringLiteral("bare/data")),
                                         support::MakeFolder(QStringLiteral("bare/config")));
         },
         QStringLiteral("The standard mail software has not been set. Set the standard mail software.")},
        {"a failing client", [&] { failing = std::make_unique<RecordingClient>(1); },
         QStringLiteral("The standard mail software does not support the automatic attachment function or cannot "
                        "run. \nCheck the settings of the mail software.")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.desktop();
        auto dialog = OpenDialog(CMailDlg::kMail, {photo});
        support::DialogScript user;
        user.then([](QWidget& window) { static_cast<QDialog&>(window).accept(); });
        user.answer();
        dialog->sendButton()->click();
        ASSERT_EQ(user.messages().size(), 1);
        EXPECT_EQ(user.messages()[0], test.message);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(CMGetProfileInt(QStringLiteral("OvExport"), QStringLiteral("MailModal"), 0), 0);
    }
}

TEST(Mail, TheEntryChecksTheListAndGivesThePaneBackOnEveryWayOut)
{
    // The export pane, which takes its buttons back when the export ends.
    int givenBack = 0;
    platform::MessagePort pane([&](const platform::Message& message) {
        if (message.id == OVM_EXPORT_CANCELED)
            ++givenBack;
        return int64_t(0);
    });
    const auto gaveBack = [&](int times) { return support::WaitFor([&] { return givenBack == times; }); };
    const QString photo = support::SavePicture(QStringLiteral("photo.jpg"), support::PhotoLikePicture({64, 48}));
    QStringList many;
    for (int i = 0; i < 21; ++i) {
        many << support::TestPath(QStringLiteral("many/p%1.jpg").arg(i));
        QFile::copy(photo, many.last());
    }
    QList<CGFILEINFO> files = Selected(many);
    support::DialogScript user;
    user.ignore([](QWidget& window) { return window.property("userData").toInt() == kProgressDialogMark; });
    user.answer(QMessageBox::No);
    EXPECT_EQ(OpenWindow(0, pane.handle(), 0, &files, 1), E_FAIL);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_TRUE(user.messages()[0].startsWith(QStringLiteral("The number of files exceeds 20.")));
    EXPECT_TRUE(gaveBack(1));

    const QString title = support::WriteFile(QStringLiteral("title.ttl"), "not a picture");
    QList<CGFILEINFO> titles = Selected({title});
    user.answer();
    EXPECT_EQ(OpenWindow(0, pane.handle(), 0, &titles, 1), E_FAIL);
    ASSERT_EQ(user.messages().size(), 2);
    EXPECT_TRUE(user.messages()[1].startsWith(QStringLiteral("DVF files or TTL files cannot be used.")));
    EXPECT_TRUE(titles.isEmpty());
    EXPECT_TRUE(gaveBack(2));

    // The dialog itself, closed with Cancel once its pictures have loaded.
    QList<CGFILEINFO> one = Selected({photo});
    user.then([](QWidget& window) {
        auto& dialog = static_cast<CMailDlg&>(window);
        ASSERT_TRUE(support::WaitFor([&] { return dialog.started(); }));
        dialog.cancelButton()->click();
    });
    EXPECT_EQ(OpenWindow(1, pane.handle(), 0, &one, 1), E_FAIL);
    EXPECT_TRUE(gaveBack(3));
    EXPECT_EQ(OpenWindow(2, pane.handle(), 0, &one, 1), E_FAIL);
    EXPECT_TRUE(gaveBack(4));

    // The other entries, for types that the plug-in lacks.
    QString text = QStringLiteral("left");
    EXPECT_EQ(GetErrorString(2, 0, &text), E_FAIL);
    EXPECT_TRUE(text.isEmpty());
    int32_t mode = 7;
    EXPECT_EQ(GetFileMode(5, &mode), S_OK);
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(GetFileMode(1, &mode), S_OK);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(GetFileSizeN(support::TestPath(QStringLiteral("missing.jpg"))), 0u);
    EXPECT_EQ(GetFileSizeN(title), 13u);
}

TEST(MobilePhone, TheTrimmingFrameCutsWhatItShows)
{
    const QString photo = support::SavePicture(QStringLiteral("photo.jpg"), support::QuarterPicture({720, 540}));
    auto dialog = OpenDialog(CMailDlg::kMobilePhone, {photo});
    EXPECT_EQ(dialog->trimmingCheck()->GetCheck(), 1);
    EXPECT_EQ(dialog->trimFrame().rect().size(), QSize(120, 160));
    support::KeepScreenshot(*dialog, QStringLiteral("mobile-phone-dialog"));

    // The whole picture's size cuts out what lies under the frame and nothing more.
    CExportImageInfo& info = *dialog->GetCurrentImage();
    info.settings->width = 720;
    info.settings->height = 540;
    dialog->trimFrame().SetFrame({100, 50, 220, 210});
    QString out;
    QSize size;
    ASSERT_TRUE(dialog->ConvertForSending(&info, &out, 1, QStringLiteral("Could not send."), nullptr, &size));
    EXPECT_EQ(size, QSize(243, 323));
    EXPECT_EQ(QImageReader(out).size(), QSize(243, 323));
}

TEST(Mail, BothDialogsLookRightInEveryLanguage)
{
    const QString photo = support::SavePicture(QStringLiteral("photo.jpg"), support::PhotoLikePicture({640, 480}));
    const QString second = support::SavePicture(QStringLiteral("second.jpg"), support::PhotoLikePicture({480, 640}, 3));
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"},
                                                                    {platform::Language::Japanese, "ja"}};
    for (const auto& [language, code] : languages) {
        SCOPED_TRACE(code);
        platform::SetLanguage(language);
        const QString name = QLatin1String(code);
        for (int type : {CMailDlg::kMail, CMailDlg::kMobilePhone}) {
            auto dialog = OpenDialog(type, type == CMailDlg::kMail ? QStringList{photo, second} : QStringList{photo});
            QTest::qWait(100);
            EXPECT_EQ(support::ClippedTexts(*dialog), QStringList()) << type;
            support::KeepScreenshot(*dialog, QStringLiteral("mail-dialog-%1-%2").arg(type).arg(name));
        }
        CSendCheckDlg check;
        check.SetEntries(
            {{QStringLiteral("photo.jpg"), 80, 640, 480, 100}, {QStringLiteral("second.jpg"), 120, 480, 640, -1}});
        check.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&check));
        QTest::qWait(50);
        EXPECT_EQ(support::ClippedTexts(check), QStringList());
        support::KeepScreenshot(check, QStringLiteral("mail-check-%1").arg(name));
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(MobilePhone, TheFrameFollowsTheRealMouseInItsShapeAndTheSentFileShowsIt)
{
    const QString photo = support::SavePicture(QStringLiteral("photo.jpg"), support::QuarterPicture({720, 540}));
    auto dialog = OpenDialog(CMailDlg::kMobilePhone, {photo});
    dialog->activateWindow();
    ASSERT_TRUE(support::WaitFor([&] { return dialog->isActiveWindow(); }));
    CTrimRectTracker& frame = dialog->trimFrame();
    const Rect picture = frame.bound().inflated(CTrimRectTracker::kHandleSize, CTrimRectTracker::kHandleSize);
    using support::desktop::Xdotool;
    const auto drag = [&](QPoint from, QPoint to) {
        const QPoint start = dialog->mapToGlobal(from), end = dialog->mapToGlobal(to);
        Xdotool({QStringLiteral("mousemove"), QString::number(start.x()), QString::number(start.y())});
        Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int step = 1; step <= 8; ++step) {
            const QPoint at = start + (end - start) * step / 8;
            Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        }
        Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        QTest::qWait(200);
    };
    const auto inside = [&] {
        const Rect r = frame.rect();
        return r.left >= picture.left && r.top >= picture.top && r.right <= picture.right && r.bottom <= picture.bottom;
    };
    // Each handle, pulled far out and pushed in: the shape stays 3 : 4 and the frame stays on the picture.
    const QPoint outward[] = {{-300, -300}, {300, -300}, {300, 300}, {-300, 300},
                              {0, -300},    {300, 0},    {0, 300},   {-300, 0}};
    for (int handle = CTrimRectTracker::kTopLeft; handle <= CTrimRectTracker::kLeft; ++handle) {
        SCOPED_TRACE(handle);
        for (const QPoint& pull : {outward[handle], -outward[handle] / 10}) {
            const Rect r = frame.rect();
            const QPoint grip[] = {{r.left - 2, r.top - 2},        {r.right + 1, r.top - 2},
                                   {r.right + 1, r.bottom + 1},    {r.left - 2, r.bottom + 1},
                                   {r.center().x(), r.top - 2},    {r.right + 1, r.center().y()},
                                   {r.center().x(), r.bottom + 1}, {r.left - 2, r.center().y()}};
            ASSERT_EQ(frame.HitTest(grip[handle]), handle);
            drag(grip[handle], grip[handle] + pull);
            EXPECT_TRUE(inside());
            EXPECT_NEAR(double(frame.rect().width()) / frame.rect().height(), 0.75, 0.03);
        }
    }
    // Back to 120 x 160 at the picture's top left, moved there by its middle.
    frame.SetFrame({100, 60, 220, 220});
    drag(frame.rect().center(), frame.rect().center() - QPoint(400, 400));
    EXPECT_EQ(frame.rect().left, frame.bound().left);
    EXPECT_EQ(frame.rect().top, frame.bound().top);
    support::KeepScreenshot(*dialog, QStringLiteral("mobile-phone-dragged"));

    QString sent;
    dialog->setSender([&](QWidget*, const QStringList& paths) {
        sent = paths.value(0);
        return S_OK;
    });
    support::DialogScript user;
    SendAndConfirm(*dialog, user);
    const QImage file(sent);
    ASSERT_EQ(file.size(), QSize(120, 160));
    // The frame covered the red quarter and the top of the blue one below it.
    EXPECT_TRUE(support::IsNear(file.pixelColor(20, 20), Qt::red, 40));
    EXPECT_TRUE(support::IsNear(file.pixelColor(60, 150), Qt::blue, 40));
    EXPECT_TRUE(support::ExifTag(sent, QStringLiteral("Orientation#")).isEmpty());
}

TEST(Mail, WithoutAFolderForTheConvertedFilesNothingIsSent)
{
    const QString photo = support::SavePicture(QStringLiteral("photo.jpg"), support::PhotoLikePicture({320, 240}));
    auto dialog = OpenDialog(CMailDlg::kMail, {photo});
    // A file where the folder of converted files belongs.
    support::WriteFile(platform::CacheFolder() + QStringLiteral("/mail"), "in the way");
    bool sent = false;
    dialog->setSender([&](QWidget*, const QStringList&) {
        sent = true;
        return S_OK;
    });
    support::DialogScript user;
    user.answer();
    dialog->sendButton()->click();
    EXPECT_FALSE(sent);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0], QStringLiteral("Could not send."));
    EXPECT_TRUE(dialog->isVisible());
}

TEST(Mail, DamagedPicturesStayBehindUnlessTheUserSaysSo)
{
    const QString whole =
        support::SavePicture(QStringLiteral("photos/whole.jpg"), support::PhotoLikePicture({320, 240}));
    QStringList damaged;
    for (const char* name : {"photos/first.jpg", "photos/second.jpg"})
        damaged << support::CutShort(
            support::SavePicture(QString::fromLatin1(name), support::PhotoLikePicture({320, 240}, 2)));
    const QByteArray bytes = support::ReadFile(damaged[0]);
    // Each run asks afresh; Enter skips a picture, "No to All" the rest, Cancel goes back to the dialog.
    struct Case
    {
        const char* what;
        QList<QMessageBox::StandardButton> answers;
        QStringList sent;
    };
    for (const Case& test :
         {Case{"one by one", {QMessageBox::NoButton, QMessageBox::Yes}, {"whole.jpg", "second.jpg"}},
          Case{"none of them", {QMessageBox::NoToAll}, {"whole.jpg"}}, Case{"cancelled", {QMessageBox::Cancel}, {}}}) {
        SCOPED_TRACE(test.what);
        auto dialog = OpenDialog(CMailDlg::kMail, {whole, damaged[0], damaged[1]});
        QStringList sent;
        dialog->setSender([&](QWidget*, const QStringList& paths) {
            for (const QString& path : paths)
                sent << QFileInfo(path).fileName();
            return S_OK;
        });
        support::DialogScript user;
        for (int i = 0; i < test.answers.size(); ++i)
            user.then([&, i](QWidget& window) {
                auto& box = static_cast<QMessageBox&>(window);
                EXPECT_TRUE(box.text().contains(damaged[i])) << box.text().toStdString();
                if (test.answers[i] == QMessageBox::NoButton) {
                    if (QTest::qWaitForWindowExposed(&box, 30000)) {
                        EXPECT_EQ(support::ClippedTexts(box), QStringList());
                        support::KeepScreenshot(box, QStringLiteral("mail-damaged"));
                    }
                    QTest::keyClick(&box, Qt::Key_Return);
                } else {
                    box.button(test.answers[i])->click();
                }
            });
        if (test.sent.isEmpty()) {
            dialog->sendButton()->click();
            EXPECT_TRUE(dialog->isVisible());
        } else {
            SendAndConfirm(*dialog, user);
        }
        EXPECT_TRUE(user.isDone());
        EXPECT_EQ(sent, test.sent);
    }
    EXPECT_EQ(support::ReadFile(damaged[0]), bytes);
}
