// The server scripts of a site: how they are written, and how they count and keep comments under a real web server.

#include "album_fixture.h"

#include "../src/cgi_writer.h"

#include <platform/language.h>
#include <support/home.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace pagorna;
using namespace pagorna::test;

namespace {

const QStringList kScripts = {"access.cgi", "counter.cgi", "comment.cgi", "output.cgi"};
constexpr int kAllScripts = kCgiCounter | kCgiPictureCounter | kCgiComment;

Album ScriptAlbum(const QString& site, int pictures = 3)
{
    Album album = MakeAlbum(ShippedTemplate("pvlist001"), MakePictures("photos", pictures, {40, 30}), site);
    album.cgiBits = kAllScripts;
    album.perlPath = QStringLiteral("/usr/bin/perl  ");
    return album;
}

/// A site written by a whole run; gives the folder of its scripts.
QString WriteSite(const QString& site, Album album, OutputMode mode = OutputMode::File)
{
    album.settings.targetFolder = site;
    album.settings.webWorkFolder = site;
    RecordingObserver observer;
    EXPECT_EQ(CPageGenerator(album, &observer).Generate(mode), RunResult::Complete);
    EXPECT_TRUE(observer.errors.empty());
    return site + (album.settings.flatLayout ? "/cgi-bin/" : "/picture/cgi-bin/");
}

/// Runs a script as a web server would, with `query` and, when given, `form` sent as a POST.
QString RunScript(const QString& script, const QString& query, const QByteArray& form = {})
{
    QProcess perl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUERY_STRING", query);
    environment.insert("REMOTE_ADDR", "127.0.0.1");
    environment.insert("REQUEST_METHOD", form.isNull() ? "GET" : "POST");
    environment.insert("CONTENT_LENGTH", QString::number(form.size()));
    perl.setProcessEnvironment(environment);
    perl.start("/usr/bin/perl", {script});
    perl.write(form);
    perl.closeWriteChannel();
    EXPECT_TRUE(perl.waitForFinished(30'000));
    EXPECT_EQ(perl.readAllStandardError(), QByteArray()) << qPrintable(script);
    return QString::fromUtf8(perl.readAllStandardOutput());
}

QList<int> Numbers(const QString& path)
{
    QList<int> numbers;
    for (const QString& word :
         QString::fromUtf8(support::ReadFile(path)).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        numbers.append(word.toInt());
    return numbers;
}

/// lighttpd on a free port of the loopback, running the scripts of a site's folder through mod_cgi.
class WebServer
{
public:
    explicit WebServer(const QString& root)
    {
        for (int attempt = 0; attempt < 5 && !m_server; ++attempt) {
            port = FreePort();
            const QString folder = support::MakeFolder(support::TestPath(QStringLiteral("server-%1").arg(port)));
            const QString config = folder + "/lighttpd.conf";
            support::WriteFile(config, QStringLiteral("server.document-root = \"%1\"\n"
                                                      "server.bind = \"127.0.0.1\"\n"
                                                      "server.port = %2\n"
                                                      "server.errorlog = \"%3/error.log\"\n"
                                                      "server.modules += (\"mod_cgi\")\n"
                                                      "cgi.assign = (\".cgi\" => \"\")\n"
                                                      "mimetype.assign = (\".html\" => \"text/html; charset=utf-8\", "
                                                      "\".jpg\" => \"image/jpeg\", \".bmp\" => \"image/bmp\")\n")
                                           .arg(root)
                                           .arg(port)
                                           .arg(folder)
                                           .toUtf8());
            auto server =
                std::make_unique<support::RunningProgram>("/usr/sbin/lighttpd", QStringList{"-D", "-f", config});
            m_log = folder + "/error.log";
            // A server that could not take the port ends at once, while another program may answer on it.
            if (support::WaitFor([&] { return Listening(port) || server->hasEnded(0); }, std::chrono::seconds(10)) &&
                !server->hasEnded(300))
                m_server = std::move(server);
        }
        EXPECT_TRUE(m_server) << "lighttpd did not start";
    }

    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(path); }

    /// Asks for `path` `times` times at once, each from a process of its own; gives how many were answered with 200.
    int getAtOnce(const QString& path, int times) const
    {
        const support::ToolResult result = support::RunTool(
            "/usr/bin/perl",
            {"-MHTTP::Tiny", "-e",
             "my ($url, $n) = @ARGV; my @kids; for (1 .. $n) { my $pid = fork(); "
             "if (!$pid) { exit(HTTP::Tiny->new->get($url)->{status} == 200 ? 0 : 1) } push @kids, $pid } "
             "my $ok = 0; for (@kids) { waitpid($_, 0); $ok++ if $? == 0 } print $ok",
             url(path), QString::number(times)});
        return result.text().toInt();
    }

    /// The status and body of one request; a form makes it a POST, unless `method` names another.
    std::pair<int, QString> request(const QString& path, const QByteArray& form = {}, const QString& method = {}) const
    {
        QStringList arguments = {"-MHTTP::Tiny", "-e",
                                 "my ($url, $method, $form) = @ARGV; my $http = HTTP::Tiny->new; my $r = defined $form "
                                 "? $http->request('POST', $url, {content => $form, headers => {'content-type' => "
                                 "'application/x-www-form-urlencoded'}}) : $http->request($method || 'GET', $url); "
                                 "print $r->{status}, \"\\n\", $r->{content}",
                                 url(path), method};
        if (!form.isNull())
            arguments += QString::fromLatin1(form);
        const support::ToolResult result = support::RunTool("/usr/bin/perl", arguments);
        const qsizetype end = result.output.indexOf('\n');
        return {result.output.left(end).toInt(), QString::fromUtf8(result.output.mid(end + 1))};
    }

    /// What the scripts wrote to their error output, which the server keeps in its log.
    QStringList scriptErrors() const
    {
        QStringList lines = QString::fromUtf8(support::ReadFile(m_log)).split('\n', Qt::SkipEmptyParts);
        lines.removeIf([](const QString& line) { return line.contains("(server.c."); });
        return lines;
    }

    int port = 0;

private:
    static int FreePort()
    {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), size);
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        ::close(probe);
        return ntohs(address.sin_port);
    }

    static bool Listening(int port)
    {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(uint16_t(port));
        const bool open = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(probe);
        return open;
    }

    std::unique_ptr<support::RunningProgram> m_server;
    QString m_log;
};

} // namespace

