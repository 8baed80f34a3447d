#pragma once

#include <platform/export.h>
#include <platform/file_descriptor.h>

#include <QString>

namespace platform {

/// A lock that holds across the suite's processes, for one user and one `PICTAVO_HOME`. It is released when the
/// object goes or its process dies. Two objects of one name exclude each other also within a process; one object
/// serves one thread at a time. It fits `std::lock_guard` and `std::unique_lock`.
class PICTAVO_API NamedLock
{
public:
    explicit NamedLock(const QString& name);

    /// False if the lock's file could not be made. Such a lock excludes nobody.
    bool isValid() const { return static_cast<bool>(m_file); }

    void lock();
    bool try_lock();
    void unlock();

private:
    FileDescriptor m_file;
};

} // namespace platform
