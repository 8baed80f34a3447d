// The small files of a site beside its pages: readme.txt for the server's scripts and the viewer, and autorun.inf for
// a disc.

#include "engine_run.h"

#include <webalbum/upload_record.h>

#include <cmlib/paths.h>
#include <platform/replacing_file.h>
#include <platform/volumes.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace pagorna {
namespace {

QString TemplateFolder()
{
    return CMTLGetExeDir() + QStringLiteral("/HPTemplate/");
}

} // namespace

bool HasServerScripts()
{
    return QFile::exists(TemplateFolder() + QStringLiteral("cgi.cgi"));
}

bool CPageGenerator::Run::writeFile(const QString& path, const QByteArray& contents)
{
    const HRESULT hr = platform::WriteWholeFile(path, contents);
    if (SUCCEEDED(hr))
        return true;
    reportWriteFailure(hr, path);
    return false;
}

bool CPageGenerator::Run::writeReadme()
{
    const UploadRecordFile uploads = ReadUploadRecords();
    album.homePageName = UniqueRecordName(album.settings.title, uploads.records);
    album.albumId = AlbumIdFor(QDateTime::currentDateTimeUtc());
    QString text = album.albumId;
    text += QStringLiteral("\r\n%1:%2,\r\n").arg(tr("Home Page name"), album.homePageName);
    const std::pair<QString, int> lines[] = {
        {tr("Number of images"), album.GetPictureCount()},
        {tr("Access counter"), (album.cgiBits & kCgiCounter) ? 1 : 0},
        {tr("Access counter for each image"), (album.cgiBits & kCgiPictureCounter) ? 1 : 0},
        {tr("Image comment"), (album.cgiBits & kCgiComment) ? 1 : 0},
    };
    for (const auto& [label, value] : lines)
        text += QStringLiteral("%1:%2,\r\n").arg(label).arg(value);
    if (!writeFile(pictureFolder + QStringLiteral("readme.txt"), text.toUtf8()))
        return false;
    const QString lists = PictureListFolder();
    QDir().mkpath(lists);
    ::chmod(QFile::encodeName(lists).constData(), 0700);
    return true;
}

bool CPageGenerator::Run::writeAutorun()
{
    return writeFile(top + QStringLiteral("/autorun.inf"),
                     "[autorun]\r\nopen=rundll32.exe url.dll,FileProtocolHandler index.html\r\n");
}

bool CPageGenerator::Run::writeExtras()
{
    if (HasServerScripts() && !writeReadme())
        return false;
    if (mode == OutputMode::CdR && !writeAutorun())
        return false;
    return true;
}

} // namespace pagorna
