#include "environment.h"

#include <cmlib/profile.h>
#include <platform/folders.h>
#include <platform/ini_file.h>

namespace cmlib {
namespace {

constexpr int kMaxEnvironmentText = 259;

QString EnvironmentValue(const platform::IniFile& file, const QString& name, const QString& fallback)
{
    const QString value = file.value(QStringLiteral("RegistryKey"), name).value_or(QString());
    return value.isEmpty() ? fallback : value.left(kMaxEnvironmentText);
}

} // namespace

const Environment& LibraryEnvironment()
{
    static const Environment environment = [] {
        const platform::IniFile file(platform::ProgramFolder() + QStringLiteral("/cmenv.ini"));
        return Environment{
            EnvironmentValue(file, QStringLiteral("Position"), QStringLiteral("Software\\Tessavo\\Ovidra2")),
            EnvironmentValue(file, QStringLiteral("Data"), QStringLiteral("SystemInfo")),
        };
    }();
    return environment;
}

FrameRate DefaultFrameRate()
{
    return CMIsPal() ? FrameRate::Pal : FrameRate::Ntsc;
}

} // namespace cmlib
