#include "host/view.h"

#include "support/resources.h"

#include <cubelume/hit_ids.h>

#include <QApplication>

namespace trevant {

namespace {

constexpr uint32_t kThumbSliderBackground = 269;
/// The channel inside the slider's picture: left, top, right, bottom.
const QRect kThumbSliderChannel(QPoint(29, 4), QPoint(126, 22));
constexpr std::array<uint32_t, 4> kThumbSliderThumb = {148, 277, 278, 276};
constexpr uint32_t kThumbSizeTip = 4012;
constexpr uint32_t kFocusCountTip = 4114;
/// The right edge of the slider stands this far inside the pane's rim.
constexpr int kThumbSliderInset = 3;

/// Tool tips of the focus view's buttons.
namespace tip {
constexpr uint32_t kShowProperties = 4101;
constexpr uint32_t kPlay = 4103;
constexpr uint32_t kStop = 4104;
constexpr uint32_t kHideProperties = 4107;
constexpr uint32_t kTrash = 4108;
constexpr uint32_t kFullScreen = 4109;
constexpr uint32_t kBackToThumbnails = 4110;
constexpr uint32_t kAdjust = 4111;
constexpr uint32_t kSave = 4112;
constexpr uint32_t kShowOriginal = 4113;
} // namespace tip

/// The property button of a focus window in its other look.
constexpr uint32_t kHitFocusPropertyButtonOn = 0x1400000;

CThumbnail* EntryWithFrame(const CThumbnailPage* page, uint32_t frame)
{
    if (!page)
        return nullptr;
    for (const ThumbnailPtr& copy : page->Entries())
        if ((copy->GetUniqueID() & 0xFFFF) == frame)
            return copy.get();
    return nullptr;
}

} // namespace

void View::CreateBars()
{
    QWidget* pane = m_binding.pane;
    if (!pane)
        return;
    CreateThumbCountSlider();
    if (!m_folderNavi) {
        m_folderNavi = new CDlgFolderNavi(pane);
        m_folderNavi->show();
    }
    if (!m_toolTip)
        m_toolTip = std::make_unique<CHookToolTip>(pane);
    m_toolTip->Enable(true);
    PlaceBars();
}

void View::DestroyBars()
{
    m_toolTip.reset();
    delete m_folderNavi.data();
    delete m_thumbSlider.data();
    m_device.SetBottomBand(0);
    m_device.SetCaptionReserve(0);
}

void View::CreateThumbCountSlider()
{
    QWidget* pane = m_binding.pane;
    if (!pane)
        return;
    delete m_thumbSlider.data();
    m_thumbSlider = new CThumbCountSlider(pane);
    m_thumbSlider->setObjectName(QStringLiteral("ThumbCountSlider"));
    m_thumbSlider->setTickPosition(QSlider::TicksAbove);
    m_thumbSlider->SetBackgroundBitmap(kThumbSliderBackground, kThumbSliderChannel);
    m_thumbSlider->SetThumbBitmaps(kThumbSliderThumb[0], kThumbSliderThumb[1], kThumbSliderThumb[2],
                                   kThumbSliderThumb[3]);
    m_thumbSlider->SetTicFreq(1);
    m_thumbSlider->setRange(0, 2);
    m_thumbSlider->setValue(static_cast<int>(m_settings.thumbSize));
    m_thumbSlider->SetToolTipText(LoadResString(m_settings.Is(mode::kFocus) ? kFocusCountTip : kThumbSizeTip));
    m_thumbSlider->resize(m_thumbSlider->sizeHint());
    m_thumbSlider->show();
}

void View::PlaceBars()
{
    QWidget* pane = m_binding.pane;
    if (!pane)
        return;
    const QPoint offset = m_binding.offset;
    if (m_thumbSlider) {
        m_thumbSlider->move(pane->width() - 1 - kThumbSliderInset - m_thumbSlider->width(), offset.y());
        m_device.SetCaptionReserve(m_thumbSlider->isVisible() ? m_thumbSlider->width() : 0);
    }
    int band = 0;
    if (m_folderNavi) {
        const int height = m_folderNavi->BarHeight();
        const QRect place(offset.x() + 1, pane->height() - 1 - height, std::max(0, pane->width() - 2 - offset.x()),
                          height);
        if (m_folderNavi->geometry() != place)
            m_folderNavi->setGeometry(place);
        band = m_folderNavi->isVisibleTo(pane) ? height + 1 : 0;
    }
    m_device.SetBottomBand(band);
}

void View::ShowFolderNavi(bool show)
{
    if (m_folderNavi && m_folderNavi->isVisibleTo(m_binding.pane) != show)
        m_folderNavi->setVisible(show);
    PlaceBars();
    CGFXManager* engine = m_device.Engine();
    if (!engine)
        return;
    const Rect area = m_device.ClientRect();
    if (FAILED(engine->ResizeBuffer(std::max(0, area.width()), std::max(0, area.height()), false)))
        return;
    m_device.Update();
}

void View::ShowFolderNaviSliderBtn(bool show)
{
    if (m_folderNavi)
        m_folderNavi->ShowArrows(show);
}

void View::TellNaviFolders()
{
    if (!m_folderNavi)
        return;
    auto folders = std::make_shared<std::vector<CDlgFolderNaviInfo>>(m_groups.GetEachPageCount(m_settings.Layout()));
    PostWidgetMessage(m_folderNavi, {wm::kFolderList, 0, 0}, nullptr, std::move(folders));
    TellNaviCentre(m_book.Centre());
}

void View::TellNaviCentre(PageInfo centre)
{
    if (!m_folderNavi)
        return;
    int64_t place = centre.group & 0xFFFF;
    if (centre.page >= 0)
        place |= static_cast<int64_t>(centre.page & 0xFFFF) << 16;
    PostWidgetMessage(m_folderNavi, {wm::kFolderPosition, place, 0});
}

bool View::OnWidgetMessage(WidgetMessage& message)
{
    const platform::Message& m = message.message;
    if (m.id == wm::kHScroll) {
        OnHScroll(m.wParam & 0xFFFF, message.sender);
        return true;
    }
    if (m.id == wm::kMouseWheel) {
        if (m_thumbSlider && message.sender == m_thumbSlider.data())
            Post(Ov3dMessages::Get().sliderScroll);
        return true;
    }
    if (m.id == wm::kNotify && m.lParam == wm::kNeedText) {
        QString text;
        message.result = ToolTipText(text) ? 1 : 0;
        message.text = text;
        return true;
    }
    int64_t result = 0;
    if (OnTransfer(m, &result))
        message.result = result;
    return true;
}

void View::OnHScroll(int64_t code, const QObject* sender)
{
    if (!m_thumbSlider || sender != m_thumbSlider.data() || code != kEndTrack)
        return;
    Post(Ov3dMessages::Get().sliderScroll);
}

void View::OnThumbnailCountSliderScroll()
{
    if (!m_thumbSlider)
        return;
    const auto position = static_cast<uint32_t>(m_thumbSlider->value());
    if (m_settings.Is(mode::kFocus)) {
        OnThumbnailCountSliderPosition(static_cast<int>(position));
    } else if (m_settings.viewMode == mode::kThumbnail) {
        WaitCursorGuard wait;
        OnBrowserCGSettingMsg(static_cast<int64_t>(0xFFFF00U | (position & 0xFF)));
    }
    SetFocus();
}

void View::ShowThumbSliderFor(bool focus, bool enabled)
{
    if (!m_thumbSlider)
        return;
    // In the focus view the slider chooses 1, 2, 4 or 6 windows; on the sheets, the size of the thumbnails.
    m_thumbSlider->setRange(0, focus ? 3 : 2);
    m_thumbSlider->setValue(focus ? std::max(0, PositionOfFocusCount(m_settings.focusWindows))
                                  : static_cast<int>(m_settings.thumbSize));
    m_thumbSlider->setEnabled(enabled);
    m_thumbSlider->show();
    m_thumbSlider->SetToolTipText(LoadResString(focus ? kFocusCountTip : kThumbSizeTip));
}

void View::OnSheetModeShown(int naviState, bool sliderEnabled)
{
    ShowFolderNaviSliderBtn(naviState != 0);
    if (!m_thumbSlider)
        return;
    m_thumbSlider->setEnabled(sliderEnabled);
    if (!m_settings.Is(mode::kFocus)) {
        m_thumbSlider->show();
        m_thumbSlider->setRange(0, 2);
        m_thumbSlider->setValue(static_cast<int>(m_settings.thumbSize));
    }
    m_thumbSlider->SetToolTipText(LoadResString(m_settings.Is(mode::kFocus) ? kFocusCountTip : kThumbSizeTip));
}

bool View::ToolTipText(QString& text) const
{
    text.clear();
    QWidget* pane = m_binding.pane;
    if (!m_toolTip || !pane || !pane->isVisible() || IsZoomMode())
        return false;
    const QPoint point = pane->mapFromGlobal(QCursor::pos());
    if (!pane->rect().contains(point) || point.y() < m_binding.offset.y() + CgDevice::kSubTitleHeight)
        return false;
    for (const QWidget* bar : {static_cast<QWidget*>(m_thumbSlider.data()), static_cast<QWidget*>(m_folderNavi.data())})
        if (bar && bar->isVisible() && bar->geometry().contains(point))
            return true;
    if (!IsCG())
        return false;
    const uint32_t hit = HitTest(m_device.ToCg(point));
    const uint32_t tag = HitTag(hit);
    const uint32_t index = HitIndex(hit);
    const bool focus = m_settings.Is(mode::kFocus);
    const CThumbnailPage* centre = m_book.CentrePage();
    CGFXManager* engine = m_device.Engine();
    const auto nameOf = [&](uint32_t frame) {
        const CThumbnail* entry = EntryWithFrame(centre, frame);
        return entry ? entry->GetDisplayName() : QString();
    };
    switch (tag) {
    case kHitSheetTag:
        if (!focus && centre) {
            const QString folder = centre->GetGroupInfo().GetGroupData();
            text = folder.isEmpty() ? centre->GetName() : GetDisplayNameOfPath(folder, true);
        }
        return true;
    case kHitFrame:
        if (!focus)
            text = nameOf(index);
        return true;
    default:
        break;
    }
    // The rest belongs to the focus view; outside it there is nothing to tell.
    const auto focusText = [&](uint32_t id) {
        if (focus)
            text = LoadResString(id);
        return true;
    };
    switch (tag) {
    case kHitNaviPicture:
    case kHitFocusWindow:
    case kHitFocusPicture:
        if (focus)
            text = nameOf(index);
        return true;
    case kHitPropertyClose:
        return focusText(tip::kHideProperties);
    case kHitFocusPropertyButtonOn:
    case kHitFocusPropertyButton:
        return focusText(engine && engine->Focus_PropertyButton_IsSelect(index) == 1 ? tip::kHideProperties
                                                                                     : tip::kShowProperties);
    case kHitFocusPlayButton:
        return focusText(tip::kPlay);
    case kHitFocusStopButton:
        return focusText(tip::kStop);
    case kHitFocusTrashButton:
        return focusText(tip::kTrash);
    case kHitNaviZoomButton:
        return centre ? focusText(tip::kFullScreen) : true;
    case kHitNaviThumbnailButton:
        return centre ? focusText(tip::kBackToThumbnails) : true;
    case kHitFocusEffectButton:
        return focusText(engine && engine->Focus_EffectButton_IsSelect(index) == 1 ? tip::kShowOriginal : tip::kAdjust);
    case kHitFocusSaveButton:
        return focusText(tip::kSave);
    default:
        return false;
    }
}

} // namespace trevant
