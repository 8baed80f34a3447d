#include "copy_dialog.h"

#include "card_copy.h"
#include "texts.h"

#include <cmlib/messages.h>
#include <platform/art.h>

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace cardvane {

/// A picture that travels from the card to a folder, over and over.
class CopyAnimation : public QWidget
{
public:
    explicit CopyAnimation(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(240, 56);
        m_timer.setInterval(80);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_frame = (m_frame + 1) % kFrames;
            update();
        });
    }
    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int side = 48;
        const QRect card(8, 4, side, side);
        const QRect folder(width() - side - 8, 4, side, side);
        painter.drawImage(
            card, platform::RenderArt(QStringLiteral(":/Cardvane/memory-card.svg"), card.size(), devicePixelRatioF()));
        painter.drawImage(folder, platform::RenderArt(QStringLiteral(":/Cardvane/copy-folder.svg"), folder.size(),
                                                      devicePixelRatioF()));
        const int travel = folder.left() - card.right() - 24;
        const QRect photo(card.right() + 4 + travel * m_frame / (kFrames - 1), 16, 24, 24);
        painter.drawImage(
            photo, platform::RenderArt(QStringLiteral(":/Cardvane/copy-photo.svg"), photo.size(), devicePixelRatioF()));
    }

private:
    static constexpr int kFrames = 12;
    QTimer m_timer;
    int m_frame = 0;
};

namespace {

/// "\101PHOTO": the last folder of a path, with a slash in front.
QString LastFolder(const QString& path)
{
    return u'/' + QFileInfo(QFileInfo(path).path()).fileName();
}

} // namespace

CAcquireCopyDialog::CAcquireCopyDialog(QWidget* owner, QStringList sources, QStringList targets, bool replace)
    : QDialog(owner), m_sources(std::move(sources)), m_targets(std::move(targets)), m_replace(replace),
      m_animation(new CopyAnimation(this)), m_fileLine(new QLabel(this)), m_folderLine(new QLabel(this)),
      m_progress(new QProgressBar(this)), m_stopButton(new QPushButton(Cardvane::tr("Stop"), this)),
      m_cancelButton(new QPushButton(Cardvane::tr("Cancel"), this))
{
    setObjectName(QStringLiteral("CardvaneCopyDialog"));
    setWindowTitle(Cardvane::tr("Copying..."));
    setModal(true);
    for (QLabel* line : {m_fileLine, m_folderLine}) {
        line->setTextFormat(Qt::PlainText);
        line->setMinimumWidth(360);
    }
    m_progress->setTextVisible(false);
    m_cancelButton->hide();
    m_stopButton->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->addWidget(m_animation, 0, Qt::AlignHCenter);
    layout->addWidget(m_fileLine);
    layout->addWidget(m_folderLine);
    layout->addWidget(m_progress);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_stopButton);
    layout->addLayout(buttons);
    connect(m_stopButton, &QPushButton::clicked, this, [this] {
        m_state = kStopped;
        m_stop = true;
    });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        m_state = kCancelled;
        m_stop = true;
    });
}

CAcquireCopyDialog::~CAcquireCopyDialog()
{
    m_stop = true;
}

void CAcquireCopyDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_started) {
        m_started = true;
        QTimer::singleShot(5, this, &CAcquireCopyDialog::Start);
    }
}

void CAcquireCopyDialog::reject()
{
    // Esc and closing the window stop the copy as Stop does; the window closes when the worker has ended.
    if (m_worker.joinable() && m_state == kRunning) {
        m_state = kStopped;
        m_stop = true;
    }
}

void CAcquireCopyDialog::Start()
{
    const int count = static_cast<int>(std::min(m_sources.size(), m_targets.size()));
    m_progress->setRange(0, count);
    m_progress->setValue(0);
    m_animation->start();
    // The worker has lists of its own, which nothing else touches.
    m_worker = std::jthread([this, count, sources = QStringList(m_sources), targets = QStringList(m_targets)] {
        for (int index = 0; index < count && !m_stop.load(); ++index) {
            QMetaObject::invokeMethod(
                this, [this, index] { Begin(index); }, Qt::QueuedConnection);
            const HRESULT result = CopyCardFile(sources.at(index), targets.at(index), m_replace, m_stop);
            QMetaObject::invokeMethod(
                this, [this, index, result] { Finished(index, result); }, Qt::QueuedConnection);
            if (FAILED(result))
                break;
        }
        QMetaObject::invokeMethod(
            this, [this] { End(); }, Qt::QueuedConnection);
    });
}

void CAcquireCopyDialog::Begin(int index)
{
    const QString& source = m_sources.at(index);
    m_fileLine->setText(QFileInfo(source).fileName());
    m_folderLine->setText(QStringLiteral("' %1' %2 ' %3' ")
                              .arg(LastFolder(source), Cardvane::tr("From"), LastFolder(m_targets.at(index))));
}

void CAcquireCopyDialog::Finished(int index, HRESULT result)
{
    if (SUCCEEDED(result)) {
        m_copied.append(m_targets.at(index));
    } else if (result != E_ABORT) {
        m_state = kStopped;
        m_stop = true;
        QString text = SystemErrorText(result);
        if (text.isEmpty())
            text = Cardvane::tr("The file could not be copied.");
        // The window stays until the user has read why the copy stopped.
        m_reporting = true;
        ShowMessage(this, m_sources.at(index) + u'\n' + text, {}, {QMessageBox::Information});
        m_reporting = false;
        if (m_ended)
            End();
    }
    m_progress->setValue(index + 1);
}

void CAcquireCopyDialog::End()
{
    m_ended = true;
    if (m_reporting)
        return;
    if (m_worker.joinable())
        m_worker.join();
    m_animation->stop();
    done(m_state);
}

} // namespace cardvane
