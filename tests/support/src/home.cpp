#include <support/home.h>
#include <support/programs.h>

#include "test_home.h"

#include <platform/file_descriptor.h>
#include <platform/files.h>
#include <platform/folders.h>
#include <platform/language.h>
#include <platform/settings.h>
#include <platform/sqlite.h>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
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

/// The environment and program folder that every case starts with.
struct Start
{
    QList<QByteArray> environment;
    QString programFolder;
    platform::Language language = platform::Language::English;
    QLocale locale;
};

Start& StartState()
{
    static Start start;
    return start;
}

/// Changes only what differs, since threads that a case left may still read the environment.
void RestoreEnvironment(const QList<QByteArray>& wanted)
{
    QList<QByteArray> present;
    for (char** entry = environ; *entry; ++entry)
        present += QByteArray(*entry);
    for (const QByteArray& entry : present) {
        if (!wanted.contains(entry))
            qunsetenv(entry.left(entry.indexOf('=')).constData());
    }
    for (const QByteArray& entry : wanted) {
        if (!present.contains(entry)) {
            const qsizetype equals = entry.indexOf('=');
            qputenv(entry.left(equals).constData(), entry.mid(equals + 1));
        }
    }
}

/// Lets the owner into a folder that a test left read-only. A link is passed by: what it leads to is no test's.
void OpenUp(const QString& folder)
{
    if (!QFileInfo(folder).isSymLink())
        ::chmod(QFile::encodeName(folder).constData(), 0700);
}

/// Removes what a folder holds, opening up folders that a test made read-only.
void EmptyFolder(const QString& folder, const QStringList& keep = {})
{
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (keep.contains(name))
            continue;
        const QString path = folder + u'/' + name;
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) {
            QDirIterator folders(path, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            ::chmod(QFile::encodeName(path).constData(), 0700);
            while (folders.hasNext())
                OpenUp(folders.next());
            platform::RemoveTree(path);
        } else {
            ::unlink(QFile::encodeName(path).constData());
        }
    }
}

/// Removes every stored setting through the store itself, so that this process's cache and every other process
/// see it.
void ForgetSettings()
{
    const QString path = Root() + QStringLiteral("/pictavo/settings.db");
    if (!QFileInfo::exists(path))
        return;
    QStringList tops;
    try {
        platform::sqlite::Database database(path, platform::sqlite::Database::Missing::Fail);
        platform::sqlite::Statement rows = database.query("SELECT DISTINCT key FROM settings");
        while (rows.step()) {
            const QString top = rows.text(0).section(u'\\', 0, 0);
            if (!tops.contains(top))
                tops += top;
        }
    } catch (const platform::sqlite::Error&) {
        return;
    }
    for (const QString& top : tops)
        platform::settings::RemoveKey(top);
}

QString InTest(const QString& path)
{
    return QDir::isAbsolutePath(path) ? path : TestPath(path);
}

QString TestProgramPath()
{
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

/// The folder of the test programs: build/bin of the build that made them.
QString TestProgramFolder()
{
    return QFileInfo(TestProgramPath()).absolutePath();
}

bool MatchesAny(const QString& name, const QStringList& wildcards)
{
    return std::ranges::any_of(wildcards, [&](const QString& wildcard) {
        return QRegularExpression(QRegularExpression::wildcardToRegularExpression(wildcard)).match(name).hasMatch();
    });
}

/// Copies a file, never links it: a test that writes its copy must not write the build's own. The volume may share
/// the blocks until one side changes them.
bool PlaceFile(const QString& from, const QString& to)
{
    const platform::FileDescriptor source(::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC));
    struct stat facts
    {
    };
    if (!source || ::fstat(source.get(), &facts) != 0)
        return false;
    const platform::FileDescriptor target(
        ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, facts.st_mode & 0777));
    if (!target)
        return false;
    if (::ioctl(target.get(), FICLONE, source.get()) == 0)
        return true;
    for (off_t left = facts.st_size; left > 0;) {
        const ssize_t copied = ::copy_file_range(source.get(), nullptr, target.get(), nullptr, size_t(left), 0);
        if (copied <= 0) {
            ::unlink(QFile::encodeName(to).constData());
            return QFile::copy(from, to);
        }
        left -= copied;
    }
    return true;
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

void RememberTestStart()
{
    StartState().environment.clear();
    for (char** entry = environ; *entry; ++entry)
        StartState().environment += QByteArray(*entry);
    StartState().programFolder = platform::ProgramFolder();
    StartState().language = platform::CurrentLanguage();
    StartState().locale = QLocale();
}

void RenewTestHome()
{
    const Start& start = StartState();
    RestoreEnvironment(start.environment);
    if (platform::ProgramFolder() != start.programFolder)
        platform::SetProgramFolder(start.programFolder);
    if (platform::CurrentLanguage() != start.language)
        platform::SetLanguage(start.language);
    if (QLocale() != start.locale)
        QLocale::setDefault(start.locale);
    ForgetSettings();
    if (QGuiApplication::instance())
        QGuiApplication::clipboard()->clear();
    const QString root = Root();
    EmptyFolder(root + QStringLiteral("/files"));
    EmptyFolder(root + QStringLiteral("/home"));
    // The store stays open in this process, so its files stay; what they held is gone.
    EmptyFolder(root + QStringLiteral("/pictavo"),
                {"settings.db", "settings.db-wal", "settings.db-shm", "settings.db-changes"});
    // The process keeps its private temporary folder; what lies in it goes.
    const QString privateTemp = platform::PrivateTempFolder();
    EmptyFolder(root + QStringLiteral("/tmp"), {QFileInfo(privateTemp).fileName()});
    EmptyFolder(privateTemp);
}

void LeaveTestHome()
{
    if (Root().isEmpty())
        return;
    // Tests may leave read-only folders behind; the owner may always open them up again.
    QDirIterator folders(Root(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (folders.hasNext())
        OpenUp(folders.next());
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

bool IsMapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

bool RunInOwnProcess()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
        return false;
    const QString name = QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
    constexpr char kOwnCase[] = "PICTAVO_TEST_OWN_PROCESS";
    if (qEnvironmentVariable(kOwnCase) == name)
        return false;
    qputenv(kOwnCase, name.toUtf8());
    const ToolResult result = RunTool(TestProgramPath(), {QStringLiteral("--gtest_filter=") + name});
    qunsetenv(kOwnCase);
    // The filter names one case; a process that ran none would hide it.
    const bool ran = result.output.contains("[  PASSED  ] 1 test");
    EXPECT_TRUE(result.exitCode == 0 && ran) << "in a process of its own:\n"
                                             << result.output.toStdString() << result.errors.toStdString();
    return true;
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
