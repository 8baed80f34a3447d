#pragma once

#include <platform/export.h>

#include <QString>

#include <atomic>
#include <functional>

class QWidget;

/// What a worker shares with the progress dialog. It belongs to the caller, who may derive from it to add the
/// worker's input and results.
struct PICTAVO_API CPgBarData
{
    /// Set once the dialog is closing. The worker tests it between items and returns soon after.
    std::atomic<bool> cancelled = false;
    /// The dialog while it runs. A worker may name it as the owner of a message box, but never calls it.
    std::atomic<QWidget*> dialog = nullptr;

    /// Posts a copy of `text` and the percentage done to the dialog; for the worker's thread.
    /// A null text or a percentage of 0 leaves that part of the dialog as it is.
    void report(const QString& text, int percent) const;
};

/// The work behind a progress dialog. It runs on a thread of its own.
using ProgressWorker = std::function<void(CPgBarData*)>;

/// What `CMTLProgressBar` returns, whether the worker finished or was cancelled.
inline constexpr int kProgressEnded = 2;
/// What `CMTLProgressBar` returns in a program that has no widgets.
inline constexpr int kProgressUnavailable = -1;

/// The progress dialog can be recognised by this value of its property "userData".
inline constexpr int kProgressDialogMark = 31415926;

/// Runs `worker` behind a modal progress dialog, and returns once the worker has ended. Without `showCancel` the
/// user cannot stop it. Without `data` the worker gets a block of the dialog's. For the user-interface thread.
PICTAVO_API int CMTLProgressBar(const ProgressWorker& worker, const QString& title, bool showCancel,
                                CPgBarData* data = nullptr);
