// Publishing an album: the site sent to a real FTP server on the loopback and recorded, the information viewer that
// fetches what the server's scripts collected, and the site written to a disc through a file recorder.

#include "window_fixture.h"

#include <webalbum/cd_name_dialog.h>
#include <webalbum/ftp_account_dialog.h>
#include <webalbum/home_page_info.h>
#include <webalbum/home_page_info_dialog.h>
#include <webalbum/main_dialog.h>
#include <webalbum/upload_keeping.h>
#include <webalbum/upload_record.h>

#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/folders.h>
#include <platform/language.h>
#include <support/ftp_server.h>

#include <ftplink/ftp_link.h>
#include <support/home.h>
#include <support/keyring_session.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace pagorna;
using namespace pagorna::test;

namespace {

/// A program folder of its own, with the uploader, the disc writer and the server scripts. The libraries loaded from
/// it stay for the process: each case that calls it runs in a process of its own.
void ShipScripts()
{
    support::UseProgramFolder(support::MakeProgramFolder({}));
    EXPECT_TRUE(QFileInfo::exists(support::TestPath("program/HPTemplate/cgi.cgi")));
}

/// The homepage creator started by the browser on pictures in the folder `title`, their preview shown.
class Window
{
public:
    explicit Window(const QString& title, int pictures = 3, QSize size = {160, 120})
    {
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        CMWriteProfileString("Pagorna\\Setting", "Template", "pvlist001");
        CMWriteProfileInt("Pagorna", "EndMessage", 0);
        CMWriteProfileInt("Pagorna\\Message", "001", 1); // no question about the reduced size
        CMWriteProfileInt("Pagorna", "Warning", 1);
        QStringList paths;
        for (int i = 0; i < pictures; ++i)
            paths << support::SavePicture(QString("%1/p%2.jpg").arg(title).arg(i + 1),
                                          support::PhotoLikePicture(size, i));
        dialog = std::make_unique<CPagornaDlg>(browser.port.handle());
        dialog->SetSiteOpener([this](const QUrl& url) { opened = url.toLocalFile(); });
        QSignalSpy intake(dialog.get(), &CPagornaDlg::IntakeEnded);
        support::DialogScript script;
        script.then([](QWidget& scope) { static_cast<QDialog&>(scope).accept(); });
        started = dialog->Start();
        dialog->resize(1100, 760);
        dialog->show();
        EXPECT_TRUE(support::WaitFor([&] { return browser.received(OVM_EXPORT_WND); }));
        platform::SendMessage(dialog->GetPort(),
                              platform::TextBlock(browser.port.handle(), OVCD_EXPORT_FILE_LIST, ListText(paths)));
        EXPECT_TRUE(started) << "the start";
        started = started && support::WaitFor([&] { return intake.size() == 1; });
        EXPECT_TRUE(started) << "the intake";
        // The preview's pages, whether or not the pane has shown them yet.
        started = started &&
                  support::WaitFor([&] { return Page(dialog->GetPreviewFolder() + "index.html").contains("thumb"); });
        EXPECT_TRUE(started) << "the preview";
        QTest::qWait(1500); // the refreshes that the start leads to have ended
    }

    /// Switches the three scripts on in the design dialog.
    void enableScripts()
    {
        support::DialogScript script;
        script.then([](QWidget& design) {
            for (QCheckBox* box : design.findChildren<QCheckBox*>())
                if (box->text().startsWith("Access Counter") || box->text().startsWith("Obtain number") ||
                    box->text().startsWith("Get comments"))
                    box->setChecked(true);
            static_cast<QDialog&>(design).accept();
        });
        dialog->DetailedSettings();
        EXPECT_EQ(dialog->GetAlbum().cgiBits, 7);
        QTest::qWait(300);
    }

    /// Preview in the browser, to its end.
    void preview()
    {
        QSignalSpy ended(dialog.get(), &CPagornaDlg::OutputEnded);
        dialog->PreviewInBrowser();
        EXPECT_TRUE(support::WaitFor([&] { return ended.size() == 1; }));
    }

