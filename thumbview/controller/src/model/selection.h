#pragma once

#include "model/groups.h"

#include <QStringList>

#include <vector>

namespace trevant {

/// One selected entry: its group, the group's page and the real entry.
struct SELECTINFO
{
    int group = 0;
    CThumbnailPage* groupPage = nullptr;
    ThumbnailPtr entry;
};

/// The selection across all groups, in the order in which it was made, with the record that was selected last. Every
/// record's entry carries the selected flag, so that a test for membership reads the flag. No engine, no widgets.
class Selection
{
public:
    const std::vector<SELECTINFO>& Records() const { return m_records; }
    bool IsEmpty() const { return m_records.empty(); }
    /// The selected files, folders left out.
    int FileCount() const;
    const SELECTINFO* Last() const { return m_last < 0 ? nullptr : &m_records[static_cast<size_t>(m_last)]; }
    CThumbnail* LastEntry() const { return Last() ? Last()->entry.get() : nullptr; }

    /// Unflags every entry and forgets them.
    void Clear();
    /// The index of the record of that real entry in that group, or -1.
    int Find(int group, const CThumbnail* entry) const;
    /// Flags the entry and appends its record, which becomes the last one.
    void Append(SELECTINFO record);
    /// Makes an existing record the last one.
    void MakeLast(int index) { m_last = index; }
    /// Unflags the record's entry and drops it; the last record becomes the list's last.
    void Remove(int index);
    void ClearLast() { m_last = -1; }

    /// Selects from the anchor to the clicked entry, in display order over all groups, the anchor's record last.
    void SelectRange(const GroupList& groups, uint32_t mask, const CThumbnail* anchor, const CThumbnail* clicked);
    /// Selects every entry of every group that passes the filter, folders included.
    void SelectAll(const GroupList& groups, uint32_t mask);
    /// Adds every entry of one group that passes the filter and whose file is still there, on all its pages.
    void SelectGroup(const GroupList& groups, int group, uint32_t mask);
    /// Inverts the selection over every entry that passes the filter.
    void Invert(const GroupList& groups, uint32_t mask);
    /// The records and the place of the last one, to be put back after a rebuild with `Restore`.
    struct Snapshot
    {
        std::vector<SELECTINFO> records;
        int last = -1;
    };
    Snapshot Take() const { return {m_records, m_last}; }
    void Restore(const Snapshot& snapshot);

    /// The full paths of the selected entries whose kind has every bit of `mask`.
    QStringList FilePaths(uint32_t mask) const;

private:
    std::vector<SELECTINFO> m_records;
    int m_last = -1;
};

} // namespace trevant
