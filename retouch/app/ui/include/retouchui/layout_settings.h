#pragma once

// What the Layout Settings dialog works out: the page sizes that it offers, which offered layout a page's layout
// is, and a layout taken to another page size. No widgets.

#include <retouchdoc/photo_document.h>

#include <QSize>

#include <array>

namespace retouch {

/// The page sizes of the size list, in its order: landscape, then portrait.
inline constexpr std::array<QSize, 14> kPageSizes{{{2240, 1680},
                                                   {2048, 1536},
                                                   {1600, 1200},
                                                   {1280, 960},
                                                   {1024, 768},
                                                   {800, 600},
                                                   {640, 480},
                                                   {1680, 2240},
                                                   {1536, 2048},
                                                   {1200, 1600},
                                                   {960, 1280},
                                                   {768, 1024},
                                                   {600, 800},
                                                   {480, 640}}};

/// The place of `size` in `kPageSizes`, or −1.
int PageSizeIndex(QSize size);

/// Whether `offered` is the layout `page` has: the same background, the same frames (any two single-frame layouts
/// are), and the same frame outlines.
bool LayoutMatches(const LAYOUTDEF& offered, const LAYOUTDEF& page);

/// Whether the two records hold the same values, field by field.
bool LayoutDefEqual(const LAYOUTDEF& a, const LAYOUTDEF& b);

/// `layout` on a page of `size`, its frames scaled with it; each width is rounded apart from its left edge.
LAYOUTDEF ScaledToPage(const LAYOUTDEF& layout, QSize size);

} // namespace retouch
