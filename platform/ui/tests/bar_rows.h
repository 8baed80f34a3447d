#pragma once

#include <platform/qt_color.h>
#include <support/pictures.h>

#include <QImage>

#include <vector>

/// The test drawing bar.svg has a slate bar 20 by 2 of its 24 by 24 units. Drawn crisply, it fills whole rows of the
/// picture with slate, and the rows around it hold nothing of it; a picture scaled up from a smaller one would smear
/// into them.
struct BarRows
{
    std::vector<int> rows;
    int left = 0;
    int right = 0; ///< one beyond
};

inline BarRows FindBarRows(const QImage& picture, int barWidth)
{
    BarRows found;
    for (int y = 0; y < picture.height(); ++y) {
        int count = 0;
        int first = -1;
        for (int x = 0; x < picture.width(); ++x) {
            if (support::IsNear(picture.pixelColor(x, y), platform::kSlate, 8)) {
                count += 1;
                first = first < 0 ? x : first;
            }
        }
        if (count >= barWidth - 1 && count <= barWidth + 1) {
            found.rows.push_back(y);
            found.left = first;
            found.right = first + count;
        }
    }
    return found;
}

/// The pixels beside the bar, in its columns, that `marked` says hold some of its colour.
template <class Marked>
int SmearedPixels(const QImage& picture, const BarRows& bar, Marked marked)
{
    if (bar.rows.empty())
        return -1;
    int count = 0;
    for (const int y : {bar.rows.front() - 1, bar.rows.back() + 1})
        for (int x = bar.left; x < bar.right; ++x)
            count += y >= 0 && y < picture.height() && marked(picture.pixelColor(x, y)) ? 1 : 0;
    return count;
}
