#include "progress_window.h"

#include "batch.h"
#include "error_message.h"
#include "progress_value.h"

#include <platform/art.h>

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QProgressBar>
#include <QVBoxLayout>

#include <chrono>

namespace tunebaker {
namespace {

constexpr auto kDecodingPoll = std::chrono::milliseconds(100);
constexpr auto kBatchPoll = std::chrono::milliseconds(500);

} // namespace

ProgressWindow::ProgressWindow(const CommandLine& line, Mode mode, const QString& wmaPath, const QString& wavPath)
    : m_line(line), m_mode(mode), m_wmaPath(wmaPath), m_wavPath(wavPath), m_bar(new QProgressBar(this))
{
    setWindowTitle(line.title.isEmpty() ? tr("Installing a music file") : line.title);
    setWindowIcon(platform::ArtIcon(QStringLiteral(":/Tunebaker/tunebaker.svg")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The window is 227 by 28 dialog units, the bar 213 by 14 at a margin of 7.
    const QFontMetricsF metrics(font());
    const qreal unitX = metrics.averageCharWidth() / 4;
    const qreal unitY = metrics.height() / 8;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(qRound(7 * unitX), qRound(7 * unitY), qRound(7 * unitX), qRound(7 * unitY));
    layout->addWidget(m_bar);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setFixedSize(qRound(213 * unitX), qRound(14 * unitY));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(&m_timer, &QTimer::timeout, this, [this] { m_mode == Mode::Batch ? showBatchProgress() : pollDecoding(); });
}

ProgressWindow::~ProgressWindow()
{
    m_done = true;
    m_worker = {};
}

void ProgressWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_worker.joinable() || m_finished)
        return;
    if (m_mode == Mode::Batch) {
        m_worker = std::jthread([this](std::stop_token stop) {
            BatchRun run(m_line);
            m_batchExitCode = run.run([](uint32_t percent) { progress::Write(percent); }, stop);
            m_finished = true;
            QMetaObject::invokeMethod(this, &ProgressWindow::finish, Qt::QueuedConnection);
        });
        m_timer.start(kBatchPoll);
    } else {
        m_worker = std::jthread([this](std::stop_token stop) { convertOneFile(stop); });
        m_timer.start(kDecodingPoll);
    }
}

void ProgressWindow::convertOneFile(const std::stop_token& stop)
{
    double duration = 0;
    MeasureDuration(m_wmaPath, duration);
    m_duration = duration;
    if (const HRESULT started = m_graph.start(m_wmaPath, m_wavPath, m_line.stereo44k); FAILED(started)) {
        m_result = started;
    } else {
        while (!m_done && !stop.stop_requested())
            std::this_thread::sleep_for(kDecodingPoll);
        m_graph.stop();
    }
    m_finished = true;
    QMetaObject::invokeMethod(this, &ProgressWindow::finish, Qt::QueuedConnection);
}

void ProgressWindow::pollDecoding()
{
    if (m_done)
        return;
    double position = 0;
    double ignored = 0;
    const HRESULT code = m_graph.poll(position, ignored);
    if (code == E_INVALIDARG)
        return;
    // Without a duration the bar stays, but the decoding still ends as usual.
    if (const double duration = m_duration; duration != 0)
        m_bar->setValue(std::clamp(static_cast<int>(position / duration * 100), 0, 100));
    if (code == 0)
        return;
    if (FAILED(code)) {
        m_result = code;
        m_timer.stop();
        ShowError(messages::kConvertFailed, m_line.input, code);
    } else {
        m_bar->setValue(100);
    }
    m_done = true;
}

void ProgressWindow::showBatchProgress()
{
    if (const std::optional<uint32_t> percent = progress::Read())
        m_bar->setValue(static_cast<int>(std::min<uint32_t>(*percent, 100)));
}

void ProgressWindow::finish()
{
    m_timer.stop();
    if (SUCCEEDED(m_result.load()))
        m_bar->setValue(100);
    accept();
}

void ProgressWindow::closeEvent(QCloseEvent* event)
{
    if (m_finished)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void ProgressWindow::reject()
{
    // Esc and the close box wait for the work to end.
    if (m_finished)
        QDialog::reject();
}

} // namespace tunebaker
