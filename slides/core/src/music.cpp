#include "music.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace slidecorex {

namespace {

constexpr int64_t kLongestMusicBytes = int64_t(1) << 31;
constexpr double kFadeSeconds = 2.0;

struct WaveFormat
{
    int tag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

/// One sample of channel `c` of frame `f`, between -1 and 1.
double Sample(const WaveFormat& format, const uint8_t* data, int64_t f, int c)
{
    const int bytes = format.bits / 8;
    const uint8_t* p = data + (f * format.channels + c) * bytes;
    switch (format.bits) {
    case 8:
        return (int(p[0]) - 128) / 128.0;
    case 16:
        return qFromLittleEndian<int16_t>(p) / 32768.0;
    case 24:
        return (int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8) / 8388608.0;
    default:
        return qFromLittleEndian<int32_t>(p) / 2147483648.0;
    }
}

} // namespace

bool ReadMusic(const QString& path, std::vector<int16_t>& samples)
{
    samples.clear();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kLongestMusicBytes)
        return false;
    const QByteArray whole = file.readAll();
    if (whole.size() < 12 || !whole.startsWith("RIFF") || whole.mid(8, 4) != "WAVE")
        return false;
    WaveFormat format;
    QByteArrayView data;
    int64_t position = 12;
    while (position + 8 <= whole.size()) {
        const char* chunk = whole.constData() + position;
        const int64_t size = qFromLittleEndian<uint32_t>(chunk + 4);
        const int64_t available = std::min<int64_t>(size, whole.size() - position - 8);
        if (QByteArrayView(chunk, 4) == "fmt " && available >= 16) {
            format.tag = qFromLittleEndian<uint16_t>(chunk + 8);
            format.channels = qFromLittleEndian<uint16_t>(chunk + 10);
            format.rate = int(qFromLittleEndian<uint32_t>(chunk + 12));
            format.bits = qFromLittleEndian<uint16_t>(chunk + 22);
        } else if (QByteArrayView(chunk, 4) == "data") {
            data = QByteArrayView(chunk + 8, available);
        }
        position += 8 + size + (size & 1);
    }
    if (format.tag != 1 || format.channels < 1 || format.channels > 8 || format.rate < 1000 || format.rate > 384000 ||
        (format.bits != 8 && format.bits != 16 && format.bits != 24 && format.bits != 32))
        return false;
    const int64_t frames = data.size() / (int64_t(format.bits / 8) * format.channels);
    if (frames <= 0)
        return false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
    const int64_t out = frames * kSoundRate / format.rate;
    samples.resize(size_t(out) * kSoundChannels);
    for (int64_t i = 0; i < out; ++i) {
        // Linear interpolation between the two nearest frames of the file.
        const double at = double(i) * format.rate / kSoundRate;
        const int64_t f = std::min<int64_t>(int64_t(at), frames - 1);
        const int64_t g = std::min<int64_t>(f + 1, frames - 1);
        const double k = at - double(f);
        for (int c = 0; c < kSoundChannels; ++c) {
            const int source = std::min(c, format.channels - 1);
            const double value = Sample(format, bytes, f, source) * (1 - k) + Sample(format, bytes, g, source) * k;
            samples[size_t(i) * kSoundChannels + c] = int16_t(std::clamp(std::lround(value * 32767), -32768L, 32767L));
        }
    }
    return true;
}

std::vector<int16_t> SoundtrackPart(const std::vector<int16_t>& music, int64_t total, int64_t from, int64_t count)
{
    std::vector<int16_t> part(size_t(std::max<int64_t>(count, 0)) * kSoundChannels, 0);
    const size_t length = music.size() / kSoundChannels;
    if (length == 0)
        return part;
    const int64_t fade = std::min<int64_t>(total, int64_t(kFadeSeconds * kSoundRate));
    for (int64_t j = 0; j < count; ++j) {
        const int64_t i = from + j;
        if (i < 0 || i >= total)
            continue;
        const size_t source = size_t(i % int64_t(length));
        const int64_t left = total - i;
        const double gain = left < fade ? double(left) / double(fade) : 1.0;
        for (int c = 0; c < kSoundChannels; ++c)
            part[size_t(j) * kSoundChannels + c] = int16_t(std::lround(music[source * kSoundChannels + c] * gain));
    }
    return part;
}

} // namespace slidecorex
