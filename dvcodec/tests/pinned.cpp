#include "pinned.h"

#include "decode/decoder.h"
#include "encode/encoder.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace dvtest {

namespace {

using namespace vexcodec;

// FNV-1a over 64-bit words and the bytes left over.
uint64_t Fnv(const uint8_t* p, size_t n, uint64_t h = 1469598103934665603ull)
{
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 1099511628211ull;
    }
    for (; i < n; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

std::string Hex(uint64_t h)
{
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// Bytes of `bpp`-byte pixels with flat areas, gradients, noise, hard edges, fine interlaced stripes and a moving
// bar, so that every class, both transform modes, the escapes and the sharing of rooms come up.
std::vector<uint8_t> Picture(int bpp, int height, int frame)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(720) * bpp * height);
    uint32_t noise = 2024u + frame;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 720; ++x) {
            for (int c = 0; c < bpp; ++c) {
                noise = noise * 1103515245u + 12345u;
                const int n = (noise >> 16) & 255;
                int v;
                if (y < height / 4)
                    v = x < 360 ? 16 + 40 * c : (x + 2 * y + 50 * c) & 255;
                else if (y < height / 2)
                    v = x < 240 ? n : x < 480 ? (((x / 4) ^ (y / 4)) & 1) * 219 + 16 : (x * y / 16 + c * 85) & 255;
                else if (y < 3 * height / 4)
                    v = (y & 1) ? (x * 5 + 30 * c) & 255 : 255 - ((x * 3 + 40 * c) & 255);
                else
                    v = (x + 24 * frame) % 180 < 20 ? 250 - 20 * c : 60 + ((x * c + y) & 63) + (n & 7);
                bytes[(static_cast<size_t>(y) * 720 + x) * bpp + c] = static_cast<uint8_t>(v);
            }
        }
    }
    return bytes;
}

struct System
{
    uint32_t bits;
    int height;
    size_t frameBytes;
};

constexpr System kSystems[] = {
    {0x10 | 0x20000, 480, 120000}, {0x20 | 0x2000, 576, 144000}, {0x20 | 0x20000, 576, 144000}};

// Two frames of each input layout, plain and SIMD, all in one stream per system.
std::vector<uint8_t> EncodeAll(const System& s)
{
    EncodeState state;
    std::vector<uint8_t> stream;
    for (const uint32_t layout : {0x40u, 0x80u, 0x100u, 0x100100u, 0x200u, 0x400u, 0x800u}) {
        const int bpp = (layout & 0xFFF) == 0x100 ? 3 : layout == 0x800 ? 1 : 2;
        for (const uint32_t simd : {0u, 0x1000000u}) {
            for (int frame = 0; frame < 2; ++frame) {
                const std::vector<uint8_t> picture = Picture(bpp, s.height, frame);
                std::vector<uint8_t> dv(s.frameBytes);
                if (EncodeFrame(picture.data(), dv.data(), layout | simd | s.bits, 720 * bpp, state) != 0)
                    dv.assign(dv.size(), 0xEE);
                stream.insert(stream.end(), dv.begin(), dv.end());
            }
        }
    }
    return stream;
}

struct Request
{
    uint32_t bits;
    int bpp;
    int scale;
};

// Every layout at full size, the reduced sizes, the field options and the exact conversion, in both families.
std::vector<Request> DecodeRequests()
{
    std::vector<Request> requests;
    for (const uint32_t simd : {0u, 0x1000000u}) {
        for (const auto& [layout, bpp] :
             {std::pair{0x40u, 2}, std::pair{0x80u, 2}, std::pair{0x100u, 3}, std::pair{0x200u, 2},
              std::pair{0x400u, 2}, std::pair{0x1100u, 4}, std::pair{0x1200u, 1}, std::pair{0x1400u, 1}})
            requests.push_back({layout | 1 | simd, bpp, 1});
        for (const auto& [size, scale] : {std::pair{2u, 2}, std::pair{3u, 2}, std::pair{4u, 4}, std::pair{8u, 8}}) {
            requests.push_back({0x40 | size | simd, 2, scale});
            requests.push_back({0x100 | size | simd, 3, scale});
        }
        requests.push_back({0x141 | 0x100000 | simd, 3, 1});
        requests.push_back({0x1141 | 0x100000 | simd, 4, 1});
        requests.push_back({0x41 | 0x20000000 | simd, 2, 1});
        requests.push_back({0x41 | 0x40000000 | simd, 2, 1});
    }
    return requests;
}

} // namespace

PinnedHashes ComputePinnedHashes()
{
    PinnedHashes hashes;
    const std::vector<Request> requests = DecodeRequests();
    const Adjustment none{256, 0, 256, 0, 256, 0};
    for (int i = 0; i < 3; ++i) {
        const System& s = kSystems[i];
        const std::vector<uint8_t> stream = EncodeAll(s);
        hashes.encoded[i] = Hex(Fnv(stream.data(), stream.size()));
        const int frames = static_cast<int>(stream.size() / s.frameBytes);
        DecodeState state;
        uint64_t hash = Fnv(nullptr, 0);
        for (const Request& r : requests) {
            const int width = r.scale == 8 ? 88 : 720 / r.scale;
            const int pitch = width * r.bpp;
            std::vector<uint8_t> bitmap(static_cast<size_t>(pitch) * s.height * 3 / 2 / r.scale);
            for (int f = 0; f < frames; f += 5) {
                bitmap.assign(bitmap.size(), 0xA5);
                DecodeFrame(stream.data() + f * s.frameBytes, bitmap.data(), r.bits | s.bits, width, pitch, 0, none,
                            state);
                hash = Fnv(bitmap.data(), bitmap.size(), hash);
            }
        }
        hashes.decoded[i] = Hex(hash);
    }
    return hashes;
}

} // namespace dvtest
