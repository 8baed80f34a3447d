#pragma once

// The "Copying..." window of an acquisition: it copies the planned files on a worker, one after the other, shows
// which one and how far it has got, and stops at the first failure or when the user presses Stop. For the
// user-interface thread.

#include <platform/result.h>

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;

namespace cardvane {

class CopyAnimation;

class CAcquireCopyDialog : public QDialog
{
public:
    /// How the copy ended, the dialog's result.
    enum State : int { kRunning = 1, kCancelled = 2, kStopped = 3 };

    CAcquireCopyDialog(QWidget* owner, QStringList sources, QStringList targets, bool replace);
    ~CAcquireCopyDialog() override;

    /// The targets that were copied whole, in order.
    const QStringList& copied() const { return m_copied; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void accept() override {}

private:
    void Start();
    void Begin(int index);
    void Finished(int index, HRESULT result);
    void End();

    QStringList m_sources;
    QStringList m_targets;
    bool m_replace;
    QStringList m_copied;
    State m_state = kRunning;
    std::atomic<bool> m_stop{false};
    std::jthread m_worker;
    bool m_started = false;
    bool m_reporting = false; ///< a failure is being shown
    bool m_ended = false;     ///< the worker has ended meanwhile

    CopyAnimation* m_animation;
    QLabel* m_fileLine;
    QLabel* m_folderLine;
    QProgressBar* m_progress;
    QPushButton* m_stopButton;
    QPushButton* m_cancelButton;
};

} // namespace cardvane
