#pragma once

#include <pagemodel/thumbnail.h>

#include <QHash>

#include <memory>

namespace cubevault {

/// What a page knows of its entries to insert one quickly: the paths that it holds, and the folder nodes, so that
/// entries of one folder share one chain of nodes. Guarded by the page's operation lock.
class PageIndex
{
public:
    /// Whether an entry with exactly this path is on the page.
    bool Contains(const QString& path);
    void Add(const ThumbnailPtr& entry, const QString& path);
    void Remove(const QString& path);
    void Clear();
    /// Points the entry's folder chain at the nodes of equal folders that the page already has.
    void ShareFolders(CThumbnail& entry);

private:
    QHash<QString, std::weak_ptr<CThumbnail>> m_entries;
    QHash<QString, std::weak_ptr<CThumbnailPath>> m_folders;
};

} // namespace cubevault
