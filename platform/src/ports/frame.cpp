#include "frame.h"

#include <QtEndian>

#include <cstring>

namespace platform::ports {
namespace {

constexpr uint32_t kMagic = 0x50565450; // "PTVP" on the wire

// Header layout, in bytes:
//   0 magic   4 kind   8 request   16 message id   20 code   24 wParam   32 lParam (or the result)   40 block size
//   44 zero
template <class T>
void Put(char* at, T value)
{
    qToLittleEndian(value, at);
}

template <class T>
T Get(const char* at)
{
    return qFromLittleEndian<T>(at);
}

bool IsKnown(uint32_t kind)
{
    return kind >= uint32_t(FrameKind::Send) && kind <= uint32_t(FrameKind::Gone);
}

} // namespace

QByteArray EncodeFrame(const Frame& frame)
{
    const bool carriesBlock = frame.kind == FrameKind::Send || frame.kind == FrameKind::Post;
    const auto blockSize = carriesBlock ? uint32_t(frame.message.data.size()) : 0u;
    QByteArray bytes(qsizetype(kHeaderSize + blockSize), Qt::Uninitialized);
    char* header = bytes.data();
    Put<uint32_t>(header + 0, kMagic);
    Put<uint32_t>(header + 4, uint32_t(frame.kind));
    Put<uint64_t>(header + 8, frame.request);
    Put<uint32_t>(header + 16, frame.message.id);
    Put<uint32_t>(header + 20, frame.message.code);
    Put<int64_t>(header + 24, frame.message.wParam);
    Put<int64_t>(header + 32, frame.kind == FrameKind::Reply ? frame.result : frame.message.lParam);
    Put<uint32_t>(header + 40, blockSize);
    Put<uint32_t>(header + 44, 0);
    if (blockSize > 0)
        std::memcpy(header + kHeaderSize, frame.message.data.constData(), blockSize);
    return bytes;
}

size_t FrameSize(const char* bytes, size_t size)
{
    if (size < kHeaderSize)
        return 0;
    return kHeaderSize + Get<uint32_t>(bytes + 40);
}

DecodeStatus DecodeFrame(const char* bytes, size_t size, Frame& frame, size_t& used)
{
    // A bad header is judged as soon as it is complete, so that garbage never makes us wait for more.
    if (size < kHeaderSize)
        return DecodeStatus::Incomplete;
    const uint32_t kind = Get<uint32_t>(bytes + 4);
    const uint32_t blockSize = Get<uint32_t>(bytes + 40);
    if (Get<uint32_t>(bytes) != kMagic || !IsKnown(kind) || Get<uint32_t>(bytes + 44) != 0 || blockSize > kMaxBlockSize)
        return DecodeStatus::Malformed;
    if ((kind == uint32_t(FrameKind::Reply) || kind == uint32_t(FrameKind::Gone)) && blockSize != 0)
        return DecodeStatus::Malformed;
    if (size < kHeaderSize + blockSize)
        return DecodeStatus::Incomplete;

    frame.kind = FrameKind(kind);
    frame.request = Get<uint64_t>(bytes + 8);
    frame.message.id = Get<uint32_t>(bytes + 16);
    frame.message.code = Get<uint32_t>(bytes + 20);
    frame.message.wParam = Get<int64_t>(bytes + 24);
    const auto last = Get<int64_t>(bytes + 32);
    frame.message.lParam = frame.kind == FrameKind::Reply ? 0 : last;
    frame.result = frame.kind == FrameKind::Reply ? last : 0;
    frame.message.data = QByteArray(bytes + kHeaderSize, qsizetype(blockSize));
    used = kHeaderSize + blockSize;
    return DecodeStatus::Complete;
}

} // namespace platform::ports
