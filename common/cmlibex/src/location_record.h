#pragma once

#include <platform/result.h>

#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace cmlibex {

/// What a camera wrote about where a picture was taken.
struct LocationRecord
{
    QString latitude;  ///< "35/41/22000"
    QString longitude; ///< the same form
    QString place;
    QString address1;
    QString address2;
    int32_t gaps = 0; ///< `LocationGap` bits of what was not recorded
};

/// Reads the location block to which the maker note `makerNote` points in `file`, the whole JPEG file. `E_FAIL` when
/// the note is another maker's, holds no such entry, or points outside the file.
HRESULT ReadLocationRecord(QByteArrayView makerNote, QByteArrayView file, LocationRecord& record);

} // namespace cmlibex
