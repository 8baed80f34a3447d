#include "device/frame_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace cubelume {

namespace {

constexpr size_t kLargePage = size_t(2) << 20;
constexpr size_t kPage = 4096;
/// The threads that make a readying's pages at most, one large page each at a time.
constexpr size_t kMakers = 8;

size_t LargePagesFor(size_t bytes)
{
    return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

void TouchPages(uchar* start, size_t length)
{
    for (size_t offset = 0; offset < length; offset += kPage)
        static_cast<volatile uchar*>(start)[offset] = 0;
}

} // namespace

FrameMapping MapFrameMemory(size_t bytes)
{
    const size_t length = LargePagesFor(bytes);
    if (length == 0)
        return {};
    void* mapped = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return {};
    // Only the part that starts at a large page's boundary is kept.
    auto* const start =
        reinterpret_cast<uchar*>((reinterpret_cast<uintptr_t>(mapped) + kLargePage - 1) & ~uintptr_t(kLargePage - 1));
    const size_t before = size_t(start - static_cast<uchar*>(mapped));
    if (before)
        munmap(mapped, before);
    if (kLargePage - before)
        munmap(start + length, kLargePage - before);
    AskLargePages(start, length);
    return {start, length};
}

void UnmapFrameMemory(const FrameMapping& mapping)
{
    if (mapping)
        munmap(mapping.start, mapping.length);
}

void AskLargePages(void* start, size_t length)
{
    const uintptr_t from = (reinterpret_cast<uintptr_t>(start) + kLargePage - 1) & ~uintptr_t(kLargePage - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(start) + length) & ~uintptr_t(kLargePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

FrameMemoryAhead::~FrameMemoryAhead()
{
    Drop();
}

void FrameMemoryAhead::Join()
{
    if (m_maker.joinable())
        m_maker.join();
}

void FrameMemoryAhead::Ready(size_t bytes, int count)
{
    Drop();
    m_maker = std::thread([this, bytes, count] {
        std::vector<FrameMapping> made;
        std::vector<std::pair<uchar*, size_t>> pages;
        for (int i = 0; i < count; ++i) {
            const FrameMapping mapping = MapFrameMemory(bytes);
            if (!mapping)
                break;
            made.push_back(mapping);
            for (size_t offset = 0; offset < mapping.length; offset += kLargePage)
                pages.emplace_back(mapping.start + offset, kLargePage);
        }
        // Each thread makes every kMakers-th large page; this one the first share.
        const size_t makers = std::min(kMakers, pages.size());
        const auto makeShare = [&pages, makers](size_t first) {
            for (size_t i = first; i < pages.size(); i += makers)
                TouchPages(pages[i].first, pages[i].second);
        };
        std::vector<std::thread> others;
        for (size_t first = 1; first < makers; ++first)
            others.emplace_back(makeShare, first);
        if (makers > 0)
            makeShare(0);
        for (std::thread& other : others)
            other.join();
        const std::lock_guard lock(m_lock);
        m_ready = std::move(made);
    });
}

FrameMapping FrameMemoryAhead::Take(size_t bytes)
{
    Join();
    const size_t length = LargePagesFor(bytes);
    const std::lock_guard lock(m_lock);
    const auto found = std::find_if(m_ready.begin(), m_ready.end(), [length](const FrameMapping& mapping) {
        return length > 0 && mapping.length >= length;
    });
    if (found == m_ready.end())
        return {};
    FrameMapping taken = *found;
    m_ready.erase(found);
    if (taken.length > length) {
        munmap(taken.start + length, taken.length - length);
        taken.length = length;
    }
    return taken;
}

void FrameMemoryAhead::Drop()
{
    Join();
    const std::lock_guard lock(m_lock);
    for (const FrameMapping& mapping : m_ready)
        UnmapFrameMemory(mapping);
    m_ready.clear();
}

int FrameMemoryAhead::Count()
{
    Join();
    const std::lock_guard lock(m_lock);
    return int(m_ready.size());
}

} // namespace cubelume