    /// Runs a publishing command, whose dialogs `script` plays, to its end; whether it went through.
    bool publish(const std::function<void()>& command)
    {
        QSignalSpy ended(dialog.get(), &CPagornaDlg::PublishEnded);
        command();
        if (!support::WaitFor([&] { return ended.size() == 1; }, std::chrono::seconds(120)))
            return false;
        return ended[0][0].toBool();
    }

    Browser browser;
    std::unique_ptr<CPagornaDlg> dialog;
    QString opened;
    bool started = false;
};

QLineEdit* Edit(QWidget& window, int index)
{
    return window.findChildren<QLineEdit*>().value(index);
}

/// An FTP server on `port` that logs anyone in and breaks the connection off at the first command after that which
/// would move data or ask about a file.
class CuttingFtpServer : public QTcpServer
{
public:
    explicit CuttingFtpServer(int port)
    {
        listen(QHostAddress::LocalHost, quint16(port));
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(*socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                socket->write("220 Ready\r\n");
            }
        });
    }

    QStringList commands;

private:
    void answer(QTcpSocket& socket)
    {
        while (socket.canReadLine()) {
            const QString command = QString::fromLatin1(socket.readLine()).section(' ', 0, 0).trimmed().toUpper();
            commands << command;
            static const QMap<QString, QByteArray> replies = {
                {"AUTH", "502 No TLS here\r\n"}, {"USER", "331 Password\r\n"}, {"PASS", "230 Logged in\r\n"},
                {"PWD", "257 \"/\"\r\n"},        {"TYPE", "200 Type set\r\n"}, {"CWD", "250 Done\r\n"},
                {"NOOP", "200 Fine\r\n"},        {"SYST", "215 UNIX\r\n"},     {"FEAT", "211 End\r\n"},
                {"OPTS", "200 Fine\r\n"},        {"PBSZ", "502 No\r\n"},       {"PROT", "502 No\r\n"}};
            if (!replies.contains(command)) {
                socket.abort();
                return;
            }
            socket.write(replies[command]);
        }
    }
};

/// Agrees beforehand to the test server's own certificate, or to its lack of TLS, for its account.
void AgreeTo(const FtpServer& server)
{
    const QString certificate = server.root + "/../server.pem";
    if (!QFileInfo::exists(certificate)) {
        ftplink::AllowPlain(server.address(), server.user);
        return;
    }
    const QString fingerprint =
        support::RunTool("/usr/bin/openssl", {"x509", "-in", certificate, "-noout", "-fingerprint", "-sha256"})
            .text()
            .section('=', 1);
    ASSERT_FALSE(fingerprint.isEmpty());
    ftplink::TrustCertificate(server.address(), server.user, fingerprint);
}

/// Plays the upload window: the account of `server`, the album folder `folder`, passive or active transfers.
void Upload(support::DialogScript& script, const FtpServer& server, const QString& folder, bool passive,
            const QString& password = FtpServer::kPassword)
{
    AgreeTo(server);
    script.then(
        [&server, folder, passive, password](QWidget& window) {
            const QStringList values = {server.address(),
                                        server.user,
                                        password,
                                        folder,
                                        "http://example.org" + folder,
                                        "/cgi" + folder,
                                        "http://example.org/cgi" + folder};
            for (int index = 0; index < values.size(); ++index)
                Edit(window, index)->setText(values[index]);
            window.findChild<QCheckBox*>()->setChecked(passive);
            support::FindButton(window, "Upload")->click();
        },
        "the upload window");
}

/// The files below `folder`, relative to it, sorted.
QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << QDir(folder).relativeFilePath(walk.next());
    files.sort();
    return files;
}

/// The files below `root` whose contents hold `text`.
QStringList FilesHolding(const QString& root, const QByteArray& text)
{
    QStringList found;
    QDirIterator walk(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        if (support::ReadFile(path).contains(text))
            found << path;
    }
    return found;
}

/// Where a site on the server should hold each file of the site that was sent.
QStringList ServerFiles(const QString& site, const QString& folder)
{
    QStringList files;
    for (const QString& file : FilesBelow(site)) {
        const qsizetype scripts = file.indexOf("cgi-bin/");
        files << (scripts >= 0 ? "cgi" + folder + "/" + file.mid(scripts + 8) : folder.mid(1) + "/" + file);
    }
    files.sort();
    return files;
}

