#include "child_program.h"

#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <platform/folders.h>

namespace ovidra {

QString ProgramSection(int index)
{
    return QStringLiteral("ExeState%1").arg(index, 4, 10, QChar(u'0'));
}

std::vector<ChildProgram> ReadRegisteredPrograms()
{
    std::vector<ChildProgram> programs;
    for (int index = 0;; ++index) {
        const QString section = ProgramSection(index);
        ChildProgram program;
        program.exePath = CMGetProfileString(section, QStringLiteral("ExePath"));
        if (program.exePath.isEmpty())
            break;
        program.name = CMGetProfileString(section, QStringLiteral("Name"));
        program.location = int32_t(CMGetProfileInt(section, QStringLiteral("Location"), 0));
        program.flags = CMGetProfileInt(section, QStringLiteral("Flag"), 0);
        programs.push_back(std::move(program));
    }
    return programs;
}

platform::StartRequest StartRequestFor(const QString& exePath, platform::PortHandle mainWindow,
                                       const QStringList& arguments)
{
    platform::StartRequest request;
    if (exePath.startsWith(u'/')) {
        request.program = exePath;
        request.workingFolder = CMTLGetDirectory(exePath);
    } else {
        request.program = JoinPath(platform::ProgramFolder(), exePath);
        request.workingFolder = platform::ProgramFolder();
    }
    request.arguments << QStringLiteral("-w") + QStringLiteral("%1").arg(mainWindow, 8, 16, QChar(u'0')).toUpper();
    request.arguments << arguments;
    return request;
}

bool IsProgramNamed(const QString& exePath, const QString& programName)
{
    return CMTLGetFileNameEx(exePath).compare(programName, Qt::CaseInsensitive) == 0;
}

} // namespace ovidra
