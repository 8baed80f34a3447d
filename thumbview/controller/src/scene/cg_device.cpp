#include "scene/cg_device.h"

#include "support/registry_key.h"
#include "support/resources.h"

#include <controller/adjustment_tool.h>

#include <QPainter>

#include <iterator>
#include <utility>

namespace trevant {

namespace {

constexpr COLORREF kFocusFrame = 0xFFFF00;
constexpr COLORREF kPlainFrame = 0xF1E9D1;
const QColor kCaptionBackground(209, 233, 241);
const QColor kCaptionInk(45, 124, 156);

} // namespace

CgDevice::CgDevice(const ViewSettings& settings, COvException& lastError) : m_settings(settings), m_lastError(lastError)
{
    m_paintTimer.setSingleShot(true);
    m_paintTimer.setInterval(0);
    QObject::connect(&m_paintTimer, &QTimer::timeout, [this] { Paint(); });
    m_waitTimer.setSingleShot(true);
    QObject::connect(&m_waitTimer, &QTimer::timeout, [this] { Hold(m_held); });
}

CgDevice::~CgDevice()
{
    Destroy();
}

void CgDevice::Bind(QWidget* pane, QPoint offset, QPixmap background)
{
    m_pane = pane;
    m_offset = offset;
    m_background = std::move(background);
}

Rect CgDevice::ClientRect() const
{
    if (!m_pane)
        return {};
    const int top = m_offset.y() + kSubTitleHeight;
    return Rect{m_offset.x(), top, std::max(m_offset.x(), m_pane->width()),
                std::max(top, m_pane->height() - m_bottomBand)};
}

QPoint CgDevice::ToCg(QPoint pane) const
{
    return pane - ClientRect().topLeft();
}

HRESULT CgDevice::Create(bool software)
{
    if (m_engine)
        Destroy();
    if (!m_pane)
        return E_POINTER;
    m_engine = std::make_unique<CGFXManager>();
    const Rect area = ClientRect();
    const QSize back(std::max(0, area.width()), std::max(0, area.height()));
    m_engine->Set3DDevice(software ? CUBELUME_3DDEVICE_SOFTWARE : CUBELUME_3DDEVICE_HARDWARE);
    m_engine->Sheet_SetSize(static_cast<float>(m_settings.centerSheetRate) * 0.01F);
    m_engine->Frame_SetSize(m_settings.ThumbnailSize());
    HRESULT result = m_engine->Create(m_pane, back);
    if (FAILED(result)) {
        SaveException(result);
        m_engine->Set3DDevice(CUBELUME_3DDEVICE_SOFTWARE);
        result = m_engine->Create(m_pane, back);
        if (FAILED(result)) {
            SaveException(result);
            Destroy();
            return result;
        }
    }
    const Rect source{0, 0, area.width(), area.height()};
    m_engine->SetGFXAreaSize(&area, &source);
    // The focus windows offer automatic correction only where the library that does it is there.
    if (LoadAdjustmentTool(LoadResString(text::kAdjusterLibrary)))
        m_engine->Focus_EffectButton_Show(true);
    return result;
}

void CgDevice::Destroy()
{
    m_paintTimer.stop();
    if (m_engine) {
        m_engine->OnDestroy();
        m_engine.reset();
    }
}

void CgDevice::SaveException(HRESULT code)
{
    if (LowCode(code) == kOutOfMemoryReason) {
        m_animBlocked = true;
        m_animEnable = false;
        CRegistryKey(keys::kCubeview).SetDword(QStringLiteral("EnableAnimationSpeed"), 0);
    }
    m_lastError.code = code;
}

void CgDevice::Paint()
{
    if (m_held || m_waitTimer.isActive()) {
        m_heldPaint = true;
        return;
    }
    m_painted = true;
    if (!m_pane)
        return;
    const Rect destination = ClientRect();
    const Rect source{0, 0, destination.width(), destination.height()};
    HRESULT result = E_NOINTERFACE;
    if (!m_engine) {
        if (FAILED(gfxm::TestCooperativeLevel()))
            return;
    } else {
        m_engine->SideLine_SetPenState(m_hasFocus ? kFocusFrame : kPlainFrame, 1);
        m_engine->SideLine_SetDraw(true);
        m_engine->SetGFXAreaSize(&destination, &source);
        // The engine repaints the pane itself once it has drawn.
        std::move(m_whenDrawn.begin(), m_whenDrawn.end(), std::back_inserter(m_whenShown));
        m_whenDrawn.clear();
        result = m_flipOnly ? m_engine->FlipBuffer(&destination, &source)
                            : m_engine->RenderBuffer(&destination, &source, m_animEnable);
    }
    // The engine shows only its own area; the caption above it follows the centre page.
    m_pane->update(QRect(m_offset.x(), m_offset.y(), std::max(0, m_pane->width() - m_offset.x()), kSubTitleHeight));
    if (result == gfxm::kDrawAgain) {
        if (m_pane->isVisible() && !m_pane->window()->isMinimized())
            Invalidate();
    } else if (SUCCEEDED(result)) {
        if (m_engine)
            m_engine->SheetSetAnimType(MOTIONMAKER_ANIMTYPE_TURN);
    } else {
        if (!IsGivenUp() && LowCode(result) != kBadArgumentReason) {
            SaveException(result);
            if (onRecreate)
                onRecreate();
        }
        if (m_engine)
            m_engine->SheetSetAnimType(MOTIONMAKER_ANIMTYPE_TURN);
    }
}

void CgDevice::Update()
{
    if (!m_pane)
        return;
    m_paintTimer.stop();
    Paint();
}

void CgDevice::Hold(bool hold)
{
    m_held = hold;
    if (!hold && !m_waitTimer.isActive() && std::exchange(m_heldPaint, false))
        Invalidate();
}

void CgDevice::WaitBriefly(int ms)
{
    m_waitTimer.start(ms);
}

void CgDevice::EndWait()
{
    if (!m_waitTimer.isActive())
        return;
    m_waitTimer.stop();
    Hold(m_held);
}

void CgDevice::Invalidate(bool onlyIfPainted)
{
    if (onlyIfPainted && !m_painted)
        return;
    if (!m_pane)
        return;
    m_painted = false;
    if (!m_paintTimer.isActive())
        m_paintTimer.start();
}

void CgDevice::PaintEvent(QPainter& painter)
{
    if (!m_pane)
        return;
    const QRect whole = m_pane->rect();
    const Rect area = ClientRect();
    // The free bands at the left and the top.
    if (m_offset.x() > 0 || m_offset.y() > 0) {
        const QRegion bands = QRegion(whole) - QRegion(QRect(m_offset, whole.bottomRight()));
        painter.save();
        painter.setClipRegion(bands);
        if (!m_background.isNull())
            painter.drawTiledPixmap(whole, m_background);
        else
            painter.fillRect(whole, m_pane->palette().window());
        painter.restore();
    }
    if (m_engine)
        m_engine->Paint(painter);
    else
        painter.fillRect(area.toQRect(), QColor(0x2C, 0x57, 0x67));
    DrawSubTitle(painter);
    // The pane's rim tells whether it has the keyboard focus.
    const COLORREF rim = m_hasFocus ? kFocusFrame : kPlainFrame;
    painter.setPen(QColor(RedOf(rim), GreenOf(rim), BlueOf(rim)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(0, m_offset.y()), whole.bottomRight()).adjusted(0, 0, -1, -1).normalized());
    for (const std::function<void()>& shown : std::exchange(m_whenShown, {}))
        shown();
}

void CgDevice::DrawSubTitle(QPainter& painter)
{
    const QRect strip(m_offset.x(), m_offset.y(), std::max(0, m_pane->width() - m_offset.x()), kSubTitleHeight);
    painter.fillRect(strip, kCaptionBackground);
    const Caption shown = caption ? caption() : Caption{};
    if (!shown.shown)
        return;
    const QRect box =
        strip.adjusted(kSubTitleMargin, 3, -m_captionReserve - kSubTitleMargin - 4, -(kSubTitleHeight - 22));
    painter.setPen(kCaptionInk);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    QFont font = m_pane->font();
    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    const QRect textBox = box.adjusted(4, 1, -4, -1);
    const QString text =
        QFontMetrics(font).elidedText(shown.text, shown.isFolder ? Qt::ElideMiddle : Qt::ElideRight, textBox.width());
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
}

} // namespace trevant
