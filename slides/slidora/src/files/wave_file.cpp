#include "wave_file.h"

#include <QFile>
#include <QtEndian>

namespace slidora {

bool IsPcmWaveFile(const QString& path)
{
    constexpr uint16_t kPcmFormat = 1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return false;
    // The RIFF form may claim more than the file holds; the file's length bounds the walk.
    const int64_t end = std::min<int64_t>(file.size(), 8 + int64_t(qFromLittleEndian<uint32_t>(head.constData() + 4)));
    int64_t position = 12;
    while (position + 8 <= end) {
        if (!file.seek(position))
            return false;
        const QByteArray chunk = file.read(8);
        if (chunk.size() != 8)
            return false;
        const int64_t size = qFromLittleEndian<uint32_t>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            if (size < 2 || position + 8 + 2 > end)
                return false;
            const QByteArray format = file.read(std::min<int64_t>(size, 18));
            return format.size() >= 2 && qFromLittleEndian<uint16_t>(format.constData()) == kPcmFormat;
        }
        position += 8 + size + (size & 1);
    }
    return false;
}

} // namespace slidora
