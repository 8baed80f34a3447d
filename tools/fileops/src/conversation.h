#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <atomic>

namespace fileops {

/// The buttons with which a question ends.
enum Answer : int {
    kAnswerCancel = 2,
    kAnswerYes = 6,
    kAnswerNo = 7,
    kAnswerYesToAll = 1103,
    kAnswerMoveAll = 1402,
};

/// The state of a run, which the user's Cancel and closing change from another thread.
enum RunState : int {
    kRunning = 1,
    kCancelled = 2, ///< Cancel was pressed
    kStopped = 3,   ///< the window was closed, a question was cancelled or a file failed
};

/// The files done, and where they went, pair by pair.
struct DonePairs
{
    QStringList sources;
    QStringList destinations;

    void add(const QString& source, const QString& destination)
    {
        sources.append(source);
        destinations.append(destination);
    }
};

/// What a copy or move asks of the user. The work calls it on its own thread and waits for the answer.
class Conversation
{
public:
    virtual ~Conversation() = default;

    /// The folder `existing` is there already: may the files of the source join it?
    virtual int askFolderReplace(const QString& existing) = 0;
    /// May `source` replace the file `existing`?
    virtual int askFileReplace(const QString& source, const QString& existing) = 0;
    /// May the read-only `item` be moved?
    virtual int askMove(const QString& item) = 0;
    virtual void tell(const QString& text, const QString& caption, QMessageBox::Icon icon) = 0;
};

/// Where the work reports how far it is. Called on the work's thread; the window shows it at its own pace.
class ProgressSink
{
public:
    virtual ~ProgressSink() = default;

    virtual void preparing() = 0;
    virtual void started(int64_t steps) = 0;
    /// A file begins: its name, and from which folder to which.
    virtual void file(const QString& name, const QString& folders) = 0;
    virtual void step() = 0;
};

} // namespace fileops