/// Plays the account choice and the viewer; `look` sees the viewer while it is open.
void View(support::DialogScript& script, const std::function<void(CHomePageInfoDlg&)>& look)
{
    script.then([](QWidget& choice) { static_cast<QDialog&>(choice).accept(); }, "the account choice");
    script.then(
        [look](QWidget& viewer) {
            look(static_cast<CHomePageInfoDlg&>(viewer));
            static_cast<QDialog&>(viewer).reject();
        },
        "the viewer");
}

/// The local links of the pages below `site` that name no file.
QStringList BrokenLinks(const QString& site)
{
    QStringList broken;
    const QRegularExpression link(R"((?:href|src)\s*=\s*"([^"#?]+))");
    for (const QString& file : FilesBelow(site)) {
        if (!file.endsWith(".html"))
            continue;
        const QString page = Page(site + "/" + file);
        for (auto match = link.globalMatch(page); match.hasNext();) {
            const QString target = match.next().captured(1);
            if (target.contains(':'))
                continue;
            if (!QFileInfo::exists(QFileInfo(site + "/" + file).absolutePath() + "/" + target))
                broken << file + " -> " + target;
        }
    }
    return broken;
}

} // namespace

TEST(Publish, WebOutputDeliversTheSiteAndRecordsItAlsoAfterAPreview)
{
    if (support::RunInOwnProcess())
        return;
    ShipScripts();
    Window window("Trip");
    ASSERT_TRUE(window.started);
    ASSERT_TRUE(KeyringSession::Shared().ready);
    FtpServer server({.tls = true});
    window.enableScripts();
    const QString site = window.dialog->GetAlbum().settings.webWorkFolder;

    // Passive, a site written for the upload.
    {
        support::DialogScript script;
        Upload(script, server, "/www/trip", true);
        script.answer();
        ASSERT_TRUE(window.publish([&] { window.dialog->WebOutput(); })) << script.messages().join('\n').toStdString();
        EXPECT_EQ(script.messages(),
                  QStringList{"The home page is online at:\nhttp://example.org/www/trip/index.html"});
    }
    const QStringList sent = ServerFiles(site, "/www/trip");
    EXPECT_TRUE(sent.contains("www/trip/picture/readme.txt"));
    EXPECT_TRUE(sent.contains("cgi/www/trip/access.cgi"));
    EXPECT_TRUE(sent.contains("www/trip/picture/IMGA0003.jpg"));
    EXPECT_EQ(FilesBelow(server.root), sent);
    EXPECT_TRUE(FilesHolding(server.root, "~0DPATH0D~").isEmpty());
    EXPECT_TRUE(Page(server.root + "/cgi/www/trip/comment.cgi").contains("http://example.org/www/trip/index.html"));
    EXPECT_EQ(QFileInfo(UploadRecordPath()).size(), 4 + 1380);
    std::vector<UploadRecord> records = ReadUploadRecords().records;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "Trip");
    EXPECT_EQ(records[0].cgiFlags, 7);
    EXPECT_EQ(records[0].pictureCount, 3);
    EXPECT_EQ(records[0].passive, 1);
    EXPECT_EQ(Page(PictureListPath("Trip")), "p1\r\np2\r\np3\r\n");
    EXPECT_TRUE(Page(server.root + "/www/trip/picture/readme.txt").contains("\r\nHome Page name:Trip,\r\n"));

    // Active, right after a Preview: the preview's site moves in whole, and the second album is "Trip(1)".
    window.preview();
    {
        support::DialogScript script;
        Upload(script, server, "/www/trip2", false);
        script.answer();
        ASSERT_TRUE(window.publish([&] { window.dialog->WebOutput(); })) << script.messages().join('\n').toStdString();
    }
    EXPECT_EQ(window.dialog->GetAlbum().settings.title, "Trip") << "the unique name stays in the readme";
    const QStringList second = ServerFiles(site, "/www/trip2");
    EXPECT_TRUE(second.contains("www/trip2/picture/IMGA0001.jpg"));
    for (const QString& file : second)
        EXPECT_TRUE(QFileInfo::exists(server.root + "/" + file)) << file.toStdString();
    EXPECT_TRUE(FilesHolding(server.root, "~0DPATH0D~").isEmpty());
    records = ReadUploadRecords().records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].name, "Trip(1)");
    EXPECT_EQ(records[1].passive, 0);
    EXPECT_TRUE(Page(server.root + "/www/trip2/picture/readme.txt").contains("Home Page name:Trip(1),"));
    EXPECT_TRUE(FilesHolding(support::TestPath(".."), FtpServer::kPassword).isEmpty())
        << FilesHolding(support::TestPath(".."), FtpServer::kPassword).join('\n').toStdString();

    // The viewer finds both; with the first album gone from the server only its record goes.
    {
        support::DialogScript script;
        View(script, [](CHomePageInfoDlg& viewer) { EXPECT_EQ(viewer.homePages(), (QStringList{"Trip(1)", "Trip"})); });
        window.dialog->ShowHomePageInfo();
        EXPECT_TRUE(script.isDone());
    }
    ASSERT_TRUE(QDir(server.root + "/www/trip").removeRecursively());
    {
        support::DialogScript script;
        View(script, [](CHomePageInfoDlg& viewer) { EXPECT_EQ(viewer.homePages(), QStringList{"Trip(1)"}); });
        window.dialog->ShowHomePageInfo();
        EXPECT_TRUE(script.isDone());
    }
    records = ReadUploadRecords().records;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "Trip(1)");
    EXPECT_FALSE(QFileInfo::exists(PictureListPath("Trip")));

    // With the server down, or a server that logs in and then breaks the connection off, every record stays.
    const int port = server.port;
    server.stop();
    const QByteArray recordsBefore = support::ReadFile(UploadRecordPath());
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "the connection cut" : "the server down");
        std::unique_ptr<CuttingFtpServer> cutter;
        if (cut) {
            cutter = std::make_unique<CuttingFtpServer>(port);
            ASSERT_TRUE(cutter->isListening());
            // Without TLS it is not even given the password until the user agreed.
            ftplink::AllowPlain(server.address(), server.user);
        }
        support::DialogScript script;
        script.then([](QWidget& choice) { static_cast<QDialog&>(choice).accept(); }, "the account choice");
        script.answer();
        window.dialog->ShowHomePageInfo();
        EXPECT_EQ(script.messages(), QStringList{"Could not connect to the server."});
        if (cut) {
            EXPECT_TRUE(cutter->commands.contains("PASS")) << cutter->commands.join(' ').toStdString();
        }
        EXPECT_EQ(support::ReadFile(UploadRecordPath()), recordsBefore);
        EXPECT_TRUE(QFileInfo::exists(PictureListPath("Trip(1)")));
    }
}

