#pragma once

#include <platform/export.h>
#include <platform/file_descriptor.h>

#include <QString>

#include <cstddef>
#include <span>

namespace platform {

/// Memory that the suite's processes share by name, for one user and one `PICTAVO_HOME`. It lasts while any of them
/// has it open. Guard its contents with a `NamedLock`.
class PICTAVO_API SharedMemory
{
public:
    /// Opens the memory, or creates it zeroed with `size` bytes, all reserved at once. Memory that exists keeps its
    /// size.
    SharedMemory(const QString& name, size_t size);
    ~SharedMemory();
    Q_DISABLE_COPY_MOVE(SharedMemory)

    /// Empty if the memory could not be had.
    std::span<std::byte> bytes() const { return m_bytes; }

    /// Whether this object created it.
    bool isNew() const { return m_isNew; }

private:
    QString m_name;
    FileDescriptor m_file;
    std::span<std::byte> m_bytes;
    bool m_isNew = false;
};

} // namespace platform
