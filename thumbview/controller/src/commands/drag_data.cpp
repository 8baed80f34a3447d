#include "commands/drag_data.h"

#include <cmlib/paths.h>
#include <platform/files.h>

#include <QUrl>

namespace trevant {
namespace {

constexpr QSize kDragImageBox(80, 60);
const QString kUriList = QStringLiteral("text/uri-list");

QString WithSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

DragLists MakeDragLists(const std::vector<DragEntry>& entries)
{
    DragLists lists;
    QString previous;
    for (const DragEntry& entry : entries) {
        if (lists.folders.isEmpty() || entry.folder != previous)
            lists.folders << WithSlash(entry.isFolderEntry ? CMTLGetDirectory(entry.folder) : entry.folder);
        previous = entry.folder;
        // A folder's own entry stands for the folder itself.
        lists.files << (entry.isFolderEntry ? entry.folder : JoinPath(entry.folder, entry.name));
    }
    return lists;
}

QSize DragImageSize(QSize original)
{
    if (original.isEmpty())
        return {};
    if (original.width() <= original.height())
        return {std::max(original.width() * kDragImageBox.height() / original.height(), 1), kDragImageBox.height()};
    return {kDragImageBox.width(), std::max(original.height() * kDragImageBox.width() / original.width(), 1)};
}

CDragDataSource::CDragDataSource(DragLists lists) : m_lists(std::move(lists)) {}

QStringList CDragDataSource::formats() const
{
    if (m_lists.files.isEmpty())
        return {};
    return {kUriList, kFolderPathFormat};
}

bool CDragDataSource::hasFormat(const QString& format) const
{
    return formats().contains(format);
}

QVariant CDragDataSource::retrieveData(const QString& format, QMetaType type) const
{
    Q_UNUSED(type)
    if (m_lists.files.isEmpty())
        return {};
    if (format == kFolderPathFormat) {
        QByteArray block;
        for (const QString& folder : m_lists.folders)
            block += folder.toUtf8() + '\0';
        return block + '\0';
    }
    if (format != kUriList)
        return {};
    m_rendered = true;
    QList<QVariant> urls;
    for (const QString& path : m_lists.files)
        urls << QUrl::fromLocalFile(path);
    return urls;
}

bool AnyDraggedFileGone(const QStringList& files)
{
    for (const QString& path : files)
        if (!platform::Examine(path, platform::Links::DoNotFollow))
            return true;
    return false;
}

} // namespace trevant
