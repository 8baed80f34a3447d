#pragma once

#include <platform/result.h>

#include <QString>

class QWidget;

/// Tells the user that `path` could not be processed. Memory, a write-protected disk and a full disk have texts of
/// their own; otherwise `generalText` is shown with the path in place of %1, and the system's reason where there is
/// one. For the user-interface thread.
void ShowToolError(QWidget* owner, HRESULT code, const QString& path, const QString& generalText,
                   const QString& caption);

/// The window that a tool's dialogs and boxes belong to: the active one.
QWidget* ToolOwner();
