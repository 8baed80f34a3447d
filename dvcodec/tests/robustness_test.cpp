// Damaged and random frames, refused requests, and objects on several threads.

#include "codec.h"
#include "streams.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

namespace {

using namespace dvtest;

// Every size, layout and family, and every sound method, on frames of noise and on bit-flipped real frames.
TEST(Robustness, RandomAndDamagedFramesPassEverywhere)
{
    std::mt19937 random(1234);
    const QByteArray real = EncodeWithSound(Format::Pal411, 48000).left(144000);
    std::vector<std::vector<uint8_t>> frames;
    std::vector<uint8_t> noise(144000);
    for (uint8_t& b : noise)
        b = static_cast<uint8_t>(random());
    frames.push_back(noise);
    std::vector<uint8_t> flipped(real.begin(), real.end());
    for (int i = 0; i < 3000; ++i)
        flipped[random() % flipped.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
    frames.push_back(flipped);
    std::vector<uint8_t> ones(144000, 0xFF);
    frames.push_back(ones);

    Codec codec = MakeCodec();
    const uint32_t layouts[] = {0x40, 0x80, 0x100, 0x200, 0x400, 0x1100, 0x1200, 0x1400};
    const int bytesPerPixel[] = {2, 2, 3, 2, 2, 4, 1, 1};
    for (const auto& frame : frames) {
        for (const uint32_t system : {0x10u | 0x20000u, 0x20u | 0x2000u, 0x20u | 0x20000u}) {
            for (const uint32_t size : {1u, 2u, 3u, 4u, 8u}) {
                for (int l = 0; l < 8; ++l) {
                    for (const uint32_t extra : {0u, 0x100000u, 0x1000000u, 0x1100000u, 0x21000000u, 0x40000000u}) {
                        const int pitch = 720 * bytesPerPixel[l];
                        HRESULT hr;
                        Decode(*codec, frame.data(), size | system | layouts[l] | extra, pitch, pitch * 576 * 2, 0,
                               &hr);
                        const bool planar420 = layouts[l] >= 0x1200 && system == (0x20u | 0x2000u);
                        EXPECT_EQ(hr, planar420 ? E_FAIL : S_OK);
                    }
                }
            }
        }
        DvAudioInfo info;
        uint32_t request = 0;
        codec->GetDvAudioInfo(frame.data(), &info, &request);
        std::vector<int16_t> wave(2 * 1944);
        for (const uint32_t method :
             {request, 0x1000411u, 0x411u, 0x1000112u, 0x1000212u | 8u, 0x10000000u | 0x421u, 0x1000122u, 0x422u})
            codec->DvAudioDecodeAFrame(frame.data(), wave.data(), method);
        uint32_t data;
        for (const uint32_t header : {0x01000013u, 0x02000050u, 0x01000061u})
            codec->GetDvPack(frame.data(), header, &data);
        codec->GetATN(frame.data(), &data);
        std::vector<uint8_t> copy = frame;
        codec->PutDvAudioInfo(copy.data(), &info, &request);
        codec->DvAudioEncodeAFrame(wave.data(), copy.data(), request);
    }
}

// A refused request writes nothing, and refuses again when repeated.
TEST(Robustness, RefusedRequestsWriteNothing)
{
    const QByteArray dv = EncodeWithFfmpeg("T", Format::Ntsc411, 1);
    const uint8_t* frame = FrameAt(dv, 0, 120000);
    Codec codec = MakeCodec();
    const uint32_t good = 0x41 | 0x10 | 0x20000;
    struct Refusal
    {
        uint32_t request;
        int pitch;
    };
    for (const Refusal r :
         {Refusal{good, 1438}, Refusal{(good & ~0xFu) | 2, 718}, Refusal{(good & ~0xFu) | 4, 358},
          Refusal{(good & ~0xFu) | 8, 174}, Refusal{(good & ~0xFu) | 5, 1440}, Refusal{good & ~0xFu, 1440},
          Refusal{good | 0x20, 1440}, Refusal{good & ~0x30u, 1440}, Refusal{good & ~0x20000u, 1440},
          Refusal{(good & ~0x40u) | 0x1000, 1440}, Refusal{0, 1440}, Refusal{0x1201 | 0x20 | 0x2000, 720}}) {
        for (int twice = 0; twice < 2; ++twice) {
            HRESULT hr;
            const auto bitmap = Decode(*codec, frame, r.request, r.pitch, 1440 * 480, 0x3C, &hr);
            EXPECT_EQ(hr, E_FAIL) << std::hex << r.request << " " << std::dec << r.pitch;
            EXPECT_TRUE(std::all_of(bitmap.begin(), bitmap.end(), [](uint8_t v) { return v == 0x3C; }));
        }
    }
    HRESULT hr;
    Decode(*codec, frame, good, -1440, 1440 * 480, 0, &hr);
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(codec->EndDvVideoDecode(), S_OK);
    EXPECT_EQ(codec->EndDvVideoDecode(), S_OK);
}

// Objects share nothing: two on two threads give the bytes of one alone.
TEST(Robustness, TwoObjectsOnTwoThreads)
{
    const QByteArray dv = EncodeWithFfmpeg("M", Format::Pal420, 3);
    const QByteArray pictures = SourcePictures("M", Format::Pal420, "yuyv422", 3);
    const auto work = [&](std::vector<uint8_t>& out) {
        Codec codec = MakeCodec();
        DvVideoInfo info;
        info.pitch = 1440;
        std::vector<uint8_t> bitmap(1440 * 576), frame(144000);
        for (int round = 0; round < 3; ++round) {
            for (int f = 0; f < 3; ++f) {
                for (const uint32_t family : {0u, 0x1000000u}) {
                    codec->DvVideoDecodeAFrame(FrameAt(dv, f, 144000), bitmap.data(), 0x41 | 0x20 | 0x2000 | family,
                                               &info);
                    out.insert(out.end(), bitmap.begin(), bitmap.end());
                    codec->DvVideoEncodeAFrame(reinterpret_cast<const uint8_t*>(pictures.constData()) + f * 1440 * 576,
                                               frame.data(), 0x40 | 0x20 | 0x10000000 | family, &info);
                    out.insert(out.end(), frame.begin(), frame.end());
                }
            }
        }
    };
    std::vector<uint8_t> alone, first, second;
    work(alone);
    std::thread a([&] { work(first); });
    std::thread b([&] { work(second); });
    a.join();
    b.join();
    EXPECT_TRUE(first == alone);
    EXPECT_TRUE(second == alone);
}

} // namespace
