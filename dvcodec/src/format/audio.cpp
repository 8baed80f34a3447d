#include "format/audio.h"

#include "format/frame.h"

#include <cstring>

namespace vexcodec {

namespace {

constexpr int kMinimum[2][3] = {{1580, 1452, 1053}, {1896, 1742, 1264}};
constexpr int kMaximum[2][3] = {{1620, 1489, 1080}, {1944, 1786, 1296}};
constexpr int kNominal[2][3] = {{1600, 1471, 1067}, {1920, 1764, 1280}};
constexpr int kFrequency[3] = {48000, 44100, 32000};

constexpr HRESULT kNullFrame = MakeResult(0x80000001);
constexpr HRESULT kNullInfo = MakeResult(0x80000008);
constexpr HRESULT kNullRequest = MakeResult(0x80000009);
constexpr HRESULT kNoSourcePack = MakeResult(0x80000011);
constexpr HRESULT kNoControlPack = MakeResult(0x80000012);

struct SourcePack
{
    int lf, afSize, sm, chn, pa, am, ml, is625, stype, ef, tc, smp, qu;
    int samples, frequency;
};

struct ControlPack
{
    int cgms, recMode;
};

const uint8_t* FindPack(const uint8_t* frame, uint8_t pc0, int first, int last)
{
    for (int s = first; s <= last; ++s) {
        const uint8_t* pack = frame + s * kSequenceBytes + PackPosition(pc0, s);
        if (pack[0] == pc0)
            return pack;
    }
    return nullptr;
}

SourcePack DecodeSource(const uint8_t* p)
{
    SourcePack s{};
    s.lf = p[1] >> 7;
    s.afSize = p[1] & 0x3F;
    s.sm = p[2] >> 7;
    s.chn = (p[2] >> 5) & 3;
    s.pa = (p[2] >> 4) & 1;
    s.am = p[2] & 0xF;
    s.ml = (p[3] >> 6) & 1;
    s.is625 = (p[3] >> 5) & 1;
    s.stype = p[3] & 0x1F;
    s.ef = p[4] >> 7;
    s.tc = (p[4] >> 6) & 1;
    s.smp = (p[4] >> 3) & 7;
    s.qu = p[4] & 7;
    if (s.smp < 3) {
        s.samples = kMinimum[s.is625][s.smp] + s.afSize;
        s.frequency = kFrequency[s.smp];
    }
    return s;
}

bool ReadSourcePacks(const uint8_t* frame, SourcePack& ch1, SourcePack& ch2)
{
    const uint8_t* p1 = FindPack(frame, kPackAudioSource, 0, 4);
    const uint8_t* p2 = FindPack(frame, kPackAudioSource, 6, 9);
    if (!p1 || !p2)
        return false;
    ch1 = DecodeSource(p1);
    ch2 = DecodeSource(p2);
    if (ch1.qu > 1 || ch1.stype != 0)
        return false;
    if (ch1.sm == 1 && !((ch1.am <= 3 && ch2.am <= 3) || (ch1.am >= 5 && ch1.am <= 7)))
        return false;
    return true;
}

bool ReadControlPacks(const uint8_t* frame, ControlPack& ch1, ControlPack& ch2)
{
    const uint8_t* p1 = FindPack(frame, kPackAudioControl, 0, 4);
    const uint8_t* p2 = FindPack(frame, kPackAudioControl, 6, 9);
    if (!p1 || !p2)
        return false;
    ch1 = {p1[1] >> 6, (p1[2] >> 3) & 7};
    ch2 = {p2[1] >> 6, (p2[2] >> 3) & 7};
    return true;
}

int MaximumOf(const SourcePack& p)
{
    return p.smp < 3 ? kMaximum[p.is625][p.smp] : 0;
}

// Where sample n of a half lies: the byte offset from the half's start.
struct Shuffle
{
    int m, sequences;

