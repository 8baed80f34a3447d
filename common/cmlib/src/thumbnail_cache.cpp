#include "thumbnail_cache.h"

#include <cmlib/dib.h>
#include <platform/named_lock.h>
#include <platform/shared_memory.h>

#include <QFileInfo>

#include <cstring>
#include <mutex>

#include <unistd.h>

namespace cmlib::thumbnails {

namespace {

constexpr int kBuckets = 23;
constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr int64_t kPictureBytes = int64_t(kWidth * 3) * kHeight; // rows of 480 bytes need no padding
constexpr int64_t kLargest = int64_t(256) << 20;
constexpr uint32_t kMagic = 0x50544331; // "PTC1"
constexpr size_t kPathBytes = 1024;

// Bucket entries: 0 ends a bucket, kDeleted is skipped, any other value is a slot number plus one.
constexpr int32_t kEnd = 0;
constexpr int32_t kDeleted = -1;

enum Flag : uint32_t { kHasExif = 8, kHasOrientation = 16, kHasInfo = 32, kHasPicture = 64 };

struct Slot
{
    char path[kPathBytes];
    uint32_t flags;
    int32_t isExif;
    int64_t modifiedNs;
    int64_t size;
    int32_t orientation;
    int32_t ratio;
    BITMAPINFOHEADER header;
    char description[128];
};

struct Layout
{
    uint32_t magic;
    uint32_t slotCount;
    uint32_t nextSlot;
    uint32_t reserved;
};

class Cache
{
public:
    Cache()
    {
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        const int64_t quarter = pages > 0 && pageSize > 0 ? int64_t(pages) * pageSize / 4 : kLargest;
        const int64_t size = std::min(kLargest, quarter);
        const int64_t perSlot = int64_t(kBuckets) * 4 + sizeof(Slot) + kPictureBytes;
        const int64_t slotCount = (size - int64_t(sizeof(Layout))) / perSlot;
        if (slotCount < 1)
            return;
        m_memory = std::make_unique<platform::SharedMemory>(QStringLiteral("thumbnail-cache"), size_t(size));
        m_lock = std::make_unique<platform::NamedLock>(QStringLiteral("thumbnail-cache"));
        const auto bytes = m_memory->bytes();
        if (bytes.size() < size_t(size))
            return;
        m_layout = reinterpret_cast<Layout*>(bytes.data());
        std::scoped_lock guard(m_mutex, *m_lock);
        if (m_layout->magic != kMagic) {
            m_layout->magic = kMagic;
            m_layout->slotCount = uint32_t(slotCount);
            m_layout->nextSlot = 0;
        }
        m_count = int(m_layout->slotCount);
        if (int64_t(sizeof(Layout)) + m_count * perSlot > size) {
            m_layout = nullptr;
            return;
        }
        m_table = reinterpret_cast<int32_t*>(bytes.data() + sizeof(Layout));
        m_slots = reinterpret_cast<Slot*>(m_table + int64_t(kBuckets) * m_count);
        m_pictures = reinterpret_cast<uint8_t*>(m_slots + m_count);
    }

    bool available() const { return m_layout != nullptr; }
    int count() const { return m_count; }

    /// Runs `work` on the slot of the path, or on none, with the lock held.
    template <class Work>
    auto withSlot(const QString& path, Work&& work)
    {
        const QByteArray key = path.toUtf8();
        std::scoped_lock guard(m_mutex, *m_lock);
        Slot* slot = key.size() < qsizetype(kPathBytes) ? find(key) : nullptr;
        return work(slot, slot ? picture(slot) : nullptr);
    }

    /// Stores into the slot of the path: the same state merges, another replaces, a new path takes the next slot.
    template <class Fill>
    void store(const QString& path, const FileStamp& stamp, uint32_t flag, Fill&& fill)
    {
        const QByteArray key = path.toUtf8();
        if (key.size() >= qsizetype(kPathBytes) || !stamp.exists())
            return;
        std::scoped_lock guard(m_mutex, *m_lock);
        Slot* slot = find(key);
        if (slot && (slot->modifiedNs != stamp.modifiedNs || slot->size != stamp.size)) {
            *slot = Slot{};
            std::memcpy(slot->path, key.constData(), size_t(key.size()));
        } else if (!slot) {
            slot = insert(key);
        }
        if (!slot)
            return;
        slot->modifiedNs = stamp.modifiedNs;
        slot->size = stamp.size;
        slot->flags |= flag;
        fill(*slot, picture(slot));
    }

private:
    int bucketOf(const QByteArray& key) const
    {
        // The name without folder and extension, so that a file keeps its bucket wherever it lies.
        const QByteArray name = key.mid(key.lastIndexOf('/') + 1);
        const qsizetype dot = name.lastIndexOf('.');
        const QByteArray title = dot > 0 ? name.left(dot) : name;
        unsigned sum = 0;
        for (const char c : title)
            sum += static_cast<unsigned char>(c);
        return int(sum % kBuckets);
    }

    int32_t* bucket(int index) const { return m_table + int64_t(index) * m_count; }
    uint8_t* picture(const Slot* slot) const { return m_pictures + (slot - m_slots) * kPictureBytes; }

    Slot* find(const QByteArray& key) const
    {
        const int32_t* entries = bucket(bucketOf(key));
        for (int i = 0; i < m_count && entries[i] != kEnd; ++i) {
            if (entries[i] == kDeleted || entries[i] > m_count)
                continue;
            Slot* slot = m_slots + (entries[i] - 1);
            if (std::strncmp(slot->path, key.constData(), kPathBytes) == 0)
                return slot;
        }
        return nullptr;
    }

