#include "format/frame.h"

#include <vexcodec/dvcodec.h>

#include <cstring>

namespace vexcodec {

namespace {

constexpr uint32_t ReadWord(const uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void WriteWord(uint8_t* p, uint32_t word)
{
    p[0] = word & 0xFF;
    p[1] = (word >> 8) & 0xFF;
    p[2] = (word >> 16) & 0xFF;
    p[3] = word >> 24;
}

bool IsPlacedPack(uint8_t pc0)
{
    return (pc0 >= 0x50 && pc0 <= 0x53) || (pc0 >= 0x60 && pc0 <= 0x63);
}

// The 23-bit track number held by the IDs of three sync blocks; `id0` is the first ID0.
uint32_t TrackNumberAt(const uint8_t* id0)
{
    const uint8_t* s0 = id0;
    const uint8_t* s1 = id0 + 8;
    const uint8_t* s2 = id0 + 16;
    return (s0[1] >> 5 & 7) | (s0[0] & 15) << 3 | (s1[1] >> 4 & 15) << 7 | (s1[0] & 15) << 11 |
           (s2[1] >> 4 & 15) << 15 | static_cast<uint32_t>(s2[0] & 15) << 19;
}

} // namespace

int PackPosition(uint8_t pc0, int sequence)
{
    static constexpr int even[] = {4323, 5603, 6883, 8163};
    static constexpr int odd[] = {483, 1763, 3043, 4323};
    static constexpr int videoEven[] = {448, 453, 458, 463};
    static constexpr int videoOdd[] = {243, 248, 253, 258};
    const bool isOdd = sequence & 1;
    if (pc0 >= 0x50 && pc0 <= 0x53)
        return isOdd ? odd[pc0 - 0x50] : even[pc0 - 0x50];
    if (pc0 >= 0x60 && pc0 <= 0x63)
        return isOdd ? videoOdd[pc0 - 0x60] : videoEven[pc0 - 0x60];
    return -1;
}

int32_t GetPack(const uint8_t* frame, uint32_t packHeader, uint32_t* packData)
{
    if (!frame || !packData)
        return E_FAIL;
    const uint32_t channels = packHeader & (kDvPackFirstHalf | kDvPackSecondHalf);
    if (channels != kDvPackFirstHalf && channels != kDvPackSecondHalf)
        return E_FAIL;
    const uint8_t pc0 = packHeader & 0xFF;
    if (pc0 == kPackTimeCode) {
        // Sync block 3 of SC0 and of SC1 in sequences 0-9, until a value repeats one of the last two.
        uint32_t older = 0, newer = 0;
        int kept = 0;
        uint32_t last = 0xFFFFFFFF;
        int offset = 110;
        for (int place = 0; place < 20; ++place, offset += (place & 1) ? 80 : 11920) {
            if (frame[offset] != kPackTimeCode)
                continue;
            last = ReadWord(frame + offset + 1) & 0x3F7F7F3F;
            if ((kept >= 1 && last == newer) || (kept >= 2 && last == older))
                break;
            older = newer;
            newer = last;
            ++kept;
        }
        const bool found = kept > 0;
        *packData = last;
        return found ? S_OK : E_FAIL;
    }
    if (!IsPlacedPack(pc0))
        return E_FAIL;
    const int first = channels == kDvPackFirstHalf ? 0 : 6;
    const int count = channels == kDvPackFirstHalf ? 5 : 3;
    for (int s = first; s < first + count; ++s) {
        const uint8_t* pack = frame + s * kSequenceBytes + PackPosition(pc0, s);
        if (pack[0] == pc0) {
            *packData = ReadWord(pack + 1);
            return S_OK;
        }
    }
    return E_FAIL;
}

int32_t PutPack(uint8_t* frame, uint32_t packHeader, uint32_t packData, uint32_t videoType)
{
    const uint8_t pc0 = packHeader & 0xFF;
    const uint32_t channels = packHeader & (kDvPackFirstHalf | kDvPackSecondHalf);
    if (!frame || !IsPlacedPack(pc0) || channels == 0 || videoType >= 128)
        return E_FAIL;
    const int n = videoType / 64 ? kSequences625 : kSequences525;
    for (int s = 0; s < n; ++s) {
        const bool firstHalf = s < n / 2;
        if (!(channels & (firstHalf ? kDvPackFirstHalf : kDvPackSecondHalf)))
            continue;
        uint8_t* pack = frame + s * kSequenceBytes + PackPosition(pc0, s);
        pack[0] = pc0;
        WriteWord(pack + 1, packData);
    }
    return S_OK;
}

int32_t GetAbsoluteTrackNumber(const uint8_t* frame, uint32_t* atn)
{
    if (!frame || !atn)
        return E_FAIL;
    uint32_t a[10];
    for (int s = 0; s < 10; ++s) {
        const uint8_t* sequence = frame + s * kSequenceBytes;
        const uint32_t w0 = TrackNumberAt(sequence + 83);
        const uint32_t w1 = TrackNumberAt(sequence + 107);
        const uint32_t w2 = TrackNumberAt(sequence + 163);
        const uint32_t w3 = TrackNumberAt(sequence + 187);
        a[s] = w1 == w3 ? w1 : w2 == w3 ? w2 : w0;
    }
    const auto d = [&](int x, int y) { return a[x] - a[y]; };
    if (d(6, 0) == d(7, 1) || d(6, 0) == d(8, 2) || d(6, 0) == d(9, 3)) {
        *atn = a[0];
        return S_OK;
    }
    if (d(9, 3) == d(7, 1) || d(9, 3) == d(8, 2)) {
        *atn = a[3] - d(9, 3) / 2;
        return S_OK;
    }
    const uint32_t third = d(3, 0);
    if (third == d(4, 1) || third == d(5, 2) || third == d(6, 3) || third == d(7, 4) || third == d(8, 5) ||
        third == d(9, 6)) {
        *atn = a[0];
        return S_OK;
    }
    const uint32_t middle = d(6, 3);
    if (middle == d(4, 1) || middle == d(5, 2) || middle == d(7, 4) || middle == d(8, 5) || middle == d(9, 6)) {
        *atn = a[3] - middle;
        return S_OK;
    }
    const uint32_t last = d(9, 6);
    if (last == d(4, 1) || last == d(5, 2) || last == d(7, 4) || last == d(8, 5)) {
        *atn = a[6] - 2 * last;
        return S_FALSE;
    }
    *atn = a[0];
    return E_FAIL;
}

void WriteFraming(uint8_t* frame, int sequences, bool sampling411In625)
{
    const bool is625 = sequences == kSequences625;
    std::memset(frame, 0, static_cast<size_t>(sequences) * kSequenceBytes);
    static constexpr uint8_t syncId0[12] = {0x8F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x8F, 0xFF, 0xFF, 0xFF, 0xFF, 0x8F};
    static constexpr uint8_t syncId1[12] = {0xE0, 0xF1, 0xF2, 0xE3, 0xF4, 0xF5, 0xE6, 0xF7, 0xF8, 0xE9, 0xFA, 0xFB};
    static constexpr uint8_t timeCode[5] = {0x13, 0x40, 0x80, 0x80, 0xC0};
    for (int s = 0; s < sequences; ++s) {
        uint8_t* seq = frame + s * kSequenceBytes;
        const bool secondHalf = s >= sequences / 2;
        const auto id = [&](int block, uint8_t type, uint8_t number) {
            uint8_t* b = seq + block * kBlockBytes;
            b[0] = static_cast<uint8_t>(type << 5 | 0x1F);
            b[1] = static_cast<uint8_t>(s << 4 | 0x07);
            b[2] = number;
        };
        id(0, 0, 0);
        id(1, 1, 0);
        id(2, 1, 1);
        for (int k = 0; k < 3; ++k)
            id(3 + k, 2, static_cast<uint8_t>(k));
        for (int k = 0; k < 9; ++k)
            id(6 + 16 * k, 3, static_cast<uint8_t>(k));
        for (int v = 0; v < kVideoBlocksPerSequence; ++v)
            id(7 + v + v / 15, 4, static_cast<uint8_t>(v));

        uint8_t* header = seq;
        header[3] = is625 ? 0xBF : 0x3F;
        if (is625 && sampling411In625) {
            // The application ids of a 4:1:1 frame, so that readers do not take it for 4:2:0.
            header[4] = 0x69;
            header[5] = header[6] = header[7] = 0x79;
        } else {
            header[4] = is625 ? 0x68 : 0x78;
            header[5] = header[6] = header[7] = 0x78;
        }

        for (int sb = 0; sb < 12; ++sb) {
            uint8_t* sync = seq + (sb < 6 ? 1 : 2) * kBlockBytes + 3 + (sb % 6) * 8;
            sync[0] = secondHalf ? (syncId0[sb] & 0x7F) : syncId0[sb];
            sync[1] = syncId1[sb];
            sync[2] = 0xFF;
            const bool carriesTime = secondHalf ? (sb == 3 || sb == 9) : (sb % 6) >= 3;
            if (carriesTime)
                std::memcpy(sync + 3, timeCode, 5);
            else
                std::memset(sync + 3, 0xFF, 5);
        }

        for (int k = 0; k < 3; ++k)
            std::memset(seq + (3 + k) * kBlockBytes + 3, 0xFF, 77);
        const uint8_t videoSource[5] = {0x60, 0xFF, 0xFF, static_cast<uint8_t>(is625 ? 0xE0 : 0xC0), 0xFF};
        const uint8_t videoControl[5] = {0x61, 0x3F, 0xC8, static_cast<uint8_t>(is625 ? 0xFD : 0xFC), 0xFF};
        std::memcpy(seq + PackPosition(kPackVideoSource, s), videoSource, 5);
        std::memcpy(seq + PackPosition(kPackVideoControl, s), videoControl, 5);

        for (int k = 0; k < 9; ++k)
            std::memset(seq + AudioBlockOffset(k) + 3, 0xFF, 77);
        const uint8_t audioSource[5] = {0x50, 0xFF, 0x0F, static_cast<uint8_t>(is625 ? 0xE0 : 0xC0), 0xC0};
        const uint8_t audioControl[5] = {0x51, 0x3F, 0xFF, 0xA0, 0xFF};
        std::memcpy(seq + PackPosition(kPackAudioSource, s), audioSource, 5);
        std::memcpy(seq + PackPosition(kPackAudioControl, s), audioControl, 5);
    }
}

} // namespace vexcodec
