#include <webalbum/output_progress.h>

#include <cmlib/messages.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace pagorna {

/// Carries a run's calls over to the window's thread and waits for them.
class CHtmlOutputDlg::Observer : public RunObserver
{
public:
    explicit Observer(CHtmlOutputDlg& window) : m_window(window) {}

    void progressRange(int last) override
    {
        onWindow([this, last] { m_window.SetRange(0, last); });
    }
    void progressPosition(int position) override
    {
        onWindow([this, position] { m_window.SetPos(position); });
    }
    void runEnded(OutputMode, RunResult) override
    {
        onWindow([this] { m_window.hide(); });
    }
    bool cancelRequested() override { return m_window.m_cancelled; }
    void reportError(const RunError& error) override
    {
        onWindow([this, error] {
            ShowMessage(m_window.parentWidget(), ErrorReportText(error), MessageCaption(),
                        {QMessageBox::Warning, QMessageBox::Ok});
        });
    }

private:
    void onWindow(const std::function<void()>& call)
    {
        if (QThread::currentThread() == m_window.thread())
            call();
        else
            QMetaObject::invokeMethod(&m_window, call, Qt::BlockingQueuedConnection);
    }

    CHtmlOutputDlg& m_window;
};

CHtmlOutputDlg::CHtmlOutputDlg(QWidget* parent)
    : QDialog(parent), m_bar(new QProgressBar), m_text(new QLabel), m_observer(std::make_unique<Observer>(*this))
{
    setWindowTitle(tr("HTML Output"));
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setMinimumWidth(360);
    auto* cancel = m_cancel = new QPushButton(tr("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &CHtmlOutputDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    UpdateText();
}

CHtmlOutputDlg::~CHtmlOutputDlg() = default;

void CHtmlOutputDlg::Create()
{
    adjustSize();
    if (QWidget* owner = parentWidget()) {
        const QRect frame = owner->frameGeometry();
        move(frame.left() + (frame.width() - width()) / 2, frame.top() + (frame.height() - height()) / 2);
    }
    show();
}

void CHtmlOutputDlg::SetText(const QString& text)
{
    m_stepText = text;
    UpdateText();
    repaint();
}

void CHtmlOutputDlg::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    m_bar->setRange(0, 100);
    repaint();
}

int CHtmlOutputDlg::SetStep(int step)
{
    if (m_upper < 1)
        return -1;
    return std::exchange(m_step, step);
}

int CHtmlOutputDlg::SetPos(int position)
{
    if (m_upper == m_lower)
        return m_percent = 100;
    const int percent = std::min((position - m_lower) * 100 / (m_upper - m_lower), 100);
    if (percent == m_percent)
        return percent;
    m_percent = percent;
    UpdateText();
    repaint();
    emit PercentChanged(percent, m_stepText);
    m_bar->setValue(std::max(percent, 0));
    return percent;
}

RunObserver& CHtmlOutputDlg::GetObserver()
{
    return *m_observer;
}

void CHtmlOutputDlg::HideCancel()
{
    m_cancel->hide();
    m_cancellable = false;
}

void CHtmlOutputDlg::reject()
{
    if (!m_cancellable)
        return;
    hide();
    m_cancelled = true;
    emit CancelRequested();
}

void CHtmlOutputDlg::UpdateText()
{
    m_text->setText(QStringLiteral("%1  (%2)").arg(m_stepText, tr("%1 %").arg(std::max(m_percent, 0))));
}

} // namespace pagorna
