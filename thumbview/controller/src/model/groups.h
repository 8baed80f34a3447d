#pragma once

#include <pagemodel/thumbnail_page.h>
#include <platform/color.h>

#include <deque>
#include <memory>
#include <vector>

namespace trevant {

/// A page of the view: a group and a page within it. A negative page names none.
struct PageInfo
{
    int group = 0;
    int page = -1;

    bool IsNone() const { return page < 0; }
    bool operator==(const PageInfo&) const = default;
};

/// How groups are cut into pages: the frames of a sheet and the kind mask of the filter.
struct PageLayout
{
    int perPage = 1;
    uint32_t mask = 0;
};

/// One folder or category of the view with the page that its hybrid sheet last showed.
struct Group
{
    std::shared_ptr<CThumbnailPage> page;
    int rememberedPage = 0;
};

/// One sheet's worth of entries: copies of a group's entries, each standing for its source. Null for a place before
/// the first or after the last page.
struct Slot
{
    std::unique_ptr<CThumbnailPage> page;
    PageInfo info;
};

/// The real entry behind a page's copy.
inline CThumbnail* RealOf(CThumbnail* entry)
{
    if (!entry)
        return nullptr;
    const ThumbnailPtr alias = entry->GetAlias();
    return alias ? alias.get() : entry;
}

/// Whether an entry stands for a folder.
inline bool IsFolderEntry(const CThumbnail& entry)
{
    return entry.IsDirectory();
}

/// Whether an entry counts under a kind mask: folders always do.
inline bool PassesFilter(const CThumbnail& entry, uint32_t mask)
{
    return IsFolderEntry(entry) || (entry.GetType() & mask) == mask;
}

/// What the folder-navigation bar shows of a group.
struct CDlgFolderNaviInfo
{
    QString name;
    uint16_t pages = 1;
    COLORREF color = 0;

    bool operator==(const CDlgFolderNaviInfo&) const = default;
};

/// The colour that tags a group's sheets, from its place or from its category number.
COLORREF GroupColor(const CThumbnailPage& page, int position);

/// What the view shows for a folder or a file: its last name; for a file without its extension unless asked.
QString GetDisplayNameOfPath(const QString& path, bool keepExtension);

/// The groups of the view in display order, with the page arithmetic over them. Not thread-safe: the change-folder
/// worker fills a list of its own, which the user-interface thread then takes over.
class GroupList
{
public:
    int Count() const { return static_cast<int>(m_groups.size()); }
    bool IsEmpty() const { return m_groups.empty(); }
    bool IsValid(int group) const { return group >= 0 && group < Count(); }
    CThumbnailPage* Page(int group) const { return IsValid(group) ? m_groups[group].page.get() : nullptr; }
    Group& At(int group) { return m_groups[group]; }
    const Group& At(int group) const { return m_groups[group]; }
    std::vector<Group>& Groups() { return m_groups; }
    const std::vector<Group>& Groups() const { return m_groups; }

    /// Appends an empty group and gives its index.
    int Append(const CThumbnailGroupInfo& info, const QString& name);
    void RemoveLast() { m_groups.pop_back(); }
    void Clear() { m_groups.clear(); }

    /// The pages of a group: at least 1, also for an empty group; 0 when there is no such group.
    int PagesOf(int group, const PageLayout& layout) const;
    /// The pages of all groups before `page.group` plus `page.page`; -1 for no page.
    int PageIndex(PageInfo page, const PageLayout& layout) const;
    int AllPageCount(const PageLayout& layout) const;
    /// The group with equal group data, or -1.
    int FindGroup(const CThumbnailGroupInfo& info) const;
    /// The first category group of that name, or -1.
    int FindCategory(const QString& name) const;
    /// The group and page that show an entry (or its real entry), and its place on that page.
    bool Locate(const CThumbnail* entry, const PageLayout& layout, PageInfo& place, int& index) const;
    /// The first focus picture that passes the filter.
    bool FindFirstFocus(const PageLayout& layout, PageInfo& place, int& index) const;
    /// The name and colour of a group, addressed by its index (`byGroup`) or by a page index.
    bool GetClassifiedInfo(bool byGroup, int index, const PageLayout& layout, QString& name, COLORREF& color) const;
    /// Fills `slots` with `count` consecutive pages from {group, start}, which may lie outside the group; places
    /// before the first and after the last page are null.
    void GetNewPageList(int group, int start, int count, const PageLayout& layout, std::deque<Slot>& slotList) const;
    /// Name, page count and colour of every group, in order.
    std::vector<CDlgFolderNaviInfo> GetEachPageCount(const PageLayout& layout) const;
    /// The number of entries of all groups under a mask.
    int CountEntries(uint32_t mask) const;

private:
    std::vector<Group> m_groups;
};

} // namespace trevant
