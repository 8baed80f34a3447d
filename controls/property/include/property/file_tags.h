#pragma once

// A file's raw Exif and TIFF tags, in one list with its records of the media database. Any thread may call.

#include <arcalog/records.h>
#include <platform/export.h>
#include <platform/result.h>

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

/// Appends a group of tags for each of the `PictureInfoKind` bits in `kinds` that the file has ("MainImage",
/// "ThumbnailImage", "Tiff_0thIFD", "Tiff_1thIFD", "Exif", "GPS"), and then the file's database records.
/// `E_INVALIDARG` when `kinds` names none of them.
PICTAVO_API HRESULT PrGetFileInfo(const QString& path, uint32_t kinds, MetaDataList& list);

/// Where a walk over a list stands. Start with an empty one.
struct TagPosition
{
    size_t record = 0;
    size_t tag = 0;
};
using TagCursor = std::optional<TagPosition>;

/// Steps to the next tag of `list` and returns 0; `tag` then points into the list. At the end it empties `cursor` and
/// returns `S_FALSE`.
PICTAVO_API HRESULT PrGetNext(const MetaDataList& list, TagCursor& cursor, QString& recordName,
                              const _tagMETATAG*& tag);

/// Empties the list. One that is empty already gives `E_INVALIDARG`.
PICTAVO_API HRESULT PrDeleteList(MetaDataList& list);
