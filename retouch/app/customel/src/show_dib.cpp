#include "customel/show_dib.h"

#include <basisel/dib24.h>

#include <QPaintEvent>
#include <QPainter>

namespace customel {

CWndShowDib::CWndShowDib(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CWndShowDib::SetDib(const basisel::CDib24* dib)
{
    m_dib = dib;
    update();
}

void CWndShowDib::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor::fromRgb(kBackground));
    if (m_dib == nullptr || m_dib->IsEmpty())
        return;
    const QPoint origin((width() - m_dib->GetWidth()) / 2, (height() - m_dib->GetHeight()) / 2);
    m_dib->Draw(&painter, Rect::FromSize(origin, m_dib->GetSize()));
}

} // namespace customel
