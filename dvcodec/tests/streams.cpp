#include "streams.h"

#include <support/home.h>

#include <QFile>
#include <QProcess>

#include <cmath>

namespace dvtest {

System SystemOf(Format format)
{
    System s;
    if (format == Format::Ntsc411) {
        s.height = 480, s.frameBytes = 120000, s.rate = "30000/1001", s.pixelFormat = "yuv411p";
        s.requestBits = 0x10 | 0x20000;
    } else {
        s.height = 576, s.frameBytes = 144000, s.rate = "25";
        s.pixelFormat = format == Format::Pal411 ? "yuv411p" : "yuv420p";
        s.requestBits = 0x20 | (format == Format::Pal411 ? 0x20000 : 0x2000);
    }
    return s;
}

QByteArray RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    const QStringList quiet =
        program == "ffprobe" ? QStringList{"-v", "error"} : QStringList{"-nostdin", "-loglevel", "error"};
    process.start(program, quiet + arguments);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return process.readAllStandardOutput();
}

QStringList SourceArguments(const QString& source, Format format, int frames)
{
    const System s = SystemOf(format);
    const QString size = QString("s=%1x%2").arg(s.width).arg(s.height);
    QString graph;
    if (source == "T")
        graph = QString("testsrc2=%1:r=%2").arg(size, s.rate);
    else if (source == "M")
        graph = QString("mandelbrot=%1:r=%2").arg(size, s.rate);
    else if (source == "B")
        graph = QString("testsrc2=%1:r=%2,gblur=sigma=8").arg(size, s.rate);
    else
        graph = QString("testsrc2=%1:r=%2*2,scroll=h=0.01,tinterlace=interleave_top").arg(size, s.rate);
    return {"-f", "lavfi", "-i", graph, "-frames:v", QString::number(frames)};
}

QByteArray EncodeWithFfmpeg(const QString& source, Format format, int frames)
{
    const System s = SystemOf(format);
    QStringList arguments = SourceArguments(source, format, frames);
    arguments << "-pix_fmt" << s.pixelFormat << "-c:v"
              << "dvvideo";
    if (source == "I")
        arguments << "-flags"
                  << "+ildct";
    arguments << "-f"
              << "dv"
              << "-";
    return RunTool("ffmpeg", arguments);
}

QByteArray EncodeWithSound(Format format, int rate, const QStringList& options)
{
    const System s = SystemOf(format);
    QStringList arguments{
        "-f", "lavfi", "-t", "0.2", "-i", QString("testsrc2=s=720x%1:r=%2").arg(s.height).arg(s.rate),
        "-f", "lavfi", "-t", "0.4", "-i", QString("aevalsrc=0.5*sin(440*2*PI*t)|0.3*sin(660*2*PI*t):s=%1").arg(rate)};
    arguments << "-pix_fmt" << s.pixelFormat << "-c:v"
              << "dvvideo"
              << "-c:a"
              << "pcm_s16le"
              << "-ac"
              << "2" << options << "-f"
              << "dv"
              << "-";
    return RunTool("ffmpeg", arguments);
}

QString Keep(const QByteArray& bytes, const QString& name)
{
    const QString path = support::TestPath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QByteArray SourcePictures(const QString& source, Format format, const QString& pixelFormat, int frames,
                          const QString& filter)
{
    QStringList arguments = SourceArguments(source, format, frames);
    if (!filter.isEmpty())
        arguments << "-vf" << filter;
    arguments << "-f"
              << "rawvideo"
              << "-pix_fmt" << pixelFormat << "-";
    return RunTool("ffmpeg", arguments);
}

QByteArray DecodeWithFfmpeg(const QByteArray& dv, const QString& pixelFormat, const QString& filter)
{
    static int count = 0;
    QStringList arguments{"-f", "dv", "-i", Keep(dv, QString("decoded-%1.dv").arg(++count))};
    if (!filter.isEmpty())
        arguments << "-vf" << filter;
    arguments << "-f"
              << "rawvideo"
              << "-pix_fmt" << pixelFormat << "-";
    return RunTool("ffmpeg", arguments);
}

double Psnr(const std::vector<int>& a, const std::vector<int>& b)
{
    if (a.size() != b.size() || a.empty())
        return 0;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = a[i] - b[i];
        sum += d * d;
    }
    const double mse = sum / a.size();
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

} // namespace dvtest
