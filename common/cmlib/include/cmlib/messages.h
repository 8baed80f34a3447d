#pragma once

// Message boxes. They show plain text, since file names may hold markup. Any thread may ask for one: it runs on
// the user-interface thread while the caller waits, so that thread must not be blocked waiting for the caller.

#include <cmlib/string_table.h>
#include <platform/export.h>
#include <platform/result.h>

#include <QMessageBox>
#include <QString>

#include <cstdint>

/// The icon and the buttons of a message box: `{QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}`.
struct MessageStyle
{
    QMessageBox::Icon icon = QMessageBox::Warning;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton; ///< `NoButton` takes the accepting one.
};

/// Shows a modal box and returns the button that was pressed. Without an owner it belongs to the active window;
/// an empty caption stands for the suite's name. A program without widgets gets a log line and `NoButton`.
PICTAVO_API QMessageBox::StandardButton ShowMessage(QWidget* owner, const QString& text, const QString& caption = {},
                                                    const MessageStyle& style = {});

/// What the user reads when the library or program `part` of the tool or command `tool` is missing or cannot be
/// loaded. The loader's own words, which name build folders, go to the log instead; `loaderText` may be empty.
PICTAVO_API QString MissingPartText(const QString& tool, const QString& part, const QString& loaderText = {});

/// Shows the text `id` of `module` with two numbers in place of %1 and %2.
PICTAVO_API void CMTLMessageBox(ModuleInstance module, int id, const MessageStyle& style, int32_t first,
                                int32_t second);

/// Shows the text `id` of `module` with `argument` in place of %1, and returns the button that was pressed.
PICTAVO_API QMessageBox::StandardButton CMTLMessageBox(ModuleInstance module, int id, const MessageStyle& style = {},
                                                       const QString& argument = {});

/// What a result code, or the bare system code within one, means in the user's language; empty when unknown.
PICTAVO_API QString SystemErrorText(HRESULT code);

/// Stands for the calling thread's `errno` in `CMTLErrorMessageBox`.
inline constexpr HRESULT kThreadLastError = -241;

/// Returns the text for `code` and, with `show`, presents it in a box.
PICTAVO_API QString CMTLErrorMessageBox(bool show, HRESULT code);

/// Presents the error `code` of the file `path` as `CMTLErrorMessageBox` does, with the file's name above it.
PICTAVO_API void ShowFileError(const QString& path, HRESULT code);
