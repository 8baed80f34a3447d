#pragma once

#include <QtGlobal>

#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

// The memory of frame-sized images: mappings of whole pages of 2 MiB, and such mappings made ahead on other threads
// for a frame that is about to come.

namespace cubelume {

/// A mapping that starts at a large page's boundary and spans whole large pages; its bytes start as zeros.
struct FrameMapping
{
    uchar* start = nullptr;
    size_t length = 0;

    explicit operator bool() const { return start != nullptr; }
};

/// Maps the large pages that `bytes` need, asking the system for pages of 2 MiB where it gives them; none when it
/// refuses or `bytes` is 0. No page is made present yet.
FrameMapping MapFrameMemory(size_t bytes);
void UnmapFrameMemory(const FrameMapping& mapping);
/// Asks that the whole large pages inside a span of memory that is already mapped, such as a block of the heap, be
/// made as such where the system makes them on request: one fault then makes what would take 512.
void AskLargePages(void* start, size_t length);

/// Mappings whose pages are made present on other threads before a frame needs them: a new frame's pages cost some
/// milliseconds a large page on a virtual machine, where the faults of several threads at once hardly wait for each
/// other. The device readies them when a frame of a new size is likely to come soon, such as the window's first
/// maximized size. One thread at a time may call.
class FrameMemoryAhead
{
public:
    FrameMemoryAhead() = default;
    ~FrameMemoryAhead();
    Q_DISABLE_COPY_MOVE(FrameMemoryAhead)

    /// Begins making `count` mappings of `bytes` each, on threads of their own; what was readied before is let go.
    void Ready(size_t bytes, int count);
    /// A readied mapping cut to the large pages that `bytes` need, the rest given back; none when no readied one is
    /// that large. Waits for the making when it is under way.
    FrameMapping Take(size_t bytes);
    /// Lets go of what was not taken.
    void Drop();
    /// How many mappings are readied and not taken; waits for the making.
    int Count();

private:
    void Join();

    std::mutex m_lock;
    std::thread m_maker;
    std::vector<FrameMapping> m_ready;
};

} // namespace cubelume
