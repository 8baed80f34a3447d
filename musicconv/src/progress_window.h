#pragma once

#include "audio_graph.h"
#include "command_line.h"

#include <QDialog>
#include <QTimer>

#include <atomic>
#include <thread>

class QProgressBar;

namespace tunebaker {

/// The small window with one progress bar that a conversion runs under: of one file, whose bar follows the decoding,
/// or of a batch, whose bar follows the share that the children report. It cannot be closed before its work ends,
/// and then closes by itself.
class ProgressWindow : public QDialog
{
    Q_OBJECT

public:
    enum class Mode { SingleFile, Batch };

    /// In single-file mode, `wmaPath` and `wavPath` are the working files of the conversion.
    ProgressWindow(const CommandLine& line, Mode mode, const QString& wmaPath = {}, const QString& wavPath = {});
    ~ProgressWindow() override;

    /// After the window has closed: S_OK, or the failure of the work.
    HRESULT result() const { return m_result; }
    /// After a batch: the exit code of the run.
    int batchExitCode() const { return m_batchExitCode; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void convertOneFile(const std::stop_token& stop);
    void pollDecoding();
    void showBatchProgress();
    void finish();

    CommandLine m_line;
    Mode m_mode;
    QString m_wmaPath;
    QString m_wavPath;
    QProgressBar* m_bar;
    QTimer m_timer;
    AudioGraph m_graph;
    std::atomic<double> m_duration = 0;
    std::atomic<bool> m_done = false;
    std::atomic<bool> m_finished = false;
    std::atomic<HRESULT> m_result = S_OK;
    int m_batchExitCode = 1;
    std::jthread m_worker;
};

} // namespace tunebaker
