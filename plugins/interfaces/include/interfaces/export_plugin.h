#pragma once

// The entries of an export plug-in. A `.kxe` in the program folder offers one or more export types (print, mail,
// wallpaper, slide show, homepage); the browser's export pane shows one button for each and hands the chosen files to
// `OpenWindow`. Host and plug-ins include this one header, so that an entry with a wrong signature does not build.
//
// The host binds each entry by name at every call and passes the type (0 .. count - 1) first. For a missing entry the
// host yields `kEntryMissing` itself. Every entry is called on the user-interface thread.
//
// This header must not share a source file with another plug-in family's header: the families name some entries alike.

#include <interfaces/cg_browser.h>
#include <platform/art.h>
#include <platform/export.h>
#include <platform/message_port.h>
#include <platform/result.h>

#include <QList>
#include <QPixmap>
#include <QString>

#include <array>
#include <cstdint>

class QPrinter;

namespace exportplugin {

/// What the host yields for an entry that the plug-in does not export.
inline constexpr HRESULT kEntryMissing = MakeResult(0x80070032);

/// The pictures of a button, in this order.
enum ButtonPicture : int { kNormalPicture, kPressedPicture, kHotPicture, kDisabledPicture, kButtonPictureCount };

/// `GetFileMode`: the plug-in takes the list as it stands and the user is not asked which files.
inline constexpr int32_t kNoFileChoice = -1;
/// `OpenWindow`'s mode for a list that holds exactly the files dropped on the button.
inline constexpr int32_t kDroppedFilesMode = 4;

/// The pictures of a button: its drawing at rest, 77 x 67, and the other states made from it.
inline std::array<QPixmap, kButtonPictureCount> ButtonPictures(const QString& drawing)
{
    const QImage normal = platform::RenderArt(drawing, QSize(77, 67));
    const platform::ArtState states[] = {platform::ArtState::Normal, platform::ArtState::Pressed,
                                         platform::ArtState::Hover, platform::ArtState::Disabled};
    std::array<QPixmap, kButtonPictureCount> pictures;
    for (int picture = 0; picture < kButtonPictureCount; ++picture)
        pictures[size_t(picture)] = QPixmap::fromImage(platform::DeriveArtState(normal, states[picture]));
    return pictures;
}

/// The kinds of `PrintOpen`.
enum PrintKind : int32_t { kEasyPrint = 0, kPrintImage = 1, kPrintIndex = 2 };

} // namespace exportplugin

/// One export type as the plug-in describes it.
struct EXPORTINFO
{
    QString name;    ///< the button's caption and the name in the thumbnail view's export menu
    QString toolTip; ///< the button's tool tip
    std::array<QPixmap, exportplugin::kButtonPictureCount> pictures; ///< normal, pressed, mouse over, disabled
    int32_t priority = 0;                                            ///< the smaller comes first
    int32_t flag = 0;                                                ///< the plug-in's own; the host never reads it
};

/// The number of export types of the plug-in. A plug-in without types is not loaded.
PICTAVO_ENTRY HRESULT GetNumOfType(int32_t* count);
/// Describes `type`. E_INVALIDARG for a null `info`; for a type that it does not have: 0, and `info` as it was.
PICTAVO_ENTRY HRESULT GetInfo(int32_t type, EXPORTINFO* info);
/// The hint that tells the user how to start `type`: `which` 0 words it for the button, 1 for the menu. E_FAIL, and an
/// empty text, for a type or a `which` that the plug-in does not have.
PICTAVO_ENTRY HRESULT GetErrorString(int32_t type, int32_t which, QString* text);
/// How the user chooses the files: 0 among the selected, expanded or all files; 1 the selected files;
/// `kNoFileChoice` none. A type that does not care leaves `*mode` as it was.
PICTAVO_ENTRY HRESULT GetFileMode(int32_t type, int32_t* mode);
/// The printer settings that the user chose in the browser; the host keeps them alive while it runs.
PICTAVO_ENTRY HRESULT SetPrintMode(int32_t type, QPrinter* printer);
/// Runs the export of `files`. `notify` is the export pane's port: with an empty list the plug-in posts
/// `OVM_EXPORT_CANCELED` to it and returns E_FAIL. A plug-in that changed or wrote a file names it in
/// `OvExport\SaveFile`/"UpdateFile" before it returns.
PICTAVO_ENTRY HRESULT OpenWindow(int32_t type, platform::PortHandle notify, platform::PortHandle mainWindow,
                                 QList<CGFILEINFO>* files, int32_t mode);
/// Prints `files` in the way `printKind` (exportplugin::PrintKind) names; only the print plug-in has it.
PICTAVO_ENTRY HRESULT PrintOpen(int32_t printKind, int32_t type, platform::PortHandle notify,
                                platform::PortHandle mainWindow, QList<CGFILEINFO>* files);
