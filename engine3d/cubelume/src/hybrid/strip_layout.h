#pragma once

// Where the hybrid view's group strip puts its groups, their fanned pages and the pages' small pictures.

#include <QRect>
#include <QSize>

#include <vector>

namespace cubelume {

/// The room of the group in slot `slot` (0 to 2) in the lower third of the back buffer.
QRect StripGroupRect(int slot, QSize backBuffer);
/// The name button above that group.
QRect StripNameRect(int slot, QSize backBuffer);
/// The two arrows at the strip's ends: left, then right.
std::pair<QRect, QRect> StripArrowRects(QSize backBuffer);

/// The `count` pages of a group fanned up and to the right from `group`, first-made first.
std::vector<QRect> StripPageRects(const QRect& group, int count, QSize backBuffer);
/// The cells of a page of `columns` × `rows` small pictures, row by row.
std::vector<QRect> StripCellRects(const QRect& page, int columns, int rows);

} // namespace cubelume
