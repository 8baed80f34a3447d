#pragma once

// The entries of a codec plug-in: a `.kxc` reads and writes pictures, a `.kxd` only reads them, a `.vcp` reads and
// writes movies. Host and plug-ins include this one header, so that a plug-in that gets a signature wrong does not
// build. A plug-in defines only the entries that it can serve; the host answers 0x80070032 for the others.
//
// Every entry may be called from several threads at once, also for the same file.

#include <cmlib/dib.h>
#include <cmlib/picture_info.h>
#include <platform/export.h>
#include <platform/records.h>

#include <QSize>
#include <QString>

#include <cstdint>
#include <span>

// Pictures

/// Whether the plug-in handles files of this name. Goes by the extension, so the file need not exist.
PICTAVO_ENTRY HRESULT IsSupported(const QString& path, bool* accepted);
/// Decodes into a 24-bit picture; `mode` is a LoadMode. kLoadEmbedded fails when the file carries no small picture.
PICTAVO_ENTRY HRESULT Decode(const QString& path, int mode, CCMDIB* picture);
/// Decodes the main picture, perhaps smaller, but no smaller than `atLeast` in either direction.
PICTAVO_ENTRY HRESULT DecodeReduced(const QString& path, QSize atLeast, CCMDIB* picture);
/// Writes `picture` in the format of the extension. `format` is a SaveFormat; `extra` is written as Exif data.
PICTAVO_ENTRY HRESULT Encode(const CCMDIB& picture, const QString& path, int format, int quality,
                             const PictureInfoList* extra);
/// Appends the records of the PictureInfoKind bits in `kinds` that the file has. E_FAIL when it has none of them.
PICTAVO_ENTRY HRESULT GetStillImageInfo(const QString& path, PictureInfoList* records, uint32_t kinds);
PICTAVO_ENTRY HRESULT GetNumOfSupportedExtentions(int* count);
/// The extension `index`, without its dot.
PICTAVO_ENTRY HRESULT GetSupportedExtention(int index, QString* extension);
PICTAVO_ENTRY HRESULT IsExifFile(const QString& path, bool* isExif);
/// The Exif orientation, 1 to 8. E_FAIL when the file records none.
PICTAVO_ENTRY HRESULT GetOrientation(const QString& path, int* orientation);
/// The shooting time that the file records. E_FAIL when it records none.
PICTAVO_ENTRY HRESULT GetDateTimeOriginal(const QString& path, SYSTEMTIME* time);
/// Writes `source` to `destination` with the fields of `data` set, without encoding the picture again.
PICTAVO_ENTRY HRESULT AppendExif(const QString& destination, const QString& source, const PictureInfoList* data,
                                 int option);
/// Writes `picture` to `destination` with all metadata of `source`; `option` is a ReplaceOption.
PICTAVO_ENTRY HRESULT ReplaceExifImage(const QString& destination, const QString& source, const CCMDIB& picture,
                                       int quality, int option);
/// Writes `source` to `destination` with `picture` as its thumbnail, without encoding the main picture again.
PICTAVO_ENTRY HRESULT ReplaceThumbImage(const QString& destination, const QString& source, const CCMDIB& picture,
                                        int quality, int option);
/// Draws the part `source` of the file's picture into `target`.
PICTAVO_ENTRY HRESULT DrawImage(const QString& path, QPainter* painter, const Rect& source, const Rect& target);

// Movies. A handle belongs to one thread at a time.

/// Lets the plug-in prepare itself, once per program.
PICTAVO_ENTRY HRESULT Initialize();
PICTAVO_ENTRY HRESULT Terminate();
/// Whether the file is a movie that the plug-in reads, and its MovieKind.
PICTAVO_ENTRY HRESULT Investigate(const QString& path, bool* readable, uint32_t* kind);
/// Null when the file cannot be read.
PICTAVO_ENTRY void* OpenR(const QString& path);
PICTAVO_ENTRY HRESULT CloseR(void* movie);
/// Negative on failure.
PICTAVO_ENTRY int64_t GetTotalFrames(void* movie);
/// The samples that accompany the frames, or with `declared` those that the file claims. Negative on failure.
PICTAVO_ENTRY int64_t GetTotalSamples(void* movie, int declared);
/// Frame `frame` as a 24-bit picture.
PICTAVO_ENTRY HRESULT GetVideo(void* movie, int64_t frame, uint32_t flags, CCMDIB* picture);
/// The bytes of DV frame `frame` and its sound at the rate of an AudioRateCode. `audio` may be empty.
PICTAVO_ENTRY HRESULT GetDif(void* movie, int64_t frame, std::span<uint8_t> buffer, int rateCode,
                             std::span<uint8_t> audio, size_t* audioBytes);
/// The interleaved 16-bit sound of `count` frames from `frame` on.
PICTAVO_ENTRY HRESULT GetAudio(void* movie, int64_t frame, int count, std::span<uint8_t> buffer, size_t* bytes);
PICTAVO_ENTRY HRESULT GetFccHeader(void* movie, uint32_t* fcc);
PICTAVO_ENTRY HRESULT GetVideoRate(void* movie, uint32_t* rate, uint32_t* scale);
PICTAVO_ENTRY HRESULT GetAudioFormat(void* movie, WAVEFORMATEX* format);
PICTAVO_ENTRY HRESULT GetVideoFormat(void* movie, BITMAPINFOHEADER* header);
/// Bits per second.
PICTAVO_ENTRY int64_t GetVideoCompressionRate(void* movie);
PICTAVO_ENTRY int64_t GetAudioCompressionRate(void* movie);
/// A writer; null when the file cannot be made.
PICTAVO_ENTRY void* OpenW(const QString& path, int mode);
PICTAVO_ENTRY HRESULT SetParameters(void* movie, bool pal, int32_t sampleRate, int32_t channels);
PICTAVO_ENTRY HRESULT Write(void* movie, const CCMDIB& video, std::span<const uint8_t> audio);
PICTAVO_ENTRY HRESULT WriteDif(void* movie, std::span<const uint8_t> frame, std::span<const uint8_t> audio);
/// Completes the file. Without success no file appears.
PICTAVO_ENTRY HRESULT CloseW(void* movie);
