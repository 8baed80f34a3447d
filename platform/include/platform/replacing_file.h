#pragma once

#include <platform/native_path.h>
#include <platform/result.h>

#include <QFile>

#include <memory>

namespace platform {

struct ReplacingOptions
{
    /// If false, the commit fails with `E_ALREADY_EXISTS` where the name is taken.
    bool replace = true;
    /// Whether a link at the target is written through, or is itself replaced.
    bool followLink = true;
    /// Whether an existing target's permissions carry over. If false, those of the new file stay.
    bool keepMode = true;
    /// Whether the commit waits for the disk. Only a copy that replaces nothing, of a file that stays, may do without.
    bool flush = true;
};

/// The way in which the suite saves: a new file is written beside the target and takes its name once it is complete
/// and on disk. Until `commit` succeeds the target is untouched; without it the new file is removed.
///
/// A read-only target is replaced like any other: callers that must ask first test it with `IsReadOnly`.
class PICTAVO_API ReplacingFile
{
public:
    explicit ReplacingFile(const NativePath& target, const ReplacingOptions& options = {});
    ~ReplacingFile();
    Q_DISABLE_COPY_MOVE(ReplacingFile)

    /// The first failure so far: to create the new file, or of a write through `file()`.
    HRESULT status() const;

    /// The new file, open for reading and writing, without a buffer. A failed write makes `commit` fail.
    QFile& file();

    /// The new file's path, for writers that need one. It is hidden and has the target's extension.
    QString temporaryPath() const { return m_temporary.toString(); }

    HRESULT commit();

private:
    class WatchedFile;

    HRESULT finishTemporary();

    NativePath m_target;
    NativePath m_temporary = "";
    ReplacingOptions m_options;
    std::unique_ptr<WatchedFile> m_file;
};

/// Saves `contents` as `path` through a `ReplacingFile`.
PICTAVO_API HRESULT WriteWholeFile(const NativePath& path, QByteArrayView contents,
                                   const ReplacingOptions& options = {});

/// Copies a regular file through a `ReplacingFile`. The copy has the source's permissions and time of last write.
PICTAVO_API HRESULT CopyWholeFile(const NativePath& from, const NativePath& to, ReplacingOptions options = {});

} // namespace platform
