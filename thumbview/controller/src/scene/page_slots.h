#pragma once

#include "model/groups.h"

#include <deque>
#include <mutex>

namespace trevant {

/// The pages on screen, one slot a sheet from left to right; the middle slot is the centre page. The user-interface
/// thread changes it under `mutex`; the decode worker only reads it, under the same lock.
struct OvCGPageList
{
    mutable std::mutex mutex;
    std::deque<Slot> items;

    int Size() const { return static_cast<int>(items.size()); }
    CThumbnailPage* PageAt(int slot) const { return slot >= 0 && slot < Size() ? items[slot].page.get() : nullptr; }
};

} // namespace trevant
