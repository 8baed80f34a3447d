#pragma once

#include "conversation.h"
#include "operation_run.h"
#include "worker_dialog.h"

#include <QTimer>

#include <mutex>

class QLabel;
class QProgressBar;
class QPushButton;

namespace fileops {

class CopyAnimation;

/// The window of a copy or move: the animation, the file in hand, a bar and Cancel. The work runs on a thread of
/// its own; the window shows its progress a few times a second. Cancel stops it within the file in hand, and so
/// does closing the window. Ends with 1 when nothing could be done, 2 for an operation that is neither copy nor move,
/// else with the final RunState.
class CFileOpProgressDlg : public WorkerDialog, private Conversation, private ProgressSink
{
    Q_OBJECT

public:
    CFileOpProgressDlg(QWidget* owner, Kind kind, const QStringList& sources, const QString& destination);
    ~CFileOpProgressDlg() override;

    const DonePairs& done() const { return m_run.done(); }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void workEnded() override;

private:
    int work();
    void showProgress();

    int askFolderReplace(const QString& existing) override;
    int askFileReplace(const QString& source, const QString& existing) override;
    int askMove(const QString& item) override;
    void tell(const QString& text, const QString& caption, QMessageBox::Icon icon) override;

    void preparing() override;
    void started(int64_t steps) override;
    void file(const QString& name, const QString& folders) override;
    void step() override;

    const Kind m_kind;
    OperationRun m_run;
    bool m_started = false;

    CopyAnimation* m_animation;
    QLabel* m_file;
    QLabel* m_folders;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    QTimer m_refresh;

    /// What the work reports, for the next refresh.
    struct Shown
    {
        QString file;
        QString folders;
        int64_t steps = 0;
        int64_t position = 0;
        bool running = false;
    };
    std::mutex m_lock;
    Shown m_shown;
};

} // namespace fileops
