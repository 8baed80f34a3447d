#pragma once

#include <platform/export.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

/// The settings store, `settings.db`: named values under keys such as `Software\Tessavo\Ovidra2\Common`.
///
/// Keys and names match in any case. Any thread may call; a write is visible to every process at once. Where nothing
/// is stored, the files in the program folder's `defaults/` show through. They are INI files whose sections are whole
/// keys, with numbers written `Name=12` or `Name=0x0C` and texts `Name="twelve"`.
namespace platform::settings {

/// A value of another type reads as missing.
PICTAVO_API std::optional<uint32_t> ReadNumber(const QString& key, const QString& name);
PICTAVO_API std::optional<QString> ReadText(const QString& key, const QString& name);
PICTAVO_API std::optional<QByteArray> ReadBytes(const QString& key, const QString& name);

/// False when the value could not be stored.
PICTAVO_API bool WriteNumber(const QString& key, const QString& name, uint32_t value);
PICTAVO_API bool WriteText(const QString& key, const QString& name, const QString& value);
PICTAVO_API bool WriteBytes(const QString& key, const QString& name, const QByteArray& value);

/// Removes a stored value; its default, if it has one, shows again.
PICTAVO_API bool RemoveValue(const QString& key, const QString& name);

/// Removes the stored values of `key` and of all keys below it.
PICTAVO_API bool RemoveKey(const QString& key);

/// The names of the values of `key`, sorted.
PICTAVO_API QStringList ValueNames(const QString& key);

/// The names of the keys directly below `key`, sorted. A key exists while a value lies in or below it.
PICTAVO_API QStringList SubKeys(const QString& key);

/// Opens the store. If this process found it damaged and set it aside, gives the path where it now lies.
PICTAVO_API std::optional<QString> DamagedStorePath();

} // namespace platform::settings
