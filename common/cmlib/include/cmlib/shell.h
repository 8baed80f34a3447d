#pragma once

// Dealings with the desktop. For the user-interface thread.

#include <platform/export.h>

#include <QFileDialog>
#include <QString>
#include <QUrl>

#include <cstdint>

/// Lets the user pick a folder, starting at `initialFolder` and staying within `rootFolder` where they are given.
/// `title` tells what the folder is for. Empty when cancelled.
PICTAVO_API QString CMTLBrowseForFolder(QWidget* owner, const QString& title, const QString& initialFolder = {},
                                        const QString& rootFolder = {}, QFileDialog::Options options = {});

/// The address by which the desktop knows `path`; empty unless the path is absolute and exists.
PICTAVO_API QUrl CMTLGetItemIDList(const QString& path);

/// Asks the file manager to show the properties of `path`; false when none answers.
PICTAVO_API bool CMTLShowProperties(const QString& path, QWidget* owner);

/// Handles the events that are waiting, to keep `window` alive inside a long loop. Does nothing without a window.
PICTAVO_API void CMTLProcessWinMessages(QWidget* window);

/// Lets another program of the suite come to the front. That takes no permission here, so it is always 0.
PICTAVO_API int32_t CMTLAllowSetForegroundWindow();
