#pragma once

#include <platform/file_descriptor.h>
#include <platform/native_path.h>
#include <platform/result.h>

#include <QFile>

#include <memory>
#include <optional>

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
    /// Whether the new file has its hidden name from the start, for writers that open it by `temporaryPath()`. Such a
    /// writer may even replace it: a file that takes the place of a work file is marked as that work file.
    bool named = false;
    /// The permissions that the new file is made with, as `NewFileMode` gave them to a writer of many files; that of
    /// the moment where unset.
    std::optional<uint32_t> mode = std::nullopt;
};

/// The way in which the suite saves: a new file is written beside the target and takes its name once it is complete
/// and on disk. Until `commit` succeeds the target is untouched; without it the new file is removed.
///
/// The new file has no name while it is written, where the volume allows that, so that a process that is killed
/// leaves nothing. Where it must have one (to replace a file, or on a volume without nameless files), the name is
/// hidden and the file carries a mark with the writer's identity, by which `RemoveAbandonedWorkFiles` knows it.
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

    /// The new file's descriptor, for writers that go to the system directly; -1 where it could not be made. Their
    /// failures are theirs to report.
    int descriptor() const { return m_descriptor.get(); }

    /// The new file's hidden name while it has one, else empty.
    QString temporaryPath() const { return m_temporary.toString(); }

    HRESULT commit();

    /// As `commit`, but the new file stays open and goes to `opened`, for a caller that has more to do with it.
    HRESULT commitKeepingOpen(FileDescriptor& opened);

private:
    class WatchedFile;

    HRESULT finishTemporary();
    HRESULT linkInPlace();
    HRESULT renameInPlace();

    NativePath m_target;
    NativePath m_temporary = "";
    /// The new file has no name yet.
    bool m_nameless = false;
    /// The target is itself a work file, whose mark the new file takes over.
    bool m_replacesWorkFile = false;
    /// The nameless file took a name that nothing had, and so carries no mark.
    bool m_linkedAsNew = false;
    ReplacingOptions m_options;
    /// The first failure: to make the new file, or of a write through `file()`.
    HRESULT m_failure = S_OK;
    FileDescriptor m_descriptor;
    /// Made the first time that a writer asks for it.
    std::unique_ptr<WatchedFile> m_file;
};

/// Removes from `folder` the work files of writers that no longer run: hidden files of this user that carry the mark
/// of a `ReplacingFile` of an ended process of this machine, under the name that the mark records, with the journal
/// that a database keeps beside such a file. Nothing else goes, whatever its name. Gives how many went.
PICTAVO_API int RemoveAbandonedWorkFiles(const NativePath& folder);

/// The permissions that a new file gets: all that the umask lets through, without execution.
PICTAVO_API uint32_t NewFileMode();

/// Saves `contents` as `path` through a `ReplacingFile`.
PICTAVO_API HRESULT WriteWholeFile(const NativePath& path, QByteArrayView contents,
                                   const ReplacingOptions& options = {});

/// Copies a regular file through a `ReplacingFile`. The copy has the source's permissions and time of last write.
PICTAVO_API HRESULT CopyWholeFile(const NativePath& from, const NativePath& to, ReplacingOptions options = {});

} // namespace platform
