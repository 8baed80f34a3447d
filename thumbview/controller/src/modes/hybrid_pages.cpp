#include "modes/hybrid_pages.h"

namespace trevant {

HybridPages::HybridPages(GroupList& groups, const ViewSettings& settings, CgDevice& device)
    : m_groups(groups), m_settings(settings), m_device(device)
{
    Reset();
}

void HybridPages::Clear()
{
    m_items.clear();
    m_start = 0;
}

void HybridPages::Reset()
{
    Clear();
    for (int i = 0; i < kSlots; ++i)
        m_items.push_back(Slot{std::make_unique<CThumbnailPage>(), {}});
}

int HybridPages::Adjust(PageInfo centre)
{
    if (centre.IsNone() || !m_settings.Is(mode::kHybrid) || m_groups.IsEmpty())
        return 0;
    const int count = m_groups.Count();
    int start = m_start;
    int last = start + kSlots - 1;
    // The centre group is skipped inside the window, which then reaches one group further.
    if (start == centre.group) {
        ++start;
        ++last;
    } else if (start < centre.group && last >= centre.group) {
        ++last;
    }
    if (last >= count) {
        start = count - last + start - 1;
        if (start == centre.group)
            start = start == 0 ? 1 : start - 1;
    }
    if (start < 0)
        start = centre.group == 0 ? 1 : 0;

    const PageLayout layout = m_settings.Layout();
    int g = start;
    for (int i = 0; i < kSlots; ++i, ++g) {
        if (CGFXManager* engine = m_device.Engine())
            engine->HybridGroupDelete(static_cast<uint32_t>(i));
        Slot& slot = m_items[static_cast<size_t>(i)];
        if (!slot.page)
            slot.page = std::make_unique<CThumbnailPage>();
        if (g >= count) {
            slot.info = {};
            slot.page->RemoveAll();
            continue;
        }
        if (g == centre.group)
            ++g;
        if (g >= count)
            continue; // the slot keeps what it had
        Group& group = m_groups.At(g);
        const int pages = m_groups.PagesOf(g, layout);
        group.rememberedPage = std::clamp(group.rememberedPage, 0, pages - 1);
        slot.info = {g, group.rememberedPage};
        slot.page->RemoveAll();
        group.page->GetPage(group.rememberedPage * layout.perPage, layout.perPage, *slot.page, layout.mask, false);
    }
    m_start = m_items.front().info.group;
    return 1;
}

void HybridPages::DeleteAllCG()
{
    if (CGFXManager* engine = m_device.Engine())
        for (int i = 0; i < kSlots; ++i)
            engine->HybridGroupDelete(static_cast<uint32_t>(i));
}

bool HybridPages::Move(bool back, PageInfo centre)
{
    int start = 0;
    if (back) {
        start = m_start - 1;
        if (start == centre.group)
            --start;
        if (start < 0)
            return false;
    } else {
        start = m_start + 1;
        if (start == centre.group)
            ++start;
        if (start + kSlots > m_groups.Count())
            return false;
    }
    m_start = start;
    return Adjust(centre) == 1;
}

bool HybridPages::Change(int slot, int step, bool wrap, PageInfo centre)
{
    if (slot < 0 || slot >= static_cast<int>(m_items.size()) || m_items[static_cast<size_t>(slot)].info.IsNone())
        return false;
    const int group = m_items[static_cast<size_t>(slot)].info.group;
    if (!m_groups.IsValid(group))
        return false;
    const int pages = m_groups.PagesOf(group, m_settings.Layout());
    int& remembered = m_groups.At(group).rememberedPage;
    int next = remembered + step;
    if (next >= pages)
        next -= pages;
    if (next == remembered) {
        if (!wrap)
            return false;
        next = next + 1 >= pages ? 0 : next + 1;
    }
    remembered = next;
    return Adjust(centre) == 1;
}

std::optional<PageInfo> HybridPages::PrepareSwap(int slot, PageInfo centre)
{
    if (slot < 0 || slot >= static_cast<int>(m_items.size()) || m_items[static_cast<size_t>(slot)].info.IsNone() ||
        !m_groups.IsValid(centre.group))
        return std::nullopt;
    const int group = m_items[static_cast<size_t>(slot)].info.group;
    if (!m_groups.IsValid(group))
        return std::nullopt;
    m_groups.At(centre.group).rememberedPage = centre.page;
    if (slot == 0)
        m_start = m_start == 0 ? 1 : m_start - 1;
    return PageInfo{group, m_groups.At(group).rememberedPage};
}

} // namespace trevant