TEST(Publish, TheViewerShowsWhatTheScriptsCollected)
{
    if (support::RunInOwnProcess())
        return;
    ShipScripts();
    ASSERT_TRUE(KeyringSession::Shared().ready);
    FtpServer server({.tls = true, .user = "photographer-of-rome"});
    Window window("Rome, 2004", 4);
    ASSERT_TRUE(window.started);
    window.enableScripts();
    {
        support::DialogScript script;
        Upload(script, server, "/rome", true);
        script.answer();
        ASSERT_TRUE(window.publish([&] { window.dialog->WebOutput(); })) << script.messages().join('\n').toStdString();
    }
    const std::vector<UploadRecord> records = ReadUploadRecords().records;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "Rome, 2004");
    EXPECT_EQ(records[0].user, "photographer-of") << "the file keeps 15 bytes; the keyring the whole name";

    // What the server's scripts write, as they write it.
    const QString data = server.root + "/cgi/rome/";
    support::WriteFile(data + "access.dat", "123456\n");
    support::WriteFile(data + "count.dat", "4 0 50 1\n");
    support::WriteFile(data + "comment.dat", "2\nAnna\n2004/05/06 07:08:09\n&lt;script&gt;alert(1)&lt;/script&gt;<br>"
                                             "Lovely\n0\nBen\n2004/05/06\nFirst\n");
    QString listed;
    const QString saved = support::TestPath("comments.txt");
    support::DialogScript script;
    View(script, [&](CHomePageInfoDlg& viewer) {
        viewer.setPageOpener([&](const QUrl& url) { listed = Page(url.toLocalFile()); });
        support::KeepScreenshot(viewer, "pagorna-home-page-information");
        EXPECT_EQ(viewer.homePages(), QStringList{"Rome, 2004"});
        EXPECT_EQ(viewer.accessText(), "123456");
        EXPECT_EQ(viewer.pictureName(), "p1");
        EXPECT_EQ(viewer.viewsText(), "4");
        EXPECT_EQ(viewer.commentsText(), "Ben     2004/05/06\nFirst\n\n");
        viewer.search(1);
        EXPECT_EQ(viewer.pictureNumber(), 3);
        EXPECT_EQ(viewer.pictureName(), "p3");
        EXPECT_EQ(viewer.viewsText(), "50");
        EXPECT_EQ(viewer.commentsText(), "Anna     2004/05/06 07:08:09\n<script>alert(1)</script>\nLovely\n\n");
        EXPECT_TRUE(viewer.saveComments(saved));
        viewer.setPictureNumber(0);
        EXPECT_EQ(viewer.pictureNumber(), 1);
        viewer.setPictureNumber(99);
        EXPECT_EQ(viewer.pictureName(), "p4");
        viewer.listViews();
    });
    window.dialog->ShowHomePageInfo();
    EXPECT_TRUE(script.isDone());
    EXPECT_EQ(support::ReadFile(saved), "Anna     2004/05/06 07:08:09\r\n<script>alert(1)</script>\r\nLovely\r\n\r\n");
    EXPECT_TRUE(listed.contains("<tr><td align=\"right\">3</td><td>p3</td><td align=\"right\">50</td></tr>"));
    // The fetched files go with the window.
    for (const char* name : {"access.dat", "count.dat", "comment.dat", "readme.txt", "~phcounter.html"})
        EXPECT_FALSE(QFileInfo::exists(platform::PrivateTempFolder() + "/" + name)) << name;

    // A count file that cannot be fetched shows no counts, not those of the last fetch, and the user is told.
    ASSERT_TRUE(QFile::remove(data + "count.dat"));
    const qsizetype told = script.messages().size();
    script.then([](QWidget& choice) { static_cast<QDialog&>(choice).accept(); }, "the account choice");
    script.answer();
    script.then([](QWidget& viewer) {
        auto& info = static_cast<CHomePageInfoDlg&>(viewer);
        info.setPictureNumber(3);
        EXPECT_EQ(info.viewsText(), "0");
        EXPECT_EQ(info.accessText(), "123456");
        info.reject();
    });
    window.dialog->ShowHomePageInfo();
    EXPECT_TRUE(script.isDone());
    ASSERT_EQ(script.messages().size(), told + 1);
    EXPECT_TRUE(script.messages().back().startsWith("Some of the counts and comments could not be fetched"));
}

