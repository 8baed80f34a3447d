#pragma once

#include <cstdint>

/// The kind of an entry, as `CThumbnail::GetType` gives it. A kind mask is made of the same bits.
namespace FileKind {
inline constexpr uint32_t kExifBit = 0x001;  ///< added to a JPEG or TIFF once `IsExif` has found Exif data
inline constexpr uint32_t kMusicBit = 0x002; ///< a camera's JPEG with a companion movie
inline constexpr uint32_t kFolder = 0x100;
inline constexpr uint32_t kPicture = 0x200; ///< the bit that all picture kinds share
inline constexpr uint32_t kJpeg = 0x210;
inline constexpr uint32_t kBitmap = 0x220;
inline constexpr uint32_t kTiff = 0x240;
inline constexpr uint32_t kPng = 0x280;
inline constexpr uint32_t kDvStill = 0x281;
inline constexpr uint32_t kTitle = 0x282;
inline constexpr uint32_t kRetouchDocument = 0x283;
inline constexpr uint32_t kMovie = 0x1000;
inline constexpr uint32_t kOther = 0x2000;
inline constexpr uint32_t kShortcut = 0x2010; ///< a symbolic link
inline constexpr uint32_t kUrl = 0x2020;
inline constexpr uint32_t kProgram = 0x4000;

/// The mask that every entry matches.
inline constexpr uint32_t kAny = 0;
/// What a folder's collage shows unless told otherwise.
inline constexpr uint32_t kPicturesAndMovies = kPicture | kMovie;
} // namespace FileKind

/// How an entry's picture was made.
enum class DecodeKind {
    None = 0,
    Picture = 1, ///< decoded from the file or taken from the database
    Icon = 2,    ///< a file icon or a folder collage
    Missing = 4, ///< the file is gone
};
