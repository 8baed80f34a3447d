#include "sample_module/sample_module.h"

#include <platform/folders.h>
#include <platform/module.h>
#include <support/home.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

using namespace platform;

TEST(Module, EntriesAreBoundByTheDeclarationThatBothSidesShare)
{
    const Module module(support::TestOnlyFile("libsample_module.so"));
    ASSERT_TRUE(module) << module.errorText().toStdString();
    const auto twice = PICTAVO_BIND(module, SampleTwice);
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice(21), 42);
    EXPECT_FALSE(module.entry<void()>("NoSuchEntry"));
    // Its symbols stay its own.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "SampleTwice"), nullptr);
}

TEST(Module, OnlyTheProgramFolderIsSearched)
{
    EXPECT_TRUE(Module::Library("Platform"));

    const Module system("libm.so.6"); // the loader would find it on its own path
    EXPECT_FALSE(system);
    EXPECT_FALSE(system.errorText().isEmpty());

    const Module missing(support::TestPath("missing.kxf"));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.errorText().contains("missing.kxf"));
}

TEST(Module, ACompanionIsLoadedFromTheFolderOfTheLibraryThatAsks)
{
    // The sample module lies apart from the program folder, as the tests' own libraries do.
    const Module sample(support::TestOnlyFile("libsample_module.so"));
    ASSERT_TRUE(sample);
    const auto twice = PICTAVO_BIND(sample, SampleTwice);
    ASSERT_TRUE(twice);
    const Module again = Module::Beside(reinterpret_cast<const void*>(twice), QStringLiteral("libsample_module.so"));
    EXPECT_TRUE(again) << again.errorText().toStdString();
    EXPECT_FALSE(Module::Library("sample_module"));

    const Module missing = Module::Beside(reinterpret_cast<const void*>(twice), QStringLiteral("libmissing.so"));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.errorText().contains("libmissing.so"));
}

TEST(Module, ALibraryWhoseFileIsGoneFindsItsCompanionsInTheProgramFolder)
{
    const QString copy = support::TestPath("gone/libsample_module.so");
    ASSERT_TRUE(QDir().mkpath(support::TestPath("gone")));
    ASSERT_TRUE(QFile::copy(support::TestOnlyFile("libsample_module.so"), copy));
    const Module sample(copy);
    ASSERT_TRUE(sample);
    const auto twice = PICTAVO_BIND(sample, SampleTwice);
    ASSERT_TRUE(twice);
    ASSERT_TRUE(QDir(support::TestPath("gone")).removeRecursively());
    const Module companion = Module::Beside(reinterpret_cast<const void*>(twice), QStringLiteral("libPlatform.so"));
    EXPECT_TRUE(companion) << companion.errorText().toStdString();
}

TEST(Module, ALibraryRemovedAfterItWasLoadedIsMissing)
{
    const QString copy = support::TestPath("libcopy_module.so");
    ASSERT_TRUE(QFile::copy(support::TestOnlyFile("libsample_module.so"), copy));
    EXPECT_TRUE(Module(copy));
    ASSERT_TRUE(QFile::remove(copy));
    // The loader still holds the library under that path; the suite must not take it for the file.
    const Module gone(copy);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(gone.errorText().contains("libcopy_module.so"));
}

TEST(Module, PlugInsAreFoundByExtensionInAnyCase)
{
    for (const char* name : {"b.KXF", "a.kxf", "c.kxa", "kxf", "d.kxf.txt"})
        support::WriteFile(QStringLiteral("plugins/") + name, "");
    const QString folder = support::TestPath("plugins");
    EXPECT_EQ(FindModules(folder, "kxf"), QStringList({folder + "/a.kxf", folder + "/b.KXF"}));
    EXPECT_TRUE(FindModules(support::TestPath("none"), "kxf").isEmpty());
}

TEST(Module, OneListingFindsThePlugInsOfEachExtensionInTheGivenOrder)
{
    for (const char* name : {"b.KXF", "a.kxf", "c.kxa", "kxf", "d.kxf.txt", "A.KXA", "e.kxd"})
        support::WriteFile(QStringLiteral("kinds/") + name, "");
    // A folder named as a plug-in is no plug-in.
    support::WriteFile(QStringLiteral("kinds/f.kxa/inside"), "");
    const QString folder = support::TestPath("kinds");
    const std::vector<QStringList> expected = {
        {folder + "/A.KXA", folder + "/c.kxa"}, {folder + "/a.kxf", folder + "/b.KXF"}, {}, {folder + "/e.kxd"}};
    EXPECT_EQ(FindModules(folder, QStringList({"kxa", "kxf", "vcp", "kxd"})), expected);
    for (size_t kind = 0; kind < expected.size(); ++kind)
        EXPECT_EQ(FindModules(folder, QStringList({"kxa", "kxf", "vcp", "kxd"})[qsizetype(kind)]), expected[kind]);
    EXPECT_EQ(FindModules(support::TestPath("none"), QStringList({"kxa", "kxf"})), std::vector<QStringList>({{}, {}}));
}

