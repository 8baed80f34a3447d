#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace support {

/// A tmpfs of `bytes` mounted on an existing folder while it lives, for tests of a full or read-only volume. The
/// destructor unmounts it, so that every way out of a test, an assertion that returns early included, leaves the
/// folder as it was. Mounting needs root, as the checking machines run the tests.
///
///     support::SmallVolume disk(support::MakeFolder("disk"), 2 << 20);
///     ASSERT_TRUE(disk.mounted()) << disk.error();
class SmallVolume
{
public:
    SmallVolume(const QString& folder, int64_t bytes);
    ~SmallVolume();
    SmallVolume(const SmallVolume&) = delete;
    SmallVolume& operator=(const SmallVolume&) = delete;

    [[nodiscard]] bool mounted() const { return m_mounted; }
    /// Why the last mount or remount failed.
    [[nodiscard]] std::string error() const { return m_error.toStdString(); }
    [[nodiscard]] const QString& folder() const { return m_folder; }

    /// Makes the volume read-only, keeping its files.
    [[nodiscard]] bool remountReadOnly();
    /// Unmounts it before the end of its scope.
    void unmount();

private:
    QString m_folder;
    QString m_error;
    bool m_mounted = false;
};

} // namespace support
