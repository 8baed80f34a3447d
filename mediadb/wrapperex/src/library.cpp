#include "library.h"

#include <cmlib/profile.h>
#include <platform/folders.h>

#include <QFile>

#include <mutex>

namespace tablinkex {

namespace {

struct Settings
{
    Settings()
    {
        flag = CMGetProfileInt(QStringLiteral("Common"), QStringLiteral("TablinkFlag"), 1);
        if (CMGetProfileBool(QStringLiteral("Common"), QStringLiteral("TablinkexLog"), 0) == 1) {
            log.setFileName(platform::StateFolder() + QStringLiteral("/tablinkex.log"));
            if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
                log.setFileName({});
        }
    }

    uint32_t flag = 1;
    QFile log;
    std::mutex logLock;
};

Settings& TheSettings()
{
    static Settings settings;
    return settings;
}

} // namespace

bool PrefersEmbeddedThumbnails()
{
    return (TheSettings().flag & 1) != 0;
}

void Trace(const QString& line)
{
    Settings& settings = TheSettings();
    const std::lock_guard lock(settings.logLock);
    if (!settings.log.isOpen())
        return;
    settings.log.write((line + u'\n').toUtf8());
    settings.log.flush();
}

} // namespace tablinkex