TEST(Module, TheListingTakesWhatTheFolderViewTakes)
{
    // Plain files in both cases, hidden ones, links to files, to folders and to nothing, folders, a pipe, names
    // outside ASCII and names that are only an extension.
    for (const char* name : {"b.kxc", "B.kxc", "a.KXD", ".hidden.kxc", "\xC3\xA9t\xC3\xA9.kxc", "Zeta.vcp", "kxc",
                             "x.kxc.bak", "two.kxc.kxd", "target.txt"})
        support::WriteFile(QStringLiteral("mixed/") + QString::fromUtf8(name), "");
    support::WriteFile(QStringLiteral("mixed/folder.kxc/inside"), "");
    const QString folder = support::TestPath("mixed");
    ASSERT_TRUE(QFile::link(folder + "/target.txt", folder + "/link.kxc"));
    ASSERT_TRUE(QFile::link(folder + "/folder.kxc", folder + "/folderlink.kxd"));
    ASSERT_TRUE(QFile::link(folder + "/missing", folder + "/broken.vcp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/pipe.kxc").constData(), 0600), 0);

    const QStringList extensions = {"kxc", "KXD", "vcp", "none"};
    std::vector<QStringList> expected(size_t(extensions.size()));
    const QDir directory(folder);
    const QStringList names = directory.entryList(QDir::Files, QDir::Name);
    for (qsizetype kind = 0; kind < extensions.size(); ++kind) {
        for (const QString& name : names) {
            if (name.endsWith(u'.' + extensions[kind], Qt::CaseInsensitive))
                expected[size_t(kind)].append(directory.filePath(name));
        }
    }
    EXPECT_EQ(expected[0].size(), 4) << expected[0].join(u' ').toStdString();
    EXPECT_EQ(FindModules(folder, extensions), expected);
    EXPECT_EQ(FindModules(folder + u'/', extensions), expected);
}

TEST(Module, TheFileOfAnAddressIsItsLibraryOrTheProgram)
{
    EXPECT_EQ(ModulePathOf(reinterpret_cast<const void*>(&ProgramFolder)), ProgramFolder() + "/libPlatform.so");
    static const int inTheProgram = 0;
    EXPECT_EQ(ModulePathOf(&inTheProgram), QFileInfo("/proc/self/exe").canonicalFilePath());
}

TEST(Module, AnAddressNamesTheSameFileAsTheLoaderSays)
{
    static const int inTheProgram = 0;
    const int onTheStack = 0;
    const void* addresses[] = {
        reinterpret_cast<const void*>(&ProgramFolder), &inTheProgram, reinterpret_cast<const void*>(&std::getenv),
        reinterpret_cast<const void*>(&qVersion),      &onTheStack,   nullptr};
    for (const void* address : addresses) {
        Dl_info info{};
        link_map* map = nullptr;
        QString expected;
        if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) && info.dli_fname)
            expected = QFileInfo(map && map->l_name && map->l_name[0] ? QFile::decodeName(map->l_name)
                                                                      : QStringLiteral("/proc/self/exe"))
                           .canonicalFilePath();
        EXPECT_EQ(ModulePathOf(address), expected) << address;
    }
    EXPECT_TRUE(ModulePathOf(&onTheStack).isEmpty());
    EXPECT_TRUE(ModulePathOf(reinterpret_cast<const void*>(&std::getenv)).contains("libc"));
}

TEST(Module, AnAddressIsNamedWhileAnotherThreadLoadsAPlugIn)
{
    const QString gate = support::TestPath("gate");
    ASSERT_TRUE(QDir().mkpath(gate));
    qputenv("PICTAVO_SLOW_MODULE_GATE", QFile::encodeName(gate));
    std::thread loader([] { const Module slow(support::TestOnlyFile("libslow_module.so")); });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!QFileInfo::exists(gate + "/loading") && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool loading = QFileInfo::exists(gate + "/loading");
    auto named =
        std::async(std::launch::async, [] { return ModulePathOf(reinterpret_cast<const void*>(&ProgramFolder)); });
    const bool answered = named.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    support::WriteFile(QStringLiteral("gate/go"), "");
    loader.join();
    qunsetenv("PICTAVO_SLOW_MODULE_GATE");
    EXPECT_TRUE(loading);
    EXPECT_TRUE(answered) << "the name waited for the plug-in's loading";
    EXPECT_EQ(named.get(), ProgramFolder() + "/libPlatform.so");
}