TEST(Publish, AFailedOrCancelledUploadAddsNoRecordAndAFullRecordIsSaid)
{
    if (support::RunInOwnProcess())
        return;
    ShipScripts();
    ASSERT_TRUE(KeyringSession::Shared().ready);
    FtpServer server({.tls = false, .quota = 20000});
    Window window("Trip");
    ASSERT_TRUE(window.started);
    window.enableScripts();

    // A wrong password: the window says so and stays; the user then gives up.
    {
        support::DialogScript script;
        Upload(script, server, "/www/trip", true, "wrong");
        script.answer();
        script.then([](QWidget& upload) { support::FindButton(upload, "Cancel")->click(); });
        EXPECT_FALSE(window.publish([&] { window.dialog->WebOutput(); }));
        EXPECT_EQ(script.messages(), QStringList{"The server refused the user name or the password."});
    }
    // A full server.
    {
        support::DialogScript script;
        Upload(script, server, "/www/trip", true);
        script.answer();
        script.then([](QWidget& upload) { support::FindButton(upload, "Cancel")->click(); });
        EXPECT_FALSE(window.publish([&] { window.dialog->WebOutput(); }));
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_TRUE(script.messages()[0].startsWith("The server did not accept a file. It may be full"));
    }
    EXPECT_FALSE(QFileInfo::exists(UploadRecordPath()));

    // With 99 records the upload is not recorded, which the user is told, and the 99 stay.
    std::vector<UploadRecord> many(99);
    for (int i = 0; i < 99; ++i) {
        many[size_t(i)].name = QString("album %1").arg(i);
        many[size_t(i)].albumId = "2004 1 1 0 0 0  0";
    }
    ASSERT_TRUE(WriteUploadRecords(many));
    FtpServer roomy({.tls = false});
    {
        support::DialogScript script;
        Upload(script, roomy, "/www/trip", false);
        script.answer();
        script.answer();
        EXPECT_TRUE(window.publish([&] { window.dialog->WebOutput(); }));
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
        ASSERT_EQ(script.messages().size(), 2);
        EXPECT_TRUE(script.messages()[0].startsWith("The home page is online at:"));
        EXPECT_TRUE(script.messages()[1].startsWith("The home page was uploaded, but it was not recorded"));
    }
    const std::vector<UploadRecord> kept = ReadUploadRecords().records;
    ASSERT_EQ(kept.size(), 99u);
    EXPECT_EQ(kept.back().name, "album 98");
}

