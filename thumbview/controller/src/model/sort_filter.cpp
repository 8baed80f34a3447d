#include "model/sort_filter.h"

#include <pagemodel/kinds.h>

#include <array>

namespace trevant {

QChar SortLetter(uint32_t kind, bool useDateTimeOriginal, bool* ascending)
{
    if (ascending)
        *ascending = kind % 2 == 1;
    if (kind < sortkind::kFirst || kind > sortkind::kLast)
        return {};
    constexpr std::array<char16_t, 4> kLetters{u't', u'z', u'e', u'f'};
    const char16_t letter = kLetters[(kind - sortkind::kFirst) / 2];
    if (letter == u't' && !useDateTimeOriginal)
        return QChar(u'd');
    return QChar(letter);
}

uint32_t FilterMask(uint32_t kind)
{
    constexpr std::array<uint32_t, 6> kMasks{FileKind::kJpeg,    FileKind::kBitmap, FileKind::kTiff,
                                             FileKind::kPicture, FileKind::kMovie,  FileKind::kAny};
    return kind < kMasks.size() ? kMasks[kind] : FileKind::kAny;
}

uint32_t StoredFilter(uint32_t mask)
{
    if ((mask & FileKind::kJpeg) == FileKind::kJpeg)
        return 0;
    if (mask & FileKind::kPicture)
        return 3;
    if (mask & FileKind::kMovie)
        return 4;
    return 5;
}

uint32_t MaskOfStoredFilter(uint32_t stored)
{
    switch (stored) {
    case 0:
        return FileKind::kJpeg;
    case 3:
        return FileKind::kPicture;
    case 4:
        return FileKind::kMovie;
    default:
        return FileKind::kAny;
    }
}

} // namespace trevant
