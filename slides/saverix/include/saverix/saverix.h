#pragma once

// Makes self-running slide shows: a copy of the player program with the pictures, their times, size mode and
// background colour, and a sound appended. Programs load this library by file name for each call
// (platform::Module::Library("Saverix")) and bind the entries by name; host and library include this one header.
// Any thread may call; calls on one file follow each other.

#include <platform/export.h>

#include <QString>

#include <cstdint>
#include <vector>

/// The results of the entries.
enum SaverixResult : int16_t {
    kSaverixDone = 0,
    kSaverixNoPlayer = 1,   ///< the player program cannot be read
    kSaverixBadPicture = 2, ///< the picture is no packed bitmap of 24 or 32 bits
    kSaverixNotWritten = 3, ///< the file cannot be written
    kSaverixDiskFull = 4,
    kSaverixDamaged = 5, ///< the file is there but is no slide show
    kSaverixNoSound = 6, ///< the sound file cannot be read
};

/// Appends one picture, a packed bitmap (its 40-byte header, then its rows from the bottom up), shown for
/// `milliseconds` with size mode `size` (0 as large as it is, 1 fitted into 640 × 480, 2 fitted to the screen) on
/// `background` (0xRRGGBB). An empty or missing `target` first becomes a copy of the player. `reserved` is 0.
PICTAVO_ENTRY int16_t CreateScfFile(const QString& target, const std::vector<uint8_t>& picture, int32_t milliseconds,
                                    int32_t size, uint32_t background, int32_t reserved);

/// Appends the sound file, which the show plays in a loop.
PICTAVO_ENTRY int16_t AddSoundFile(const QString& target, const QString& sound);

/// The file name of the player program in the program folder.
inline constexpr char kSaverixPlayer[] = "Saverixplay";
