// Whether the suite can handle a file, and a line that describes it.

#include "avi_file.h"
#include "codec_registry.h"

#include <cmlib/dib.h>
#include <cmlib/files.h>
#include <cmlib/media_support.h>
#include <cmlib/movie.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <cmlib/string_table.h>
#include <cmlib/timecode.h>

#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <sys/statfs.h>

using namespace cmlib;

namespace {

constexpr long kFatMagic = 0x4d44;

constexpr uint32_t FourCc(char a, char b, char c, char d)
{
    return uint8_t(a) | uint8_t(b) << 8 | uint8_t(c) << 16 | uint32_t(uint8_t(d)) << 24;
}

QString ExtensionOf(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

uint32_t U32(const char* p)
{
    return uint8_t(p[0]) | uint8_t(p[1]) << 8 | uint8_t(p[2]) << 16 | uint32_t(uint8_t(p[3])) << 24;
}

QString Text(int id)
{
    return CMTLLoadString(CMTLGetInstance(), id);
}

/// Whether a still-picture plug-in (a `.kxc` or `.kxd`) claims the file, or it is the picture class's own BMP.
bool ClaimedAsStill(const QString& path)
{
    if (FindCodec(CodecList({CodecFamily::Editable, CodecFamily::Preview}), path))
        return true;
    struct Local : CCMDIB
    {
        using CCMDIB::IsLocalSupported;
    };
    return Local().IsLocalSupported(path);
}

} // namespace

bool CMTLCheckSupportFile(const QString& path)
{
    if (path.size() < 5 || FAILED(CMTLFileAccessCheck(path)))
        return false;
    if (CMTLCheckSupportMovie(path))
        return true;
    const QString extension = ExtensionOf(path);
    if (extension == u"wav" || extension == u"mbm")
        return CMTLCheckSupportAudio(path);
    return CMTLCheckSupportBMP(path) && CCMDIB().Investigate(path);
}

bool CMTLCheckSupportMovie(const QString& path)
{
    const QString extension = ExtensionOf(path);
    if (extension == u"mpg" || extension == u"mp2")
        return CMTLCheckSupportMpeg(path);
    if (extension == u"avi")
        return CMTLCheckSupportAVI(path);
    return false;
}

bool CMTLCheckSupportAVI(const QString& path)
{
    const std::optional<AviFacts> facts = ReadAviFacts(path);
    if (!facts || facts->frames < 5)
        return false;
    if (facts->handler != FourCc('d', 'v', 's', 'd') && facts->handler != FourCc('D', 'V', 'S', 'D'))
        return false;
    if (facts->hasAudio) {
        const int rate = facts->sampleRate;
        if (rate != 32000 && rate != 44100 && rate != 48000)
            return false;
        if ((facts->channels != 2 && facts->channels != 0) || (facts->bitsPerSample != 16 && facts->bitsPerSample != 0))
            return false;
    }
    return facts->frame.height() == (CMIsPal() ? 576 : 480);
}

bool CMTLCheckSupportMpeg(const QString& path)
{
    if (ClaimedAsStill(path) || ExtensionOf(path) != u"mpg")
        return false;
    CCMDIB video;
    video.SetPluginLevel(kPluginsVideo);
    if (!video.IsSupported(path))
        return false;
    CMMovie* movie = CMTLAVIFileOpen(path);
    if (!movie)
        return false;
    const int64_t frames = CMTLAVIGetTotalFrames(movie);
    CMTLAVIFileClose(movie);
    return frames >= (CMIsPal() ? 25 : 30);
}

bool CMTLCheckSupportAudio(const QString& path)
{
    WAVEFORMATEX format;
    if (!CMTLGetWaveFormat(path, &format))
        return false;
    if (format.wFormatTag != WAVE_FORMAT_PCM || format.nChannels != 2 || format.nBlockAlign != 4)
        return false;
    const int bits = format.nBlockAlign / format.nChannels * 8;
    if (bits != 8 && bits != 16)
        return false;
    for (const uint32_t rate : {11025u, 12000u, 16000u, 22050u, 24000u, 32000u, 44100u, 48000u}) {
        if (format.nSamplesPerSec == rate)
            return true;
    }
    return false;
}

bool CMTLCheckSupportBMP(const QString& path)
{
    return ClaimedAsStill(path);
}

bool CMTLIsAudioClip(const QString& path)
{
    const QString extension = ExtensionOf(path);
    return path.size() >= 5 && (extension == u"wav" || extension == u"mbm") && CMTLCheckSupportAudio(path);
}

bool CMTLGetWaveFormat(const QString& path, WAVEFORMATEX* format, uint32_t* blocks)
{
    const QString extension = ExtensionOf(path);
    if (path.size() < 5 || (extension != u"wav" && extension != u"mbm"))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return false;
    WAVEFORMATEX found;
    bool haveFormat = false;
    while (!file.atEnd()) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return false;
        const uint32_t size = U32(header.constData() + 4);
        const QByteArray id = header.left(4);
        if (id == "fmt ") {
            if (size < 14 || size > 4096)
                return false;
            const QByteArray chunk = file.read(size);
            if (chunk.size() < 14)
                return false;
            std::memcpy(&found, chunk.constData(), std::min<size_t>(chunk.size(), 16));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || found.nBlockAlign == 0)
                return false;
            if (format)
                *format = found;
            if (blocks)
                *blocks = size / found.nBlockAlign;
            return true;
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            return false;
        }
        if (id == "fmt " && (size & 1))
            file.read(1);
    }
    return false;
}

