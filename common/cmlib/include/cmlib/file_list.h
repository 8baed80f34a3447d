#pragma once

// The lists of files that the suite's programs send each other, and the small pictures that list views show of them.
// Any thread may call.

#include <cmlib/dib.h>

#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>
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
