#include "environment.h"

#include <cmlib/profile.h>
#include <platform/ini_file.h>
#include <platform/settings.h>

#include <mutex>

namespace settings = platform::settings;

namespace {

/// A section ending in four digits names a deeper key: "ExeState0007" is `ExeState\0007`.
QString SectionKey(const QString& section)
{
    constexpr qsizetype kDigits = 4;
    if (section.size() <= kDigits)
        return section;
    const QStringView tail = QStringView(section).right(kDigits);
    if (!std::all_of(tail.begin(), tail.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return section;
    return section.left(section.size() - kDigits) + u'\\' + tail.toString();
}

QString BoolText(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

} // namespace

QString ProfileKeyPath(const QString& section, const QString& baseKey)
{
    const QString base = baseKey.isEmpty() ? cmlib::LibraryEnvironment().baseKey : baseKey;
    return section.isEmpty() ? base : base + u'\\' + SectionKey(section);
}

uint32_t CMGetProfileIntEx(const QString& section, const QString& entry, int32_t fallback, const QString& baseKey)
{
    return settings::ReadNumber(ProfileKeyPath(section, baseKey), entry).value_or(static_cast<uint32_t>(fallback));
}

uint32_t CMGetProfileInt(const QString& section, const QString& entry, int32_t fallback)
{
    return CMGetProfileIntEx(section, entry, fallback, {});
}

QString CMGetProfileStringEx(const QString& section, const QString& entry, const QString& fallback,
                             const QString& baseKey)
{
    return settings::ReadText(ProfileKeyPath(section, baseKey), entry).value_or(fallback);
}

QString CMGetProfileString(const QString& section, const QString& entry, const QString& fallback)
{
    return CMGetProfileStringEx(section, entry, fallback, {});
}

int32_t CMGetProfileBool(const QString& section, const QString& entry, int32_t fallback)
{
    const QString text = CMGetProfileString(section, entry, BoolText(fallback != 0));
    if (text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        return 1;
    if (text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
        return 0;
    return fallback;
}

bool CMWriteProfileIntEx(const QString& section, const QString& entry, int32_t value, uint16_t, const QString& baseKey)
{
    return settings::WriteNumber(ProfileKeyPath(section, baseKey), entry, static_cast<uint32_t>(value));
}

bool CMWriteProfileInt(const QString& section, const QString& entry, int32_t value, uint16_t flags)
{
    return CMWriteProfileIntEx(section, entry, value, flags, {});
}

bool CMWriteProfileStringEx(const QString& section, const QString& entry, const QString& value, uint16_t,
                            const QString& baseKey)
{
    return settings::WriteText(ProfileKeyPath(section, baseKey), entry, value);
}

bool CMWriteProfileString(const QString& section, const QString& entry, const QString& value, uint16_t flags)
{
    return CMWriteProfileStringEx(section, entry, value, flags, {});
}

bool CMWriteProfileBool(const QString& section, const QString& entry, bool value, uint16_t flags)
{
    return CMWriteProfileString(section, entry, BoolText(value), flags);
}

int32_t CMRemoveProfileKey(const QString& section, const QString& entry)
{
    settings::RemoveValue(ProfileKeyPath(section), entry);
    return 0;
}

bool CMIsPal()
{
    // Read each time: the store keeps it at hand, and a changed standard holds at once.
    return (CMGetProfileInt(QStringLiteral("Common"), cmlib::LibraryEnvironment().videoStandardName, 0) & 1) != 0;
}

bool IsThumbnailCacheEnabled()
{
    return CMGetProfileInt(QStringLiteral("Common"), QStringLiteral("EnableCaching"), 0) != 0;
}

// INI files that the caller names. Each call reads the file afresh, so that other programs' changes show.

uint32_t CMGetPrivateProfileInt(const QString& section, const QString& entry, int32_t fallback, const QString& path)
{
    const std::optional<QString> value = platform::IniFile(path).value(section, entry);
    if (!value)
        return static_cast<uint32_t>(fallback);
    // The number that the value begins with, as "12 pictures" gives 12; no number gives 0.
    const QString text = value->trimmed();
    qsizetype end = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 0x80)
        ++end;
    return static_cast<uint32_t>(text.left(end).toLongLong());
}

QString CMGetPrivateProfileString(const QString& section, const QString& entry, const QString& fallback,
                                  const QString& path)
{
    return platform::IniFile(path).value(section, entry).value_or(fallback);
}

bool CMWritePrivateProfileString(const QString& section, const QString& entry, const QString& value,
                                 const QString& path)
{
    platform::IniFile file(path);
    file.setValue(section, entry, value);
    return SUCCEEDED(file.save());
}

bool CMWritePrivateProfileInt(const QString& section, const QString& entry, int32_t value, const QString& path)
{
    return CMWritePrivateProfileString(section, entry, QString::number(value), path);
}

namespace {

std::mutex systemDirectoryLock;
QString systemDirectory;

} // namespace

QString CMGetSystemDirectory()
{
    const std::lock_guard lock(systemDirectoryLock);
    return systemDirectory;
}

QString CMSetSystemDirectory(const QString& folder)
{
    const std::lock_guard lock(systemDirectoryLock);
    systemDirectory = folder;
    return systemDirectory;
}

QString CMGetProfileName()
{
    return CMGetSystemDirectory() + QStringLiteral("/qmenv.ini");
}

QString CMGetOriginalProfileName()
{
    return CMGetSystemDirectory() + QStringLiteral("/qmenvorg.ini");
}
