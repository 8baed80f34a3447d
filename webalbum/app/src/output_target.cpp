#include <webalbum/output_target.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <platform/files.h>
#include <platform/volumes.h>

namespace pagorna {

namespace {

/// The free space, in thousands of bytes, that a run asks for.
constexpr int kMaxPathLength = 260;

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(pagorna::CPageGenerator)
};

bool IsBelow(const QString& path, const QString& folder)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical.startsWith(folder + u'/');
}

} // namespace

QString ProposedOutputFolder(const QString& folder, const QString& title)
{
    QString name = title.left(259);
    if (name.isEmpty())
        name = Texts::tr("Photo Album");
    const QDir dir(folder);
    if (!platform::IsNameTaken(dir.filePath(name)))
        return dir.filePath(name);
    for (int n = 1; n <= 9998; ++n) {
        const QString numbered = dir.filePath(QStringLiteral("%1(%2)").arg(name).arg(n));
        if (!platform::IsNameTaken(numbered))
            return numbered;
    }
    return dir.filePath(name);
}

TargetCheck CheckOutputTarget(const QString& folder, const Album& album)
{
    if (folder.size() + 1 + kLongestSiteName >= kMaxPathLength)
        return TargetCheck::PathTooLong;
    if (!platform::HasRoom(folder, platform::kRoomForSite))
        return TargetCheck::TooLittleSpace;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (!canonical.isEmpty()) {
        for (const PictureRecord& picture : album.pictures)
            if (IsBelow(picture.path, canonical))
                return TargetCheck::HoldsSources;
        if (!QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            return TargetCheck::NotEmpty;
    }
    return TargetCheck::Usable;
}

bool DeleteFolderTree(const QString& folder)
{
    return SUCCEEDED(platform::RemoveTree(folder));
}

} // namespace pagorna