    int offset(int n, int bytesPerSample) const
    {
        const int sequence = (n / 3 + 2 * (n % 3)) % sequences;
        const int block = 3 * (n % 3) + (n % m) / (m / 3);
        return sequence * kSequenceBytes + AudioBlockOffset(block) + 8 + bytesPerSample * (n / m);
    }
};

Shuffle ShuffleOf(bool is625)
{
    return is625 ? Shuffle{54, 6} : Shuffle{45, 5};
}

int HalfOffset(bool is625)
{
    return is625 ? static_cast<int>(kDvSecondHalfOffset625) : static_cast<int>(kDvSecondHalfOffset525);
}

int16_t Read16(const uint8_t* p)
{
    return static_cast<int16_t>(p[0] << 8 | p[1]);
}

void Write16(uint8_t* p, int16_t v)
{
    const uint16_t u = static_cast<uint16_t>(v == -32768 ? -32767 : v);
    p[0] = static_cast<uint8_t>(u >> 8);
    p[1] = static_cast<uint8_t>(u);
}

void Read12(const uint8_t* p, uint16_t& a, uint16_t& b)
{
    a = static_cast<uint16_t>(p[0] << 4 | p[2] >> 4);
    b = static_cast<uint16_t>(p[1] << 4 | (p[2] & 0xF));
}

int FrequencyIndex(uint32_t frequency)
{
    for (int i = 0; i < 3; ++i)
        if (frequency == static_cast<uint32_t>(kFrequency[i]))
            return i;
    return -1;
}

} // namespace

uint16_t Compress12(int16_t sample)
{
    const int x = sample;
    int y;
    if (x < -16384)
        y = ((x + 1) >> 6) - 1536;
    else if (x < -8192)
        y = ((x + 1) >> 5) - 1280;
    else if (x < -4096)
        y = ((x + 1) >> 4) - 1024;
    else if (x < -2048)
        y = ((x + 1) >> 3) - 768;
    else if (x < -1024)
        y = ((x + 1) >> 2) - 512;
    else if (x < -512)
        y = ((x + 1) >> 1) - 256;
    else if (x < 512)
        y = x;
    else if (x < 1024)
        y = (x >> 1) + 256;
    else if (x < 2048)
        y = (x >> 2) + 512;
    else if (x < 4096)
        y = (x >> 3) + 768;
    else if (x < 8192)
        y = (x >> 4) + 1024;
    else if (x < 16384)
        y = (x >> 5) + 1280;
    else
        y = (x >> 6) + 1536;
    return static_cast<uint16_t>(y & 0xFFF);
}

int16_t Expand12(uint16_t code)
{
    code &= 0xFFF;
    if (code == 0x800)
        return static_cast<int16_t>(0x8000);
    const int32_t c = code & 0x800 ? static_cast<int32_t>(code) - 4096 : code;
    int32_t v;
    switch (code >> 8) {
    case 0x2:
        v = 2 * c - 512;
        break;
    case 0x3:
        v = 4 * c - 2048;
        break;
    case 0x4:
        v = 8 * c - 6144;
        break;
    case 0x5:
        v = (c - 1024) * 16;
        break;
    case 0x6:
        v = (c + 768) * 32;
        break;
    case 0x7:
        v = (c - 512) * 64;
        break;
    case 0x8:
        v = c * 64 - 32705;
        break;
    case 0x9:
        v = c * 32 - 24545;
        break;
    case 0xA:
        v = c * 16 + 16399;
        break;
    case 0xB:
        v = 8 * c + 6151;
        break;
    case 0xC:
        v = 4 * c + 2051;
        break;
    case 0xD:
        v = 2 * c + 513;
        break;
    default:
        v = c;
        break;
    }
    return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF));
}

