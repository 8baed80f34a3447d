#include "site_upload.h"
#include <support/ftp_server.h>
#include <support/vsftpd_server.h>

#include <support/home.h>
#include <support/wait.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>

namespace {

using namespace uplinkra;
using support::ReadFile;
using support::WriteFile;

class Watching : public UploadObserver
{
public:
    void fileCount(int count) override { files = count; }
    void sending(int index, const QString& name) override
    {
        sent += name;
        if (cancelAt >= 0 && index >= cancelAt)
            cancel = true;
    }
    bool cancelled() override { return cancel; }
    bool replaceAlbum() override
    {
        ++asked;
        return replace;
    }
    bool trustCertificate(const ServerCertificate& certificate) override
    {
        shown += certificate;
        return trust;
    }
    bool allowUnencrypted() override
    {
        ++plainAsked;
        return plain;
    }

    int files = -1;
    QStringList sent;
    int cancelAt = -1;
    std::atomic<bool> cancel = false;
    bool replace = true;
    int asked = 0;
    bool trust = true;
    QList<ServerCertificate> shown;
    bool plain = true;
    int plainAsked = 0;
};

const UploadTarget kTarget = {"/www/trip", "/cgi/trip", "http://example.org/trip", "http://example.org/cgi/trip/"};

/// A staged site as the homepage creator writes it for an upload, in the layout with a picture folder.
QString StageSite()
{
    const QString site = support::MakeFolder(support::TestPath("site"));
    WriteFile(site + "/index.html",
              "<img src=\"~0DPATH0D~access.cgi?digit=0=1\"><a href=\"picture/p1.html\">1</a>\r\n");
    WriteFile(site + "/readme.txt", "Title:Trip,\r\n");
    WriteFile(site + "/picture/p1.html", "<a href=\"~0DPATH0D~comment.cgi?id=1\">c</a>");
    QByteArray jpeg(70000, '\0');
    for (qsizetype i = 0; i < jpeg.size(); ++i)
        jpeg[i] = char((i * 7) % 256); // every byte value, line ends included: a text transfer would change it
    jpeg.replace(0, 9, "~0DPATH0D");
    WriteFile(site + "/picture/photo 1.jpg", jpeg);
    WriteFile(site + "/picture/cgi-bin/comment.cgi", "#!/usr/bin/perl\nprint \"~0DPATH0D~index.html\";\n");
    WriteFile(site + "/picture/cgi-bin/comment.dat", "");
    WriteFile(site + "/picture/cgi-bin/0.bmp", "BM");
    support::MakeFolder(site + "/picture/cgi-bin/lock");
    return site;
}

FtpAccount AccountAt(const QString& server, const QString& user, const QString& password, bool passive)
{
    FtpAccount account;
    account.server = server;
    account.user = user;
    account.password = password;
    account.passive = passive;
    return account;
}

template <typename Server>
FtpAccount AccountOf(const Server& server, bool passive)
{
    return AccountAt(server.address(), Server::kUser, Server::kPassword, passive);
}

/// The files of a folder and below, by relative name, each with its contents.
QMap<QString, QByteArray> FilesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        files[QDir(folder).relativeFilePath(path)] = ReadFile(path);
    }
    return files;
}

