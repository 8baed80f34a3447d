#pragma once

// Folder icon colours: a folder may be given a colour, in which its icons are drawn. The colours are kept per exact
// folder path in `HddPIN\FolderIconColor`, follow a renamed folder and go with a deleted one. Any thread may read and
// write them; the dialog and the icons are for the user-interface thread.

#include <QColor>
#include <QIcon>
#include <QString>

#include <cstdint>
#include <optional>

class QWidget;

namespace sourcetree {

/// A colour as the settings keep it: 0x00BBGGRR.
using COLORREF = uint32_t;

std::optional<COLORREF> ReadFolderColor(const QString& path);
void WriteFolderColor(const QString& path, COLORREF color);
void RemoveFolderColor(const QString& path);
/// Removes the colours of `path` and of every folder below it.
void RemoveFolderColors(const QString& path);
/// Moves the colours of `oldPath` and of every folder below it to the same places below `newPath`.
void MoveFolderColors(const QString& oldPath, const QString& newPath);

/// The icon with each pixel's brightness in `color`; alpha stays.
QIcon TintIcon(const QIcon& icon, COLORREF color);
QImage TintImage(QImage image, COLORREF color);

/// The choice in the colour dialog.
struct ColorChoice
{
    COLORREF color = 0;
    bool firstColour = false; ///< the user asked for the folder's own icons back
};

/// Asks for a folder colour; nothing when cancelled.
std::optional<ColorChoice> AskFolderColor(QWidget* owner);

} // namespace sourcetree
