#pragma once

#include <platform/message_port.h>
#include <platform/process.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace ovidra {

/// One entry of the main window's table: a pane of the browser, or a program of the suite that the browser starts.
/// The entries come from the settings sections "ExeState0000", "ExeState0001", ... Only the user-interface thread
/// touches them.
struct ChildProgram
{
    /// `flags`: the browser closes when the window of this program goes.
    static constexpr uint32_t kStartupProgram = 4;
    /// `flags`: the first run marks its "Status".
    static constexpr uint32_t kMarkOnFirstRun = 8;
    /// `flags`: a start was made.
    static constexpr uint32_t kStarted = 0x10000;

    QString exePath;
    QString name;
    int32_t location = 0;
    uint32_t flags = 0;
    platform::PortHandle window = 0; ///< registered under this entry's index; 0 when none
    platform::ChildProcess process;
    bool processOpen = false; ///< a process was started and has not been reaped
    std::optional<platform::Placement> placement;
};

/// The settings section of a table index: "ExeState0004".
QString ProgramSection(int index);

/// Reads the table from index 0 up to the first section without an "ExePath".
std::vector<ChildProgram> ReadRegisteredPrograms();

/// How `exePath` is started: a path that begins with "/" runs in its own folder, any other lies in the program
/// folder and runs there. The arguments are "-w" with the main window's port in eight hexadecimal digits, then
/// `arguments`.
platform::StartRequest StartRequestFor(const QString& exePath, platform::PortHandle mainWindow,
                                       const QStringList& arguments);

/// Whether the file name of `exePath`, without folder and extension, is `programName` in any case.
bool IsProgramNamed(const QString& exePath, const QString& programName);

} // namespace ovidra
