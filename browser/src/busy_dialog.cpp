#include "busy_dialog.h"

#include <cmlib/paths.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace ovidra {
namespace {

const QColor kBusyBackground(209, 233, 241);
constexpr int kBarMargin = 20;
constexpr int kBarHeight = 8;
constexpr int kRangeExtraHeight = 20;

void CentreOnScreen(QWidget& dialog)
{
    dialog.adjustSize();
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
}

void ShowAndPaint(QWidget& dialog)
{
    dialog.show();
    dialog.raise();
    dialog.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

BusyDialog::BusyDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_text(new QLabel(this))
{
    setModal(false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBusyBackground);
    setPalette(colours);
    setAutoFillBackground(true);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(m_text);
    setMinimumWidth(240);
}

void BusyDialog::SetText(const QString& text)
{
    m_text->setText(text);
}

void BusyDialog::SetRange(int maximum)
{
    m_maximum = maximum;
    QMargins margins = layout()->contentsMargins();
    margins.setBottom(margins.bottom() + kRangeExtraHeight);
    layout()->setContentsMargins(margins);
}

void BusyDialog::OffsetPos(int step)
{
    m_position = std::min(m_position + step, m_maximum);
    repaint();
}

void BusyDialog::ShowCentred()
{
    CentreOnScreen(*this);
    ShowAndPaint(*this);
}

void BusyDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (m_maximum == -1)
        return;
    QPainter painter(this);
    const int length = width() - 2 * kBarMargin;
    const QRect bar(kBarMargin, height() - kRangeExtraHeight - kBarHeight / 2, length, kBarHeight);
    painter.fillRect(bar, Qt::black);
    const QRect inner = bar.adjusted(1, 1, -1, -1);
    painter.fillRect(inner, Qt::white);
    if (m_maximum > 0) {
        const int filled = int(double(inner.width()) * m_position / m_maximum);
        painter.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()), QColor(0, 0, 255));
    }
}

WaitDialog::WaitDialog(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(false);
    setWindowTitle(CMTLGetAppName());
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 20, 32, 20);
    layout->addWidget(label);
}

void WaitDialog::ShowCentred()
{
    CentreOnScreen(*this);
    ShowAndPaint(*this);
}

} // namespace ovidra
