#include "progress_dialogs.h"

#include "files/resource_files.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace slidora {
namespace {

void CentreOver(QWidget& window)
{
    window.adjustSize();
    QRect area = window.parentWidget() && window.parentWidget()->isVisible()
                     ? window.parentWidget()->window()->frameGeometry()
                     : window.screen()->availableGeometry();
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

} // namespace

ListProgressDialog::ListProgressDialog(QWidget* parent) : ResourceDialog(kListProgressDialog, parent)
{
    setModal(false);
}

void ListProgressDialog::setMessage(const QString& text)
{
    if (auto* label = control<QLabel>(2201))
        label->setText(text);
}

void ListProgressDialog::setPercent(int percent)
{
    if (!isVisible()) {
        CentreOver(*this);
        show();
    }
    if (auto* label = control<QLabel>(2202)) {
        label->setText(QStringLiteral("  %1%").arg(percent));
        label->repaint();
    }
}

ProgressBarDialog::ProgressBarDialog(QWidget* parent) : ResourceDialog(kProgressBarDialog, parent)
{
    setModal(false);
    if (QWidget* area = control(2503))
        area->installEventFilter(this);
    if (auto* cancel = control<QPushButton>(2504))
        connect(cancel, &QPushButton::clicked, this, [this] {
            m_cancelled = true;
            if (auto* button = control<QPushButton>(2504))
                button->setEnabled(false);
            emit cancelled();
        });
    setPos(0, 100);
}

void ProgressBarDialog::start()
{
    CentreOver(*this);
    show();
    raise();
}

void ProgressBarDialog::setPos(int position, int rangeEnd)
{
    m_position = position;
    m_rangeEnd = rangeEnd;
    if (auto* label = control<QLabel>(2502))
        label->setText(rangeEnd != 0 ? QStringLiteral("%1%").arg(int(int64_t(position) * 100 / rangeEnd)) : QString());
    if (QWidget* area = control(2503))
        area->update();
}

void ProgressBarDialog::setText(TextId textId)
{
    if (auto* label = control<QLabel>(2501))
        label->setText(Text(textId));
}

bool ProgressBarDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == control(2503)) {
        paintBar(*control(2503));
        return true;
    }
    return ResourceDialog::eventFilter(watched, event);
}

void ProgressBarDialog::paintBar(QWidget& area) const
{
    QPainter painter(&area);
    QRect frame = area.rect();
    painter.setPen(Qt::black);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    painter.fillRect(inside, Qt::white);
    if (m_rangeEnd == 0 || m_position <= 0)
        return;
    const QColor colour = m_style == kGreen ? QColor(0, 255, 0)
                          : m_style == kRed ? QColor(255, 0, 0)
                                            : QColor(0, 0, 255);
    const int width = int(std::min<int64_t>(int64_t(m_position) * inside.width() / m_rangeEnd, inside.width()));
    painter.fillRect(QRect(inside.left(), inside.top(), width, inside.height()), colour);
}

} // namespace slidora