    Slot* insert(const QByteArray& key)
    {
        const uint32_t s = m_layout->nextSlot % uint32_t(m_count);
        m_layout->nextSlot = (s + 1) % uint32_t(m_count);
        Slot* slot = m_slots + s;
        if (slot->path[0] != '\0') {
            int32_t* old = bucket(bucketOf(QByteArray(slot->path)));
            for (int i = 0; i < m_count && old[i] != kEnd; ++i) {
                if (old[i] == int32_t(s + 1))
                    old[i] = kDeleted;
            }
        }
        *slot = Slot{};
        int32_t* entries = bucket(bucketOf(key));
        for (int i = 0; i < m_count; ++i) {
            if (entries[i] == kEnd || entries[i] == kDeleted) {
                entries[i] = int32_t(s + 1);
                std::memcpy(slot->path, key.constData(), size_t(key.size()));
                return slot;
            }
        }
        return nullptr;
    }

    std::unique_ptr<platform::SharedMemory> m_memory;
    std::unique_ptr<platform::NamedLock> m_lock;
    std::mutex m_mutex; // one NamedLock object serves one thread at a time
    Layout* m_layout = nullptr;
    int32_t* m_table = nullptr;
    Slot* m_slots = nullptr;
    uint8_t* m_pictures = nullptr;
    int m_count = 0;
};

Cache* Instance()
{
    if (!IsEnabled())
        return nullptr;
    static Cache cache;
    return cache.available() ? &cache : nullptr;
}

bool Matches(const Slot* slot, const FileStamp& stamp, uint32_t flag)
{
    return slot && slot->modifiedNs == stamp.modifiedNs && slot->size == stamp.size && (slot->flags & flag);
}

} // namespace

bool Available()
{
    return Instance() != nullptr;
}

int SlotCount()
{
    Cache* cache = Instance();
    return cache ? cache->count() : 0;
}

bool ReadImage(const QString& path, const FileStamp& stamp, CCMDIB& picture)
{
    Cache* cache = Instance();
    if (!cache || !stamp.exists())
        return false;
    CCMDIB found;
    const bool hit = cache->withSlot(path, [&](Slot* slot, const uint8_t* pixels) {
        if (!Matches(slot, stamp, kHasPicture))
            return false;
        return SUCCEEDED(found.Init(QSize(kWidth, kHeight), 24, {pixels, size_t(kPictureBytes)}));
    });
    if (hit)
        picture = std::move(found);
    return hit;
}

bool WriteImage(const QString& path, const FileStamp& stamp, const CCMDIB& picture)
{
    Cache* cache = Instance();
    if (!cache || picture.GetDimensions() != QSize(kWidth, kHeight) || picture.GetBitCount() != 24 ||
        picture.GetBitmapInfoAddress()->biCompression != BI_RGB || picture.IsEmpty())
        return false;
    cache->store(path, stamp, kHasPicture,
                 [&](Slot&, uint8_t* pixels) { std::memcpy(pixels, picture.GetBitsAddress(), kPictureBytes); });
    return true;
}

std::optional<bool> ReadIsExif(const QString& path, const FileStamp& stamp)
{
    Cache* cache = Instance();
    if (!cache)
        return std::nullopt;
    return cache->withSlot(path, [&](Slot* slot, uint8_t*) -> std::optional<bool> {
        return Matches(slot, stamp, kHasExif) ? std::optional<bool>(slot->isExif != 0) : std::nullopt;
    });
}

void WriteIsExif(const QString& path, const FileStamp& stamp, bool isExif)
{
    if (Cache* cache = Instance())
        cache->store(path, stamp, kHasExif, [&](Slot& slot, uint8_t*) { slot.isExif = isExif; });
}

std::optional<int> ReadOrientation(const QString& path, const FileStamp& stamp)
{
    Cache* cache = Instance();
    if (!cache)
        return std::nullopt;
    return cache->withSlot(path, [&](Slot* slot, uint8_t*) -> std::optional<int> {
        return Matches(slot, stamp, kHasOrientation) ? std::optional<int>(slot->orientation) : std::nullopt;
    });
}

void WriteOrientation(const QString& path, const FileStamp& stamp, int orientation)
{
    if (Cache* cache = Instance())
        cache->store(path, stamp, kHasOrientation, [&](Slot& slot, uint8_t*) { slot.orientation = orientation; });
}

std::optional<Info> ReadInfo(const QString& path, const FileStamp& stamp)
{
    Cache* cache = Instance();
    if (!cache)
        return std::nullopt;
    return cache->withSlot(path, [&](Slot* slot, uint8_t*) -> std::optional<Info> {
        if (!Matches(slot, stamp, kHasInfo))
            return std::nullopt;
        Info info;
        info.header = slot->header;
        info.description = QString::fromUtf8(slot->description, qstrnlen(slot->description, sizeof slot->description));
        info.ratio = slot->ratio;
        return info;
    });
}

void WriteInfo(const QString& path, const FileStamp& stamp, const Info& info)
{
    const QByteArray description = info.description.toUtf8();
    if (description.size() >= 128)
        return;
    if (Cache* cache = Instance()) {
        cache->store(path, stamp, kHasInfo, [&](Slot& slot, uint8_t*) {
            slot.header = info.header;
            std::memset(slot.description, 0, sizeof slot.description);
            std::memcpy(slot.description, description.constData(), size_t(description.size()));
            slot.ratio = info.ratio;
        });
    }
}

} // namespace cmlib::thumbnails
