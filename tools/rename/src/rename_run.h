#pragma once

// The rename itself. Every file first takes a temporary name that no file of its folder bears, then its new name,
// so that files may swap names or shift their numbers. No move replaces a file, and the media database's rows take
// the same two steps as the file, so that a file keeps its keywords and comments under whatever name it ends with.
// Every question comes before the first move, and a journal of the run lets a run that was killed be finished.
// For the user-interface thread, which `RenameRunHost` lets ask and show progress.

#include "rename_plan.h"

/// What the run asks of its dialog.
class RenameRunHost
{
public:
    enum class ReadOnlyAnswer { Yes, No, YesForAll, NoForAll };

    virtual ~RenameRunHost() = default;
    /// Whether the read-only file `from` may become `to`; `several` when the run holds more than one such file.
    virtual ReadOnlyAnswer askAboutReadOnly(const QString& from, const QString& to, bool several) = 0;
    /// One move was attempted.
    virtual void step() = 0;
};

struct RenameOutcome
{
    bool failed = false;
    QStringList temporary;     ///< files that could not be moved back and keep their temporary names
    HRESULT notStarted = S_OK; ///< why no file was moved: the run's journal could not be written
};

/// The smallest number from 1 to 99 999 of a temporary prefix "renameerrorNNNNN-" that no entry of `folders` starts
/// with, in any letter case; 0 when all are taken.
int FreeTemporaryNumber(const QSet<QString>& folders);

/// Renames `files[j]` to `names[j]` plus its extension. `names` holds a name for every file.
RenameOutcome RunRename(const std::vector<RenameFile>& files, const QStringList& names, RenameRunHost& host);
