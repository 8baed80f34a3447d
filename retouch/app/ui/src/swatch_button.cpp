#include "retouchui/swatch_button.h"

#include <platform/qt_color.h>
#include <platform/rect.h>

#include <QPainter>

namespace retouch {

CBtnClrSwatch::CBtnClrSwatch(QWidget* parent) : QPushButton(parent)
{
    m_gradient.colour1 = RGB(0, 0, 0);
    m_gradient.colour2 = RGB(255, 255, 255);
}

void CBtnClrSwatch::SetSolid(COLORREF colour)
{
    m_fillType = kFillSolid;
    m_solidColour = colour;
    update();
}

void CBtnClrSwatch::SetGradient(const basisel::CLR_GRAD& gradient)
{
    m_fillType = kFillGradient;
    m_gradient = gradient;
    update();
}

void CBtnClrSwatch::paintEvent(QPaintEvent*)
{
    // Every state draws alike.
    QPainter painter(this);
    const Rect r = Rect::FromQRect(rect());
    if (r.isEmpty())
        return;
    if (m_fillType == kFillGradient) {
        basisel::CClrGrad gradient;
        gradient.SetAttr(m_gradient);
        gradient.DrawColorBox(&painter, r);
        return;
    }
    if (m_fillType != kFillSolid)
        return;

    painter.setPen(QPen(Qt::black, 0));
    const QRect frame(r.left, r.top, r.width() - 1, r.height() - 1);
    if (m_solidColour != kNoColour) {
        painter.fillRect(r.toQRect(), platform::ToQColor(m_solidColour));
        painter.drawRect(frame);
        return;
    }
    painter.drawRect(frame);
    // The cross fills a square of the smaller side, centred.
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    const int d = std::min(r.width(), r.height());
    const Rect square{cx - d / 2, cy - (d - d / 2), cx + d / 2, cy + (d - d / 2)};
    painter.drawLine(square.left, square.top, square.right - 1, square.bottom - 1);
    painter.drawLine(square.right - 1, square.top, square.left, square.bottom - 1);
}

} // namespace retouch
