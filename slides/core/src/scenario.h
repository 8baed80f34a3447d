#pragma once

// A scenario: the pictures of an effect slide show on a timeline in units of 1/30 s, with the music under them.
// Plain values, so that the preview and the export each work on a copy.

#include <slidecorex/slide_core.h>

#include <QString>

#include <vector>

namespace slidecorex {

/// The shortest time that a picture stays, and the time of each picture of a show whose length follows the pictures.
inline constexpr int kMinimumSlideUnits = 45;
inline constexpr int kAutomaticSlideUnits = 4 * kUnitsPerSecond;
/// The longest change from one picture to the next, and the fades at both ends.
inline constexpr int kTransitionUnits = kUnitsPerSecond;
/// The shortest show, in seconds, and the longest.
inline constexpr int kShortestShowSeconds = 5;
inline constexpr int kLongestShowSeconds = 999;

struct ScenarioSlide
{
    QString path;
    int index = 0;
    /// Where the picture is framed, in the upright picture's pixels; empty: the whole picture.
    Rect region;
    int start = 0;
    int length = 0;
};

struct Scenario
{
    int type = kEffectCrossFade;
    int option = 0;
    int length = 0;
    bool pal = false;
    QString music;
    QString errorPicture;
    std::vector<ScenarioSlide> slides;

    int transition() const;
};

/// Lays the entries out over the wanted length (seconds, -1 automatic). Entries are taken in the order of their
/// index; those that do not fit are left out.
Scenario BuildScenario(int type, int option, int wantedSeconds, const Analysis& entries);
/// The same over a list of the flat entry points, whose empty places are passed over.
Scenario BuildScenario(int type, int option, int wantedSeconds, const AnalysisList& entries);

/// The region on which an entry is framed: the user's, else the detected one; empty for none.
Rect FramingRegion(const ANALYSIS_ENTRY& entry);

} // namespace slidecorex
