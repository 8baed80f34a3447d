// The interiors of the callouts whose outlines are drawn piece by piece. Whether a pixel lies inside depends on the
// whole outline, so the outline is drawn band by band and only what the interior needs of each band is kept: memory
// follows the window being painted, whatever the size of the shape.

#include "shapes.h"

#include <algorithm>
#include <climits>

namespace sketchel {

namespace {

using Run = std::pair<int, int>;

// Bands of at most this many pixels.
constexpr int64_t kBandPixels = int64_t{1} << 24;

/// Draws the outline over `area` band by band and hands each row's white runs to `row`.
bool ForEachOutlineRow(const Rect& area, const std::function<void(MaskCanvas&)>& draw,
                       const std::function<void(int y, const std::vector<Run>& runs)>& row)
{
    const int rows = static_cast<int>(std::max<int64_t>(1, kBandPixels / std::max(area.width(), 1)));
    MaskCanvas band;
    for (int top = area.top; top < area.bottom; top += rows) {
        if (!band.Create(Rect{area.left, top, area.right, std::min(top + rows, area.bottom)}))
            return false;
        draw(band);
        for (int y = top; y < band.Window().bottom; ++y)
            row(y, band.WhiteRuns(y));
    }
    return true;
}

/// The first run of `runs` that ends after x.
std::vector<Run>::const_iterator FirstEndingAfter(const std::vector<Run>& runs, int x)
{
    return std::upper_bound(runs.begin(), runs.end(), x, [](int v, const Run& r) { return v < r.second; });
}

} // namespace

bool EnclosedInterior(const Rect& maskRect, const std::function<void(MaskCanvas&)>& draw, const Rect& window,
                      MaskCanvas* interior)
{
    if (!interior->Create(window))
        return false;
    // The runs of each row that the outline leaves open.
    const int height = maskRect.height();
    std::vector<std::vector<Run>> open(size_t(std::max(height, 0)));
    const bool drawn = ForEachOutlineRow(maskRect, draw, [&](int y, const std::vector<Run>& outline) {
        auto& free = open[size_t(y - maskRect.top)];
        int x = maskRect.left;
        for (const auto& [first, end] : outline) {
            if (first > x)
                free.emplace_back(x, first);
            x = end;
        }
        if (x < maskRect.right)
            free.emplace_back(x, maskRect.right);
    });
    if (!drawn)
        return false;

    // A flood through four-connected open runs from the mask's corners, with a queue of its own.
    std::vector<std::vector<uint8_t>> reached(open.size());
    for (size_t i = 0; i < open.size(); ++i)
        reached[i].assign(open[i].size(), 0);
    std::vector<std::pair<int, size_t>> pending;
    const auto visit = [&](int row, int x0, int x1) {
        if (row < 0 || row >= height)
            return;
        const auto& runs = open[size_t(row)];
        for (auto it = FirstEndingAfter(runs, x0); it != runs.end() && it->first < x1; ++it) {
            const auto index = size_t(it - runs.begin());
            if (!reached[size_t(row)][index]) {
                reached[size_t(row)][index] = 1;
                pending.emplace_back(row, index);
            }
        }
    };
    for (const int row : {0, height - 1})
        for (const int x : {maskRect.left, maskRect.right - 1})
            visit(row, x, x + 1);
    while (!pending.empty()) {
        const auto [row, index] = pending.back();
        pending.pop_back();
        const Run run = open[size_t(row)][index];
        visit(row - 1, run.first, run.second);
        visit(row + 1, run.first, run.second);
    }

    for (int y = window.top; y < window.bottom; ++y) {
        const size_t row = size_t(y - maskRect.top);
        for (size_t i = 0; i < open[row].size(); ++i)
            if (!reached[row][i])
                interior->FillRect(Rect{open[row][i].first, y, open[row][i].second, y + 1}, true);
    }
    return true;
}

bool ScannedInterior(const Rect& maskRect, const std::function<void(MaskCanvas&)>& draw, const Rect& window,
                     MaskCanvas* interior)
{
    MaskCanvas outline;
    if (!interior->Create(window) || !outline.Create(window))
        return false;
    draw(outline);
    // Where the outline begins and ends along each row and each column of the window, across the whole mask.
    std::vector<Run> rows(size_t(window.height()), Run{INT_MAX, INT_MIN});
    std::vector<Run> columns(size_t(window.width()), Run{INT_MAX, INT_MIN});
    const Rect across{maskRect.left, window.top, maskRect.right, window.bottom};
    const Rect down{window.left, maskRect.top, window.right, maskRect.bottom};
    const bool scanned =
        ForEachOutlineRow(across, draw,
                          [&](int y, const std::vector<Run>& runs) {
                              if (!runs.empty())
                                  rows[size_t(y - window.top)] = {runs.front().first, runs.back().second - 1};
                          }) &&
        ForEachOutlineRow(down, draw, [&](int y, const std::vector<Run>& runs) {
            for (const auto& [first, end] : runs)
                for (int x = first; x < end; ++x) {
                    Run& c = columns[size_t(x - window.left)];
                    c.first = std::min(c.first, y);
                    c.second = y;
                }
        });
    if (!scanned)
        return false;
    // Inside: off the outline, and with the outline on both sides along its row and along its column.
    for (int y = window.top; y < window.bottom; ++y) {
        const Run& r = rows[size_t(y - window.top)];
        if (r.first > r.second)
            continue; // the outline misses the row
        for (int x = std::max(window.left, r.first + 1); x < std::min(window.right, r.second); ++x) {
            const Run& c = columns[size_t(x - window.left)];
            if (y > c.first && y < c.second && !outline.IsWhite(x, y))
                interior->SetPixel(x, y, true);
        }
    }
    return true;
}

} // namespace sketchel
