#pragma once

#include <interfaces/cg_browser.h>

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace ovidra {

/// Asks the user which files a command takes, as the read-image setup dialog does: `inputMode` 0 lets the user choose
/// freely, 1 among the selected or expanded files, any other value not at all. Gives the choice (1 selected, 0 all,
/// 2 expanded, -1 no choice), or nothing when the user cancelled.
using ReadImageChooser = std::function<std::optional<int>(QWidget* parent, int inputMode, int defaultChoice)>;

/// The `GetFileData` scope of a choice of the read-image setup dialog.
constexpr uint32_t ScopeOfReadImageChoice(int choice)
{
    switch (choice) {
    case 1:
    case 3:
        return FILEDATA_SELECTED;
    case 2:
        return FILEDATA_EXPANDED;
    default:
        return FILEDATA_ALL;
    }
}

/// The extension groups of `HasFileOfKinds`, one bit each; extensions match in any case.
enum FileKind : uint32_t {
    kBmpKind = 0x1,
    kJpegKind = 0x2, ///< `.jpg`, `.jpeg`, `.jpe`
    kTiffKind = 0x4, ///< `.tif`, `.tiff`
    kPngKind = 0x8,
    kDvfKind = 0x10,
    kTitleKind = 0x20, ///< `.ttl`
    kQrtKind = 0x40,
    kAviKind = 0x80,
    kMpegKind = 0x100, ///< `.mpg`, `.mpeg`
    kMovKind = 0x200,
    kAsfKind = 0x400,
    kStillPictureKinds = kBmpKind | kJpegKind | kTiffKind | kPngKind,
};

/// The kind bit of a file's extension; 0 for an extension of no group.
uint32_t FileKindOf(const QString& path);

/// Whether the thumbnail view's folder holds a file that the suite takes (as a picture or as a movie) of a kind in
/// `mask`; a mask of 0 takes any such file. False without a view.
bool HasFileOfKinds(ICGBrowser* browser, uint32_t mask);

} // namespace ovidra
