// The whole road from a start of the browser to a full centre sheet: the browser of the program folder starts under
// an X server of its own, with an otherwise empty home whose one setting opens FOLDER, and the bench tells the time
// from the start until the pane shows the centre sheet with all its thumbnails, until the decoding ends, how much
// memory the browser then holds, and how busy it keeps a core while it idles after the decoding. The browser reports
// both moments through its decode trace. An empty FOLDER is first filled with 240 photos of 4000 x 3000 pixels, made
// from the nature backgrounds of Debian's mate-backgrounds with ImageMagick, without Exif thumbnails. The browser runs
// on CORES cores.
//
//   bench_road FOLDER [RUNS] [CORES]

#include <cmlib/profile.h>
#include <platform/field_escape.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr int kPictures = 240;
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
/// How long the browser idles while its processor time is counted.
constexpr int kIdleMs = 5000;
/// How long a run may take before it counts as failed.
constexpr int kRunLimitMs = 60000;
const char* const kBackgrounds = "/usr/share/backgrounds/mate/nature";
const char* const kTrace = "pictavo.trevant.decode: ";

bool Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool MakePictures(const QString& folder)
{
    const QStringList sources = QDir(QLatin1String(kBackgrounds)).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    if (sources.isEmpty()) {
        std::fprintf(stderr, "%s holds no photos: install mate-backgrounds\n", kBackgrounds);
        return false;
    }
    const QString size = QStringLiteral("%1x%2").arg(kWidth).arg(kHeight);
    QStringList made;
    for (const QString& source : sources) {
        const QString target = folder + QStringLiteral("/master-") + source;
        if (!Run(QStringLiteral("convert"),
                 {QLatin1String(kBackgrounds) + u'/' + source, QStringLiteral("-resize"), size + u'^',
                  QStringLiteral("-gravity"), QStringLiteral("center"), QStringLiteral("-extent"), size,
                  QStringLiteral("-quality"), QStringLiteral("90"), target})) {
            std::fprintf(stderr, "ImageMagick could not make %s\n", qPrintable(target));
            return false;
        }
        // The figures are those of photos that must be decoded: a small picture that some of the backgrounds carry
        // in their Exif data would be shown in place of the photo.
        if (!Run(QStringLiteral("exiftool"),
                 {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-IFD1:all="), target})) {
            std::fprintf(stderr, "exiftool could not take the Exif thumbnail out of %s\n", qPrintable(target));
            return false;
        }
        made.append(target);
    }
    for (int i = 0; i < kPictures; ++i) {
        const QString& master = made[i % made.size()];
        const QString name = QStringLiteral("/IMG_%1.jpg").arg(i + 1, 4, 10, QLatin1Char('0'));
        if (!QFile::copy(master, folder + name))
            return false;
    }
    for (const QString& master : made)
        QFile::remove(master);
    return true;
}

/// An X server with a window manager, ended with the object.
class Display
{
public:
    Display()
    {
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-dpi"), QStringLiteral("96")});
        QElapsedTimer clock;
        clock.start();
        while (!m_server.canReadLine() && m_server.state() != QProcess::NotRunning && clock.elapsed() < 30000)
            m_server.waitForReadyRead(100);
        const QByteArray number = m_server.readLine().trimmed();
        if (number.isEmpty())
            return;
        m_name = u':' + QString::fromLatin1(number);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_name);
        m_windowManager.setProcessEnvironment(environment);
        m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        // The window manager is ready once its own windows exist.
        QProcess search;
        search.setProcessEnvironment(environment);
        for (int tries = 0; tries < 500; ++tries) {
            search.start(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("openbox")});
            if (search.waitForFinished() && search.exitCode() == 0)
                return;
            QThread::msleep(10);
        }
    }
    ~Display()
    {
        for (QProcess* process : {&m_windowManager, &m_server}) {
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished();
        }
    }
    const QString& name() const { return m_name; }

private:
    QProcess m_server;
    QProcess m_windowManager;
    QString m_name;
};

/// The processor time that each thread of a process has had so far, in nanoseconds. The scheduler's own count is
/// exact; the times in /proc/PID/stat are tick samples scaled after the fact, and over a few seconds they can lag or
/// jump by a tenth of a second.
std::map<QString, qint64> ThreadTimes(qint64 pid)
{
    std::map<QString, qint64> times;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& thread : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks + u'/' + thread + QStringLiteral("/schedstat"));
        if (schedstat.open(QIODevice::ReadOnly))
            times[thread] = schedstat.readAll().split(' ').front().toLongLong();
    }
    return times;
}

/// The processor time that a process had between two readings of its threads, in seconds.
double ProcessorSeconds(const std::map<QString, qint64>& before, const std::map<QString, qint64>& after)
{
    qint64 total = 0;
    for (const auto& [thread, time] : after) {
        const auto earlier = before.find(thread);
        total += time - (earlier == before.end() ? 0 : earlier->second);
    }
    return double(total) / 1e9;
}

/// The resident memory of a process, in MiB.
double ResidentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

struct Figures
{
    double fullMs = 0;
    double decodedMs = 0;
    double residentMiB = 0;
    double idleCorePercent = 0;
    int shown = 0;
};

/// Keeps only the first `cores` processors of this process, which the browser inherits.
void UseCores(int cores)
{
    cpu_set_t mine;
    CPU_ZERO(&mine);
    if (cores <= 0 || sched_getaffinity(0, sizeof mine, &mine) != 0)
        return;
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu)
        if (CPU_ISSET(cpu, &mine)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    sched_setaffinity(0, sizeof chosen, &chosen);
}

