#pragma once

#include <QChar>

#include <cstdint>

namespace trevant {

/// The sort kinds: 10 unsorted, then pairs of ascending and descending orders.
namespace sortkind {
inline constexpr uint32_t kUnsorted = 10;
inline constexpr uint32_t kFirst = 11;
inline constexpr uint32_t kLast = 18;
inline constexpr uint32_t kDefault = 17;
} // namespace sortkind

/// The key letter of a sort kind and whether it sorts ascending; a null letter for no sorting. The date kinds sort by
/// the shooting date only when `useDateTimeOriginal`.
QChar SortLetter(uint32_t kind, bool useDateTimeOriginal, bool* ascending);

/// The kind mask of a filter kind 0..5.
uint32_t FilterMask(uint32_t kind);
/// The stored filter of a mask: 0 JPEG, 3 pictures, 4 movies, 5 everything.
uint32_t StoredFilter(uint32_t mask);
/// The mask of a stored filter.
uint32_t MaskOfStoredFilter(uint32_t stored);

} // namespace trevant
