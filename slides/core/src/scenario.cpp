#include "scenario.h"

#include <algorithm>

namespace slidecorex {

int Scenario::transition() const
{
    if (slides.empty())
        return 0;
    int shortest = length;
    for (const ScenarioSlide& slide : slides)
        shortest = std::min(shortest, slide.length);
    return std::min(kTransitionUnits, shortest / 3);
}

Rect FramingRegion(const ANALYSIS_ENTRY& entry)
{
    // The user's switch-off is the region (-1, -1, -1, -1): such a picture is shown whole.
    if (entry.region == Rect{-1, -1, -1, -1})
        return {};
    if (!entry.region.isEmpty())
        return entry.region;
    return entry.detected.isEmpty() ? Rect{} : entry.detected;
}

Scenario BuildScenario(int type, int option, int wantedSeconds, const AnalysisList& entries)
{
    Analysis values;
    for (const ANALYSIS_ENTRY* entry : entries)
        if (entry)
            values.push_back(*entry);
    return BuildScenario(type, option, wantedSeconds, values);
}

Scenario BuildScenario(int type, int option, int wantedSeconds, const Analysis& entries)
{
    Scenario scenario;
    scenario.type = std::clamp(type, 0, int(kEffectTypeCount) - 1);
    scenario.option = option;
    std::vector<const ANALYSIS_ENTRY*> ordered;
    for (const ANALYSIS_ENTRY& entry : entries)
        ordered.push_back(&entry);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ANALYSIS_ENTRY* a, const ANALYSIS_ENTRY* b) { return a->index < b->index; });

    size_t count = ordered.size();
    if (wantedSeconds < 0) {
        scenario.length = int(std::max<size_t>(count, 1)) * kAutomaticSlideUnits;
        scenario.length = std::max(scenario.length, kShortestShowSeconds * kUnitsPerSecond);
    } else {
        scenario.length = wantedSeconds * kUnitsPerSecond;
        count = std::min(count, size_t(scenario.length / kMinimumSlideUnits));
    }
    // The pictures share the length; the first ones get the units that do not divide evenly.
    for (size_t i = 0; i < count; ++i) {
        ScenarioSlide slide;
        slide.path = ordered[i]->path;
        slide.index = ordered[i]->index;
        if (option == 1)
            slide.region = FramingRegion(*ordered[i]);
        slide.start = int(int64_t(scenario.length) * int64_t(i) / int64_t(count));
        slide.length = int(int64_t(scenario.length) * int64_t(i + 1) / int64_t(count)) - slide.start;
        scenario.slides.push_back(slide);
    }
    return scenario;
}

} // namespace slidecorex
