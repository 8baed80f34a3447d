#include "margin_panel.h"

#include <QColorDialog>
#include <QPainter>
#include <QRegion>
#include <QTimer>

namespace dvstillo {

CColorSwatch::CColorSwatch(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void CColorSwatch::setColor(QColor color)
{
    m_color = color;
    update();
}

void CColorSwatch::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), m_color);
    }
    QFrame::paintEvent(event);
}

CMarginColorPanel::CMarginColorPanel(QWidget* parent, QColor color)
    : QFrame(parent), m_swatch(new CColorSwatch(this)), m_change(new QPushButton(tr("Change of colour"), this)),
      m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("marginColorPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    m_swatch->setColor(color);
    m_change->setDefault(true);
    chooseColor = [](QWidget* parent) { return QColorDialog::getColor(Qt::white, parent); };
    connect(m_change, &QPushButton::clicked, this, [this] {
        const QColor chosen = chooseColor(this);
        if (!chosen.isValid())
            return;
        m_swatch->setColor(chosen);
        emit colorChosen(chosen);
    });
    m_timer->setInterval(kSlideMs);
    connect(m_timer, &QTimer::timeout, this, &CMarginColorPanel::tick);
    hide();
}

void CMarginColorPanel::layOut()
{
    // The swatch at (4, 7)-(44, 47) and the button from x = 50 to 10 pixels before the right edge.
    const int side = std::min(40, height() - 14);
    m_swatch->setGeometry(4, 7, side, side);
    const int buttonHeight = std::max(30, m_change->sizeHint().height());
    m_change->setGeometry(50, std::max(0, (height() - buttonHeight) / 2), std::max(40, width() - 60), buttonHeight);
}

void CMarginColorPanel::Slide(QPoint place, int width, int height)
{
    m_place = place;
    resize(width, height);
    layOut();
    // With nothing of it to show yet, the panel stays hidden until the first tick.
    m_progress = 0;
    move(place.x(), place.y() - height);
    m_timer->start();
}

bool CMarginColorPanel::isSliding() const
{
    return m_timer->isActive();
}

void CMarginColorPanel::tick()
{
    m_progress += kSlideStep;
    const int h = height();
    if (m_progress >= h) {
        m_timer->stop();
        clearMask();
        move(m_place);
        show();
        raise();
        return;
    }
    // Only the rows below the button's edge show, so that the panel seems to come out of it.
    move(m_place.x(), m_place.y() + m_progress - h);
    setMask(QRegion(0, h - m_progress, width(), m_progress));
    if (isHidden()) {
        show();
        raise();
    }
}

} // namespace dvstillo