int32_t GetAudioInfo(const uint8_t* frame, DvAudioInfo* info, uint32_t* request)
{
    if (!frame)
        return kNullFrame;
    if (!info)
        return kNullInfo;
    if (!request)
        return kNullRequest;
    *request = 0;
    SourcePack ch1, ch2;
    if (!ReadSourcePacks(frame, ch1, ch2))
        return kNoSourcePack;
    ControlPack c1, c2;
    if (!ReadControlPacks(frame, c1, c2))
        return kNoControlPack;
    info->frequency1 = ch1.frequency;
    info->frequency2 = ch2.frequency;
    // The pack's quantisation says which of the two sample formats the frame holds.
    uint32_t r = dvaudio::kValid | (ch1.qu == 1 ? dvaudio::k12Bit : dvaudio::k16Bit);
    const auto count = [](const SourcePack& p) {
        if (p.smp >= 3)
            return 0;
        return p.samples > kMaximum[p.is625][p.smp] ? kNominal[p.is625][p.smp] : p.samples;
    };
    info->samples1 = count(ch1);
    info->samples2 = count(ch2);
    const int am1 = ch1.am == 14 ? 15 : ch1.am;
    const int am2 = ch2.am == 14 ? 15 : ch2.am;
    uint32_t word = 0xFFFF0000u | ch1.chn << 13 | ch1.pa << 12 | am1 << 8 | ch2.chn << 5 | ch2.pa << 4 | am2;
    if (am2 == 15) {
        if (am1 == 2)
            word = 0xFFFF121F;
        else if (am1 == 0)
            word = ch1.chn == 1 ? 0xFFFF303F : 0xFFFF000F; // a two-channel 12-bit pair stays stereo
    }
    info->audioMode = word;
    uint32_t modeBits = 0;
    switch (word) {
    case 0xFFFF0000:
    case 0xFFFF0001:
        modeBits = 0x3000400;
        break;
    case 0xFFFF000F:
    case 0xFFFF1212:
    case 0xFFFF121F:
        modeBits = 0x1000200;
        break;
    case 0xFFFF3030:
    case 0xFFFF3031:
    case 0xFFFF3032:
    case 0xFFFF303F:
        modeBits = 0x1000400;
        break;
    case 0xFFFF3131:
    case 0xFFFF313F:
    case 0xFFFF3230:
    case 0xFFFF3231:
    case 0xFFFF3232:
        modeBits = 0x1000200;
        break;
    case 0xFFFF3F30:
        modeBits = 0x2000400;
        break;
    case 0xFFFF3F31:
        modeBits = 0x2000200;
        break;
    default:
        modeBits = 0;
        break;
    }
    r = modeBits ? r | modeBits : dvaudio::kUnknownMode;
    if (r != dvaudio::kUnknownMode)
        r |= ch1.is625 ? dvaudio::k625 : dvaudio::k525;
    info->system = ch1.is625 ? 64 : 0;
    info->cgms1 = c1.cgms;
    info->cgms2 = c2.cgms;
    info->recMode1 = c1.recMode;
    info->recMode2 = c2.recMode;
    if (c1.recMode == 7 && r != dvaudio::kUnknownMode)
        r |= dvaudio::kNoRecording;
    *request = r;
    return S_OK;
}

