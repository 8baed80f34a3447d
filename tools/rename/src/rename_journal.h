#pragma once

// The journal of a rename run. Before the first file moves, the run writes the old, temporary and new name of every
// file that it will move into a file of the data folder, and it removes that file when it ends. A run that was killed
// leaves its journal behind, and the next start of the browser, or the next rename, finishes it from there: a run
// that had begun to give the files their new names gives the rest theirs, one that had not gives every file back the
// name that it had. The media database's rows go along. No widgets; the thread that runs the rename uses it.

#include <platform/named_lock.h>
#include <platform/result.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// One file of a run.
struct RenameJournalEntry
{
    QString old;
    QString temporary;
    QString target;

    bool operator==(const RenameJournalEntry&) const = default;
};

/// The journal of the run under way, which holds the lock of the runs while it lives.
class RenameJournal
{
public:
    RenameJournal();
    /// Removes the journal: the run has ended.
    ~RenameJournal();
    Q_DISABLE_COPY_MOVE(RenameJournal)

    /// Writes the journal, flushed to the disk; until then no file may move.
    HRESULT begin(const std::vector<RenameJournalEntry>& entries);
    /// Marks that every file has taken its temporary name and the new names come next.
    HRESULT enterSecondPhase();

private:
    platform::NamedLock m_lock;
    std::vector<RenameJournalEntry> m_entries;
    bool m_written = false;
};

/// What finishing a run that was killed did.
struct FinishedRenameRun
{
    bool completed = false; ///< the files took their new names; else they took back their old ones
    int moved = 0;          ///< files that left their temporary names for the names that the run chose for them
    bool failed = false;    ///< some files could not take their new names and went back to their old ones
    QStringList temporary;  ///< files that could take neither name and keep their temporary ones
};

/// Finishes the run that a killed process left, unless a run is under way now; none when there is nothing to finish
/// or no file had to move.
std::optional<FinishedRenameRun> FinishInterruptedRename();
