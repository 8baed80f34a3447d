#include <webalbum/utilities.h>

#include <platform/files.h>
#include <platform/volumes.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sys/statvfs.h>

namespace pagorna {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(pagorna::CPageGenerator)
};

} // namespace

QString DefaultCharsetName()
{
    return QStringLiteral("utf-8");
}

QString TemplateImageText()
{
    return Texts::tr("Template Image");
}

QSize FitSizeToBox(QSize size, QSize box, int mode)
{
    const int w = size.width(), h = size.height(), bw = box.width(), bh = box.height();
    const bool fits = w <= bw && h <= bh;
    if ((fits && mode == kFitShrinkOnly) || (!fits && mode == kFitGrowOnly))
        return size;
    const double ratio = double(w) / h, boxRatio = double(bw) / bh;
    if (ratio == boxRatio)
        return box;
    if (ratio > boxRatio)
        return {bw, int(h / (double(w) / bw))};
    return {int(w / (double(h) / bh)), bh};
}

bool DiskSpaceKB(const QString& path, uint64_t* total, uint64_t* free)
{
    struct statvfs facts
    {
    };
    if (statvfs(QFile::encodeName(path.trimmed()).constData(), &facts) != 0)
        return false;
    if (total)
        *total = uint64_t(facts.f_blocks) * facts.f_frsize / 1000;
    if (free)
        *free = uint64_t(facts.f_bfree) * facts.f_frsize / 1000;
    return true;
}

uint64_t DiskCapacityBytes(const QString& path)
{
    struct statvfs facts
    {
    };
    if (statvfs(QFile::encodeName(path).constData(), &facts) != 0)
        return 0;
    return uint64_t(facts.f_blocks) * facts.f_frsize;
}

int64_t FileSize(const QString& pathOrPattern)
{
    const QFileInfo info(pathOrPattern);
    if (!info.fileName().contains(u'*') && !info.fileName().contains(u'?'))
        return info.isFile() ? info.size() : 0;
    const QFileInfoList matches =
        QDir(info.path()).entryInfoList({info.fileName()}, QDir::Files | QDir::Hidden, QDir::Name);
    return matches.isEmpty() ? 0 : matches.front().size();
}

double FolderTotalSize(const QString& folder, int* folders, int* files)
{
    double sum = 0;
    int folderCount = 0, fileCount = 0;
    QStringList pending{folder};
    while (!pending.isEmpty()) {
        const QDir dir(pending.takeLast());
        for (const QFileInfo& entry :
             dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const auto facts = platform::Examine(entry.filePath(), platform::Links::DoNotFollow);
            if (!facts)
                continue;
            if (facts->kind == platform::FileKind::Folder) {
                ++folderCount;
                pending.append(entry.filePath());
            } else if (facts->kind == platform::FileKind::Regular) {
                ++fileCount;
                sum += double(facts->size);
            }
        }
    }
    if (folders)
        *folders = folderCount;
    if (files)
        *files = fileCount;
    return sum;
}

} // namespace pagorna