TEST(Publish, OutputToCdrWritesTheSiteAsTheImageOfADisc)
{
    if (support::RunInOwnProcess())
        return;
    const QString image = support::TestPath("disc.iso");
    qputenv("PICTAVO_RECORDER", QFile::encodeName("stdio:" + image));
    ShipScripts();
    Window window("Trip");
    ASSERT_TRUE(window.started);
    ASSERT_TRUE(window.dialog->IsCdrAvailable());
    const auto xorriso = [&](const QStringList& arguments) {
        return support::RunTool("xorriso", QStringList{"-indev", image} + arguments).text();
    };

    for (const bool afterPreview : {false, true}) {
        QFile::remove(image);
        if (afterPreview)
            window.preview();
        support::DialogScript script;
        script.then(
            [](QWidget& name) {
                support::KeepScreenshot(name, "pagorna-cd-name");
                auto* edit = name.findChild<QLineEdit*>();
                EXPECT_EQ(edit->text(), "Trip");
                edit->setText("Trip 2004");
                support::FindButton(name, "Start Writing")->click();
            },
            "the CD name");
        ASSERT_TRUE(window.publish([&] { window.dialog->OutputToCdr(); }))
            << script.messages().join('\n').toStdString();
        // The primary descriptor holds the name in ISO 9660's characters.
        EXPECT_TRUE(xorriso({"-pvd_info"}).contains(QRegularExpression("Volume Id\\s*: TRIP_2004\n")));
        const QString extracted = support::TestPath(afterPreview ? "after-preview" : "extracted");
        support::RunTool("xorriso", {"-osirrox", "on", "-indev", image, "-extract", "/", extracted});
        const QStringList files = FilesBelow(extracted);
        for (const char* file :
             {"autorun.inf", "index.html", "picture/IMGA0001.jpg", "picture/IMGA0003.jpg", "picture/thumb0002.jpg"})
            EXPECT_TRUE(files.contains(file)) << file << (afterPreview ? " after a preview" : "");
        EXPECT_EQ(BrokenLinks(extracted), QStringList());
    }
}

