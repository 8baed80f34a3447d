#pragma once

#include <cmlibui/dialogs.h>

namespace cmlib {

/// The entries of the library beside this one that holds the dialogs, bound on the first call; null where it cannot
/// be loaded or lacks one of them, which the log tells once.
struct DialogEntries
{
    decltype(CMUIMessageBox)* messageBox = nullptr;
    decltype(CMUIProgressBar)* progressBar = nullptr;
    decltype(CMUIReportProgress)* reportProgress = nullptr;
    decltype(CMUIBrowseForFolder)* browseForFolder = nullptr;
    decltype(CMUIShowProperties)* showProperties = nullptr;
};
const DialogEntries* Dialogs();

/// Whether the process runs a widgets application, whose thread may show dialogs.
bool HasWidgets();

} // namespace cmlib
