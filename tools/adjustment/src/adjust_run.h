#pragma once

// The run that corrects the chosen pictures one by one on a worker, under a small window that names the file and
// where it goes. Before an existing or read-only destination is replaced the worker asks, through the window, and
// waits for the answer. User-interface thread only, apart from the worker inside.

#include "adjust_one.h"

#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>

#include <condition_variable>
#include <mutex>
#include <thread>

class QLabel;
class QPushButton;

class AdjustRunDialog : public QDialog
{
    Q_OBJECT

public:
    /// How the run ended.
    enum Ending { kEnded = 1, kCancelled = 2, kDeclinedLast = 7, kFailed = -1 };

    /// `sources` and `destinations` pair by position.
    AdjustRunDialog(QStringList sources, QStringList destinations, QWidget* parent = nullptr);
    ~AdjustRunDialog() override;

    /// Runs the worker and the window; one of `Ending`.
    int run();

    /// The sources and destinations of the files written, pair by pair.
    const QStringList& writtenSources() const { return m_writtenSources; }
    const QStringList& written() const { return m_written; }
    /// How many files passed their questions.
    int handled() const { return m_handled; }

    void reject() override;
    /// Names the file `index` and where it goes.
    void showFile(int index);

private:
    /// What the user answered for one file: go on, pass over, stop.
    enum class Answer { Go, Skip, Cancel, Error };

    void work();
    Answer ask(int index);
    /// Ends the window: with `stop` when a question ended the run, else by what became of the last file.
    void finish(int index, int stop, AdjustOutcome outcome);

    const QStringList m_sources;
    const QStringList m_destinations;
    QStringList m_writtenSources;
    QStringList m_written;
    QLabel* m_text = nullptr;
    QPushButton* m_cancel = nullptr;
    QTemporaryDir m_workFolder;
    std::jthread m_worker;
    std::mutex m_lock;
    std::condition_variable m_answered;
    bool m_hasAnswer = false;
    Answer m_answer = Answer::Go;
    std::atomic<bool> m_stop = false;
    int m_remembered = 6;
    int m_handled = 0;
    int m_ending = kEnded;
};