TEST(CgiWriter, ReplacesTheTokensOfTheAlbumAndKeepsUnknownOnes)
{
    struct Case
    {
        uint32_t background;
        OutputMode mode;
        bool flat;
        const char* expected;
    };
    const Case cases[] = {
        {0x102030, OutputMode::File, false, "bgcolor = \\\"#302010\\\"|#ffffff|../../index.html|0DXYZW"},
        {0x808080, OutputMode::CdR, true, "bgcolor = \\\"#808080\\\"|#000000|../index.html|0DXYZW"},
        {0x1000000, OutputMode::Web, false, "bgcolor = \\\"#ffffff\\\"|#000000|~0DPATH0D~index.html|0DXYZW"},
    };
    for (const Case& c : cases) {
        Album album;
        album.settings.backgroundColour = c.background;
        album.settings.flatLayout = c.flat;
        CPageGenerator::Run run(album, nullptr);
        run.mode = c.mode;
        EXPECT_EQ(CCgiWriter(run).ReplaceCgiTokens("0DBKGD|0DFTCL|0DINDX|0DXYZW"), c.expected);
    }
    Album album;
    CPageGenerator::Run run(album, nullptr);
    EXPECT_EQ(CCgiWriter(run).ReplaceCgiTokens("<0DCSET 0DTTL2>0D"), "<utf-8 <List of past comments>>0D");
}