int32_t DecodeAudio(const uint8_t* frame, int16_t* wave, uint32_t request, AudioConcealment& memory)
{
    using namespace dvaudio;
    if (request == kUnknownMode || !frame || !wave)
        return E_FAIL;
    SourcePack ch1, ch2;
    if (!ReadSourcePacks(frame, ch1, ch2))
        return E_FAIL;
    const bool is625 = !(request & k525);
    const bool first = request & kFirstHalf;
    const SourcePack& pack = first ? ch1 : ch2;
    const uint8_t* half = frame + (first ? 0 : HalfOffset(is625));
    const uint32_t format = request & kFormatMask;
    if (format != k16Bit && format != k12Bit)
        return E_FAIL;
    const int positions = format == k16Bit ? (is625 ? kDvPcmFrames625 : kDvPcmFrames525)
                                           : (is625 ? kDvPcmFrames12Bit625 : kDvPcmFrames12Bit525);
    int channels;
    if (request & (kDuplicated | kStereo))
        channels = 2;
    else if (request & kMono)
        channels = 1;
    else
        return E_FAIL;
    if (request & kNoRecording) {
        int m = MaximumOf(pack);
        if (m > positions)
            m = positions; // the pack cannot make us write past the caller's buffer
        std::memset(wave, 0, static_cast<size_t>(m) * channels * sizeof(int16_t));
        return S_OK;
    }
    const Shuffle shuffle = ShuffleOf(is625);
    const int halfBytes = HalfOffset(is625);
    int16_t* out = wave;
    int outputs;
    if (format == k16Bit) {
        if (request & kStereo) {
            outputs = 2;
            for (int n = 0; n < positions; ++n) {
                const int at = shuffle.offset(n, 2);
                out[2 * n] = Read16(frame + at);
                out[2 * n + 1] = Read16(frame + halfBytes + at);
            }
        } else if (request & kMono) {
            outputs = 1;
            for (int n = 0; n < positions; ++n)
                out[n] = Read16(half + shuffle.offset(n, 2));
        } else {
            outputs = 2;
            for (int n = 0; n < positions; ++n)
                out[2 * n] = out[2 * n + 1] = Read16(half + shuffle.offset(n, 2));
        }
    } else {
        const bool second = request & kSecondOfPair;
        for (int n = 0; n < positions; ++n) {
            uint16_t a, b;
            Read12(half + shuffle.offset(n, 3), a, b);
            if (request & kStereo) {
                out[2 * n] = Expand12(a);
                out[2 * n + 1] = Expand12(b);
            } else if (request & kMono) {
                out[n] = Expand12(second ? b : a);
            } else {
                out[2 * n] = out[2 * n + 1] = Expand12(second ? b : a);
            }
        }
        outputs = (request & kStereo) ? 2 : (request & kMono) ? 1 : 2;
    }
    // Concealment: an error sample takes the sample before it, or at the start the last good one of earlier frames.
    int16_t* last = memory.last[is625 ? 1 : 0];
    const bool separate = (request & kStereo) != 0;
    for (int channel = 0; channel < (separate ? 2 : 1); ++channel) {
        int16_t& good = last[channel];
        for (int n = 0; n < positions; ++n) {
            int16_t& v = out[n * outputs + channel];
            if (v == static_cast<int16_t>(0x8000))
                v = n == 0 ? good : out[(n - 1) * outputs + channel];
            else if (n >= 1)
                good = v;
        }
    }
    if (outputs == 2 && !separate)
        for (int n = 0; n < positions; ++n)
            out[2 * n + 1] = out[2 * n];
    return S_OK;
}

