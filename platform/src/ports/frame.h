#pragma once

#include <platform/message_port.h>

#include <QByteArray>

#include <cstddef>
#include <cstdint>

/// The frames in which messages travel between processes. Every frame is a fixed little-endian header, optionally
/// followed by a block of data.
namespace platform::ports {

enum class FrameKind : uint32_t {
    Send = 1,  ///< wants a `Reply` or `Gone` with the same request number
    Post = 2,  ///< wants nothing back
    Reply = 3, ///< `result` holds the handler's result
    Gone = 4,  ///< the port went before its handler could run
};

/// The largest block that a frame may carry. Larger claims close the connection.
inline constexpr uint32_t kMaxBlockSize = 64u << 20;
inline constexpr size_t kHeaderSize = 48;

struct Frame
{
    FrameKind kind = FrameKind::Post;
    uint64_t request = 0;
    Message message = {};
    int64_t result = 0;
};

QByteArray EncodeFrame(const Frame& frame);

enum class DecodeStatus { Complete, Incomplete, Malformed };

/// Takes one frame from the front of `bytes`. On `Complete`, `used` tells how many bytes it took.
DecodeStatus DecodeFrame(const char* bytes, size_t size, Frame& frame, size_t& used);

/// How many bytes the frame that starts `bytes` needs in all, once its header is there; 0 before.
size_t FrameSize(const char* bytes, size_t size);

} // namespace platform::ports
