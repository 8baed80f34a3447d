#pragma once

#include "command_line.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <stop_token>

namespace tunebaker {

/// Converts every .zwc file of a folder, each in a child process of this program that runs silently. At most one
/// child runs for each processor core; the next starts as soon as one ends. After each end the share of the files
/// that are done goes to `report`, as 80 plus a fifth of the percentage.
class BatchRun
{
public:
    /// Relative folders of `line` are taken from the current folder, since the children run in the batch folder.
    explicit BatchRun(const CommandLine& line);

    /// What a batch folder holds to convert.
    struct Inputs
    {
        bool folderFound = false;
        QStringList paths;     ///< the regular files whose extension is "zwc" in any case, in name order
        QStringList unnamable; ///< such files whose names are not text, as near as text shows them
    };
    static Inputs FindInputs(const QString& folder);

    /// 0 when every file was converted, else 1. Ends early when `stop` is asked for.
    int run(const std::function<void(uint32_t percent)>& report, std::stop_token stop = {});

    /// The program that children run; this one by default.
    void setProgram(const QString& program) { m_program = program; }

    /// How many children may run at once.
    void setMostAtOnce(int count) { m_mostAtOnce = std::max(1, count); }

private:
    CommandLine m_line;
    QString m_program;
    int m_mostAtOnce = 1;
};

} // namespace tunebaker
