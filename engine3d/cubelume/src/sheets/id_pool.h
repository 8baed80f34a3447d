#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_set>

namespace cubelume {

/// Hands out ids that fit, with a hit tag, into 32 bits: they count up from 0, stay below 0xFFFE and then start
/// again from 0, skipping every id still in use. Any thread may call.
class IdPool
{
public:
    static constexpr uint32_t kLimit = 0xFFFE;
    static constexpr uint32_t kNone = 0xFFFFFFFF;

    /// A free id, or `kNone` when all are taken.
    uint32_t Take()
    {
        std::lock_guard lock(m_mutex);
        if (m_inUse.size() >= kLimit)
            return kNone;
        while (m_inUse.contains(m_next))
            m_next = (m_next + 1) % kLimit;
        const uint32_t id = m_next;
        m_inUse.insert(id);
        m_next = (m_next + 1) % kLimit;
        return id;
    }

    /// Makes `id` free again; an id that is not taken is ignored.
    void Release(uint32_t id)
    {
        std::lock_guard lock(m_mutex);
        m_inUse.erase(id);
    }

    bool InUse(uint32_t id) const
    {
        std::lock_guard lock(m_mutex);
        return m_inUse.contains(id);
    }

private:
    mutable std::mutex m_mutex;
    std::unordered_set<uint32_t> m_inUse;
    uint32_t m_next = 0;
};

} // namespace cubelume
