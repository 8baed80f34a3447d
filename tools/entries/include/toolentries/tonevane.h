#pragma once

// The image-compensation tool `Tonevane`. It takes the whole list of pictures at once, shows its settings and its
// progress, and reports the files that it wrote. The tool bar calls `Tonevane`; the focus view of the thumbnail view
// calls `TonevaneEx` and the flags below.

#include <platform/export.h>

#include <QString>
#include <QStringList>

#include <cstdint>

/// What one run of the tool wrote; the tool owns it until `CloseAdjustFileList`.
struct TonevaneResult;

/// Compensates `files`: 1 when done, with `*result` set; anything else when there was nothing to do or the user
/// cancelled. For the user-interface thread.
PICTAVO_ENTRY int32_t Tonevane(const QStringList& files, TonevaneResult** result);
/// The files that the run wrote, in the order of their sources. A source that was skipped has none.
PICTAVO_ENTRY int32_t GetAdjustFileList(TonevaneResult* result, QStringList* written);
/// The source of each file of `GetAdjustFileList`, at the same place: callers pair a result with its picture by this,
/// never by position in their own list.
PICTAVO_ENTRY int32_t GetAdjustFileSources(TonevaneResult* result, QStringList* sources);
/// Frees the result.
PICTAVO_ENTRY void CloseAdjustFileList(TonevaneResult* result);

/// Adjusts `files` automatically, as the focus view asks for it: 1 when done, with `*result` set; 2 when cancelled or
/// failed. For the user-interface thread.
PICTAVO_ENTRY int32_t TonevaneEx(const QStringList& files, TonevaneResult** result);
/// 1 while the notice before an adjustment is to be shown.
PICTAVO_ENTRY int32_t GetTonevaneAttentionFlag();
/// Stores whether that notice is shown; non-zero when stored.
PICTAVO_ENTRY int32_t SetTonevaneAttentionFlag(int32_t flag);
/// 1 when adjusted pictures replace their originals.
PICTAVO_ENTRY int32_t GetTonevaneOverwriteFlag();
