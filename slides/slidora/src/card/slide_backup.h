#pragma once

// The card's pictures of an earlier show, kept aside while a new show is written: copied into a fresh private folder
// first and put back when the write fails. No widgets; the thread that made it uses it.

#include <platform/result.h>

#include <QString>
#include <QStringList>

namespace slidora {

/// The JPEG files of `folder` (".jpg" in any case), by name.
QStringList JpegFiles(const QString& folder);

/// Removes the JPEG files of `folder`; the first failure ends it.
HRESULT DeleteJpegFiles(const QString& folder);

class SlideBackup
{
public:
    SlideBackup() = default;
    /// Removes the folder with what it holds, unless it was kept.
    ~SlideBackup();
    SlideBackup(const SlideBackup&) = delete;
    SlideBackup& operator=(const SlideBackup&) = delete;

    /// Makes the folder and copies the JPEG files of `folder` into it.
    HRESULT save(const QString& folder);
    /// Removes the JPEG files of `folder` and copies the kept ones back.
    HRESULT restore(const QString& folder) const;
    /// The kept copy of the file named `name` in any case; empty when there is none.
    QString copyOf(const QString& name) const;
    /// The folder stays when this object goes: it holds what a failed restore could not put back.
    void keep() { m_kept = true; }
    const QString& folder() const { return m_folder; }

private:
    QString m_folder;
    bool m_kept = false;
};

} // namespace slidora
