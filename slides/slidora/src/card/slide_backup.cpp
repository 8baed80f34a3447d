#include "slide_backup.h"

#include <platform/files.h>
#include <platform/folders.h>
#include <platform/replacing_file.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

namespace slidora {

QStringList JpegFiles(const QString& folder)
{
    QStringList files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
            files.append(name);
    return files;
}

HRESULT DeleteJpegFiles(const QString& folder)
{
    for (const QString& name : JpegFiles(folder))
        if (!QFile::remove(folder + u'/' + name)) {
            const int error = errno;
            return error != 0 ? platform::ResultFromErrno(error) : E_ACCESSDENIED;
        }
    return S_OK;
}

SlideBackup::~SlideBackup()
{
    if (!m_folder.isEmpty() && !m_kept)
        QDir(m_folder).removeRecursively();
}

HRESULT SlideBackup::save(const QString& folder)
{
    // A fresh folder of its own for every write, where no other user can look.
    QTemporaryDir made(platform::PrivateTempFolder() + QStringLiteral("/SlideTmp-XXXXXX"));
    if (!made.isValid())
        return platform::ResultFromErrno(errno != 0 ? errno : EACCES);
    made.setAutoRemove(false);
    m_folder = made.path();
    for (const QString& name : JpegFiles(folder))
        if (const HRESULT result = platform::CopyWholeFile(folder + u'/' + name, m_folder + u'/' + name);
            FAILED(result))
            return result;
    return S_OK;
}

HRESULT SlideBackup::restore(const QString& folder) const
{
    if (const HRESULT removed = DeleteJpegFiles(folder); FAILED(removed))
        return removed;
    for (const QString& name : JpegFiles(m_folder))
        if (const HRESULT result = platform::CopyWholeFile(m_folder + u'/' + name, folder + u'/' + name);
            FAILED(result))
            return result;
    return S_OK;
}

QString SlideBackup::copyOf(const QString& name) const
{
    for (const QString& kept : JpegFiles(m_folder))
        if (kept.compare(name, Qt::CaseInsensitive) == 0)
            return m_folder + u'/' + kept;
    return {};
}

} // namespace slidora
