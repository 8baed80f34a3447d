// The wallpaper files and the writing of one.

#include "wallpaper_file.h"

#include <wallrova/wallrova.h>

#include <exportcommon/export_image.h>

#include <cmlib/dib.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <platform/folders.h>
#include <platform/replacing_file.h>
#include <platform/volumes.h>

#include <QDir>
#include <QRegularExpression>
#include <QTransform>

#include <algorithm>

namespace {

/// The name of the wallpaper file, which the suite's name goes before.
const QString kFileName = QStringLiteral("wallpaper.bmp");

/// The start and the end of each wallpaper file's name, around its number; empty without the suite's name.
std::pair<QString, QString> NameParts()
{
    const QString name = CMTLGetAppName();
    const qsizetype dot = kFileName.lastIndexOf(u'.');
    if (name.isEmpty() || name.contains(u'/'))
        return {};
    return {name + kFileName.left(dot), kFileName.mid(dot)};
}

/// The number of a wallpaper file's name, or -1 for any other name.
int NumberOf(const QString& fileName)
{
    const auto [start, end] = NameParts();
    if (start.isEmpty())
        return -1;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!fileName.startsWith(start) || !fileName.endsWith(end) || fileName.size() <= start.size() + end.size())
        return -1;
    const QString number = fileName.mid(start.size(), fileName.size() - start.size() - end.size());
    return digits.match(number).hasMatch() ? number.toInt() : -1;
}

} // namespace

namespace wallrova {

QStringList WallpaperFiles()
{
    const QDir folder(platform::DataFolder());
    std::vector<std::pair<int, QString>> found;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (const int number = NumberOf(name); number >= 0)
            found.emplace_back(number, folder.filePath(name));
    std::sort(found.begin(), found.end());
    QStringList paths;
    for (const auto& [number, path] : found)
        paths.append(path);
    return paths;
}

void RemoveWallpapersBut(const QString& kept)
{
    for (const QString& path : WallpaperFiles())
        if (path != kept)
            QFile::remove(path);
}

} // namespace wallrova

HRESULT GetWallpaperPath(QString* path)
{
    if (!path)
        return E_INVALIDARG;
    const auto [start, end] = NameParts();
    const QString folder = platform::DataFolder();
    if (start.isEmpty() || folder.isEmpty())
        return E_FAIL;
    int next = 1;
    for (const QString& file : wallrova::WallpaperFiles())
        next = std::max(next, NumberOf(QFileInfo(file).fileName()) + 1);
    *path = QDir(folder).filePath(start + QString::number(next) + end);
    return S_OK;
}

HRESULT SaveWallpaperImage(const QString& source, const QString& target, int32_t, int32_t turn, const QSize* size)
{
    if (source.isEmpty() || target.isEmpty())
        return E_INVALIDARG;
    const QString folder = QFileInfo(target).absolutePath();
    if (!platform::HasRoom(folder, platform::kRoomForPicture))
        return kWallpaperNoRoom;
    UprightPicture loaded;
    if (FAILED(LoadUprightPicture(source, false, true, &loaded)))
        return E_FAIL;
    QImage picture = std::move(loaded.picture);
    if (picture.isNull())
        return E_FAIL;
    if (turn % 36000 != 0)
        picture = picture.transformed(QTransform().rotate(turn / 100.0));
    if (size && size->isValid() && *size != picture.size())
        picture = picture.scaled(*size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    CCMDIB image = CCMDIB::FromImage(picture.convertToFormat(QImage::Format_RGB888));
    if (picture.isNull() || image.IsEmpty() || FAILED(image.RecolorFilter(24)))
        return E_FAIL;
    // Written beside the target and named once it is whole and on the disk; nothing is replaced.
    platform::ReplacingOptions options;
    options.replace = false;
    platform::ReplacingFile file(target, options);
    if (FAILED(file.status()) || !image.Write(&file.file()) || FAILED(file.commit()))
        return E_FAIL;
    CMWriteProfileString(QStringLiteral("OvExport\\SaveFile"), QStringLiteral("UpdateFile"), target);
    return S_OK;
}
