#pragma once

// The lists of files that the suite's programs send each other, and the small pictures that list views show of them.
// Any thread may call.

#include <cmlib/dib.h>

#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

/// One entry of a file-list text.
struct CCmFileInfo
{
    QString path;
    int32_t state = 0; ///< the entry's first number, such as its selection bits
    int32_t value = 0; ///< its second number

    bool operator==(const CCmFileInfo&) const = default;
};

using CCmFileInfoList = std::vector<CCmFileInfo>;

/// The size of a list thumbnail.
inline constexpr QSize kListThumbnailSize(80, 60);

/// The three numbers that open a file-list text: the sender's first number, its second, and the list's mode.
struct FileListHeader
{
    int32_t first = 0;
    int32_t second = 0;
    int32_t mode = 0;
};

/// The one reader of the file-list texts that the browser sends: "first|second|mode|" and then, for each entry, its
/// escaped path and up to two numbers, each field ended by "|", and an empty field that closes the entry:
/// "path|state|value||", "path|state||" or "path||". Fields beyond the second number are skipped up to the closing
/// one. An empty path, or a path without its "|", ends the list; an entry cut off after its path keeps it, with the
/// numbers that arrived. Numbers are read as the senders write them: blanks, a sign and the digits up to the first
/// other character. Appends to `list`; `header` (may be null) receives the header's numbers once it is whole, and
/// `progress` (may be empty) hears the percentage of the text read before each entry. E_FAIL, with nothing
/// appended, when the header is incomplete or nothing follows it.
PICTAVO_API HRESULT ParseFileListText(QStringView text, FileListHeader* header, CCmFileInfoList* list,
                                      const std::function<void(int percent)>& progress = {});

/// Appends the entries of the text "n|x|y|path|a|b||path|a|b||..." to `list`, undoing the field escape of the paths.
/// `first`, which may be null, receives n. E_FAIL when the header is incomplete or nothing follows it.
PICTAVO_API HRESULT CMTLChangeFileInfo(const QString& text, int* first, CCmFileInfoList* list);

/// Empties the list. E_INVALIDARG for null.
PICTAVO_API HRESULT CMTLDeleteFileInfo(CCmFileInfoList* list);

/// Appends an upright list thumbnail of the file to `images`. Returns its index, or -1 when the file does not decode.
PICTAVO_API int CMTLSyGetImage(const CCmFileInfo* info, QList<QImage>* images);

/// Makes `picture` a list thumbnail, in place, and appends it to `images`. Returns its index, or -1.
PICTAVO_API int CMTLSyGetImageEx(CCMDIB* picture, QList<QImage>* images);

/// Draws the check mark of a classified picture over a 24-bit list thumbnail. 0x80070032 for any other picture.
PICTAVO_API HRESULT CMTLDrawNonSupportMark(CCMDIB* picture);

/// Stores or loads a list thumbnail, which may be a null image.
PICTAVO_API HRESULT CMTLArchiveBitmap(platform::Archive& archive, QImage* bitmap);