int32_t CMTLGetMaxCaptureSize(const QString& path)
{
    struct statfs facts
    {
    };
    QString where = QFileInfo(path).absoluteFilePath();
    while (::statfs(QFile::encodeName(where).constData(), &facts) != 0 && where != u"/")
        where = QFileInfo(where).path();
    // FAT volumes end a file at 4 GB; every other file system holds two hours.
    if (facts.f_type != kFatMagic)
        return 216000;
    return CMIsPal() ? 27000 : 32400;
}

QString CMTLGetInformationString(const QString& path)
{
    const QString extension = ExtensionOf(path);
    const auto pictureLine = [&](CCMDIB& picture) -> QString {
        BITMAPINFOHEADER header;
        QString description;
        if (FAILED(picture.GetInfo(path, &header, description)))
            return {};
        if (description.contains(QLatin1String("ASF")))
            return {};
        return Text(kStringPictureSummary)
            .arg(header.biWidth)
            .arg(header.biHeight)
            .arg(header.biBitCount)
            .arg(description);
    };
    if (extension != u"mpg" && extension != u"mp2" && extension != u"asf" && extension != u"avi" &&
        ClaimedAsStill(path)) {
        CCMDIB picture;
        picture.SetPluginLevel(kPluginsEditable | kPluginsPreview);
        return pictureLine(picture);
    }
    if (extension == u"mpg" || extension == u"mp2" || extension == u"asf") {
        if (extension == u"asf")
            return Text(kStringAsfCompression);
        CCMDIB picture;
        picture.SetPluginLevel(kPluginsPreview);
        return pictureLine(picture);
    }
    if (extension == u"wav" || extension == u"mbm") {
        WAVEFORMATEX format;
        uint32_t blocks = 0;
        if (!CMTLGetWaveFormat(path, &format, &blocks) || format.nAvgBytesPerSec == 0 || format.nSamplesPerSec == 0)
            return {};
        const double seconds = double(format.nBlockAlign) * blocks / format.nAvgBytesPerSec;
        uint32_t perChannel = format.nAvgBytesPerSec;
        QString channels = Text(kStringMonaural);
        if (format.nChannels > 1) {
            channels = Text(kStringStereo);
            perChannel /= 2;
        }
        const int bits = int(perChannel * 10 / format.nSamplesPerSec) * 8 / 10;
        return Text(kStringSoundSummary)
            .arg(QString::number(seconds, 'f', 3))
            .arg(format.nSamplesPerSec)
            .arg(Text(kStringSampleBits).arg(bits))
            .arg(channels);
    }
    if (extension == u"avi") {
        CMMovie* movie = CMTLAVIFileOpen(path);
        if (!movie)
            return {};
        const int64_t frames = CMTLAVIGetTotalFrames(movie);
        int32_t rate = 0;
        CMTLAVIGetAudioRatio(movie, &rate);
        CMTLAVIFileClose(movie);
        const QString length = CCMTimecodeSpan(int32_t(std::max<int64_t>(frames, 0)), FrameRate::Default).Format();
        QString line = Text(kStringMovieSummary).arg(length).arg(rate);
        if (rate == 0) {
            const qsizetype comma = line.lastIndexOf(u',');
            if (comma >= 0)
                line = line.left(comma).trimmed();
        }
        return line;
    }
    return {};
}
