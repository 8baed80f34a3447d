#include "panel/property_panel.h"

#include "device/device.h"
#include "focus/focus_layout.h"
#include "widgets/preset_fonts.h"

#include <cubelume/hit_ids.h>
#include <cubelume/resources.h>
#include <cubelume/results.h>

#include <platform/qt_color.h>

#include <QFontMetrics>
#include <QPainter>

#include <mutex>

namespace cubelume {

namespace {

constexpr QRgb kQuadColour = 0xF08C8CD2;
constexpr COLORREF kTextColour = 0xE6E6E6;

/// The panel's place, shared by every panel of the process, so that a new focus view shows it where it was left.
struct RememberedPlace
{
    std::mutex lock;
    QRect rect;
};

RememberedPlace& Remembered()
{
    static RememberedPlace place;
    return place;
}

StringSource Strings()
{
    return [](uint32_t id) { return trevantres::String(id).left(511); };
}

} // namespace

HRESULT CStatePicture::ChangeImage(uint32_t state)
{
    if (state >= m_states)
        return gfxm::kSpriteBadState;
    return SetFrame(state);
}

CQBProperty::CQBProperty()
    : CQBObject(QStringLiteral("CQBProperty")), m_pageText(&PageFont()),
      m_list(std::make_unique<CQBPropertyList>(TitleFont().GetFont(), ItemFont().GetFont()))
{
    m_pageText.SetTextColor(kTextColour);
    m_pageText.SetFormat(kTextCenter | kTextVCenter | kTextSingleLine, true);
}

CQBProperty::~CQBProperty() = default;

HRESULT CQBProperty::LoadPictures(CQBDevice* device)
{
    m_device = device;
    const auto load = [&](CQB2DSprite& sprite, std::initializer_list<uint32_t> ids) -> HRESULT {
        for (uint32_t id : ids)
            if (const HRESULT hr = sprite.AddFrameFromResource(id, device, false); FAILED(hr))
                return hr;
        return S_OK;
    };
    HRESULT result = load(m_previous, {359, 361, 362});
    if (SUCCEEDED(result))
        result = load(m_next, {360, 364, 363});
    if (SUCCEEDED(result))
        result = load(m_close, {356, 357, 358});
    if (device)
        m_backBuffer = device->GetBackSize();
    return result;
}

void CQBProperty::Release(CQBDevice* device)
{
    for (CQB2DSprite* sprite : {&m_previous, &m_next, &m_close})
        sprite->ReleaseFrames(device);
    m_histogram = {};
}

HRESULT CQBProperty::AddInfo(const PROPERTY_INFO& info)
{
    if (const HRESULT hr = m_pages.Add(info); FAILED(hr))
        return hr;
    BuildPage(0);
    return S_OK;
}

HRESULT CQBProperty::DeleteInfo()
{
    m_pages.Clear();
    m_list->Clear();
    return S_OK;
}

void CQBProperty::BuildPage(int page)
{
    const QFontMetrics metrics(ItemFont().GetFont());
    const int valueWidth = std::max(1, (m_rect.width() - 30) - (m_rect.width() - 30) / 3);
    const FitsTest fits = [&](const QString& text) { return metrics.horizontalAdvance(text) + 5 <= valueWidth; };
    const PROPERTY_INFO* block = m_pages.Block(page);
    m_list->SetRows(block ? PropertyPageRows(*block, m_pages.FileName(), Strings(), QLocale(), fits)
                          : std::vector<InfoRow>{});
    m_histogramPage = m_pages.IsHistogramPage(page);
}

HRESULT CQBProperty::SetPage(int page)
{
    const auto present = m_pages.Present();
    // Each page once, so that the panel is as tall as its tallest page.
    for (int each = 0; each < static_cast<int>(present.size()); ++each) {
        BuildPage(each);
        SizeForRows();
    }
    m_pages.SetCurrent(page);
    BuildPage(m_pages.current());
    SizeForRows();
    return S_OK;
}

void CQBProperty::LayoutContents()
{
    if (m_rect.x() < 0)
        m_rect.moveLeft(0);
    if (m_rect.y() < 0)
        m_rect.moveTop(0);
    m_close.SetPosition(m_rect.x() + m_rect.width() - 17, std::max(0, m_rect.y() + 2));
    m_list->SetRect(QRect(m_rect.x() + 15, m_rect.y() + 20, m_rect.width() - 30, std::max(1, m_rect.height() - 20)));
    m_rowsBounds = m_list->Layout();

    const QString text = PageText(m_pages.current(), m_pages.count(), Strings());
    m_pageText.SetText(text);
    const QFontMetrics metrics(PageFont().GetFont());
    const int centre = m_rect.x() + m_rect.width() / 2;
    const int room = m_rect.x() + m_rect.width() - centre;
    const int width = std::min(room, metrics.horizontalAdvance(text) + 2);
    const int height = metrics.height();
    const int left = centre + (room - width) / 2;
    const int top = m_rect.y() + std::max(0, (20 - height) / 2) + 1;
    m_pageText.SetRect({left, top, left + width, top + height});
    const int arrow = static_cast<int>(height * 0.9);
    const int arrowY = top + (height - arrow) / 2 + 1;
    m_previous.SetPosition(left - arrow - 6, arrowY);
    m_next.SetPosition(left + width + 6, arrowY);
}

void CQBProperty::SizeForRows()
{
    LayoutContents();
    const int needed = m_rowsBounds.height() + 20;
    if (needed <= m_rect.height())
        return;
    QRect grown(m_rect.x(), m_rowsBounds.y() - 10 - 5, m_rect.width(), needed + 10);
    const int bottomLimit = m_backBuffer.height();
    if (grown.y() + grown.height() > bottomLimit)
        grown.moveTop(std::max(0, bottomLimit - grown.height()));
    m_rect = grown;
    Remember();
    LayoutContents();
}

void CQBProperty::Remember()
{
    std::lock_guard lock(Remembered().lock);
    Remembered().rect = m_rect;
}

void CQBProperty::PlaceDefault(QSize backBuffer, int naviHeight)
{
    m_backBuffer = backBuffer;
    m_rect = PanelDefaultRect(backBuffer, naviHeight);
    Remember();
    LayoutContents();
}

QRect CQBProperty::HistogramRect() const
{
    const int top = m_rowsBounds.y() + m_rowsBounds.height();
    const QRect area(m_rowsBounds.x(), top, m_rowsBounds.width(), m_rect.y() + m_rect.height() - top);
    const int dx = area.width() / 10;
    const int dy = area.height() / 10;
    return area.adjusted(dx, dy, -dx, -dy);
}

HRESULT CQBProperty::HistogramGetSize(QSize& size, int naviHeight)
{
    if (!m_shown)
        PlaceDefault(m_backBuffer, naviHeight);
    m_list->SetRows(PropertyPageRows(CommentProperties{}, m_pages.FileName(), Strings(), QLocale(), {}));
    LayoutContents();
    size = HistogramRect().size();
    BuildPage(m_pages.current());
    LayoutContents();
    return S_OK;
}

HRESULT CQBProperty::HistogramSetImage(const QImage& histogram, int naviHeight)
{
    QSize size;
    HistogramGetSize(size, naviHeight);
    m_histogram = histogram.isNull() || size.isEmpty()
                      ? QImage()
                      : histogram.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return S_OK;
}

HRESULT CQBProperty::DragStart(QPoint point, bool dragging)
{
    m_dragging = dragging;
    if (!dragging)
        return S_FALSE;
    m_lastDrag = point;
    return S_OK;
}

HRESULT CQBProperty::DragMove(QPoint point)
{
    if (!m_dragging)
        return S_FALSE;
    m_rect = PanelMoved(m_rect, point - m_lastDrag, m_backBuffer);
    m_lastDrag = point;
    Remember();
    LayoutContents();
    return S_OK;
}

HRESULT CQBProperty::Draw(QPainter& painter, CQBDevice* device)
{
    if (!m_shown || m_rect.isEmpty())
        return S_FALSE;
    if (device)
        m_backBuffer = device->GetBackSize();
    LayoutContents();
    painter.fillRect(m_rect, QColor::fromRgba(kQuadColour));
    m_list->Draw(painter, platform::ToQColor(kTextColour));
    m_pageText.Draw(painter);
    m_close.Draw(device);
    if (m_histogramPage && !m_histogram.isNull())
        painter.drawImage(HistogramRect(), m_histogram);
    m_previous.Draw(device);
    m_next.Draw(device);
    return S_OK;
}

HRESULT CQBProperty::HitTest(QPoint point, uint32_t* id) const
{
    if (!m_shown)
        return E_FAIL;
    if (!id)
        return E_INVALIDARG;
    if (!m_rect.contains(point)) {
        *id = 0;
        return E_FAIL;
    }
    if (m_close.HitTest(point))
        *id = kHitPropertyClose;
    else if (m_previous.HitTest(point))
        *id = kHitPropertyPrevious;
    else if (m_next.HitTest(point))
        *id = kHitPropertyNext;
    else
        *id = kHitPropertyPanel | static_cast<uint32_t>(m_pages.current());
    return S_OK;
}

} // namespace cubelume