int ModeOf(const QString& path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

/// Checks what a whole upload of StageSite() left in the server's folder `root`.
void ExpectDelivered(const QString& site, const QString& root)
{
    const QString album = root + "/www/trip";
    const QString scripts = root + "/cgi/trip";
    EXPECT_EQ(ReadFile(album + "/index.html"),
              "<img src=\"http://example.org/cgi/trip/access.cgi?digit=0=1\"><a href=\"picture/p1.html\">1</a>\r\n");
    EXPECT_EQ(ReadFile(album + "/picture/p1.html"), "<a href=\"http://example.org/cgi/trip/comment.cgi?id=1\">c</a>");
    EXPECT_EQ(ReadFile(album + "/readme.txt"), "Title:Trip,\r\n");
    EXPECT_EQ(ReadFile(album + "/picture/photo 1.jpg"), ReadFile(site + "/picture/photo 1.jpg"));
    EXPECT_FALSE(QFileInfo::exists(album + "/picture/cgi-bin"));
    EXPECT_EQ(ReadFile(scripts + "/comment.cgi"), "#!/usr/bin/perl\nprint \"http://example.org/trip/index.html\";\n");
    EXPECT_EQ(ReadFile(scripts + "/0.bmp"), "BM");
    EXPECT_EQ(ModeOf(scripts + "/comment.cgi"), 0755);
    EXPECT_EQ(ModeOf(scripts + "/comment.dat"), 0666);
    // No script of the site locks through the folder, so nobody else needs to write in it.
    EXPECT_TRUE(QFileInfo(scripts + "/lock").isDir());
    EXPECT_EQ(ModeOf(scripts + "/lock") & 0002, 0);
}

TEST(SiteUpload, DeliversEveryFileInBothModesAndEncryptsWhereTheServerCan)
{
    const QString site = StageSite();
    for (const bool tls : {true, false}) {
        for (const bool passive : {true, false}) {
            SCOPED_TRACE(testing::Message() << "tls " << tls << " passive " << passive);
            FtpServer server({.tls = tls});
            ASSERT_GT(server.port, 0);
            Watching watching;
            QString failed;
            ASSERT_EQ(UploadSite(site, AccountOf(server, passive), kTarget, watching, &failed), FtpResult::Done)
                << failed.toStdString();
            EXPECT_EQ(watching.files, 8);
            EXPECT_EQ(watching.asked, 0);
            // The server's certificate is its own, for "localhost": the user is asked once about it.
            EXPECT_EQ(watching.shown.size(), tls ? 1 : 0);
            EXPECT_EQ(watching.plainAsked, tls ? 0 : 1);
            ExpectDelivered(site, server.root);

            ASSERT_TRUE(support::WaitFor([&] { return server.log().filter("stored ").size() >= 7; }));
            const QStringList log = server.log();
            const QStringList stored = log.filter("stored ");
            EXPECT_EQ(stored.size(), 7) << log.join('\n').toStdString();
            const QString secure = tls ? "secure=1" : "secure=0";
            for (const QString& line : log.filter(QRegularExpression("^(login|stored) ")))
                EXPECT_TRUE(line.contains(secure)) << line.toStdString();
        }
    }
}

TEST(SiteUpload, ResumesTheTlsSessionOnEveryDataConnectionOfACarefulServer)
{
    // The tests run as root, as the checking machines do, so that vsftpd can log in a local account.
    ASSERT_TRUE(VsftpServer::Possible()) << "vsftpd's local logins need root";
    const QString site = StageSite();
    for (const bool passive : {true, false}) {
        SCOPED_TRACE(passive ? "passive" : "active");
        // In active mode the data connections that the server opens stay unencrypted here.
        VsftpServer server({.encryptedData = passive});
        ASSERT_GT(server.port, 0);
        Watching watching;
        QString failed;
        ASSERT_EQ(UploadSite(site, AccountOf(server, passive), kTarget, watching, &failed), FtpResult::Done)
            << failed.toStdString() << server.log().toStdString();
        ASSERT_EQ(watching.shown.size(), 1);
        EXPECT_TRUE(watching.shown[0].subject.contains("CN=localhost")) << watching.shown[0].subject.toStdString();
        EXPECT_EQ(watching.plainAsked, 0);
        ExpectDelivered(site, server.root);
        const QString log = server.log();
        EXPECT_TRUE(log.contains("\"PASS <password>\"")) << log.toStdString();
        EXPECT_EQ(log.contains("\"PROT P\""), passive);
        EXPECT_FALSE(log.contains("No SSL session reuse"));
    }
}

TEST(SiteUpload, SendsNothingToAnUnverifiedOrUnencryptedServerUntilTheUserAgrees)
{
    const QString site = StageSite();
    {
        FtpServer server({.tls = true});
        FtpAccount account = AccountOf(server, true);
        Watching refusing;
        refusing.trust = false;
        EXPECT_EQ(UploadSite(site, account, kTarget, refusing), FtpResult::Untrusted);
        ASSERT_EQ(refusing.shown.size(), 1);
        const ServerCertificate shown = refusing.shown[0];
        EXPECT_TRUE(shown.fingerprint.contains(QRegularExpression("^([0-9A-F]{2}:){31}[0-9A-F]{2}$")))
            << shown.fingerprint.toStdString();
        EXPECT_TRUE(shown.subject.contains("CN=localhost"));
        EXPECT_EQ(shown.problem, ftplink::CertificateProblem::SelfSigned) << shown.reason.toStdString();
        EXPECT_TRUE(server.log().filter("login").isEmpty()) << server.log().join('\n').toStdString();
        EXPECT_TRUE(FilesBelow(server.root).isEmpty());

        // Once trusted, the same certificate is taken without a question; another one is asked about again.
        account.trustedCertificate = shown.fingerprint;
        Watching trusting;
        EXPECT_EQ(UploadSite(site, account, kTarget, trusting), FtpResult::Done);
        EXPECT_TRUE(trusting.shown.isEmpty());
        account.trustedCertificate =
            QString(shown.fingerprint).replace(0, 2, shown.fingerprint.startsWith("00") ? "11" : "00");
        Watching changed;
        changed.trust = false;
        EXPECT_EQ(UploadSite(site, account, kTarget, changed), FtpResult::Untrusted);
        ASSERT_EQ(changed.shown.size(), 1);
        EXPECT_EQ(changed.shown[0].fingerprint, shown.fingerprint);
    }
    {
        FtpServer server({.tls = false});
        FtpAccount account = AccountOf(server, true);
        Watching refusing;
        refusing.plain = false;
        EXPECT_EQ(UploadSite(site, account, kTarget, refusing), FtpResult::Unencrypted);
        EXPECT_EQ(refusing.plainAsked, 1);
        EXPECT_TRUE(server.log().filter("login").isEmpty()) << server.log().join('\n').toStdString();
        account.plainAllowed = true;
        Watching allowed;
        EXPECT_EQ(UploadSite(site, account, kTarget, allowed), FtpResult::Done);
        EXPECT_EQ(allowed.plainAsked, 0);
    }
}

TEST(SiteUpload, AnAlbumOnTheServerIsReplacedOnlyWhenTheUserAgrees)
{
    const QString site = StageSite();
    FtpServer server({});
    Watching first;
    ASSERT_EQ(UploadSite(site, AccountOf(server, true), kTarget, first), FtpResult::Done);
    WriteFile(server.root + "/cgi/trip/comment.dat", "1<>visitor<>hello\n");

    WriteFile(site + "/readme.txt", "Title:Trip again,\r\n");
    Watching refusing;
    refusing.replace = false;
    EXPECT_EQ(UploadSite(site, AccountOf(server, true), kTarget, refusing), FtpResult::Cancelled);
    EXPECT_EQ(refusing.asked, 1);
    EXPECT_TRUE(refusing.sent.isEmpty());
    EXPECT_EQ(ReadFile(server.root + "/www/trip/readme.txt"), "Title:Trip,\r\n");

    Watching agreeing;
    EXPECT_EQ(UploadSite(site, AccountOf(server, true), kTarget, agreeing), FtpResult::Done);
    EXPECT_EQ(agreeing.asked, 1);
    EXPECT_EQ(ReadFile(server.root + "/www/trip/readme.txt"), "Title:Trip again,\r\n");
    EXPECT_EQ(ReadFile(server.root + "/cgi/trip/comment.dat"), ""); // the comments start anew
}

TEST(SiteUpload, AFailureIsNamedAndNeverTakenForSuccess)
{
    const QString site = StageSite();
    {
        FtpServer server({.tls = true});
        FtpAccount wrong = AccountOf(server, true);
        wrong.password = "guess";
        Watching watching;
        EXPECT_EQ(UploadSite(site, wrong, kTarget, watching), FtpResult::LoginDenied);
        EXPECT_TRUE(server.log().filter("login").isEmpty());
    }
    {
        // A file that breaks off on the way is taken away again, so that no cut file passes for the real one.
        FtpServer server({.cut = 30000});
        Watching watching;
        QString failed;
        EXPECT_NE(UploadSite(site, AccountOf(server, true), kTarget, watching, &failed), FtpResult::Done);
        EXPECT_TRUE(failed.startsWith("picture/photo 1.jpg")) << failed.toStdString();
        EXPECT_TRUE(support::WaitFor([&] { return !QFileInfo::exists(server.root + "/www/trip/picture/photo 1.jpg"); }))
            << QFileInfo(server.root + "/www/trip/picture/photo 1.jpg").size();
        EXPECT_TRUE(QFileInfo::exists(server.root + "/www/trip/index.html"));
    }
    {
        FtpServer server({.quota = 1000});
        Watching watching;
        QString failed;
        EXPECT_EQ(UploadSite(site, AccountOf(server, true), kTarget, watching, &failed), FtpResult::Refused);
        EXPECT_TRUE(failed.startsWith("readme.txt")) << failed.toStdString();
    }
    {
        FtpServer server({});
        Watching watching;
        watching.cancelAt = 2;
        EXPECT_EQ(UploadSite(site, AccountOf(server, false), kTarget, watching), FtpResult::Cancelled);
        EXPECT_LE(server.log().filter("stored").size(), 3);
    }
    {
        int port = 0;
        {
            FtpServer gone({});
            port = gone.port;
        }
        Watching watching;
        const FtpAccount account = AccountAt(QStringLiteral("127.0.0.1:%1").arg(port), "album", "x", true);
        EXPECT_EQ(UploadSite(site, account, kTarget, watching), FtpResult::Unreachable);
    }
    {
        FtpServer server({});
        WriteFile(site + "/picture/bad\r\nDELE index.html", "x");
        Watching watching;
        EXPECT_EQ(UploadSite(site, AccountOf(server, true), kTarget, watching), FtpResult::BadName);
        EXPECT_TRUE(server.log().isEmpty());
    }
}

TEST(SiteUpload, TheMarkBecomesTheAlbumsAddressBeforeTheIndexAndTheScriptsElsewhere)
{
    const struct
    {
        QByteArray given;
        QByteArray expected;
    } cases[] = {
        {"~0DPATH0D~index.html", "http://a/album/index.html"},
        {"~0DPATH0D~counter.cgi?id=3", "http://a/cgi/counter.cgi?id=3"},
        {"x~0DPATH0D~~0DPATH0D~index.htmly", "xhttp://a/cgi/http://a/album/index.htmly"},
        {"~0DPATH0D", "~0DPATH0D"},
        {"", ""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ReplacePathMarks(test.given, "http://a/album", "http://a/cgi/"), test.expected)
            << test.given.constData();
}

} // namespace
