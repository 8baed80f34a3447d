#include <platform/folders.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace platform {
namespace {

/// The run path of an ELF file, or nothing if it is none.
std::optional<QStringList> RunPathOf(const QString& path)
{
    QProcess readelf;
    readelf.start("readelf", {"-d", path});
    if (!readelf.waitForFinished() || readelf.exitCode() != 0)
        return std::nullopt;
    const QRegularExpressionMatch match =
        QRegularExpression(R"(Library (?:runpath|rpath): \[([^\]]*)\])").match(readelf.readAllStandardOutput());
    return match.hasMatch() ? match.captured(1).split(u':') : QStringList();
}

TEST(ProgramFolderTest, LibrariesAreLoadedFromBesideAndNeverFromTheCurrentFolder)
{
    const QString programs = ProgramFolder();
    const QString testOnly = QDir::cleanPath(programs + "/../test-bin");
    int examined = 0;
    for (const QString& folder : {programs, testOnly}) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            const std::optional<QStringList> runPath = RunPathOf(file.filePath());
            if (!runPath)
                continue;
            ++examined;
            ASSERT_FALSE(runPath->isEmpty()) << file.fileName().toStdString();
            EXPECT_EQ(runPath->first(), "$ORIGIN") << file.fileName().toStdString();
            for (const QString& entry : *runPath)
                EXPECT_TRUE(entry.startsWith("$ORIGIN"))
                    << file.fileName().toStdString() << ": \"" << entry.toStdString() << '"';
        }
    }
    EXPECT_GT(examined, 3);
}

} // namespace
} // namespace platform
