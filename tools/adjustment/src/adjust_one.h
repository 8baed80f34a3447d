#pragma once

// The correction of one picture, for the adjustment run's worker: it touches no widget.

#include <QString>

/// What became of one picture.
enum class AdjustOutcome {
    Done,
    Unreadable, ///< the source could not be loaded
    Failed,     ///< correcting, saving or sizing failed; the destination is as it was
    NoMemory,
    CutShort, ///< the source ends before its picture does; nothing was written
};

/// Corrects `source` automatically and saves it as `destination`, keeping the source's Exif data. A JPEG result is
/// re-encoded until its picture data lie within a tenth of the source's, at most eight times and never below quality
/// 60, into one work file in `workFolder`, which then takes the destination's place in one step. With `database` the
/// result's thumbnail is stored. A source whose data end early is corrected only `damagedToo`.
AdjustOutcome AdjustOneFile(const QString& source, const QString& destination, const QString& workFolder, bool database,
                            bool damagedToo = false);