TEST(CgiWriter, WritesEachKindWithItsFirstLineAndKeepsTheDigitsThatAreThere)
{
    Album album = ScriptAlbum(support::TestPath("writer"));
    album.settings.counterStyle = 1;
    RecordingObserver observer;
    CPageGenerator::Run run(album, &observer);
    CCgiWriter writer(run);
    const QString folder = support::MakeFolder(support::TestPath("writer")) + "/";
    for (const int kind : {kCgiCounter, kCgiPictureCounter, kCgiComment})
        EXPECT_TRUE(writer.WriteScripts(folder + "//", "#!/usr/bin/perl\n", kind));
    EXPECT_FALSE(writer.WriteScripts(folder, "#!/usr/bin/perl\n", 3));

    const QString scripts = folder + "cgi-bin/";
    EXPECT_TRUE(QFileInfo(scripts + "lock").isDir());
    // Servers that read .htaccess do not hand the data files out as files.
    const QByteArray hiding = support::ReadFile(scripts + ".htaccess");
    EXPECT_TRUE(hiding.startsWith("<FilesMatch \"\\.dat$\">\n")) << hiding.constData();
    EXPECT_TRUE(hiding.contains("Require all denied\n"));
    EXPECT_TRUE(hiding.contains("Deny from all\n"));
    for (const QString& script : kScripts) {
        const QByteArray text = support::ReadFile(scripts + script);
        EXPECT_TRUE(text.startsWith("#!/usr/bin/perl\n#")) << qPrintable(script);
        EXPECT_FALSE(text.contains('\r')) << qPrintable(script);
        EXPECT_TRUE(QFileInfo(scripts + script).isExecutable()) << qPrintable(script);
    }
    EXPECT_EQ(support::ReadFile(scripts + "jcode.cgi"),
              support::ReadFile(writer.DefaultTemplateFolder() + "jcode.cgi.dat"));
    for (const char* data : {"access.dat", "ip.dat", "count.dat", "comment.dat"})
        EXPECT_EQ(QFileInfo(scripts + data).size(), 0) << data;
    for (int digit = 0; digit < 10; ++digit) {
        const QString template_ = writer.DefaultTemplateFolder() + QStringLiteral("1-%1.dat").arg(digit);
        EXPECT_EQ(support::ReadFile(scripts + QStringLiteral("%1.bmp").arg(digit)), support::ReadFile(template_));
        EXPECT_EQ(QImage(scripts + QStringLiteral("%1.bmp").arg(digit)).size(), QSize(18, 26));
    }

    // Another style later leaves the pictures of the first; scripts and data are written anew.
    support::WriteFile(scripts + "access.dat", "41\n");
    run.album.settings.counterStyle = 2;
    EXPECT_TRUE(CCgiWriter(run).WriteScripts(folder, "#!/usr/local/bin/perl\n", kCgiCounter));
    EXPECT_EQ(support::ReadFile(scripts + "7.bmp"), support::ReadFile(writer.DefaultTemplateFolder() + "1-7.dat"));
    EXPECT_EQ(QFileInfo(scripts + "access.dat").size(), 0);
    EXPECT_TRUE(support::ReadFile(scripts + "access.cgi").startsWith("#!/usr/local/bin/perl\n"));
    EXPECT_TRUE(observer.errors.empty());

    // Without its template a kind is not written, and the user hears of it.
    CCgiWriter lacking(run, support::MakeFolder(support::TestPath("no-templates")) + "/");
    EXPECT_FALSE(lacking.WriteScripts(support::MakeFolder(support::TestPath("lacking")), "#!/usr/bin/perl\n",
                                      kCgiPictureCounter));
    ASSERT_EQ(observer.errors.size(), 1u);
    EXPECT_EQ(observer.errors[0].code, E_FAIL);
    EXPECT_TRUE(observer.errors[0].file.endsWith("counter.cgi.dat"));
}

