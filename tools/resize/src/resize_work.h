#pragma once

// What the resize tool does around the common library's resizer: the checks before a resize, the question about a
// read-only source, and the texts of its failures. For the user-interface thread, except `ResizeInto`.

#include <platform/result.h>

#include <QSize>
#include <QString>

class QWidget;

/// Resizes `source` to `size` as it is stored, at JPEG `quality`, into the new file `destination`. Any thread.
HRESULT ResizeInto(const QString& source, const QString& destination, QSize size, int quality, qint64* bytes);

/// When a failure happened: the dialog's first trial, a later trial.
enum class ResizeStage { Opening, Trial };
QString ResizeErrorText(HRESULT code, ResizeStage stage);
/// Tells the user why `source` could not be resized.
void ShowResizeError(QWidget* owner, HRESULT code, const QString& source);

/// Whether the destination that the stored choices give has room; says so when not.
bool CheckResizeDiskSpace(QWidget* owner, const QString& source);
/// Whether the name that the stored choices give fits the file system; says so when not.
bool CheckResizeNameLength(QWidget* owner, const QString& source);

/// Asks before a read-only source is overwritten, then resizes as the stored choices say. `cancelled` tells that the
/// user stopped the run at the question; an empty `written` that the source was left alone.
HRESULT ResizeWithQuestion(QWidget* owner, const QString& source, QString* written, bool* cancelled);
