#pragma once

// The batch rename tool `rename`. The browser hands it the chosen files; its dialog gives them a character string (or
// each its own name) joined with a running number, shows the names before and after, and renames the files so that
// each one's keywords and comments go with it. The settings stay in "Tool1\Rename" for the next time.

#include <interfaces/cg_browser.h>
#include <platform/export.h>
#include <platform/folders.h>

#include <QList>

#include <cstdint>

/// What `Rename` answers.
enum RenameResult : int32_t {
    kRenameUnavailable = -1, ///< the dialog could not be made
    kRenameRan = 1,          ///< the files were renamed, also when some of them failed and the user was told so
    kRenameCancelled = 2,    ///< nothing was renamed
};

/// Runs the rename dialog over `files`, which stay the caller's and are not changed. For the user-interface thread.
PICTAVO_ENTRY int32_t Rename(const QList<CGFILEINFO>* files);

/// The journal that a rename run keeps in the data folder while it moves files. One that is left over belongs to a run
/// that was killed: `FinishRenames` finishes that run.
inline QString RenameJournalPath()
{
    return platform::DataFolder() + QStringLiteral("/rename-journal.json");
}

/// Finishes the rename run that a killed program left, giving its files their new names or back their old ones, and
/// tells the user which it did. For the user-interface thread.
PICTAVO_ENTRY void FinishRenames();
