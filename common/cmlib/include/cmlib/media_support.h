#pragma once

// Whether the suite can handle a still picture, a movie or a sound file. Any thread may call; nothing is shown.

#include <platform/export.h>
#include <platform/records.h>

#include <QString>

#include <cstdint>

/// Whether the file is a supported movie, sound clip or still picture. A picture is decoded to find out.
PICTAVO_API bool CMTLCheckSupportFile(const QString& path);
/// Whether the file passes the DV or the MPEG test, as its extension says.
PICTAVO_API bool CMTLCheckSupportMovie(const QString& path);
/// Whether the file is a DV movie of the suite's video standard, with at least five frames.
PICTAVO_API bool CMTLCheckSupportAVI(const QString& path);
/// Whether the file is an `.mpg` movie of at least one second.
PICTAVO_API bool CMTLCheckSupportMpeg(const QString& path);
/// Whether the file is a 16-bit stereo PCM wave file at one of the usual rates.
PICTAVO_API bool CMTLCheckSupportAudio(const QString& path);
/// Whether a still-picture plug-in claims the file.
PICTAVO_API bool CMTLCheckSupportBMP(const QString& path);
/// Whether the file is a `.wav` or `.mbm` file that passes the sound test.
PICTAVO_API bool CMTLIsAudioClip(const QString& path);
/// Reads the format of a wave file and, when `blocks` is given, the number of its sample blocks.
PICTAVO_API bool CMTLGetWaveFormat(const QString& path, WAVEFORMATEX* format, uint32_t* blocks = nullptr);
/// The most frames that one capture file may hold on the volume of `path`.
PICTAVO_API int32_t CMTLGetMaxCaptureSize(const QString& path);
/// A line that describes the file to the user; empty when there is nothing to say.
PICTAVO_API QString CMTLGetInformationString(const QString& path);
