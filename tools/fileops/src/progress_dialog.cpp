#include "progress_dialog.h"

#include "copy_animation.h"
#include "questions.h"

#include <cmlib/messages.h>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace fileops {
namespace {

constexpr int kRefreshMs = 100;
constexpr int kEndedWithoutPlan = 1;
constexpr int kEndedWithoutOperation = 2;

/// The bar counts in ints; a huge tree is shown in proportion.
int BarValue(int64_t value, int64_t maximum)
{
    constexpr int64_t kLargest = 1'000'000'000;
    return maximum <= kLargest ? int(value) : int(value * kLargest / maximum);
}

void SetElided(QLabel* label, const QString& text)
{
    label->setToolTip(text);
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width()));
}

} // namespace

CFileOpProgressDlg::CFileOpProgressDlg(QWidget* owner, Kind kind, const QStringList& sources,
                                       const QString& destination)
    : WorkerDialog(owner), m_kind(kind), m_run(kind, sources, destination, *this, *this)
{
    setWindowTitle(Texts::progressCaption(kind));
    auto* layout = new QVBoxLayout(this);
    m_animation = new CopyAnimation(this);
    layout->addWidget(m_animation);
    m_file = new QLabel(this);
    m_folders = new QLabel(this);
    for (QLabel* label : {m_file, m_folders}) {
        label->setTextFormat(Qt::PlainText);
        label->setMinimumWidth(380);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(label);
    }
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    layout->addWidget(m_bar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cancel = new QPushButton(Texts::cancel(), this);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_run.setState(kCancelled); });

    m_refresh.setInterval(kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &CFileOpProgressDlg::showProgress);
}

CFileOpProgressDlg::~CFileOpProgressDlg() = default;

void CFileOpProgressDlg::showEvent(QShowEvent* event)
{
    WorkerDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    QTimer::singleShot(5, this, [this] { startWork([this] { return work(); }); });
    m_refresh.start();
}

void CFileOpProgressDlg::reject()
{
    // Escape, like the close box, stops the work; the window goes once the work has.
    if (isWorking())
        m_run.setState(kStopped);
    else
        WorkerDialog::reject();
}

void CFileOpProgressDlg::closeEvent(QCloseEvent* event)
{
    if (isWorking()) {
        m_run.setState(kStopped);
        event->ignore();
        return;
    }
    WorkerDialog::closeEvent(event);
}

int CFileOpProgressDlg::work()
{
    const std::optional<QList<Placement>> placements = m_run.prepare();
    if (!placements)
        return kEndedWithoutPlan;
    if (m_kind != Kind::Move && m_kind != Kind::Copy)
        return kEndedWithoutOperation;
    onDialogThread([this] { m_animation->play(); });
    const int state = m_run.run(*placements);
    return state;
}

void CFileOpProgressDlg::workEnded()
{
    m_refresh.stop();
    m_animation->stop();
    showProgress();
}

void CFileOpProgressDlg::showProgress()
{
    Shown shown;
    {
        const std::lock_guard lock(m_lock);
        shown = m_shown;
    }
    SetElided(m_file, shown.file);
    SetElided(m_folders, shown.folders);
    if (shown.running) {
        m_bar->setRange(0, std::max(1, BarValue(shown.steps, shown.steps)));
        m_bar->setValue(BarValue(std::min(shown.position, shown.steps), shown.steps));
    }
}

int CFileOpProgressDlg::askFolderReplace(const QString& existing)
{
    return onDialogThread([&] { return CFolderReplaceDlg(this, existing).exec(); });
}

int CFileOpProgressDlg::askFileReplace(const QString& source, const QString& existing)
{
    return onDialogThread([&] { return CFileReplaceDlg(this, source, existing).exec(); });
}

int CFileOpProgressDlg::askMove(const QString& item)
{
    return onDialogThread([&] { return CMoveConfirmDlg(this, item).exec(); });
}

void CFileOpProgressDlg::tell(const QString& text, const QString& caption, QMessageBox::Icon icon)
{
    onDialogThread([&] { ShowMessage(this, text, caption, {icon, QMessageBox::Ok}); });
}

void CFileOpProgressDlg::preparing()
{
    const std::lock_guard lock(m_lock);
    m_shown.file.clear();
    m_shown.folders = Texts::preparing(m_kind);
}

void CFileOpProgressDlg::started(int64_t steps)
{
    const std::lock_guard lock(m_lock);
    m_shown.folders.clear();
    m_shown.steps = steps;
    m_shown.position = 0;
    m_shown.running = true;
}

void CFileOpProgressDlg::file(const QString& name, const QString& folders)
{
    const std::lock_guard lock(m_lock);
    m_shown.file = name;
    m_shown.folders = folders;
}

void CFileOpProgressDlg::step()
{
    const std::lock_guard lock(m_lock);
    ++m_shown.position;
}

} // namespace fileops
