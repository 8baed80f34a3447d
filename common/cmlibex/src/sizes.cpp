#include <cmlibex/sizes.h>
#include <platform/files.h>

namespace {

/// The bytes of one 160 x 120 thumbnail at 24 bits.
constexpr uint64_t kThumbnailBytes = 57'600;

} // namespace

uint64_t GetFileSizeN(const QString& path)
{
    const std::optional<platform::FileFacts> facts = platform::Examine(path);
    return facts ? static_cast<uint64_t>(facts->size) : 0;
}

uint64_t CMTLxGetFileSizeN(const QString& path, SizeUnit unit)
{
    const uint64_t size = GetFileSizeN(path);
    switch (unit) {
    case SizeUnit::Kilobytes:
        return size / 1'000;
    case SizeUnit::Megabytes:
        return size / 1'000'000;
    case SizeUnit::Bytes:
        break;
    }
    return size;
}

uint32_t MaxClassifyNumFor(const MemoryTotals& memory)
{
    const uint64_t all = memory.physical + memory.swap;
    const uint64_t count =
        all / 8 >= memory.physical / 4 ? memory.physical / kThumbnailBytes : all / (2 * kThumbnailBytes);
    return static_cast<uint32_t>(std::min<uint64_t>(count, UINT32_MAX));
}

uint32_t CMTLxGetMaxClassifyNum()
{
    static const uint32_t count = MaxClassifyNumFor(InstalledMemory());
    return count;
}
