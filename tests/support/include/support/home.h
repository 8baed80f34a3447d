#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

/// Every test runs in a process of its own, in English, with a `platform::Application`, an empty `PICTAVO_HOME` and an
/// empty `HOME`. File permissions bind it and the programs that it starts, also when it is run by root.
namespace support {

/// A path in the test's own empty folder, which is removed afterwards. The folders above it are made.
QString TestPath(const QString& relative = {});

/// Makes a folder with its parents, below the test's folder unless `path` is absolute, and gives its full path.
QString MakeFolder(const QString& path);

/// Writes a file, below the test's folder unless `path` is absolute, and gives its full path.
QString WriteFile(const QString& path, const QByteArray& contents);

/// Empty if the file cannot be read.
QByteArray ReadFile(const QString& path);

/// The names in a folder, hidden ones included, sorted.
QStringList ListFolder(const QString& path);

/// Makes a folder that counts as a memory card, by adding it to `PICTAVO_CARDS`.
QString MakeCard(const QString& name = "card");

/// The full path of a plug-in, library or program that was built with `TEST_ONLY`.
QString TestOnlyFile(const QString& fileName);

/// Makes a program folder in the test's folder, with everything of the real one but the files that match the wildcards
/// in `without`, and with the `TEST_ONLY` files in `with`. Programs started from there load from there.
QString MakeProgramFolder(const QStringList& with, const QStringList& without = {});

/// Makes this process load its plug-ins, libraries and defaults from `folder`. Call it before anything is loaded.
void UseProgramFolder(const QString& folder);

/// For a case that needs the process as a program has it at its start, before any plug-in is loaded or anything
/// read is kept: runs the case again in a test process of its own, whose failures become this case's, and gives
/// true, after which the case returns at once. In that process it gives false, and the case goes on there.
///
///     if (support::RunInOwnProcess())
///         return;
[[nodiscard]] bool RunInOwnProcess();

/// Whether a file whose path contains `name`, such as "/libtiff.so", is mapped into this process.
[[nodiscard]] bool IsMapped(const char* name);

/// While it lives, no file can grow beyond `limit` bytes: such a write fails as on a full disk. Programs started
/// meanwhile inherit this. The suite's databases are files too, so leave them room.
class FullDisk
{
public:
    explicit FullDisk(qint64 limit);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_before{};
};

} // namespace support
