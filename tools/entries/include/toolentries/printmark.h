#pragma once

// The print-order tool `Printmark`. The browser opens its dialog over the pictures of a memory card, which writes
// the card's DPOF print order `MISC/AUTPRINT.MRK`, and has it drop the jobs of deleted pictures from the orders of all
// cards when the browser ends.

#include <interfaces/cg_browser.h>
#include <platform/export.h>

#include <cstdint>

/// What `PrintmarkDlg` answers.
enum PrintmarkResult : int32_t {
    kPrintmarkUnavailable = -1, ///< the dialog could not be made
    kPrintmarkSaved = 1,
    kPrintmarkCancelled = 2,
};

/// Runs the DPOF Setting dialog over the files of `browser`. For the user-interface thread.
PICTAVO_ENTRY int32_t PrintmarkDlg(ICGBrowser* browser);
/// Refreshes the print order of every card. For the user-interface thread.
PICTAVO_ENTRY void UpdateDPOF();
