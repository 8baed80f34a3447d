#pragma once

#include "conversation.h"
#include "texts.h"

#include <platform/files.h>
#include <platform/native_path.h>

#include <QElapsedTimer>
#include <QList>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

namespace fileops {

struct TransferResult;
class RecordWriter;
class VolumeWriteback;

/// One source and where it goes.
struct Placement
{
    platform::NativePath source;
    platform::NativePath destination;
};

/// Copies or moves files and folder trees into one folder: first it finds where each source goes, then it copies or
/// moves them, asking before it replaces anything. Trees are walked by their native names, and no symbolic link is
/// followed. Runs on one thread; `setState` may be called from any.
class OperationRun
{
public:
    OperationRun(Kind kind, QStringList sources, const QString& destination, Conversation& conversation,
                 ProgressSink& progress);
    ~OperationRun();

    /// Where each source goes. Nothing when a source cannot go there or the user cancelled: then nothing is done.
    std::optional<QList<Placement>> prepare();

    /// Copies or moves, and gives the final RunState.
    int run(const QList<Placement>& placements);

    void setState(int state) { m_state = state; }
    int state() const { return m_state; }
    const DonePairs& done() const { return m_done; }

private:
    bool isSameAsDestination(const std::optional<platform::FileFacts>& source) const;
    bool isWithin(const platform::FileIdentity& folder) const;
    platform::NativePath freeCopyName(const QString& name) const;

    void copyMoveItem(const platform::NativePath& source, const platform::NativePath& destination);
    void copyMoveFolder(const platform::NativePath& source, const platform::NativePath& destination,
                        const platform::FileFacts& facts);
    /// `folders` is the progress's text of the folders from which and to which the file goes. `intoNewFolder`: the
    /// source's folder says it is a regular file, and the destination's folder was made by this run; `ownModes`: that
    /// folder gives a new file no permissions besides those that it is made with.
    void copyMoveFile(const platform::NativePath& source, const platform::NativePath& destination,
                      const QString& folders, bool intoNewFolder, bool ownModes);
    static QString folderText(const platform::NativePath& source, const platform::NativePath& destination);
    /// Acts on the answer to a question: false when the item is skipped. Cancel also stops the run, and the answer
    /// `forAll` sets `all`.
    bool goesOn(int answer, int forAll, bool& all);
    void succeeded(const platform::NativePath& source, const platform::NativePath& destination);
    /// Gives the database the copies that wait for it, and lets the run go on while it writes them.
    void handCopiesToDatabase();
    /// Gives the database the copies that wait for it, and waits until all are written.
    void writeCopiesToDatabase();
    void fail(const TransferResult& result, const platform::NativePath& path);
    void tellError(const QString& text);
    bool keepsRunning() const { return m_state == kRunning; }

    const Kind m_kind;
    const QStringList m_sources;
    const QString m_destination;
    Conversation& m_conversation;
    ProgressSink& m_progress;

    std::atomic<int> m_state = kRunning;
    bool m_folderReplaceAll = false;
    bool m_fileReplaceAll = false;
    bool m_moveAll = false;
    bool m_toRemovable = false;
    /// The permissions of a new file, asked once for the run.
    uint32_t m_newFileMode = 0;
    DonePairs m_done;
    /// The copies that the database has yet to learn of, and since when the first of them waits.
    QStringList m_copiedSources;
    QStringList m_copiedDestinations;
    QElapsedTimer m_batchStarted;
    /// Writes them while the run goes on; there while the run has copies for it.
    std::unique_ptr<RecordWriter> m_writer;
    /// Puts the copies onto a removable medium while the run goes on; there while the run has one.
    std::unique_ptr<VolumeWriteback> m_writeback;
};

/// The number of entries below the paths that are no folders, links included; a missing path counts nothing.
int64_t CountFiles(const QList<platform::NativePath>& paths);

/// The path without the slashes at its end; "/" stays.
QString WithoutFinalSlashes(QString path);

/// The text of the system's error in a result, for the user.
QString SystemMessage(const TransferResult& result);

} // namespace fileops