/// Writes the one setting of a run's home: the folder that the hard-disk tree opens with.
int WriteSettings(const QString& folder)
{
    return CMWriteProfileString(QStringLiteral("HddPIN\\FolderInfo"), QStringLiteral("OpenFolder"),
                                platform::EscapeField(folder))
               ? 0
               : 1;
}

std::optional<Figures> RunOnce(const QString& display, const QString& folder)
{
    QTemporaryDir home;
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PICTAVO_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess writer;
    writer.setProcessEnvironment(environment);
    writer.setProcessChannelMode(QProcess::ForwardedChannels);
    writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--settings"), folder});
    if (!writer.waitForFinished() || writer.exitCode() != 0) {
        std::fprintf(stderr, "the settings could not be written\n");
        return std::nullopt;
    }

    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("pictavo.trevant.decode.debug=true"));
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    QProcess browser;
    browser.setProcessEnvironment(environment);
    browser.setProcessChannelMode(QProcess::SeparateChannels);
    browser.setStandardOutputFile(QProcess::nullDevice());
    browser.setReadChannel(QProcess::StandardError);

    Figures figures;
    QElapsedTimer clock;
    clock.start();
    browser.start(QCoreApplication::applicationDirPath() + QStringLiteral("/Ovidra2"), {});
    if (!browser.waitForStarted()) {
        std::fprintf(stderr, "the browser does not start: %s\n", qPrintable(browser.errorString()));
        return std::nullopt;
    }
    const qint64 pid = browser.processId();
    const QString shownPrefix = QStringLiteral("centre sheet shown: ");
    const QString endedPrefix = QStringLiteral("decoding ended in ");
    const QString wanted = QDir::cleanPath(folder);
    while ((figures.fullMs == 0 || figures.decodedMs == 0) && browser.state() == QProcess::Running &&
           clock.elapsed() < kRunLimitMs) {
        if (!browser.canReadLine() && !browser.waitForReadyRead(50))
            continue;
        const double now = double(clock.nsecsElapsed()) / 1e6;
        while (browser.canReadLine()) {
            const QString line = QString::fromUtf8(browser.readLine()).trimmed();
            if (!line.startsWith(QLatin1String(kTrace))) {
                std::fprintf(stderr, "  %s\n", qPrintable(line));
                continue;
            }
            const QString event = line.mid(int(qstrlen(kTrace)));
            if (event.startsWith(shownPrefix) && figures.fullMs == 0) {
                // "N pictures of FOLDER"
                const QString rest = event.mid(shownPrefix.size());
                const QString of = QStringLiteral(" pictures of ");
                if (QDir::cleanPath(rest.section(of, 1)) == wanted) {
                    figures.fullMs = now;
                    figures.shown = rest.section(u' ', 0, 0).toInt();
                }
            } else if (event.startsWith(endedPrefix) && QDir::cleanPath(event.mid(endedPrefix.size())) == wanted) {
                figures.decodedMs = now;
            }
        }
    }

    std::optional<Figures> result;
    if (figures.fullMs > 0 && figures.decodedMs > 0) {
        const std::map<QString, qint64> before = ThreadTimes(pid);
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < kIdleMs) {
            browser.waitForReadyRead(50);
            browser.readAllStandardError();
        }
        figures.idleCorePercent =
            100.0 * ProcessorSeconds(before, ThreadTimes(pid)) / (double(idle.elapsed()) / 1000.0);
        figures.residentMiB = ResidentMiB(pid);
        result = figures;
    } else {
        std::fprintf(stderr, "the browser never showed the centre sheet of %s complete\n", qPrintable(folder));
    }
    browser.terminate();
    if (!browser.waitForFinished(5000)) {
        browser.kill();
        browser.waitForFinished();
    }
    return result;
}

void Summary(const char* name, std::vector<double> values, const char* unit)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    std::printf("%-28s median %8.1f %s   range %.1f .. %.1f\n", name, median, unit, values.front(), values.back());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--settings") == 0)
        return WriteSettings(QString::fromLocal8Bit(argv[2]));
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_road FOLDER [RUNS] [CORES]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const int cores = argc > 3 ? std::atoi(argv[3]) : 8;
    QDir().mkpath(folder);
    if (QDir(folder).isEmpty(QDir::Files) && !MakePictures(folder))
        return 1;
    UseCores(cores);

    Display display;
    if (display.name().isEmpty()) {
        std::fprintf(stderr, "Xvfb does not start\n");
        return 1;
    }
    std::vector<double> full, decoded, resident, idle;
    for (int run = 0; run < runs; ++run) {
        const std::optional<Figures> figures = RunOnce(display.name(), folder);
        if (!figures)
            return 1;
        std::printf("run %d: centre sheet full (%d pictures) %.0f ms, decoded %.0f ms, %.0f MiB, idle %.2f %% of a "
                    "core\n",
                    run + 1, figures->shown, figures->fullMs, figures->decodedMs, figures->residentMiB,
                    figures->idleCorePercent);
        std::fflush(stdout);
        full.push_back(figures->fullMs);
        decoded.push_back(figures->decodedMs);
        resident.push_back(figures->residentMiB);
        idle.push_back(figures->idleCorePercent);
    }
    std::printf("%d runs on %d cores, %d photos of %d x %d in %s\n", runs, cores, kPictures, kWidth, kHeight,
                qPrintable(folder));
    Summary("start to centre sheet full", full, "ms");
    Summary("start to decoding ended", decoded, "ms");
    Summary("resident memory after", resident, "MiB");
    Summary("idle processor use", idle, "% of a core");
    return 0;
}
