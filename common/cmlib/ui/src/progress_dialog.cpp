#include <cmlibui/dialogs.h>

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

/// How often the dialog looks whether the worker has ended; faster once it has asked the worker to stop.
constexpr int kPollMs = 100;
constexpr int kStoppingPollMs = 20;

/// Runs one worker behind a modal dialog. The dialog ends only after the worker has, since the worker may use the
/// caller's block until then.
class ProgressDialog : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(ProgressDialog)

public:
    ProgressDialog(const ProgressWorker& worker, const QString& title, bool showCancel, CPgBarData* data)
        : QDialog(QApplication::activeWindow()), m_showCancel(showCancel), m_data(data ? data : &m_ownData)
    {
        setWindowTitle(title);
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        setProperty("userData", kProgressDialogMark);

        m_bar.setRange(0, 100);
        m_bar.setValue(0);
        m_bar.setTextVisible(false);
        m_text.setReadOnly(true);
        m_text.setFocusPolicy(Qt::NoFocus);
        m_cancel.setText(tr("Cancel"));
        m_cancel.setDefault(true);
        m_cancel.setVisible(showCancel);
        m_cancel.setEnabled(showCancel);
        connect(&m_cancel, &QPushButton::clicked, this, &ProgressDialog::reject);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(&m_bar);
        auto* row = new QHBoxLayout;
        row->addWidget(&m_text, 1);
        row->addWidget(&m_cancel);
        layout->addLayout(row);
        m_bar.setMinimumWidth(fontMetrics().averageCharWidth() * 48);
        layout->setSizeConstraint(QLayout::SetFixedSize);

        m_data->dialog = this;
        if (worker && !title.isEmpty()) {
            m_running = true;
            m_thread = std::thread([this, worker] {
                worker(m_data);
                m_finished = true;
            });
        }
        connect(&m_timer, &QTimer::timeout, this, &ProgressDialog::poll);
        // Without work the dialog waits to be cancelled.
        if (m_running)
            m_timer.start(kPollMs);
    }

    /// Should the modal loop have been left from outside, the worker is still asked to stop and waited for.
    ~ProgressDialog() override
    {
        m_data->dialog = nullptr;
        m_data->cancelled = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    /// Shows what the worker posted: a null text or a percentage of 0 leaves that part as it is.
    void showProgress(const QString& text, int percent)
    {
        if (!text.isNull())
            m_text.setText(text);
        if (percent != 0)
            m_bar.setValue(std::clamp(percent, 0, 100));
    }

    void reject() override
    {
        if (m_running && !m_finished && !m_showCancel)
            return;
        stop();
    }

private:
    void poll()
    {
        if (m_running && !m_finished)
            return;
        stop();
        if (m_thread.joinable())
            m_thread.join();
        m_timer.stop();
        m_data->dialog = nullptr;
        done(QDialog::Rejected);
    }

    /// Asks the worker to stop, once; the dialog keeps painting until it has.
    void stop()
    {
        if (m_stopping)
            return;
        m_stopping = true;
        m_cancel.setEnabled(false);
        m_data->cancelled = true;
        m_timer.start(kStoppingPollMs);
    }

    QProgressBar m_bar;
    QLineEdit m_text;
    QPushButton m_cancel;
    QTimer m_timer;
    const bool m_showCancel;
    CPgBarData m_ownData;
    CPgBarData* const m_data;
    std::thread m_thread;
    std::atomic<bool> m_finished = false;
    bool m_running = false;
    bool m_stopping = false;
};

} // namespace

void CMUIReportProgress(QWidget* dialog, const QString& text, int percent)
{
    // The text is copied now, so that the worker may change its own at once.
    QMetaObject::invokeMethod(
        dialog,
        [dialog, text = QString(text), percent] { static_cast<ProgressDialog*>(dialog)->showProgress(text, percent); },
        Qt::QueuedConnection);
}

void CMUIProgressBar(const ProgressWorker& worker, const QString& title, bool showCancel, CPgBarData* data)
{
    ProgressDialog dialog(worker, title, showCancel, data);
    dialog.exec();
}
