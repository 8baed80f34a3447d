#include <cmlib/decode_budget.h>

#include <cmlib/system_info.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

uint32_t BigEndian32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint32_t Little32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Little16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

int64_t CeilDiv(int64_t a, int64_t b)
{
    return (a + b - 1) / b;
}

/// Deflate packs at most 1,032 bytes into one.
constexpr int64_t kDeflateRatio = 1032;
/// A plain BMP file may be cut short, but must hold at least this share of the rows it claims.
constexpr int64_t kPlainShare = 64;
/// Run-length data paint at most 255 pixels with two bytes; a file may fall short of that by the share above.
constexpr int64_t kPixelsPerRunByte = 128 * kPlainShare;

} // namespace

bool CMTLFitsDecodeBudget(int64_t width, int64_t height)
{
    if (width < 1 || height < 1 || width > std::numeric_limits<int32_t>::max() ||
        height > std::numeric_limits<int32_t>::max())
        return false;
    return uint64_t(width) * uint64_t(height) <= CMTLGetMaxDecodeSize();
}

bool JpegDataCoverFrame(QByteArrayView file)
{
    const auto* p = reinterpret_cast<const uint8_t*>(file.data());
    const int64_t n = file.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return true;
    struct Component
    {
        uint8_t id = 0, h = 1, v = 1;
    };
    Component components[4];
    int componentCount = 0;
    int64_t width = 0, height = 0;
    bool framed = false;
    int64_t at = 2;
    while (at + 4 <= n) {
        if (p[at] != 0xFF) {
            ++at;
            continue;
        }
        const uint8_t marker = p[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        if (marker == 0xD9)
            return !framed;
        const int64_t length = p[at + 2] << 8 | p[at + 3];
        if (length < 2) {
            // As libjpeg does: nothing to skip, and the search for the next marker goes on.
            at += 4;
            continue;
        }
        const int64_t end = std::min(n, at + 2 + length);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && !framed) {
            if (marker >= 0xC9)
                return true; // arithmetic coding
            if (at + 10 > n)
                return false;
            height = p[at + 5] << 8 | p[at + 6];
            width = p[at + 7] << 8 | p[at + 8];
            componentCount = std::min<int>(p[at + 9], 4);
            for (int i = 0; i < componentCount && at + 12 + 3 * i < end; ++i) {
                const uint8_t* c = p + at + 10 + 3 * i;
                components[i] = {c[0], uint8_t(std::clamp(c[1] >> 4, 1, 4)), uint8_t(std::clamp(c[1] & 15, 1, 4))};
            }
            framed = true;
        } else if (marker == 0xDA && framed) {
            if (width < 1 || height < 1 || componentCount < 1)
                return true;
            int maxH = 1, maxV = 1;
            for (int i = 0; i < componentCount; ++i) {
                maxH = std::max<int>(maxH, components[i].h);
                maxV = std::max<int>(maxV, components[i].v);
            }
            const int inScan = at + 4 < n ? p[at + 4] : 0;
            int64_t blocks = 0;
            for (int s = 0; s < inScan && at + 6 + 2 * s < end; ++s) {
                const uint8_t id = p[at + 5 + 2 * s];
                for (int i = 0; i < componentCount; ++i) {
                    if (components[i].id != id)
                        continue;
                    const int64_t w = CeilDiv(width * components[i].h, maxH);
                    const int64_t h = CeilDiv(height * components[i].v, maxV);
                    blocks += CeilDiv(w, 8) * CeilDiv(h, 8);
                    break;
                }
            }
            const int64_t data = std::max<int64_t>(0, n - (at + 2 + length));
            return data * 8 >= blocks;
        }
        at += 2 + length;
    }
    // Cut short before the first scan: nothing of the picture is there.
    return !framed;
}

bool PngDataCoverImage(QByteArrayView file)
{
    const auto* p = reinterpret_cast<const uint8_t*>(file.data());
    const int64_t n = file.size();
    if (n < 33 || std::memcmp(p, "\x89PNG\r\n\x1A\n", 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return true;
    const int64_t width = BigEndian32(p + 16);
    const int64_t height = BigEndian32(p + 20);
    const int depth = p[24];
    const int colour = p[25];
    const int channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
    const int64_t rowBytes = 1 + CeilDiv(width * channels * depth, 8);
    if (height < 1)
        return true;
    int64_t compressed = 0;
    for (int64_t at = 8; at + 8 <= n;) {
        const int64_t length = BigEndian32(p + at);
        if (std::memcmp(p + at + 4, "IDAT", 4) == 0)
            compressed += std::min(length, n - (at + 8));
        else if (std::memcmp(p + at + 4, "IEND", 4) == 0)
            break;
        at += 12 + length;
    }
    // Compared by division, since the claimed rows need not fit 64 bits.
    return rowBytes <= compressed * kDeflateRatio / height;
}

bool BmpDataCoverImage(QByteArrayView file)
{
    const auto* p = reinterpret_cast<const uint8_t*>(file.data());
    const int64_t n = file.size();
    if (n < 26 || p[0] != 'B' || p[1] != 'M')
        return true;
    const int64_t pixelsAt = Little32(p + 10);
    const uint32_t headerSize = Little32(p + 14);
    int64_t width = 0, height = 0;
    int bits = 0;
    uint32_t compression = 0;
    if (headerSize == 12) {
        width = Little16(p + 18);
        height = Little16(p + 20);
        bits = Little16(p + 24);
    } else {
        if (n < 54)
            return false;
        width = int32_t(Little32(p + 18));
        height = std::abs(int64_t(int32_t(Little32(p + 22))));
        bits = Little16(p + 28);
        compression = Little32(p + 30);
    }
    if (width < 1 || height < 1)
        return true;
    const int64_t data = std::max<int64_t>(0, n - std::max<int64_t>(pixelsAt, 14 + int64_t(headerSize)));
    if (compression == 1 || compression == 2) // run-length coded
        return width <= data * kPixelsPerRunByte / height;
    if (compression != 0 && compression != 3)
        return true;
    const int64_t rowBytes = CeilDiv(width * std::max(bits, 1), 32) * 4;
    return rowBytes <= data * kPlainShare / height;
}