TEST(Publish, NoToTheReducedSizeWritesTheDiscAtTheOriginalSizeForThatRunOnly)
{
    if (support::RunInOwnProcess())
        return;
    const QString image = support::TestPath("disc.iso");
    qputenv("PICTAVO_RECORDER", QFile::encodeName("stdio:" + image));
    ShipScripts();
    CMWriteProfileInt("Pagorna\\Big or Small", "001", 1); // reduced into 576 x 324
    Window window("Trip", 3, {800, 600});
    ASSERT_TRUE(window.started);
    ASSERT_EQ(window.dialog->GetAlbum().settings.imageSize, 1);
    window.preview();
    const QString previewPicture = window.dialog->GetPreviewFolder() + "picture/IMGA0001.jpg";
    const QSize reduced = QImageReader(previewPicture).size();
    ASSERT_TRUE(reduced.isValid() && reduced.width() < 800) << reduced.width() << " x " << reduced.height();

    CMWriteProfileInt("Pagorna\\Message", "001", 0); // the question is asked
    support::DialogScript script;
    script.then(
        [](QWidget& question) {
            EXPECT_EQ(question.windowTitle(), "Image Output Method");
            support::FindButton(question, "No")->click();
        },
        "the reduced size question");
    script.then([](QWidget& name) { support::FindButton(name, "Start Writing")->click(); }, "the CD name");
    ASSERT_TRUE(window.publish([&] { window.dialog->OutputToCdr(); })) << script.messages().join('\n').toStdString();
    EXPECT_TRUE(script.isDone());

    const QString extracted = support::TestPath("extracted");
    support::RunTool("xorriso", {"-osirrox", "on", "-indev", image, "-extract", "/", extracted});
    for (const char* picture : {"picture/IMGA0001.jpg", "picture/IMGA0003.jpg"})
        EXPECT_EQ(QImageReader(extracted + "/" + picture).size(), QSize(800, 600)) << picture;
    EXPECT_EQ(BrokenLinks(extracted), QStringList());
    EXPECT_EQ(window.dialog->GetAlbum().settings.imageSize, 1);
    EXPECT_EQ(CMGetProfileInt("Pagorna\\Big or Small", "001", 0), 1);
}

TEST(Publish, WithoutARecorderTheCommandIsGreyedAndAFailedWriteSaysWhy)
{
    if (support::RunInOwnProcess())
        return;
    qputenv("PICTAVO_RECORDER", QFile::encodeName("stdio:" + support::TestPath() + "/no/such/folder/disc.iso"));
    ShipScripts();
    {
        Window window("Trip");
        ASSERT_TRUE(window.started);
        EXPECT_FALSE(window.dialog->IsCdrAvailable());
        auto* button = support::FindButton(*window.dialog, "Output to CD-R");
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isEnabled());
        support::DialogScript script;
        script.answer();
        window.dialog->CdrSettings();
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_TRUE(script.messages()[0].startsWith("Cannot set writing on CD-R."));
    }

    // The recorder goes away before the writing: the progress window closes and the reason is shown.
    const QString folder = support::MakeFolder("recorder");
    qputenv("PICTAVO_RECORDER", QFile::encodeName("stdio:" + folder + "/disc.iso"));
    Window window("Trip");
    ASSERT_TRUE(window.started);
    ASSERT_TRUE(window.dialog->IsCdrAvailable());
    QDir(folder).removeRecursively();
    support::DialogScript script;
    script.then([](QWidget& name) { support::FindButton(name, "Start Writing")->click(); }, "the CD name");
    script.answer();
    EXPECT_FALSE(window.publish([&] { window.dialog->OutputToCdr(); }));
    ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0], "Could not write on CD-R.\nCould not find a drive that can write onto a CD.");
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible() && widget->windowTitle() == "Write onto CD-R");
}

TEST(Publish, TheSecondWritingModeAsksAboutTheDiscsCapacity)
{
    if (support::RunInOwnProcess())
        return;
    const QString image = support::TestPath("disc.iso");
    qputenv("PICTAVO_RECORDER", QFile::encodeName("stdio:" + image));
    ShipScripts();
    CMWriteProfileInt("Pagorna\\CDR", "WritingMode", 2);
    Window window("Trip");
    ASSERT_TRUE(window.started);
    const auto stage = [&](qint64 bytes) {
        window.preview();
        // A file with holes stands for a large site.
        QFile large(window.dialog->GetAlbum().settings.outputWorkFolder + "large.bin");
        ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(bytes));
    };

    stage(651000000);
    {
        support::DialogScript script;
        script.answer(QMessageBox::Cancel);
        EXPECT_FALSE(window.publish([&] { window.dialog->OutputToCdr(); }));
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_TRUE(script.messages()[0].contains("more than a CD-R of 650 MB holds"));
        EXPECT_FALSE(QFileInfo::exists(image));
    }
    stage(801000000);
    {
        support::DialogScript script;
        script.answer();
        EXPECT_FALSE(window.publish([&] { window.dialog->OutputToCdr(); }));
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_TRUE(script.messages()[0].startsWith("CD-R space is insufficient."));
        EXPECT_FALSE(QFileInfo::exists(image));
    }
    // No settings command in this mode.
    for (QAction* action : window.dialog->findChildren<QAction*>())
        EXPECT_FALSE(action->text().contains("Settings for writing"));
}

