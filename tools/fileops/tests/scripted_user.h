#pragma once

// A user who answers a run's questions from a script, for tests that need no windows.

#include "conversation.h"
#include "operation_run.h"

#include <QStringList>

#include <deque>

namespace fileops {

class ScriptedUser : public Conversation, public ProgressSink
{
public:
    /// The answers, in order, to whatever is asked.
    std::deque<int> answers;
    /// "folder NAME", "file NAME" or "move NAME" for each question, in order.
    QStringList questions;
    QStringList messages;
    int64_t steps = 0;
    int64_t stepsMade = 0;

    int askFolderReplace(const QString& existing) override { return next("folder " + existing); }
    int askFileReplace(const QString&, const QString& existing) override { return next("file " + existing); }
    int askMove(const QString& item) override { return next("move " + item); }
    void tell(const QString& text, const QString&, QMessageBox::Icon) override { messages.append(text); }

    void preparing() override {}
    void started(int64_t count) override { steps = count; }
    void file(const QString&, const QString&) override {}
    void step() override { ++stepsMade; }

private:
    int next(const QString& question)
    {
        questions.append(question);
        if (answers.empty())
            return kAnswerCancel;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

/// Prepares and runs a whole copy or move; the final RunState, or 0 when the preparation refused.
inline int RunOperation(Kind kind, const QStringList& sources, const QString& destination, ScriptedUser& user,
                        DonePairs* done = nullptr)
{
    OperationRun run(kind, sources, destination, user, user);
    const std::optional<QList<Placement>> placements = run.prepare();
    const int state = placements ? run.run(*placements) : 0;
    if (done)
        *done = run.done();
    return state;
}

} // namespace fileops
