#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

/// A list that sorts itself. A comparison `compare(a, b)` gives 1 or more when `a` belongs after `b`; elements of
/// which neither belongs after the other keep their order.
template <typename T>
class CSortableObList : public std::vector<T>
{
public:
    using std::vector<T>::vector;

    /// Sorts the whole list.
    template <typename Compare>
    void Sort(Compare compare)
    {
        Sort(0, this->size(), compare);
    }

    /// Sorts at most `count` elements from the index `start` on.
    template <typename Compare>
    void Sort(std::size_t start, std::size_t count, Compare compare)
    {
        if (start >= this->size())
            return;
        const auto first = this->begin() + static_cast<std::ptrdiff_t>(start);
        const auto last = first + static_cast<std::ptrdiff_t>(std::min(count, this->size() - start));
        std::stable_sort(first, last, [&](const T& a, const T& b) { return compare(b, a) > 0; });
    }
};
