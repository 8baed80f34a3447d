#pragma once

// The records in which metadata and thumbnails travel to and from the media database. They are plain values that own
// their contents: copy them freely. The `Free…` functions only empty them, and nothing leaks without them.

#include <arcalog/results.h>
#include <platform/export.h>
#include <platform/system_time.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

/// The kind of value in a column. The numbers are those of `ovdb.ini`.
enum class MetaType : int32_t { None = -1, Text = 0, Integer = 1, Binary = 2 };

/// The value of a tag: nothing, a text, an integer or a binary block.
using MetaValue = std::variant<std::monostate, QString, int32_t, QByteArray>;

/// One value of one column of a data table, such as `{ovdb::kMake, maker}`. Name it alone, `{ovdb::kCity}`, to ask
/// for a value.
struct PICTAVO_API _tagMETATAG
{
    QString szName;
    MetaValue pData = {};

    /// The kind of the value held.
    MetaType nType() const;
    /// The value's size in bytes; a text counts as UTF-8 with a terminating zero.
    int32_t nSize() const;
    /// The text held; empty for any other kind.
    QString text() const;
    /// The integer held; 0 for any other kind.
    int32_t integer() const;

    bool operator==(const _tagMETATAG&) const = default;
};
using MetaTagList = std::vector<_tagMETATAG>;

/// A file's row in one data table: a tag for each column that holds a value.
struct _tagMETADATA
{
    QString szTableName;
    MetaTagList TagList = {};

    bool operator==(const _tagMETADATA&) const = default;
};
using MetaDataList = std::vector<_tagMETADATA>;

/// A row of a data table, read by its position.
struct _tagMETAIDXDATA
{
    MetaTagList TagList;
    uint32_t nIndex = 0; ///< The position, from 1.
};
using MetaIdxDataList = std::vector<_tagMETAIDXDATA>;

/// The thumbnail part of a file's row.
struct PICTAVO_API _tagIMAGEDATA
{
    /// Bits per pixel of every stored thumbnail.
    static constexpr int32_t kBitcount = 24;
    /// The wrappers store no thumbnail that is wider or higher than this.
    static constexpr int32_t kMaxSide = 160;

    /// 24-bit pixels, bottom row first, each row padded to 4 bytes; empty when there is no thumbnail.
    QByteArray pThumbnail = {};
    int32_t nThumbnailWidth = 0;
    int32_t nThumbnailHeight = 0;
    int32_t nWidth = 0; ///< Of the picture itself.
    int32_t nHeight = 0;
    int32_t nBitcount = 0;
    SYSTEMTIME stUpdateTM = {}; ///< The file's last write, in local time, when the thumbnail was made.

    /// The number of bytes that 24-bit pixels of the thumbnail's width and height take; 0 unless both are positive.
    int64_t blockSize() const;
    /// Whether the block is there and its length agrees with the thumbnail's width, height and depth.
    bool hasThumbnail() const;
};
using ImageDataList = std::vector<_tagIMAGEDATA>;

/// What `OvAVDBReadImages` reports of one file.
struct _tagIMAGEITEM
{
    QString szPath;
    int32_t nIndex = 0;      ///< The path's position in the caller's list, from 1.
    _tagIMAGEDATA ImageData; ///< All zero when the file has no row.
};

enum class ImageItemKind : int32_t { Found = 1, NotFound = 2 };

/// Receives one file, with the value that the caller passed. A result other than 0 asks the reader to stop.
using IMAGEITEMPROC = std::function<int32_t(ImageItemKind kind, intptr_t value, _tagIMAGEITEM* item)>;

/// The first tag named `column`, or null.
PICTAVO_API const _tagMETATAG* FindMetaTag(const MetaTagList& tags, const QString& column);
/// The first record of `table`, or null.
PICTAVO_API const _tagMETADATA* FindMetaData(const MetaDataList& records, const QString& table);
/// The names in a `Keywords` or `Person` text: every piece between two bars that is not empty.
PICTAVO_API QStringList SplitKeywords(const QString& text);

// Each of the following gives `E_INVALIDARG` for a null pointer.

/// Drops the tag's value; its name stays.
PICTAVO_API HRESULT FreeMetaTag(_tagMETATAG* tag);
/// Empties the list.
PICTAVO_API HRESULT FreeMetaTagList(MetaTagList* tags);
/// Empties the list. A list that is empty already gives `E_INVALIDARG`.
PICTAVO_API HRESULT FreeMetaDataList(MetaDataList* records);
/// Empties the list.
PICTAVO_API HRESULT FreeMetaIdxDataList(MetaIdxDataList* rows);
/// Drops the thumbnail's pixels; the other fields stay.
PICTAVO_API HRESULT FreeImageData(_tagIMAGEDATA* image);
/// Empties the list.
PICTAVO_API HRESULT FreeImageDataList(ImageDataList* images);
/// Empties the list.
PICTAVO_API HRESULT FreeStringList(QStringList* strings);
/// Gives `destination` the text or integer of `source`. Its name stays, and other kinds of value are not copied.
PICTAVO_API HRESULT CopyMetaTag(const _tagMETATAG* source, _tagMETATAG* destination);
