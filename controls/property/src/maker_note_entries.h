#pragma once

// The numbers of the maker note that Tessavo cameras write: a 12-byte header that begins with the maker's name, a
// 16-bit entry count, and 12-byte entries of tag, type, count and value, all little-endian.

#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <vector>

namespace property {

/// The maker-note tag of the camera's white-balance setting.
inline constexpr uint16_t kMakerNoteWhiteBalance = 3;

struct MakerNoteNumber
{
    uint16_t tag = 0;
    uint16_t value = 0;
};

/// Whether the note is of the maker's format.
bool IsMakersNote(QByteArrayView note);

/// The single 16-bit numbers of the note, in their order, as far as the entries lie inside it. Empty for a note of
/// another maker.
std::vector<MakerNoteNumber> MakerNoteNumbers(QByteArrayView note);

} // namespace property
