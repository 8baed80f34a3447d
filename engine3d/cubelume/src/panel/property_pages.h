#pragma once

#include <cubelume/records.h>

#include <platform/result.h>

#include <array>
#include <vector>

namespace cubelume {

/// The blocks that the property panel shows, one page each, and the page that it shows.
class PropertyPages
{
public:
    /// Keeps a copy of the block, replacing one of its kind. `E_INVALIDARG` for an absent block.
    HRESULT Add(const PROPERTY_INFO& block);
    /// Forgets every block; the count becomes 0.
    void Clear();

    /// The pages in their order: file, picture, movie, then comment.
    std::vector<const PROPERTY_INFO*> Present() const;
    /// The block of a page, or null.
    const PROPERTY_INFO* Block(int page) const;
    /// The name of the file, which heads every page.
    QString FileName() const;

    int count() const { return m_count; }
    int current() const { return m_current; }
    /// Turns to `page`, or to the first when there is no such page.
    void SetCurrent(int page) { m_current = page >= 0 && page < m_count ? page : 0; }
    /// Whether a page has room for the histogram.
    bool IsHistogramPage(int page) const;

private:
    enum Slot { kGeneral, kPicture, kMovie, kComment, kSlotCount };
    std::array<PROPERTY_INFO, kSlotCount> m_blocks;
    int m_count = 3;
    int m_current = 0;
};

} // namespace cubelume