namespace {

bool IsElf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArrayLiteral("\177ELF");
}

} // namespace

// The unwinder finds a function's frame description by a binary search of the table that the linker builds; an empty
// description that starts where a function's own one does can be found in its place, and an exception thrown through
// that function then ends the process instead of reaching its handler.
TEST(Module, NoModuleOfTheProgramFolderHidesAFunctionsUnwindingBehindAnEmptyEntry)
{
    const QDir folder(ProgramFolder());
    const QRegularExpression range(QStringLiteral("FDE cie=[0-9a-f]+ pc=([0-9a-f]+)\\.\\.([0-9a-f]+)"));
    int examined = 0;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
        if (!IsElf(file.filePath()))
            continue;
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"), {QStringLiteral("--debug-dump=frames"), file.filePath()});
        ASSERT_TRUE(readelf.waitForFinished(60000)) << readelf.errorString().toStdString();
        std::map<QString, int> starts;
        std::set<QString> empty;
        for (const QString& line : QString::fromLatin1(readelf.readAllStandardOutput()).split(u'\n')) {
            const QRegularExpressionMatch match = range.match(line);
            if (!match.hasMatch())
                continue;
            ++starts[match.captured(1)];
            if (match.captured(1) == match.captured(2))
                empty.insert(match.captured(1));
        }
        for (const QString& start : empty)
            EXPECT_EQ(starts[start], 1) << file.fileName().toStdString() << " at 0x" << start.toStdString();
        ++examined;
    }
    EXPECT_GT(examined, 10);
}

namespace {

/// What a tool of the system writes, or nothing when it cannot run.
std::optional<QString> ToolOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

/// The libraries that an ELF file names, in its order.
QStringList NamedLibraries(const QString& file)
{
    static const QRegularExpression needed(QStringLiteral("\\(NEEDED\\)\\s+Shared library: \\[([^\\]]+)\\]"));
    QStringList named;
    for (const QRegularExpressionMatch& match : needed.globalMatch(ToolOutput("readelf", {"-dW", file}).value_or("")))
        named += match.captured(1);
    return named;
}

/// Where the loader finds each library that a program loads, by the name that is asked for.
std::map<QString, QString> LoadedLibraries(const QString& program)
{
    static const QRegularExpression found(QStringLiteral("^\\s+(\\S+) => (/\\S+) \\("),
                                          QRegularExpression::MultilineOption);
    std::map<QString, QString> loaded;
    for (const QRegularExpressionMatch& match : found.globalMatch(ToolOutput("ldd", {program}).value_or("")))
        loaded[match.captured(1)] = match.captured(2);
    return loaded;
}

/// The files in the order in which the loader searches them for a symbol: those that the program names, then
/// breadth first those that these name.
QStringList SearchOrder(const QStringList& named, const std::map<QString, QString>& loaded)
{
    QStringList order;
    QStringList pending = named;
    while (!pending.isEmpty()) {
        const auto file = loaded.find(pending.takeFirst());
        if (file == loaded.end() || order.contains(file->second))
            continue;
        order += file->second;
        pending += NamedLibraries(file->second);
    }
    return order;
}

/// The names without version of the symbols that an ELF file defines for others, apart from the linker's own, or of
/// those that it uses from others.
const std::set<QString>& DynamicSymbols(const QString& file, bool defined = true)
{
    static std::map<std::pair<QString, bool>, std::set<QString>> known;
    if (const auto found = known.find({file, defined}); found != known.end())
        return found->second;
    std::set<QString>& symbols = known[{file, defined}];
    const QString listing =
        ToolOutput("nm", {"-D", defined ? "--defined-only" : "--undefined-only", file}).value_or("");
    for (const QString& line : listing.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() < 2 || fields[fields.size() - 2] == QLatin1String("A"))
            continue;
        const QString name = fields.last().section(u'@', 0, 0);
        if (name != QLatin1String("__bss_start") && name != QLatin1String("_edata") && name != QLatin1String("_end"))
            symbols.insert(name);
    }
    return symbols;
}

} // namespace

