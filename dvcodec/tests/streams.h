#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Streams made and judged by the ffmpeg program, and the measures that the tests apply to pictures.
namespace dvtest {

enum class Format { Ntsc411, Pal420, Pal411 };

struct System
{
    int width = 720, height = 480;
    int frameBytes = 120000;
    QString rate;
    QString pixelFormat;      ///< "yuv411p" or "yuv420p"
    uint32_t requestBits = 0; ///< system and sampling bits of a request word
};

System SystemOf(Format format);

/// Runs ffmpeg or ffprobe with `arguments`; its standard output.
QByteArray RunTool(const QString& program, const QStringList& arguments);

/// A lavfi source: "T" (testsrc2), "M" (mandelbrot), "B" (blurred testsrc2) or "I" (interlaced, scrolling).
QStringList SourceArguments(const QString& source, Format format, int frames = 5);

/// A raw DV stream of `frames` frames of `source`, encoded by ffmpeg.
QByteArray EncodeWithFfmpeg(const QString& source, Format format, int frames = 5);

/// A raw DV stream of 0.2 seconds of T with stereo sound at `rate` (two sines), and more ffmpeg options.
QByteArray EncodeWithSound(Format format, int rate, const QStringList& options = {});

/// Writes `bytes` to a file of the test's own and gives its path.
QString Keep(const QByteArray& bytes, const QString& name);

/// The frames of `source` as raw pictures of `pixelFormat`.
QByteArray SourcePictures(const QString& source, Format format, const QString& pixelFormat, int frames = 5,
                          const QString& filter = {});

/// ffmpeg's decoding of a raw DV stream, as raw pictures of `pixelFormat`, with an optional filter.
QByteArray DecodeWithFfmpeg(const QByteArray& dv, const QString& pixelFormat, const QString& filter = {});

/// PSNR of two equally long sample sequences, 255 the peak; 99 for equal ones.
double Psnr(const std::vector<int>& a, const std::vector<int>& b);

} // namespace dvtest
