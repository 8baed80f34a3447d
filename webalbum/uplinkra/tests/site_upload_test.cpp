#include "site_upload.h"
#include <support/ftp_server.h>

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

    int files = -1;
    QStringList sent;
    int cancelAt = -1;
    std::atomic<bool> cancel = false;
    bool replace = true;
    int asked = 0;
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

FtpAccount AccountOf(const FtpServer& server, bool passive)
{
    return {server.address(), FtpServer::kUser, FtpServer::kPassword, passive};
}

int ModeOf(const QString& path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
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

            const QString album = server.root + "/www/trip";
            const QString scripts = server.root + "/cgi/trip";
            EXPECT_EQ(
                ReadFile(album + "/index.html"),
                "<img src=\"http://example.org/cgi/trip/access.cgi?digit=0=1\"><a href=\"picture/p1.html\">1</a>\r\n");
            EXPECT_EQ(ReadFile(album + "/picture/p1.html"),
                      "<a href=\"http://example.org/cgi/trip/comment.cgi?id=1\">c</a>");
            EXPECT_EQ(ReadFile(album + "/readme.txt"), "Title:Trip,\r\n");
            EXPECT_EQ(ReadFile(album + "/picture/photo 1.jpg"), ReadFile(site + "/picture/photo 1.jpg"));
            EXPECT_FALSE(QFileInfo::exists(album + "/picture/cgi-bin"));
            EXPECT_EQ(ReadFile(scripts + "/comment.cgi"),
                      "#!/usr/bin/perl\nprint \"http://example.org/trip/index.html\";\n");
            EXPECT_EQ(ReadFile(scripts + "/0.bmp"), "BM");
            EXPECT_EQ(ModeOf(scripts + "/comment.cgi"), 0755);
            EXPECT_EQ(ModeOf(scripts + "/comment.dat"), 0666);
            EXPECT_EQ(ModeOf(scripts + "/lock"), 0777);
            EXPECT_TRUE(QFileInfo(scripts + "/lock").isDir());

            ASSERT_TRUE(support::WaitFor([&] { return server.log().filter("stored ").size() >= 7; }));
            const QStringList log = server.log();
            const QStringList stored = log.filter("stored ");
            EXPECT_EQ(stored.size(), 7) << log.join('\n').toStdString();
            const QString secure = tls ? "secure=1" : "secure=0";
            for (const QString& line : log.filter(QRegularExpression("^(login|stored) ")))
                EXPECT_TRUE(line.contains(secure)) << line.toStdString();
            for (const QString& line : stored)
                EXPECT_TRUE(line.endsWith(tls && passive ? "data=1" : "data=0")) << line.toStdString();
        }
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
        const FtpAccount account{QStringLiteral("127.0.0.1:%1").arg(port), "album", "x", true};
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
