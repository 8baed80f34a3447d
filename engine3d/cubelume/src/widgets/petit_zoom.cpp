#include "widgets/petit_zoom.h"

#include "device/device.h"
#include "text/text.h"

#include <cubelume/results.h>

#include <platform/qt_color.h>

#include <QPainter>

namespace cubelume {

namespace {

constexpr HRESULT kZoomEnded = gfxm::Success(gfxm::Facility(0xA9), gfxm::Reason(0x83));
constexpr HRESULT kOutside = gfxm::Failure(gfxm::Facility(0xA7), gfxm::Reason(0x01));
constexpr HRESULT kNoId = gfxm::Failure(gfxm::Facility(0xA7), gfxm::Reason::BadArgument);
constexpr HRESULT kNoPicture = gfxm::Failure(gfxm::Facility(0xA7), gfxm::Reason::NotFound);
/// The id with which a text button answers a hit.
constexpr uint32_t kTextButtonHit = 0x600000;

int Between(int from, int to, double t)
{
    return from + int(double(to - from) * t);
}

} // namespace

CPetitZoom::CPetitZoom()
{
    SetClassName(QStringLiteral("CPetitZoom"));
}

void CPetitZoom::SetStart(int x, int y, int width, int height)
{
    m_start = Rect::FromSize({x, y}, {width, height});
    SetPosition(x, y);
    CQB2DSprite::SetSize(width, height);
    m_current = {width, height};
    m_step = 0;
}

void CPetitZoom::SetEnd(int x, int y, int width, int height)
{
    m_end = Rect::FromSize({x, y}, {width, height});
    m_step = 0;
}

HRESULT CPetitZoom::JumpToEnd()
{
    SetPosition(m_end.left, m_end.top);
    m_current = m_end.size();
    SetFrame(0);
    return kZoomEnded;
}

HRESULT CPetitZoom::Process(uint32_t frame)
{
    m_step = std::min(frame, m_steps);
    if (m_steps <= m_step)
        return JumpToEnd();
    const double t = double(m_step) / double(std::max<uint32_t>(m_steps - 1, 1));
    SetPosition(Between(m_start.left, m_end.left, t), Between(m_start.top, m_end.top, t));
    m_current = {Between(m_start.width(), m_end.width(), t), Between(m_start.height(), m_end.height(), t)};
    const HRESULT shown = SetFrame(0);
    if (m_step >= m_steps - 1)
        return JumpToEnd();
    return shown;
}

void CPetitZoom::SetCurrentSize(int width, int height)
{
    m_current = {width, height};
    CQB2DSprite::SetSize(width, height);
}

Rect CPetitZoom::GetCurrentRect() const
{
    return Rect::FromSize(GetPosition(), m_current);
}

HRESULT CPetitZoom::Draw(CQBDevice* device)
{
    CQB2DSprite::SetSize(m_current.width(), m_current.height());
    return CQB2DSprite::Draw(device);
}

bool CPetitZoom::HitTest(QPoint point) const
{
    return IsVisible() && GetCurrentRect().contains(point);
}

CQBTextButton::CQBTextButton() : m_text(std::make_unique<CQBText>())
{
    SetClassName(QStringLiteral("CQBTextButton"));
}

CQBTextButton::~CQBTextButton() = default;

void CQBTextButton::Create(const QString& text)
{
    m_text->SetText(text);
    m_text->SetTextColor(0);
    m_text->SetFormat(kTextCenter | kTextVCenter | kTextSingleLine | kTextPathEllipsis, true);
}

HRESULT CQBTextButton::SetRect(const Rect& rect, CQBDevice* device)
{
    if (!device)
        return gfxm::kDeviceBadArgument;
    SetPosition(rect.left, rect.top);
    m_text->SetRect(rect);
    if (rect.size() == GetSize() && GetFrameCount() >= 2)
        return S_FALSE;
    ReleaseFrames(device);
    SetSize(rect.width(), rect.height());
    // Four outlines from the edge inward: light for the plate at rest, dark for the pushed one.
    const int rest[4] = {190, 206, 222, 238};
    const int pushed[4] = {200, 163, 126, 89};
    for (int picture = 0; picture < 2; ++picture) {
        uint32_t id = 0;
        if (const HRESULT hr = device->CreatePlainSurface(rect.size(), &id); FAILED(hr))
            return hr;
        CQBBitmapSurface* surface = device->FindSurface(id);
        if (!surface)
            return kNoPicture;
        surface->Fill(picture == 0 ? m_normalColor : m_pushedColor);
        QPainter painter(&surface->GetImage());
        for (int i = 0; i < 4; ++i) {
            const int grey = picture == 0 ? rest[i] : pushed[i];
            painter.setPen(QColor(grey, grey, grey));
            painter.drawRect(QRectF(i + 0.5, i + 0.5, rect.width() - 2 * i - 1, rect.height() - 2 * i - 1));
        }
        painter.end();
        AddFrame(surface);
    }
    return S_OK;
}

HRESULT CQBTextButton::Draw(CQBDevice* device)
{
    const HRESULT hr = CQB2DSprite::Draw(device);
    const QSize size = GetSize();
    const int dx = int(size.width() * 0.03), dy = int(size.height() * 0.03);
    const QPoint at = GetPosition();
    m_text->SetRect({at.x() + dx, at.y() + dy, at.x() + size.width() - dx, at.y() + size.height() - dy});
    return hr;
}

HRESULT CQBTextButton::HitTestId(QPoint point, uint32_t* id) const
{
    if (!id)
        return kNoId;
    if (!CQB2DSprite::HitTest(point))
        return kOutside;
    *id = kTextButtonHit;
    return S_OK;
}

void CQBLine::SetPen(COLORREF color, int width, Qt::PenStyle style)
{
    m_color = platform::ToQColor(color);
    m_width = width;
    m_style = style;
}

void CQBLine::SetPoints(int x1, int y1, int x2, int y2)
{
    m_from = {x1, y1};
    m_to = {x2, y2};
}

void CQBLine::Draw(QPainter& painter) const
{
    painter.save();
    painter.setPen(QPen(m_color, m_width, m_style, Qt::FlatCap));
    painter.drawLine(m_from, m_to);
    painter.restore();
}

} // namespace cubelume
