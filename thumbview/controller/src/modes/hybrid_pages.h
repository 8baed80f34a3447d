#pragma once

#include "model/groups.h"
#include "model/view_settings.h"
#include "scene/cg_device.h"

#include <optional>
#include <vector>

namespace trevant {

/// The hybrid view's three sheets of other groups beside the centre group: which group and page each shows, with a
/// copy of that page, and the window of groups that they are taken from. The engine draws nothing on them yet; the
/// arithmetic decides what they show. User-interface thread only.
class HybridPages
{
public:
    static constexpr int kSlots = 3;

    HybridPages(GroupList& groups, const ViewSettings& settings, CgDevice& device);

    /// Empties and drops the slots; the window starts at group 0 again.
    void Clear();
    /// Three free slots, each with an empty page.
    void Reset();
    /// Fills the slots from the window's start, skipping the centre group: 1 when filled, 0 outside the hybrid view
    /// or when nothing is shown.
    int Adjust(PageInfo centre);
    /// Removes the engine's hybrid groups.
    void DeleteAllCG();
    /// Scrolls the window one group back or forward; true when the slots were filled again.
    bool Move(bool back, PageInfo centre);
    /// Leafs `step` pages through the group of a slot; true when the slots were filled again. A free slot names no
    /// group and does nothing.
    bool Change(int slot, int step, bool wrap, PageInfo centre);
    /// The page that swapping a slot's group into the centre leads to. The centre group remembers `centre` and the
    /// window moves so that the old centre group comes into it. None when the slot does not exist.
    std::optional<PageInfo> PrepareSwap(int slot, PageInfo centre);

    int Start() const { return m_start; }
    const std::vector<Slot>& Items() const { return m_items; }

private:
    GroupList& m_groups;
    const ViewSettings& m_settings;
    CgDevice& m_device;
    std::vector<Slot> m_items;
    int m_start = 0;
};

} // namespace trevant