TEST(CgiScripts, CompileAndSpeakEveryLanguage)
{
    struct Case
    {
        platform::Language language;
        const char* code;
    };
    const Case languages[] = {{platform::Language::English, "en"},
                              {platform::Language::Japanese, "ja"},
                              {platform::Language::German, "de"},
                              {platform::Language::French, "fr"}};
    for (const auto& [language, code] : languages) {
        platform::SetLanguage(language);
        Album album = ScriptAlbum(support::TestPath(QStringLiteral("speak-%1").arg(code)), 1);
        album.settings.backgroundColour = 0x203040;
        const QString scripts = WriteSite(support::TestPath(QStringLiteral("speak-%1").arg(code)), album);
        for (const QString& script : kScripts + QStringList{"jcode.cgi"}) {
            const support::ToolResult check = support::RunTool("/usr/bin/perl", {"-c", scripts + script});
            EXPECT_EQ(check.exitCode, 0) << code << " " << qPrintable(script) << check.errors.constData();
        }
        EXPECT_TRUE(support::ReadFile(scripts + "access.cgi").startsWith("#!/usr/bin/perl\n"));

        // The texts reach the page as text, whatever they hold.
        const auto html = [](QString text) {
            return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
        };
        const QString form = RunScript(scripts + "comment.cgi", "id=0");
        for (const char* text : {"About Image", "Name:", "Comment:", "Register:", "Clear", "<List of past comments>",
                                 "<Number of accesses>", "Go Back"})
            EXPECT_TRUE(form.contains(html(CCgiWriter::tr(text)))) << code << " " << text;
        EXPECT_TRUE(form.contains("bgcolor = \"#403020\" text=\"#ffffff\"")) << code;
        EXPECT_TRUE(form.contains("charset=utf-8")) << code;

        const int year = QDate::currentDate().year();
        const QString stored = RunScript(scripts + "output.cgi", {}, "id=0&name=Ann&comment=Fine");
        EXPECT_TRUE(stored.contains(html(CCgiWriter::tr("Thank you for writing the comment.")))) << code;
        const QStringList board = QString::fromUtf8(support::ReadFile(scripts + "comment.dat")).split('\n');
        ASSERT_EQ(board.size(), 5) << code;
        EXPECT_EQ(board[0], "0");
        EXPECT_EQ(board[1], "Ann");
        EXPECT_FALSE(board[2].contains('$')) << code << " " << qPrintable(board[2]);
        EXPECT_TRUE(board[2].contains(QString::number(year)) || board[2].contains(QString::number(year + 1))) << code;
        EXPECT_EQ(board[3], "Fine");
        const QString refused = RunScript(scripts + "output.cgi", {}, "id=0&name=Ann&comment=");
        EXPECT_TRUE(refused.contains(html(CCgiWriter::tr("Registration Error")))) << code;
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(CgiScripts, TheTopPageCounterRisesInABrowser)
{
    const QString site = support::TestPath("counted");
    const QString scripts = WriteSite(site, ScriptAlbum(site));
    WebServer server(site);

    for (int visit = 1; visit <= 2; ++visit) {
        const QString dom = ChromiumDom(QUrl(server.url("index.html")));
        EXPECT_TRUE(dom.contains("picture/cgi-bin/access.cgi?digit=4=0")) << qPrintable(dom.left(400));
        EXPECT_EQ(Numbers(scripts + "access.dat"), QList<int>{visit});
    }
    // Each place shows its digit of the count, as the picture of that digit's style.
    const auto [status, body] = server.request("picture/cgi-bin/access.cgi?digit=4=0");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(support::ReadFile(scripts + "access.dat"), "2\n");
    EXPECT_EQ(server.request("picture/cgi-bin/access.cgi?digit=5=1").first, 400);
    EXPECT_EQ(server.request("picture/cgi-bin/access.cgi?digit=0=1;x").first, 400);
    EXPECT_EQ(Numbers(scripts + "access.dat"), QList<int>{2});
    EXPECT_EQ(server.scriptErrors(), QStringList());
}

TEST(CgiScripts, CountsEveryParallelViewAndRefusesOtherIds)
{
    const QString site = support::TestPath("views");
    const QString scripts = WriteSite(site, ScriptAlbum(site));
    WebServer server(site);

    EXPECT_EQ(server.getAtOnce("picture/cgi-bin/counter.cgi?id=2", 50), 50);
    EXPECT_EQ(Numbers(scripts + "count.dat"), (QList<int>{0, 0, 50}));
    EXPECT_EQ(server.getAtOnce("picture/cgi-bin/access.cgi?digit=0=1", 30), 30);
    EXPECT_EQ(Numbers(scripts + "access.dat"), QList<int>{30});

    const QByteArray counts = support::ReadFile(scripts + "count.dat");
    for (const char* query : {"id=../x", "id=10000", "id=-1", "id=", "id=2&id=3", "id=2%0A"}) {
        EXPECT_EQ(server.request(QStringLiteral("picture/cgi-bin/counter.cgi?") + query).first, 400) << query;
        EXPECT_EQ(server.request(QStringLiteral("picture/cgi-bin/comment.cgi?") + query).first, 400) << query;
    }
    for (const char* id : {"id=../x", "id=10000", "id=-1", "id=", "id=2%0A"})
        EXPECT_TRUE(server.request("picture/cgi-bin/output.cgi", QByteArray("name=A&comment=B&") + id)
                        .second.contains("Registration Error"))
            << id;
    EXPECT_EQ(support::ReadFile(scripts + "count.dat"), counts);
    EXPECT_EQ(QFileInfo(scripts + "comment.dat").size(), 0);
    EXPECT_EQ(QDir(scripts).entryList(QDir::Files).size(), 19);

    // Only the pictures of the album are counted, and only by the pages' GET; a visit, too.
    for (const char* query : {"id=3", "id=9999"})
        EXPECT_EQ(server.request(QStringLiteral("picture/cgi-bin/counter.cgi?") + query).first, 400) << query;
    EXPECT_EQ(server.request("picture/cgi-bin/counter.cgi?id=1", "x=1").first, 405);
    EXPECT_EQ(server.request("picture/cgi-bin/counter.cgi?id=1", {}, "HEAD").first, 405);
    EXPECT_EQ(server.request("picture/cgi-bin/access.cgi?digit=0=1", "x=1").first, 405);
    EXPECT_EQ(support::ReadFile(scripts + "count.dat"), counts);
    EXPECT_EQ(Numbers(scripts + "access.dat"), QList<int>{30});
    EXPECT_EQ(server.scriptErrors(), QStringList());
}

TEST(CgiScripts, MarkupThatAnotherAccountWritesIntoTheDataFilesStaysText)
{
    const QString site = support::TestPath("planted");
    const QString scripts = WriteSite(site, ScriptAlbum(site));
    WebServer server(site);
    ASSERT_EQ(server.request("picture/cgi-bin/output.cgi", "id=0&name=Ann&comment=Fine").first, 200);

    // Another program on the host appends to every file that the scripts keep.
    const QByteArray markup = "<script>alert(1)</script>\"><img src=x onerror=alert(2)>";
    const QByteArray board = "0\n" + markup + "\n<b>today</b>\nfirst " + markup + "<br>second\n";
    for (const char* name : {"access.dat", "ip.dat", "count.dat"})
        support::RunTool("/usr/bin/perl", {"-e", "open(my $f, '>>', $ARGV[0]) or die; print $f $ARGV[1]",
                                           scripts + name, QString::fromUtf8(markup)});
    support::RunTool("/usr/bin/perl", {"-e", "open(my $f, '>>', $ARGV[0]) or die; print $f $ARGV[1]",
                                       scripts + "comment.dat", QString::fromUtf8(board)});
    ASSERT_TRUE(support::ReadFile(scripts + "comment.dat").endsWith(board));

    const auto [status, page] = server.request("picture/cgi-bin/comment.cgi?id=0");
    EXPECT_EQ(status, 200);
    EXPECT_FALSE(page.contains("<script")) << qPrintable(page);
    EXPECT_FALSE(page.contains("<img")) << qPrintable(page);
    EXPECT_FALSE(page.contains("<b>today")) << qPrintable(page);
    EXPECT_TRUE(page.contains("&lt;script&gt;alert(1)&lt;/script&gt;&quot;&gt;&lt;img src=x onerror=alert(2)&gt;"))
        << qPrintable(page);
    EXPECT_TRUE(page.contains("&gt;<br>second")) << "the stored line break stays one";
    EXPECT_TRUE(page.contains("<b>Ann</b>"));
    const QString dom = ChromiumDom(QUrl(server.url("picture/cgi-bin/comment.cgi?id=0")));
    EXPECT_FALSE(dom.contains("<script>")) << qPrintable(dom);
    EXPECT_FALSE(dom.contains("<img")) << qPrintable(dom);

    // The counters read only numbers from their files, and answer with their pictures.
    for (const char* path : {"picture/cgi-bin/access.cgi?digit=0=1", "picture/cgi-bin/access.cgi?digit=4=0",
                             "picture/cgi-bin/counter.cgi?id=1"}) {
        const auto [counted, picture] = server.request(path);
        EXPECT_EQ(counted, 200) << path;
        EXPECT_FALSE(picture.contains("<")) << path;
    }
    EXPECT_EQ(server.scriptErrors(), QStringList());
}

TEST(CgiScripts, CommentsComeBackAsTextNewestFirst)
{
    const QString site = support::TestPath("board");
    const QString scripts = WriteSite(site, ScriptAlbum(site));
    WebServer server(site);

    const auto [first, thanks] =
        server.request("picture/cgi-bin/output.cgi", "id=1&name=Eve+%3Cb%3E&comment=%3Cscript%3Ealert(1)%3C/"
                                                     "script%3E%0D%0Asecond+line+%26lt%3Bbr%26gt%3B");
    EXPECT_EQ(first, 200);
    EXPECT_TRUE(thanks.contains("Thank you for writing the comment.")) << qPrintable(thanks);
    EXPECT_TRUE(thanks.contains("comment.cgi?id=1"));
    EXPECT_EQ(server.request("picture/cgi-bin/output.cgi", "id=1&name=Bob&comment=%E6%97%85").first, 200);
    // Shift-JIS from an old browser is stored as UTF-8.
    EXPECT_EQ(server.request("picture/cgi-bin/output.cgi", "id=0&name=%97%B7&comment=zq-other").first, 200);

    const QStringList board = QString::fromUtf8(support::ReadFile(scripts + "comment.dat")).split('\n');
    ASSERT_EQ(board.size(), 13);
    EXPECT_EQ(board.mid(0, 2), (QStringList{"0", u8"旅"}));
    EXPECT_EQ(board.mid(4, 2), (QStringList{"1", "Bob"}));
    EXPECT_EQ(board[7], u8"旅");
    EXPECT_EQ(board[9], "Eve &lt;b&gt;");
    EXPECT_EQ(board[11], "&lt;script&gt;alert(1)&lt;/script&gt;<br>second line &lt;br&gt;");

    const QString dom = ChromiumDom(QUrl(server.url("picture/cgi-bin/comment.cgi?id=1")));
    EXPECT_FALSE(dom.contains("<script>")) << qPrintable(dom);
    EXPECT_TRUE(dom.contains("&lt;script&gt;alert(1)&lt;/script&gt;<br>second line &lt;br&gt;")) << qPrintable(dom);
    EXPECT_TRUE(dom.contains("<b>Eve &lt;b&gt;</b>"));
    EXPECT_LT(dom.indexOf("Bob"), dom.indexOf("Eve"));
    EXPECT_FALSE(dom.contains("zq-other"));

    // Too long, empty or without a picture: refused, and the board stays as it was.
    const QByteArray before = support::ReadFile(scripts + "comment.dat");
    for (const QByteArray& form : {"id=1&name=" + QByteArray(41, 'n') + "&comment=c",
                                   "id=1&name=n&comment=" + QByteArray(1001, 'c'), QByteArray("id=1&name=+&comment=c"),
                                   QByteArray("name=n&comment=c"), "id=1&name=n&comment=" + QByteArray(17000, 'c')}) {
        const auto [status, page] = server.request("picture/cgi-bin/output.cgi", form);
        EXPECT_EQ(status, 400) << form.left(40).constData();
        EXPECT_TRUE(page.contains("Registration Error")) << form.left(40).constData();
    }
    const auto [status, page] = server.request("picture/cgi-bin/output.cgi?id=1&name=n&comment=c");
    EXPECT_EQ(status, 405);
    EXPECT_TRUE(page.contains("Registration Error"));
    EXPECT_EQ(support::ReadFile(scripts + "comment.dat"), before);
    EXPECT_EQ(server.scriptErrors(), QStringList());
}
