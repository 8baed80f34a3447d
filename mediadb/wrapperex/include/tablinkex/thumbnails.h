#pragma once

// Thumbnails for display: from the media database when it holds a current one that is large enough, otherwise decoded
// from the file, turned upright and stored for the next time. Only requests of up to 160 × 160 use the database.
//
// Any number of threads may call at once; no lock is held while a picture is decoded.
//
// `flags` are those of `CCMDIB::ResizeAndRotate`. Their low four bits say how the picture meets `size`: 0 stretches
// it, 1 and 3 fit it inside with bars, and 2 keeps the height and narrows the caller's `size` to the picture's shape.

#include <platform/export.h>
#include <platform/result.h>

#include <QSize>
#include <QStringList>

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

class CCMDIB;

/// Where a thumbnail came from.
enum class ThumbnailSource : int32_t { None = 0, File = 1, Database = 2 };

using ThumbnailList = std::vector<std::unique_ptr<CCMDIB>>;

/// Receives a thumbnail, valid during the call, and its path's position from 1. A result other than 0 stops the walk.
using ThumbnailProc = std::function<uint32_t(CCMDIB* image, int32_t index)>;

/// Reads the settings that these functions follow, unless a call has read them already, so that a thread that then
/// asks for the first thumbnail does not wait for the settings store.
PICTAVO_API void OvDBWxReadSettings();

/// The thumbnail at 80 × 60, with flags 16. `shot` may be null; so may `image`, which only refreshes the row.
PICTAVO_API HRESULT OvDBWxGetThumbnail(const QString& path, CCMDIB* image, time_t* shot);

/// The thumbnail at `size`, with the times of shooting, last write and creation. Every pointer but `size` may be null.
PICTAVO_API HRESULT OvDBWxGetThumbnailEx(const QString& path, int32_t flags, QSize* size, CCMDIB* image, time_t* shot,
                                         time_t* written, time_t* created, ThumbnailSource* source);

/// Appends a thumbnail for each path, until one fails. `source`, which may be null, tells of the last one.
PICTAVO_API HRESULT OvDBWxGetThumbnailExBatch(const QStringList* paths, int32_t flags, QSize* size,
                                              ThumbnailList* images, ThumbnailSource* source);

/// Empties the list.
PICTAVO_API HRESULT OvDBWxFreeThumbnailExBatch(ThumbnailList* images);

/// Hands the thumbnail of each path to `proc`. Returns 0, the failure that ended the walk, or the result with which
/// `proc` stopped it.
PICTAVO_API HRESULT OvDBWxGetThumbnailEx2(const QStringList* paths, int32_t flags, QSize* size,
                                          const ThumbnailProc& proc);
