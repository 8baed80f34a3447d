#include <support/home.h>

#include "test_home.h"

#include <platform/files.h>
#include <platform/folders.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace support {
namespace {

QString& Root()
{
    static QString root;
    return root;
}

QString InTest(const QString& path)
{
    return QDir::isAbsolutePath(path) ? path : TestPath(path);
}

/// The folder of the test programs: build/bin of the build that made them.
QString TestProgramFolder()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

bool MatchesAny(const QString& name, const QStringList& wildcards)
{
    return std::ranges::any_of(wildcards, [&](const QString& wildcard) {
        return QRegularExpression(QRegularExpression::wildcardToRegularExpression(wildcard)).match(name).hasMatch();
    });
}

/// Links a file where the volume allows it, or else copies it, so that a program in the copy finds itself there.
bool PlaceFile(const QString& from, const QString& to)
{
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return QFile::copy(from, to);
}

bool PlaceTree(const QString& from, const QString& to)
{
    const QFileInfo source(from);
    if (!source.isDir())
        return PlaceFile(from, to);
    if (!QDir().mkpath(to))
        return false;
    bool ok = true;
    for (const QString& name :
         QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        ok = PlaceTree(from + u'/' + name, to + u'/' + name) && ok;
    return ok;
}

} // namespace

bool EnterTestHome()
{
    QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/pictavo-test-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return false;
    Root() = QFile::decodeName(pattern);
    const QString root = Root();
    for (const char* folder : {"files", "home", "pictavo", "tmp", "run"}) {
        if (!QDir().mkpath(root + u'/' + QLatin1String(folder)))
            return false;
    }
    // Sockets and locks go with the rest, so that nothing of the test outlives it.
    ::chmod(QFile::encodeName(root + QStringLiteral("/run")).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/run")));
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("PICTAVO_HOME", QFile::encodeName(root + QStringLiteral("/pictavo")));
    qputenv("TMPDIR", QFile::encodeName(root + QStringLiteral("/tmp")));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME",
                                 "XDG_CONFIG_DIRS", "PICTAVO_CARDS", "LANGUAGE", "LANG", "LC_MESSAGES"})
        qunsetenv(variable);
    qputenv("LC_ALL", "C.UTF-8");
    return true;
}

void LeaveTestHome()
{
    if (Root().isEmpty())
        return;
    // Tests may leave read-only folders behind; the owner may always open them up again.
    QDirIterator folders(Root(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (folders.hasNext())
        ::chmod(QFile::encodeName(folders.next()).constData(), 0700);
    platform::RemoveTree(Root());
    Root().clear();
}

void GiveUpPermissionOverrides()
{
    if (::geteuid() != 0)
        return;
    constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_FSETID, CAP_LINUX_IMMUTABLE};
    for (const int capability : kOverrides)
        ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    for (const int capability : kOverrides) {
        const uint32_t bit = 1u << (capability % 32);
        data[capability / 32].effective &= ~bit;
        data[capability / 32].permitted &= ~bit;
        data[capability / 32].inheritable &= ~bit;
    }
    ::syscall(SYS_capset, &header, data);
}

QString TestPath(const QString& relative)
{
    const QString files = Root() + QStringLiteral("/files");
    if (relative.isEmpty())
        return files;
    const QString path = QDir::cleanPath(files + u'/' + relative);
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

QString MakeFolder(const QString& path)
{
    const QString full = InTest(path);
    QDir().mkpath(full);
    return full;
}

QString WriteFile(const QString& path, const QByteArray& contents)
{
    const QString full = InTest(path);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        qWarning("could not write %s", qPrintable(full));
    return full;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ListFolder(const QString& path)
{
    QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

QString MakeCard(const QString& name)
{
    const QString folder = MakeFolder(QStringLiteral("cards/") + name);
    QStringList cards = qEnvironmentVariable("PICTAVO_CARDS").split(u':', Qt::SkipEmptyParts);
    if (!cards.contains(folder))
        cards += folder;
    qputenv("PICTAVO_CARDS", QFile::encodeName(cards.join(u':')));
    return folder;
}

QString TestOnlyFile(const QString& fileName)
{
    return QDir::cleanPath(TestProgramFolder() + QStringLiteral("/../test-bin/") + fileName);
}

QString MakeProgramFolder(const QStringList& with, const QStringList& without)
{
    const QString folder = MakeFolder(QStringLiteral("program"));
    const QString real = TestProgramFolder();
    // A test-only file takes the place of a real one of the same name.
    QStringList replaced;
    for (const QString& name : with)
        replaced += QFileInfo(name).fileName();
    for (const QString& name : QDir(real).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!MatchesAny(name, without) && !replaced.contains(name) && !name.startsWith(QLatin1String("test_")))
            PlaceTree(real + u'/' + name, folder + u'/' + name);
    }
    for (const QString& name : with)
        PlaceTree(TestOnlyFile(name), folder + u'/' + QFileInfo(name).fileName());
    return folder;
}

void UseProgramFolder(const QString& folder)
{
    platform::SetProgramFolder(folder);
}

FullDisk::FullDisk(qint64 limit)
{
    ::getrlimit(RLIMIT_FSIZE, &m_before);
    // Without this the kernel ends the process instead of failing the write.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = m_before;
    lower.rlim_cur = static_cast<rlim_t>(limit);
    ::setrlimit(RLIMIT_FSIZE, &lower);
}

FullDisk::~FullDisk()
{
    ::setrlimit(RLIMIT_FSIZE, &m_before);
}

} // namespace support
