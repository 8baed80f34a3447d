#include "page_index.h"

namespace cubevault {

bool PageIndex::Contains(const QString& path)
{
    const auto found = m_entries.find(path);
    if (found == m_entries.end())
        return false;
    // An entry that was renamed since it was added no longer has the path.
    if (const ThumbnailPtr entry = found->lock(); entry && entry->GetFullPath() == path)
        return true;
    m_entries.erase(found);
    return false;
}

void PageIndex::Add(const ThumbnailPtr& entry, const QString& path)
{
    m_entries.insert(path, entry);
}

void PageIndex::Remove(const QString& path)
{
    m_entries.remove(path);
}

void PageIndex::Clear()
{
    m_entries.clear();
    m_folders.clear();
}

void PageIndex::ShareFolders(CThumbnail& entry)
{
    ThumbnailPathPtr child;
    for (ThumbnailPathPtr node = entry.GetPathObject(); node; node = node->GetParent()) {
        const QString key = node->GetFullPath();
        const ThumbnailPathPtr existing = m_folders.value(key).lock();
        if (existing == node)
            return;
        if (existing && existing->GetFullPath() == key) {
            if (child)
                child->ShareParent(existing);
            else
                entry.ShareFolder(existing);
            return;
        }
        m_folders.insert(key, node);
        child = node;
    }
}

} // namespace cubevault
