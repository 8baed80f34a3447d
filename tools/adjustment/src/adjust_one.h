#pragma once

// The correction of one picture, for the adjustment run's worker: it touches no widget.

#include <QString>

/// What became of one picture.
enum class AdjustOutcome {
    Done,
    Unreadable, ///< the source could not be loaded
    Failed,     ///< correcting, saving or sizing failed; the destination is as it was
    NoMemory,
};

/// Corrects `source` automatically and saves it as `destination`, keeping the source's Exif data. A JPEG result is
/// re-encoded until its size lies within a tenth of the source's, at most eight times, into one work file in
/// `workFolder`, which then takes the destination's place in one step. With `database` the result's thumbnail is
/// stored.
AdjustOutcome AdjustOneFile(const QString& source, const QString& destination, const QString& workFolder,
                            bool database);