// A program names first the libraries whose symbols the binding at its start looks for most. That must load nothing
// that the program would not load anyway, and must not put a library before one that defines a symbol of the same
// name, which would send that symbol's uses elsewhere. A C++ entity that two libraries define is a copy of one inline
// or template entity, which serves as well from either.
TEST(Module, TheLibrariesThatAProgramNamesFirstChangeNeitherWhatItLoadsNorWhereItsSymbolsGo)
{
    const QStringList firstStems = {"libQt6Core.",  "libstdc++.", "libQt6Gui.", "libicui18n.",
                                    "libicuuc.",    "libX11.",    "libpng16.",  "libharfbuzz.",
                                    "libfreetype.", "libdbus-1.", "libsystemd."};
    const QDir folder(ProgramFolder());
    int examined = 0;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Executable)) {
        const QStringList named = NamedLibraries(file.filePath());
        // A sanitizer's runtime comes before everything else.
        static const QRegularExpression sanitizer(QStringLiteral("^lib[a-z]san\\."));
        qsizetype start = 0;
        while (start < named.size() && sanitizer.match(named[start]).hasMatch())
            ++start;
        if (start == named.size() || !named[start].startsWith(QLatin1String("libQt6Core.")))
            continue;
        ++examined;
        qsizetype first = start;
        for (const QString& stem : firstStems) {
            if (first < named.size() && named[first].startsWith(stem))
                ++first;
        }
        const std::map<QString, QString> loaded = LoadedLibraries(file.filePath());
        const QStringList order = SearchOrder(named, loaded);
        // Without the names that come first, the program would still name those of them whose symbols it uses
        // itself: at the latest after the others.
        QStringList own = named.mid(0, start) + named.mid(first);
        for (qsizetype i = start; i < first; ++i) {
            const auto library = loaded.find(named[i]);
            const std::set<QString>& used = DynamicSymbols(file.filePath(), false);
            if (library != loaded.end() && std::any_of(used.begin(), used.end(), [&](const QString& s) {
                    return DynamicSymbols(library->second).count(s);
                }))
                own += named[i];
        }
        const QStringList natural = SearchOrder(own, loaded);
        const QString program = file.fileName();
        EXPECT_EQ(std::set<QString>(order.begin(), order.end()), std::set<QString>(natural.begin(), natural.end()))
            << program.toStdString() << " loads a library only for the order of its libraries";
        for (qsizetype i = start; i < first; ++i) {
            const QString moved = loaded.count(named[i]) ? loaded.at(named[i]) : QString();
            for (qsizetype j = order.indexOf(moved) + 1; j > 0 && j < order.size(); ++j) {
                const QString passed = order[j];
                if (natural.indexOf(passed) > natural.indexOf(moved))
                    continue;
                QStringList shared;
                for (const QString& symbol : DynamicSymbols(moved)) {
                    if (!symbol.startsWith(QLatin1String("_Z")) && DynamicSymbols(passed).count(symbol))
                        shared += symbol;
                }
                EXPECT_TRUE(shared.isEmpty())
                    << program.toStdString() << ": " << moved.toStdString() << " now comes before "
                    << passed.toStdString() << ", which also defines " << shared.join(u' ').toStdString();
            }
        }
    }
    EXPECT_GT(examined, 0) << "no program of the program folder names Qt Core first";
}

// SQLite is linked into Platform and keeps its names to itself. A module that loaded the system's shared SQLite, or
// a Platform that showed SQLite's names, would give a process a second SQLite, which would bind the calls of the
// other modules, or of the system's libraries, meant for the first: a connection of one would meet the calls of the
// other, and the settings' replaced system calls would hold for one of them only.
TEST(Module, AProcessHasOneSQLiteThatNoModuleShares)
{
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "sqlite3_open_v2"), nullptr);
    const QDir folder(ProgramFolder());
    int examined = 0;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
        if (!IsElf(file.filePath()))
            continue;
        ++examined;
        const QStringList named = NamedLibraries(file.filePath());
        EXPECT_FALSE(std::any_of(named.begin(), named.end(),
                                 [](const QString& name) { return name.startsWith(QLatin1String("libsqlite3.")); }))
            << file.fileName().toStdString() << " loads the system's SQLite";
        const std::set<QString>& defined = DynamicSymbols(file.filePath());
        const auto shown = std::find_if(defined.begin(), defined.end(),
                                        [](const QString& name) { return name.startsWith(QLatin1String("sqlite3")); });
        EXPECT_TRUE(shown == defined.end())
            << file.fileName().toStdString() << " shows SQLite's " << shown->toStdString();
    }
    EXPECT_GT(examined, 10);
}
