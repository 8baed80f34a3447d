#include "maker_note_entries.h"

#include <QtEndian>

#include <cstring>

namespace property {
namespace {

constexpr char kMaker[] = "Tessavo";
constexpr qsizetype kMakerBytes = sizeof kMaker - 1;
constexpr qsizetype kCountOffset = 12;
constexpr qsizetype kFirstEntry = 14;
constexpr qsizetype kEntryBytes = 12;
constexpr uint16_t kShortType = 3;

} // namespace

bool IsMakersNote(QByteArrayView note)
{
    return note.size() >= kMakerBytes && std::memcmp(note.data(), kMaker, kMakerBytes) == 0;
}

std::vector<MakerNoteNumber> MakerNoteNumbers(QByteArrayView note)
{
    std::vector<MakerNoteNumber> numbers;
    if (!IsMakersNote(note) || note.size() < kFirstEntry)
        return numbers;
    const auto* bytes = reinterpret_cast<const uint8_t*>(note.data());
    const int count = qFromLittleEndian<uint16_t>(bytes + kCountOffset);
    for (int i = 0; i < count; ++i) {
        const qsizetype at = kFirstEntry + i * kEntryBytes;
        if (at + kEntryBytes > note.size())
            break;
        const uint16_t type = qFromLittleEndian<uint16_t>(bytes + at + 2);
        const uint32_t values = qFromLittleEndian<uint32_t>(bytes + at + 4);
        if (type == kShortType && values == 1)
            numbers.push_back({qFromLittleEndian<uint16_t>(bytes + at), qFromLittleEndian<uint16_t>(bytes + at + 8)});
    }
    return numbers;
}

} // namespace property
