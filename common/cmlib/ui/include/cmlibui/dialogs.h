#pragma once

// The message box, the progress dialog and the folder dialog of the common library, and the file manager's properties
// window. They live apart from the common library, which loads them from beside itself when a program first shows
// one, so that a program without widgets does not load Qt Widgets with it. Callers use <cmlib/messages.h>,
// <cmlib/progress.h> and <cmlib/shell.h>.

#include <cmlib/messages.h>
#include <cmlib/progress.h>
#include <platform/export.h>

#include <QFileDialog>
#include <QString>
#include <QUrl>

/// Runs the modal box with `title` over `owner`, or else over the active window. For the user-interface thread.
PICTAVO_ENTRY QMessageBox::StandardButton CMUIMessageBox(QWidget* owner, const QString& text, const QString& title,
                                                         const MessageStyle& style);

/// Runs `worker` behind the modal progress dialog `title` and returns once it has ended. For the user-interface
/// thread.
PICTAVO_ENTRY void CMUIProgressBar(const ProgressWorker& worker, const QString& title, bool showCancel,
                                   CPgBarData* data);

/// Posts `text` and `percent` to the progress dialog `dialog`; for the worker's thread.
PICTAVO_ENTRY void CMUIReportProgress(QWidget* dialog, const QString& text, int percent);

/// Lets the user pick a folder, as `CMTLBrowseForFolder`; `caption` titles the dialog when there is an initial
/// folder, whose box `title` then labels.
PICTAVO_ENTRY QString CMUIBrowseForFolder(QWidget* owner, const QString& title, const QString& caption,
                                          const QString& initialFolder, const QString& rootFolder,
                                          QFileDialog::Options options);

/// Asks the file manager to show the properties of `item`; false when none answers.
PICTAVO_ENTRY bool CMUIShowProperties(const QUrl& item);