int32_t PutAudioInfo(uint8_t* frame, const DvAudioInfo* info, uint32_t* request,
                     const std::function<int32_t(uint8_t*, uint32_t, uint32_t, uint32_t)>& putPack)
{
    if (!frame || !info || !request)
        return E_FAIL;
    uint32_t r;
    if (info->system == 0)
        r = dvaudio::k525;
    else if (info->system == 64)
        r = dvaudio::k625;
    else
        return E_FAIL;
    const int f = FrequencyIndex(info->frequency1);
    if (f < 0)
        return E_FAIL;
    const bool is625 = info->system == 64;
    const uint32_t F = is625 ? 0x20 : 0;
    const uint32_t S = static_cast<uint32_t>(f) << 3;
    const auto af = [&](uint32_t count, uint32_t& out) {
        if (count < static_cast<uint32_t>(kMinimum[is625][f]) || count > static_cast<uint32_t>(kMaximum[is625][f]))
            return false;
        out = count - kMinimum[is625][f];
        return true;
    };
    const auto pack = [](uint32_t pc1, uint32_t pc2, uint32_t pc3, uint32_t pc4) {
        return pc1 | pc2 << 8 | pc3 << 16 | pc4 << 24;
    };
    const auto control = [&pack](uint32_t cgms, uint32_t recMode) {
        return pack(0x3F | (cgms & 3) << 6, 0xC7 | (recMode & 7) << 3, 0xA0, 0xFF);
    };
    const uint32_t first = kDvPackFirstHalf, second = kDvPackSecondHalf, both = first | second;
    const uint32_t type = info->system;
    uint32_t af1 = 0, af2 = 0;
    switch (info->audioMode) {
    case 0xFFFF0001:
        *request = r | 0x2401;
        if (!af(info->samples1, af1))
            return E_FAIL;
        putPack(frame, kPackAudioSource | both, pack(0xC0 | af1, 0x00, 0xC0 | F, 0xC0 | S), type);
        putPack(frame, kPackAudioControl | both, control(info->cgms1, info->recMode1), type);
        break;
    case 0xFFFF1212:
        *request = r | 0x2401;
        if (!af(info->samples1, af1) || !af(info->samples2, af2))
            return E_FAIL;
        putPack(frame, kPackAudioSource | first, pack(0xC0 | af1, 0x12, 0x80 | F, 0xC0 | S), type);
        putPack(frame, kPackAudioSource | second, pack(0xC0 | af2, 0x12, 0x80 | F, 0xC0 | S), type);
        putPack(frame, kPackAudioControl | both, control(info->cgms1, info->recMode1), type);
        break;
    case 0xFFFF121F:
        *request = r | 0x2101;
        if (!af(info->samples1, af1))
            return E_FAIL;
        putPack(frame, kPackAudioSource | first, pack(0xC0 | af1, 0x12, 0xC0 | F, 0xC0 | S), type);
        putPack(frame, kPackAudioControl | first, control(info->cgms1, info->recMode1), type);
        break;
    case 0xFFFF303F:
    case 0xFFFF313F:
    case 0xFFFF323F: {
        // 12-bit sound in the first half: 32 kHz, as the rest of the codec reads and writes it.
        const uint32_t mode = (info->audioMode >> 8) & 0xFF;
        *request = r | (mode == 0x31 ? 0x2102 : 0x2402);
        if (f != 2 || !af(info->samples1, af1))
            return E_FAIL;
        const uint32_t pc3 = (mode == 0x32 ? 0x80 : 0xC0) | F;
        putPack(frame, kPackAudioSource | first, pack(0xC0 | af1, mode, pc3, 0xD1), type);
        putPack(frame, kPackAudioSource | second, pack(0xC0 | af1, 0x3F, pc3, 0xD1), type);
        putPack(frame, kPackAudioControl | first, control(info->cgms1, info->recMode1), type);
        break;
    }
    case 0xFFFF3F30:
    case 0xFFFF3F31: {
        const uint32_t mode = info->audioMode & 0xFF;
        *request = r | (mode == 0x31 ? 0x2106 : 0x2406);
        if (f != 2 || !af(info->samples2, af2))
            return E_FAIL;
        putPack(frame, kPackAudioSource | second, pack(0xC0 | af2, mode, 0xC0 | F, 0xD1), type);
        putPack(frame, kPackAudioSource | first, pack(0xC0 | af2, 0x3F, 0xC0 | F, 0xD1), type);
        putPack(frame, kPackAudioControl | second, control(info->cgms2, info->recMode2), type);
        break;
    }
    default:
        return E_FAIL;
    }
    return S_OK;
}

