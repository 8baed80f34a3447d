#pragma once

// Reading movies and writing DV movies, through the video codec plug-ins. One thread at a time may use a handle.
// Sound is always interleaved 16-bit PCM. A call that the plug-in lacks gives 0x80070032.

#include <cmlib/dib.h>

#include <cstdint>
#include <span>

/// An open movie. Close it with the function that matches the one that made it.
struct CMMovie;

/// The bytes of one DV frame.
inline constexpr size_t kDvFrameBytesNtsc = 120000;
inline constexpr size_t kDvFrameBytesPal = 144000;

/// The size of a DV picture.
inline constexpr QSize kDvSizeNtsc(720, 480);
inline constexpr QSize kDvSizePal(720, 576);

/// What CMTLAVIInvestigate finds.
enum MovieKind : uint32_t { kMovieDv = 0, kMovieOther = 1, kMovieUnknown = 0xFFFFFFFF };

/// The sample rates that CMTLAVIGetCompressedStreamEx can convert to.
enum AudioRateCode : int { kRateUnchanged = 0, kRate48000 = 1, kRate44100 = 2, kRate32000 = 3 };

/// The modes of CMTLAVIInitCreateAVI.
enum CreateMovieMode : int { kCreateLater = -1, kCreateNow = 0 };

/// Lets each video codec plug-in prepare itself. The browser calls it once at its start.
PICTAVO_API HRESULT CMTLInitializeVideoCodecPlugin();
/// The counterpart, at the browser's end.
PICTAVO_API HRESULT CMTLTerminateVideoCodecPlugin();

// Reading

/// Tells whether the file is a readable movie, and its MovieKind.
PICTAVO_API HRESULT CMTLAVIInvestigate(const QString& path, bool* readable, uint32_t* kind);
/// Opens a movie; null when it cannot be read.
PICTAVO_API CMMovie* CMTLAVIFileOpen(const QString& path);
/// Closes and frees the handle.
PICTAVO_API HRESULT CMTLAVIFileClose(CMMovie* movie);
/// The number of frames, or -1.
PICTAVO_API int64_t CMTLAVIGetTotalFrames(CMMovie* movie);
/// The number of sound samples that accompany the frames, or -1.
PICTAVO_API int64_t CMTLAVIGetTotalSamples(CMMovie* movie);
/// The number of sound samples that the file declares, or -1.
PICTAVO_API int64_t CMTLAVIGetTotalSamplesVFW(CMMovie* movie);
/// A frame as a 24-bit picture; empty when it cannot be had.
PICTAVO_API CCMDIB CMTLAVIGetNonCompressedStream(CMMovie* movie, int64_t frame, uint32_t flags = 0);
/// A frame as a packed 24-bit bitmap in `buffer`.
PICTAVO_API HRESULT CMTLAVIGetNonCompressedStreamEx(CMMovie* movie, int64_t frame, std::span<uint8_t> buffer);
/// The bytes of a DV frame. 0x80070032 when the movie is not DV.
PICTAVO_API HRESULT CMTLAVIGetCompressedStream(CMMovie* movie, int64_t frame, std::span<uint8_t> buffer);
/// The bytes of a DV frame, and its sound at the rate that an AudioRateCode names.
PICTAVO_API HRESULT CMTLAVIGetCompressedStreamEx(CMMovie* movie, int64_t frame, std::span<uint8_t> buffer, int rateCode,
                                                 std::span<uint8_t> audio, size_t* audioBytes);
/// The four-character code of the video format.
PICTAVO_API HRESULT CMTLAVIGetFccHeader(CMMovie* movie, uint32_t* fcc);
/// The frames per second, as rate / scale.
PICTAVO_API HRESULT CMTLAVIGetVideoRatio(CMMovie* movie, uint32_t* rate, uint32_t* scale);
/// The sample rate; 0 without sound.
PICTAVO_API HRESULT CMTLAVIGetAudioRatio(CMMovie* movie, int32_t* samplesPerSecond);
/// The channels and the bits per sample.
PICTAVO_API HRESULT CMTLAVIGetAudioChannelsAndBits(CMMovie* movie, int* channels, int* bits);
/// The sound of `frameCount` frames from `frame` on.
PICTAVO_API HRESULT CMTLAVIGetWaveData(CMMovie* movie, int64_t frame, int frameCount, std::span<uint8_t> buffer,
                                       size_t* bytes);
/// The format of the sound that the movie delivers; E_FAIL without sound.
PICTAVO_API HRESULT CMTLAVIGetWaveFormat(CMMovie* movie, WAVEFORMATEX* format);
/// The size and the code of the frames.
PICTAVO_API HRESULT CMTLAVIGetVideoFormat(CMMovie* movie, BITMAPINFOHEADER* header);
/// The data rate of the video in kilobits per second.
PICTAVO_API int CMTLAVIGetVideoCompressionRate(CMMovie* movie);
/// The data rate of the sound in kilobits per second.
PICTAVO_API int CMTLAVIGetAudioCompressionRate(CMMovie* movie);

// Writing. The file appears under its name only when it is closed without an error.

/// Makes a writer for an `.avi` path; `mode` is a CreateMovieMode. Null when it cannot be made.
PICTAVO_API CMMovie* CMTLAVIInitCreateAVI(const QString& path, int mode);
/// Gives a file to a writer that was made with kCreateLater. 0x80070005 when it has one.
PICTAVO_API HRESULT CMTLAVIOpenW(CMMovie* movie, const QString& path);
/// Before the first frame: the video standard, and the sound's rate (0 for none) and channels. The default is the
/// suite's standard, with 48000 Hz stereo if the first frame comes with sound.
PICTAVO_API HRESULT CMTLAVISetParameters(CMMovie* movie, bool pal, int32_t sampleRate, int32_t channels);
/// Appends a picture, stretched to the frame size, and its sound.
PICTAVO_API HRESULT CMTLAVIWrite(CMMovie* movie, const CCMDIB& video, std::span<const uint8_t> audio);
/// Appends a DV frame and its sound.
PICTAVO_API HRESULT CMTLAVIWriteDIF(CMMovie* movie, std::span<const uint8_t> frame, std::span<const uint8_t> audio);
/// Completes the file and frees the handle.
PICTAVO_API HRESULT CMTLAVICloseCreateAVI(CMMovie* movie);
