#pragma once

#include <QString>

#include <cstdint>

namespace trevant {

/// The keys under which the thumbnail view keeps its numbers, shared with the browser and other processes.
namespace keys {
inline const QString kProduct = QStringLiteral("Software\\Tessavo\\Ovidra2");
inline const QString kCubeview = QStringLiteral("Software\\Tessavo\\Ovidra2\\Cubeview");
inline const QString kExeState = QStringLiteral("Software\\Tessavo\\Ovidra2\\ExeState");
inline const QString kFolderInfo = QStringLiteral("Software\\Tessavo\\Ovidra2\\OvFolder\\FolderInfo");
} // namespace keys

/// One key of the settings store, as numbers. Any thread may use one.
class CRegistryKey
{
public:
    explicit CRegistryKey(QString key) : m_key(std::move(key)) {}

    /// The stored number, or `fallback` when none is stored or it is no number.
    uint32_t GetDword(const QString& name, uint32_t fallback) const;
    /// Failures are not reported: the callers go on as if the value were written.
    void SetDword(const QString& name, uint32_t value) const;
    /// Writes only when the stored number differs, so that frequent callers cost other processes nothing.
    void SetDwordIfChanged(const QString& name, uint32_t value) const;

private:
    QString m_key;
};

} // namespace trevant
