#pragma once

// Storing what the user decided in a classification dialog: one entry for each picture in each folder. For the
// progress dialog's worker thread; it touches no widget.

#include <classify/variant.h>

#include <QString>

#include <vector>

struct CPgBarData;

namespace arrange {

/// One picture of one folder.
struct ClassifyEntry
{
    QString path;
    QString name;     ///< the person, keyword or prefecture, without bars
    QString latitude; ///< of the prefecture, as the list file gives it
    QString longitude;
};

struct RegisterOutcome
{
    int notStored = 0;      ///< pictures that failed; they were left as they were
    bool nameLimit = false; ///< the pass ended at a picture that holds the most names already
};

/// Stores the entries in order until `progress` is cancelled. A person or keyword is added to those stored; a
/// prefecture replaces the stored location, with `noCity` as its city, unless the picture has that prefecture.
/// `progressText` takes the position, the count and the file name.
RegisterOutcome RegisterEntries(ClassifyKind kind, const std::vector<ClassifyEntry>& entries, const QString& noCity,
                                const QString& progressText, CPgBarData* progress);

} // namespace arrange
