#include "model/selection.h"

#include <pagemodel/file_system.h>

namespace trevant {

int Selection::FileCount() const
{
    int count = 0;
    for (const SELECTINFO& record : m_records)
        if (!IsFolderEntry(*record.entry))
            ++count;
    return count;
}

void Selection::Clear()
{
    for (const SELECTINFO& record : m_records)
        record.entry->Select(false);
    m_records.clear();
    m_last = -1;
}

int Selection::Find(int group, const CThumbnail* entry) const
{
    if (!entry || !entry->IsSelect())
        return -1;
    for (size_t i = 0; i < m_records.size(); ++i)
        if (m_records[i].group == group && m_records[i].entry.get() == entry)
            return static_cast<int>(i);
    return -1;
}

void Selection::Append(SELECTINFO record)
{
    record.entry->Select(true);
    m_records.push_back(std::move(record));
    m_last = static_cast<int>(m_records.size()) - 1;
}

void Selection::Remove(int index)
{
    if (index < 0 || index >= static_cast<int>(m_records.size()))
        return;
    m_records[static_cast<size_t>(index)].entry->Select(false);
    m_records.erase(m_records.begin() + index);
    m_last = static_cast<int>(m_records.size()) - 1;
}

void Selection::SelectRange(const GroupList& groups, uint32_t mask, const CThumbnail* anchor, const CThumbnail* clicked)
{
    Clear();
    const CThumbnail* end = nullptr;
    int anchorRecord = -1;
    const auto finish = [&] { m_last = anchorRecord >= 0 ? anchorRecord : static_cast<int>(m_records.size()) - 1; };
    for (int g = 0; g < groups.Count(); ++g) {
        CThumbnailPage* page = groups.Page(g);
        for (const ThumbnailPtr& entry : page->Entries()) {
            if (!PassesFilter(*entry, mask))
                continue;
            if (!end) {
                if (entry.get() == anchor)
                    end = clicked;
                else if (entry.get() == clicked)
                    end = anchor;
                else
                    continue;
            }
            Append({g, page, entry});
            if (entry.get() == anchor)
                anchorRecord = static_cast<int>(m_records.size()) - 1;
            if (entry.get() == end && (m_records.size() > 1 || anchor == clicked))
                return finish();
        }
    }
    finish();
}

void Selection::SelectAll(const GroupList& groups, uint32_t mask)
{
    Clear();
    for (int g = 0; g < groups.Count(); ++g) {
        CThumbnailPage* page = groups.Page(g);
        for (const ThumbnailPtr& entry : page->Entries())
            if (PassesFilter(*entry, mask))
                Append({g, page, entry});
    }
}

void Selection::SelectGroup(const GroupList& groups, int group, uint32_t mask)
{
    CThumbnailPage* page = groups.Page(group);
    if (!page)
        return;
    for (const ThumbnailPtr& entry : page->Entries())
        if (PassesFilter(*entry, mask) && IsValidPath(entry->GetFullPath()))
            Append({group, page, entry});
}

void Selection::Invert(const GroupList& groups, uint32_t mask)
{
    std::vector<SELECTINFO> inverted;
    for (int g = 0; g < groups.Count(); ++g) {
        CThumbnailPage* page = groups.Page(g);
        for (const ThumbnailPtr& entry : page->Entries()) {
            if (!PassesFilter(*entry, mask))
                continue;
            if (entry->IsSelect()) {
                entry->Select(false);
            } else {
                entry->Select(true);
                inverted.push_back({g, page, entry});
            }
        }
    }
    // Entries that the filter hides keep no place in the selection.
    for (const SELECTINFO& record : m_records)
        if (!PassesFilter(*record.entry, mask))
            record.entry->Select(false);
    m_records = std::move(inverted);
    m_last = static_cast<int>(m_records.size()) - 1;
}

void Selection::Restore(const Snapshot& snapshot)
{
    Clear();
    for (const SELECTINFO& record : snapshot.records)
        Append(record);
    m_last = snapshot.last < static_cast<int>(m_records.size()) ? snapshot.last : -1;
}

QStringList Selection::FilePaths(uint32_t mask) const
{
    QStringList paths;
    for (const SELECTINFO& record : m_records)
        if ((record.entry->GetType() & mask) == mask)
            paths << record.entry->GetFullPath();
    return paths;
}

} // namespace trevant
