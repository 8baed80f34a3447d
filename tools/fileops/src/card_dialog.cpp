#include "card_dialog.h"

#include <cmlib/damaged_question.h>
#include <cmlib/messages.h>
#include <cmlib/profile.h>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace fileops {

CCardCopyDlg::CCardCopyDlg(QWidget* owner, Kind kind, CardMode mode, const QString& folder, const QStringList& sources)
    : WorkerDialog(owner), m_pass(kind, mode, folder, sources, *this)
{
    setWindowTitle(Texts::cardCaption());
    auto* layout = new QVBoxLayout(this);
    auto* explanation =
        new QLabel(mode == CardMode::Movies ? Texts::cardMovieExplanation() : Texts::cardPictureExplanation(), this);
    explanation->setWordWrap(true);
    explanation->setMinimumWidth(360);
    layout->addWidget(explanation);
    m_file = new QLabel(this);
    m_file->setTextFormat(Qt::PlainText);
    // Its room is kept from the start, so that the window keeps its size when the first file shows.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setRetainSizeWhenHidden(true);
    m_file->setSizePolicy(policy);
    m_file->setText(QStringLiteral(" "));
    m_file->hide();
    layout->addWidget(m_file);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(Texts::cancel(), this);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, [this] { m_pass.cancel(); });
}

void CCardCopyDlg::showEvent(QShowEvent* event)
{
    WorkerDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // The converter asks again for the first picture of this copy.
    CMWriteProfileInt(QStringLiteral("OvFolder\\CopyMemoryCard"), QStringLiteral("All Aplly"), 0);
    ResetDamagedQuestion(QStringLiteral("OvFolder\\CopyMemoryCard"));
    QTimer::singleShot(1, this,
                       [this] { startWork([this] { return m_pass.run() ? kCardPassFinished : kCardPassCancelled; }); });
}

void CCardCopyDlg::reject()
{
    if (isWorking())
        m_pass.cancel();
    else
        WorkerDialog::reject();
}

void CCardCopyDlg::closeEvent(QCloseEvent* event)
{
    if (isWorking()) {
        m_pass.cancel();
        event->ignore();
        return;
    }
    WorkerDialog::closeEvent(event);
}

void CCardCopyDlg::tell(const QString& text, const QString& caption, QMessageBox::Icon icon)
{
    onDialogThread([&] { ShowMessage(this, text, caption, {icon, QMessageBox::Ok}); });
}

void CCardCopyDlg::showFile(const QString& name)
{
    onDialogThread([&] {
        const int room =
            contentsRect().width() - layout()->contentsMargins().left() - layout()->contentsMargins().right();
        m_file->setText(m_file->fontMetrics().elidedText(Texts::cardFile(name), Qt::ElideMiddle, room));
        m_file->show();
    });
}

std::pair<int32_t, int32_t> CCardCopyDlg::convert(const QString& source, const QString& target)
{
    return onDialogThread([&] { return ConvertWithDvstillo(source, target); });
}

} // namespace fileops
