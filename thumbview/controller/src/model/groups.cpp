#include "model/groups.h"

#include <pagemodel/file_system.h>

#include <QFileInfo>

#include <array>

namespace trevant {

namespace {

constexpr std::array<COLORREF, 6> kGroupColors{RGB(128, 128, 248), RGB(128, 248, 128), RGB(248, 128, 128),
                                               RGB(255, 255, 128), RGB(255, 128, 255), RGB(128, 255, 255)};

} // namespace

COLORREF GroupColor(const CThumbnailPage& page, int position)
{
    if (!page.GetGroupInfo().IsEmpty())
        return kGroupColors[static_cast<size_t>(position) % kGroupColors.size()];
    const uint32_t number = page.GetUserNumber();
    return number == 0 ? kGroupColors[0] : kGroupColors[(number - 1) % kGroupColors.size()];
}

QString GetDisplayNameOfPath(const QString& path, bool keepExtension)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    const QFileInfo info(trimmed);
    if (!IsValidPath(trimmed))
        return info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    QString name = trimmed == QLatin1String("/") ? trimmed : info.fileName();
    if (!keepExtension && !info.isDir()) {
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot > 0)
            name.truncate(dot);
    }
    return name;
}

int GroupList::Append(const CThumbnailGroupInfo& info, const QString& name)
{
    Group group;
    group.page = std::make_shared<CThumbnailPage>();
    group.page->SetGroupInfo(info);
    group.page->SetName(name);
    m_groups.push_back(std::move(group));
    return Count() - 1;
}

int GroupList::PagesOf(int group, const PageLayout& layout) const
{
    if (!IsValid(group))
        return 0;
    return std::max(1, m_groups[group].page->GetPageCount(layout.perPage, layout.mask));
}

int GroupList::PageIndex(PageInfo page, const PageLayout& layout) const
{
    if (page.IsNone())
        return -1;
    int index = 0;
    for (int g = 0; g < page.group && g < Count(); ++g)
        index += PagesOf(g, layout);
    return index + page.page;
}

int GroupList::AllPageCount(const PageLayout& layout) const
{
    if (layout.perPage <= 0)
        return 0;
    int pages = 0;
    for (int g = 0; g < Count(); ++g)
        pages += PagesOf(g, layout);
    return pages;
}

int GroupList::FindGroup(const CThumbnailGroupInfo& info) const
{
    for (int g = 0; g < Count(); ++g)
        if (m_groups[g].page->GetGroupInfo().GetGroupData() == info.GetGroupData() && !info.IsEmpty())
            return g;
    return -1;
}

int GroupList::FindCategory(const QString& name) const
{
    for (int g = 0; g < Count(); ++g) {
        const CThumbnailPage& page = *m_groups[g].page;
        if (page.GetGroupInfo().IsEmpty() && page.GetName() == name)
            return g;
    }
    return -1;
}

namespace {

/// Walks the entries that pass the filter, group by group, and gives the place of the first that `wanted` accepts.
template <typename Wanted>
bool FindPlace(const std::vector<Group>& groups, const PageLayout& layout, PageInfo& place, int& index, Wanted wanted)
{
    place = {0, 0};
    index = 0;
    if (layout.perPage <= 0)
        return false;
    for (size_t g = 0; g < groups.size(); ++g) {
        int position = 0;
        for (const ThumbnailPtr& candidate : groups[g].page->Entries()) {
            if (!PassesFilter(*candidate, layout.mask))
                continue;
            if (wanted(*candidate)) {
                place = {static_cast<int>(g), position / layout.perPage};
                index = position % layout.perPage;
                return true;
            }
            ++position;
        }
    }
    place = {0, 0};
    return false;
}

} // namespace

bool GroupList::Locate(const CThumbnail* entry, const PageLayout& layout, PageInfo& place, int& index) const
{
    const CThumbnail* sought = RealOf(const_cast<CThumbnail*>(entry));
    return sought && FindPlace(m_groups, layout, place, index,
                               [sought](const CThumbnail& candidate) { return &candidate == sought; });
}

bool GroupList::FindFirstFocus(const PageLayout& layout, PageInfo& place, int& index) const
{
    return FindPlace(m_groups, layout, place, index, [](const CThumbnail& candidate) {
        return !IsFolderEntry(candidate) && candidate.IsFocusPicture();
    });
}

bool GroupList::GetClassifiedInfo(bool byGroup, int index, const PageLayout& layout, QString& name,
                                  COLORREF& color) const
{
    int found = -1;
    if (byGroup) {
        found = IsValid(index) ? index : -1;
    } else {
        int sum = 0;
        for (int g = 0; g < Count() && found < 0; ++g) {
            sum += PagesOf(g, layout);
            if (sum > index)
                found = g;
        }
    }
    if (found < 0)
        return false;
    const CThumbnailPage& page = *m_groups[found].page;
    const CThumbnailGroupInfo info = page.GetGroupInfo();
    name = info.IsEmpty() ? page.GetName() : GetDisplayNameOfPath(info.GetGroupData(), true);
    color = GroupColor(page, found);
    return true;
}

void GroupList::GetNewPageList(int group, int start, int count, const PageLayout& layout,
                               std::deque<Slot>& slotList) const
{
    slotList.clear();
    int pages = PagesOf(group, layout);
    while (start < 0 && group > 0) {
        --group;
        pages = PagesOf(group, layout);
        start += pages;
    }
    const auto stepForward = [&](bool stepBackAtEnd) {
        while (IsValid(group) && start >= pages) {
            start -= pages;
            ++group;
            pages = PagesOf(group, layout);
        }
        if (!IsValid(group) && stepBackAtEnd) {
            --group;
            pages = PagesOf(group, layout);
        }
    };
    if (IsValid(group)) {
        // Past the end, the count goes on from the last group so that the places stay null.
        while (start >= pages && IsValid(group + 1)) {
            start -= pages;
            ++group;
            pages = PagesOf(group, layout);
        }
    }
    for (int i = 0; i < count; ++i, ++start) {
        Slot slot;
        if (start >= 0 && IsValid(group)) {
            stepForward(false);
            if (IsValid(group)) {
                slot.page = std::make_unique<CThumbnailPage>();
                m_groups[group].page->GetPage(start * layout.perPage, layout.perPage, *slot.page, layout.mask, true);
                slot.info = {group, start};
            }
        }
        slotList.push_back(std::move(slot));
    }
}

std::vector<CDlgFolderNaviInfo> GroupList::GetEachPageCount(const PageLayout& layout) const
{
    std::vector<CDlgFolderNaviInfo> list;
    for (int g = 0; g < Count(); ++g) {
        CDlgFolderNaviInfo info;
        GetClassifiedInfo(true, g, layout, info.name, info.color);
        info.pages = static_cast<uint16_t>(PagesOf(g, layout));
        list.push_back(info);
    }
    return list;
}

int GroupList::CountEntries(uint32_t mask) const
{
    int count = 0;
    for (const Group& group : m_groups)
        count += group.page->Size(mask);
    return count;
}

} // namespace trevant