TEST(Publish, ThePublishingDialogsShowTheirTextsWholeInEachLanguage)
{
    const QString accounts = support::TestPath("FtpSetting.dat");
    QByteArray file(4 + 1120, '\0');
    qToLittleEndian<int32_t>(1, file.data());
    file.replace(4 + 260, 24, "ftp.example.org         ");
    file.replace(4 + 520, 5, "album");
    support::WriteFile(accounts, file);
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::Japanese, "ja"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"}};
    for (const auto& [language, code] : languages) {
        platform::SetLanguage(language);
        CCdNameDlg name("Trip");
        CFtpAccountDlg choice(nullptr, accounts);
        CHomePageInfoDlg viewer;
        const std::pair<QDialog*, const char*> dialogs[] = {
            {&name, "cd-name"}, {&choice, "account-choice"}, {&viewer, "home-page-information"}};
        for (const auto& [dialog, shot] : dialogs) {
            dialog->show();
            ASSERT_TRUE(support::WaitFor([&] { return dialog->isVisible(); }));
            QTest::qWait(100);
            EXPECT_TRUE(support::ClippedTexts(*dialog).isEmpty())
                << code << " " << shot << ": " << support::ClippedTexts(*dialog).join(", ").toStdString();
            support::KeepScreenshot(*dialog, QString("pagorna-%1-%2").arg(shot, code));
        }
        EXPECT_EQ(choice.findChild<QComboBox*>()->currentText(), "ftp.example.org - album");
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(Publish, RecordsAreCheckedByTheirReadmeAndTheServersFilesAreRead)
{
    UploadRecord record;
    record.albumId = "2004 624 5 3 7  9";
    record.name = "Rome, 2004";
    struct Case
    {
        const char* readme;
        bool matches;
    };
    for (const Case& c : {Case{"2004 624 5 3 7  9\r\nHome Page name:Rome, 2004,\r\nNumber of images:3,\r\n", true},
                          Case{"2004 624 5 3 7  9\r\nNom:Rome, 2004,\r\n", true},
                          Case{"2004 624 5 3 7  8\r\nHome Page name:Rome, 2004,\r\n", false},
                          Case{"2004 624 5 3 7  9\r\nHome Page name:Rome,\r\n", false}, Case{"", false}})
        EXPECT_EQ(ReadmeMatches(c.readme, record), c.matches) << c.readme;

    EXPECT_EQ(AccessCountText("  123456 7\n"), "123456");
    EXPECT_EQ(AccessCountText(""), "0");
    EXPECT_EQ(ViewCounts("12 0\n5 x -3"), (std::vector<int64_t>{12, 0, 5, 0, 0}));
    // "<br>" is replaced first: an escaped one that a visitor typed stays visible as text.
    EXPECT_EQ(CommentsOf("3\nA\nB\n&lt;br&gt;x<br>y\n1\nC\nD\nE\n", 3), "A     B\r\n<br>x\r\ny\r\n\r\n");
    EXPECT_EQ(CommentsOf("3\nA\nB", 3), "") << "an unfinished group is not shown";
    const QString page = ViewListPage({"<b>", "b"}, {7}, 2, "Image Name", "Count");
    EXPECT_TRUE(page.contains("<td>&lt;b&gt;</td><td align=\"right\">7</td>"));
    EXPECT_TRUE(page.contains("<td align=\"right\">2</td><td>b</td><td align=\"right\">0</td>"));
}
