#pragma once

// The entries of an arrange plug-in. A `.kxa` in the program folder offers one modal classification dialog (by date,
// keyword, person or place) that reads the chosen files from the thumbnail view and writes what the user decided to
// the media database. The browser's tool bar lists the plug-ins under Organize. Host and plug-ins include this one
// header, so that an entry with a wrong signature does not build.
//
// The host binds each entry by name at every call and yields `kEntryMissing` itself for a missing one. Every entry is
// called on the user-interface thread.
//
// This header must not share a source file with another plug-in family's header: the families name some entries alike.

#include <platform/export.h>
#include <platform/result.h>

#include <QIcon>
#include <QString>

#include <cstdint>

class QWidget;

namespace arrangeplugin {

/// What the host yields for an entry that the plug-in does not export.
inline constexpr HRESULT kEntryMissing = MakeResult(0x80070032);
/// What the host yields for a record without a loaded module.
inline constexpr HRESULT kModuleNotLoaded = MakeResult(0x81000003);

} // namespace arrangeplugin

/// The plug-in's place under Organize: the smaller comes first. Missing, or 0: after every plug-in below 1000.
PICTAVO_ENTRY HRESULT GetPriority(int32_t* priority);
/// The title of the Organize item and its icon. `kind` is not used.
PICTAVO_ENTRY HRESULT GetTitle(int32_t kind, QString* title, QIcon* icon);
/// Runs the classification dialog over `parent` on the files that `ICGBrowser::GetFileData` gives for `scope`:
/// 0 when it ended with OK, E_FAIL otherwise. `position` is the host's own and may be ignored.
PICTAVO_ENTRY HRESULT OpenWindow(int32_t position, QWidget* parent, uint32_t scope);