int32_t EncodeAudio(const int16_t* wave, uint8_t* frame, uint32_t request, const DvAudioInfo& stored)
{
    using namespace dvaudio;
    if (!wave || !frame)
        return E_FAIL;
    const int inputs = request & kMono ? 1 : 2;
    const int f = FrequencyIndex(stored.frequency1);
    if (f < 0)
        return E_FAIL;
    const bool is625 = !(request & k525);
    const Shuffle shuffle = ShuffleOf(is625);
    const int halfBytes = HalfOffset(is625);
    const uint32_t format = request & kFormatMask;
    if (format == k16Bit) {
        const int positions = is625 ? kDvPcmFrames625 : kDvPcmFrames525;
        for (int n = 0; n < positions; ++n) {
            const int at = shuffle.offset(n, 2);
            const int16_t left = wave[n * inputs];
            const int16_t right = inputs == 2 ? wave[n * 2 + 1] : left;
            Write16(frame + at, left);
            Write16(frame + halfBytes + at, right);
        }
        return S_OK;
    }
    if (format == k12Bit) {
        if (f != 2)
            return E_FAIL;
        const int positions = is625 ? kDvPcmFrames12Bit625 : kDvPcmFrames12Bit525;
        uint8_t* half = frame + (request & kSecondHalf12Bit ? halfBytes : 0);
        const auto code = [](int16_t s) {
            const uint16_t c = Compress12(s);
            return c == 0x800 ? uint16_t{0x801} : c; // 0x800 is the error code
        };
        for (int n = 0; n < positions; ++n) {
            uint8_t* p = half + shuffle.offset(n, 3);
            if (inputs == 2) {
                const uint16_t a = code(wave[2 * n]), b = code(wave[2 * n + 1]);
                p[0] = static_cast<uint8_t>(a >> 4);
                p[1] = static_cast<uint8_t>(b >> 4);
                p[2] = static_cast<uint8_t>((a & 0xF) << 4 | (b & 0xF));
            } else {
                const uint16_t s = code(wave[n]);
                p[0] = p[1] = static_cast<uint8_t>(s >> 4);
                p[2] = static_cast<uint8_t>(is625 ? (s & 0xF) << 4 : ((s & 0xF) << 4 | (s & 0xF)));
            }
        }
        return S_OK;
    }
    return E_FAIL;
}

void WriteSilentAudio(uint8_t* frame, int frequency, bool is625, uint32_t frameCounter)
{
    const int f = FrequencyIndex(static_cast<uint32_t>(frequency));
    int samples;
    if (is625) {
        samples = frequency / 25;
    } else {
        const double k = -0.03336666666666667;
        const double b = frameCounter;
        samples =
            static_cast<int>(static_cast<int64_t>(frequency * b * k) - static_cast<int64_t>(frequency * (b + 1) * k));
    }
    const int n = is625 ? kSequences625 : kSequences525;
    const uint8_t pc4 = f == 0 ? 0xC0 : f == 1 ? 0xC8 : 0xD1;
    for (int s = 0; s < n; ++s) {
        uint8_t* sequence = frame + s * kSequenceBytes;
        const bool secondHalf = s >= n / 2;
        for (int k = 0; k < 9; ++k)
            std::memset(sequence + AudioBlockOffset(k) + 8, 0, 72);
        uint8_t* control = sequence + PackPosition(kPackAudioControl, s);
        const uint8_t controlBytes[5] = {0x51, 0x3F, static_cast<uint8_t>(f == 2 && secondHalf ? 0xFF : 0xCF), 0xA0,
                                         0xFF};
        std::memcpy(control, controlBytes, 5);
        uint8_t* source = sequence + PackPosition(kPackAudioSource, s);
        const uint8_t pc2 = f == 2 ? (secondHalf ? 0x3F : 0x30) : (secondHalf ? 0x01 : 0x00);
        const uint8_t sourceBytes[5] = {0x50, static_cast<uint8_t>(0xC0 | (samples - kMinimum[is625][f])), pc2,
                                        static_cast<uint8_t>(is625 ? 0xE0 : 0xC0), pc4};
        std::memcpy(source, sourceBytes, 5);
    }
}

} // namespace vexcodec
