#include <cmlib/profile.h>
#include <cmlibex/cards.h>
#include <platform/volumes.h>

#include <QDir>
#include <QFileInfo>

namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsNameCharacter(QChar c)
{
    return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'_');
}

bool IsHexDigit(QChar c)
{
    return IsAsciiDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

/// "101PHOTO": a digit 1 to 9, two digits, five letters, digits or underscores.
bool IsDcfFolderName(QStringView name)
{
    return name.size() == 8 && name[0] >= u'1' && name[0] <= u'9' && IsAsciiDigit(name[1]) && IsAsciiDigit(name[2]) &&
           std::all_of(name.begin() + 3, name.end(), IsNameCharacter);
}

/// "IM01ABCD", which older cards keep at their top.
bool IsRootImageFolderName(QStringView name)
{
    return name.size() == 8 && name.left(2).compare(u"IM", Qt::CaseInsensitive) == 0 && IsAsciiDigit(name[2]) &&
           IsAsciiDigit(name[3]) && !(name[2] == u'0' && name[3] == u'0') &&
           std::all_of(name.begin() + 4, name.end(), IsNameCharacter);
}

/// "PRG001": PR, then G or L, then three hexadecimal digits that are not all 0.
bool IsVideoProgramFolderName(QStringView name)
{
    return name.size() == 6 && name.left(2).compare(u"PR", Qt::CaseInsensitive) == 0 &&
           QStringView(u"GgLl").contains(name[2]) && std::all_of(name.begin() + 3, name.end(), IsHexDigit) &&
           name.mid(3) != u"000";
}

/// `path` below the mount point of its volume; null when it is the mount point itself or lies on no volume.
QString BelowMountPoint(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    QString mountPoint = platform::VolumeOf(clean).mountPoint;
    if (mountPoint.isEmpty())
        return {};
    if (!mountPoint.endsWith(u'/'))
        mountPoint += u'/';
    if (clean.startsWith(mountPoint))
        return clean.mid(mountPoint.size());
    // The volume is known by the path with its links resolved.
    const QString resolved = QFileInfo(clean).canonicalFilePath();
    return resolved.startsWith(mountPoint) ? resolved.mid(mountPoint.size()) : QString();
}

/// The remainder after a first component `folder` (in any case) and a slash; null when the path has none.
std::optional<QStringView> After(QStringView path, QStringView folder)
{
    if (path.size() <= folder.size() || path[folder.size()] != u'/' ||
        path.left(folder.size()).compare(folder, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return path.mid(folder.size() + 1);
}

/// The folders directly in `folder` whose names match `test`, in any case for `prefix`.
bool HoldsCardFolder(const QString& folder, const QString& prefix)
{
    const QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    return std::any_of(names.begin(), names.end(), [&](const QString& name) {
        return !name.startsWith(u'.') && name.startsWith(prefix, Qt::CaseInsensitive) &&
               CMTLxIsCardFolder(QDir(folder).filePath(name)) == S_OK;
    });
}

/// The picture folder of a card's top, in whatever case the camera wrote it.
QString FindDcimFolder(const QString& mountPoint)
{
    const QStringList names = QDir(mountPoint).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (name.compare(QLatin1String("DCIM"), Qt::CaseInsensitive) == 0)
            return QDir(mountPoint).filePath(name);
    }
    return {};
}

} // namespace

HRESULT CMTLxIsCardFolder(const QString& path)
{
    const QString below = BelowMountPoint(path);
    if (below.isEmpty())
        return E_FAIL;
    if (const std::optional<QStringView> rest = After(below, u"DCIM"))
        return IsDcfFolderName(*rest) ? S_OK : E_FAIL;
    return IsRootImageFolderName(below) ? S_OK : E_FAIL;
}

HRESULT CMTLxIsSDVideoFolder(const QString& path)
{
    const QString below = BelowMountPoint(path);
    const std::optional<QStringView> rest = After(below, u"SD_VIDEO");
    return rest && IsVideoProgramFolderName(*rest) ? S_OK : E_FAIL;
}

HRESULT CMTLxGetCardDrives(QStringList& mountPoints)
{
    mountPoints.clear();
    const bool rootFolders =
        (CMGetProfileInt(QStringLiteral("Cardvane\\Settings"), QStringLiteral("TreeType"), 0) & 1) != 0;
    for (const platform::Volume& volume : platform::MountedVolumes()) {
        // The system's own volume holds no card.
        if (volume.mountPoint == QLatin1String("/"))
            continue;
        const QString dcim = FindDcimFolder(volume.mountPoint);
        const bool isCard = (!dcim.isEmpty() && HoldsCardFolder(dcim, {})) ||
                            (rootFolders && HoldsCardFolder(volume.mountPoint, QStringLiteral("IM")));
        if (isCard)
            mountPoints.append(volume.mountPoint);
    }
    return mountPoints.isEmpty() ? E_FAIL : S_OK;
}
