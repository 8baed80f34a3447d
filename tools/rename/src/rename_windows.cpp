#include "rename_windows.h"

#include <cmlib/messages.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

constexpr int kRepaintMs = 200;

void PaintNow(QWidget& window)
{
    window.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

RenameBusyWindow::RenameBusyWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_text(new QLabel),
      m_bar(new QProgressBar)
{
    setModal(false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setTextFormat(Qt::PlainText);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(10);
    m_bar->setRange(0, 0);
    m_bar->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(12);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    setMinimumWidth(260);
}

void RenameBusyWindow::SetText(const QString& text)
{
    m_text->setText(text);
}

void RenameBusyWindow::SetRange(int maximum)
{
    m_bar->setRange(0, std::max(maximum, 1));
    m_bar->setValue(0);
    m_position = 0;
    m_shown = -1;
}

void RenameBusyWindow::Step()
{
    m_position = std::min(m_position + 1, m_bar->maximum());
    // A bar is only as fine as its pixels: painting it for every one of many files would take longer than the work.
    const int pixels = int(int64_t(m_bar->width()) * m_position / m_bar->maximum());
    if (pixels == m_shown)
        return;
    m_shown = pixels;
    m_bar->setValue(m_position);
    PaintNow(*this);
}

void RenameBusyWindow::ShowCentred()
{
    adjustSize();
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    raise();
    PaintNow(*this);
}

void RenameBusyWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The window manager draws no frame around it.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

CRenameProgressDlg::CRenameProgressDlg(QWidget* owner)
    : QDialog(owner), m_bar(new QProgressBar), m_text(new QLineEdit), m_cancel(new QPushButton(tr("Cancel")))
{
    setModal(false);
    setWindowTitle(tr("File Operation"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_text->setReadOnly(true);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setMinimumWidth(320);
    m_bar->setRange(0, 0);
    m_bar->setTextVisible(false);
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
}

void CRenameProgressDlg::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void CRenameProgressDlg::SetText(const QString& text)
{
    m_text->setText(text);
    m_text->setCursorPosition(0);
    PaintNow(*this);
}

void CRenameProgressDlg::SetRange(int maximum)
{
    m_bar->setRange(0, std::max(maximum, 1));
    m_bar->setValue(std::min(m_position, m_bar->maximum()));
}

void CRenameProgressDlg::Step()
{
    ++m_position;
    m_bar->setValue(std::min(m_position, m_bar->maximum()));
    PaintNow(*this);
}

void CRenameProgressDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWidget* owner = parentWidget()) {
        const QRect area = owner->window()->frameGeometry();
        const QSize size = frameGeometry().size();
        move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
    }
    if (m_timer == 0)
        m_timer = startTimer(kRepaintMs);
}

void CRenameProgressDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer)
        repaint();
}

RenameQuestionAnswer AskRenameQuestion(QWidget* owner, const QString& text, const QString& caption, bool several)
{
    MessageStyle style{QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    if (several)
        style.buttons |= QMessageBox::YesToAll | QMessageBox::NoToAll;
    QApplication::beep();
    switch (ShowMessage(owner, text, caption, style)) {
    case QMessageBox::Yes:
        return kRenameQuestionYes;
    case QMessageBox::No:
        return kRenameQuestionNo;
    case QMessageBox::YesToAll:
        return kRenameQuestionYesForAll;
    case QMessageBox::NoToAll:
        return kRenameQuestionNoForAll;
    default:
        return kRenameQuestionClosed;
    }
}

QString FitTextToWidth(const QWidget& window, const QString& text, int width)
{
    return QFontMetrics(window.font()).elidedText(text, Qt::ElideMiddle, width);
}
