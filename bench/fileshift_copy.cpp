// Copies a tree of N small files (10,000 by default) with `cp -r`, with the file tool where the media database
// does not follow (a card, flushed before the copy is done), and with the file tool where it does (each file enrolled
// first).
//
//   bench_fileshift_copy [N]

#include "operation_run.h"

#include <tablink/database_use.h>
#include <tablink/tablink.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

class Silent : public fileops::Conversation, public fileops::ProgressSink
{
public:
    int askFolderReplace(const QString&) override { return fileops::kAnswerCancel; }
    int askFileReplace(const QString&, const QString&) override { return fileops::kAnswerCancel; }
    int askMove(const QString&) override { return fileops::kAnswerCancel; }
    void tell(const QString& text, const QString&, QMessageBox::Icon) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    void preparing() override {}
    void started(int64_t) override {}
    void file(const QString&, const QString&) override {}
    void step() override {}
};

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double CopyWithTool(const QString& source, const QString& destination)
{
    // Each copy starts with nothing waiting for the disk, as `cp` does: what the earlier ones wrote is not flushed
    // on this one's time.
    QProcess::execute(QStringLiteral("sync"), {});
    Silent silent;
    fileops::OperationRun run(fileops::Kind::Copy, {source}, destination, silent, silent);
    const auto start = Clock::now();
    const std::optional<QList<fileops::Placement>> placements = run.prepare();
    if (!placements || run.run(*placements) != fileops::kRunning)
        std::fprintf(stderr, "the copy failed\n");
    return SecondsSince(start);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int files = argc > 1 ? std::atoi(argv[1]) : 10'000;
    QTemporaryDir scratch;
    if (qEnvironmentVariableIsEmpty("PICTAVO_HOME"))
        qputenv("PICTAVO_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("home"))));
    qputenv("PICTAVO_CARDS", QFile::encodeName(scratch.filePath(QStringLiteral("card"))));

    const QString source = scratch.filePath(QStringLiteral("photos"));
    const QByteArray contents(2048, 'p');
    QStringList paths;
    for (int i = 0; i < files; ++i) {
        const QString folder = source + QStringLiteral("/folder%1").arg(i / 1000);
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/IMG_%1.JPG").arg(i, 5, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            return 1;
        paths.append(file.fileName());
    }
    for (const char* folder : {"cp", "card", "plain", "disk"})
        QDir().mkpath(scratch.filePath(QLatin1String(folder)));

    QProcess::execute(QStringLiteral("sync"), {});
    auto start = Clock::now();
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), source, scratch.filePath(QStringLiteral("cp"))});
    const double byCp = SecondsSince(start);

    const double toCard = CopyWithTool(source, scratch.filePath(QStringLiteral("card")));
    const double plain = CopyWithTool(source, scratch.filePath(QStringLiteral("plain")));

    const tablink::DatabaseUse database;
    start = Clock::now();
    for (const QString& path : paths)
        OvDBWCopyFile(path, path + QStringLiteral(".unknown"));
    const double unknownAlone = SecondsSince(start);
    for (const QString& path : paths)
        OvDBWEnrollFile(path, nullptr);
    start = Clock::now();
    for (const QString& path : paths)
        OvDBWCopyFile(path, path + QStringLiteral(".probe"));
    const double databaseAlone = SecondsSince(start);
    const double toDisk = CopyWithTool(source, scratch.filePath(QStringLiteral("disk")));

    std::printf("%d files of 2 KB\n", files);
    std::printf("cp -r:                          %7.3f s\n", byCp);
    std::printf("file tool, to a card:           %7.3f s  (%.2f x cp; flushed once at the end)\n", toCard,
                toCard / byCp);
    std::printf("file tool, none enrolled:       %7.3f s  (%.2f x cp; the database calls alone %.3f s)\n", plain,
                plain / byCp, unknownAlone);
    std::printf("file tool, database following:  %7.3f s  (%.2f x cp; the database calls alone %.3f s)\n", toDisk,
                toDisk / byCp, databaseAlone);
    return 0;
}
