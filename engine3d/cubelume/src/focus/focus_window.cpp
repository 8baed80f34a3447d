#include "focus/focus_window.h"

#include "device/device.h"
#include "focus/focus_layout.h"
#include "sheets/sheet_manager.h"
#include "widgets/preset_fonts.h"

#include <cubelume/hit_ids.h>
#include <cubelume/resources.h>
#include <cubelume/results.h>

#include <platform/qt_color.h>

#include <QPainter>

namespace cubelume {

namespace {

constexpr HRESULT kNotReady = gfxm::Failure(gfxm::Facility::Scene, gfxm::Reason::NotReady);
constexpr HRESULT kCursorChanged = gfxm::kFocusCursorChanged;
constexpr uint32_t kNoPictureMessage = 7102;
constexpr uint32_t kNoPicturePlate = 338;
constexpr COLORREF kLabelColour = 0x64E664;
constexpr COLORREF kMessageColour = 0x0000FF;
constexpr COLORREF kCursorColour = 0x4080FA;
constexpr QRgb kWindowGrey = 0xFF787878;

bool Finished(HRESULT result)
{
    return result >= 0 && (static_cast<uint32_t>(result) & 0xFFFF) == 0x83;
}

} // namespace

HRESULT CFocusPushButton::HitTestId(QPoint point, uint32_t* id)
{
    if (!id)
        return E_POINTER;
    if (!IsVisible() || !CQB2DSprite::HitTest(point))
        return E_FAIL;
    *id = m_hitId;
    return S_OK;
}

HRESULT CFocusToggleButton::HitTestId(QPoint point, uint32_t* id)
{
    if (!id)
        return E_POINTER;
    if (!IsEnabled()) {
        *id = 0;
        return E_FAIL;
    }
    if (!IsVisible() || !CQB2DSprite::HitTest(point))
        return E_FAIL;
    *id = m_hitId;
    return S_OK;
}

CQBFocus::CQBFocus()
    : CQBObject(QStringLiteral("CQBFocus")), m_saveButton(kHitFocusSaveButton), m_effectButton(kHitFocusEffectButton),
      m_label(&FocusFileNameFont()), m_propertyButton(kHitFocusPropertyButton), m_playButton(kHitFocusPlayButton),
      m_stopButton(kHitFocusStopButton), m_trashButton(kHitFocusTrashButton)
{
    m_label.SetTextColor(kLabelColour);
    m_label.SetFormat(kTextEndEllipsis | kTextNoPrefix | kTextSingleLine | kTextVCenter | kTextCenter, true);
    m_messageText.SetTextColor(kMessageColour);
    m_messageText.SetFontHeight(20);
    m_messageText.SetFormat(kTextCenter | kTextWordBreak, true);
    m_picture.SetSteps(kZoomSteps);
    m_frame.SetSteps(kZoomSteps);
    m_effectButton.SetVisible(false);
    m_saveButton.SetVisible(false);
    m_playButton.SetVisible(false);
    m_stopButton.SetVisible(false);
    m_messagePlate.SetVisible(false);
    ShowMessage(0xFFFFFFFF);
}

CQBFocus::~CQBFocus() = default;

void CQBFocus::MarkReady(CQBDevice* device)
{
    m_ready = true;
    m_mode = kZoomIn;
    if (device)
        m_backBuffer = device->GetBackSize();
}

QRect CQBFocus::GetWindowRect() const
{
    return QRect(std::max(m_x, 0), m_y < 1 ? 0 : m_y, std::max(m_width, 0), std::max(m_height, 0));
}

HRESULT CQBFocus::SetWindowRect(const QRect& rect, CQBDevice* device)
{
    if (rect.x() == m_x && rect.y() == m_y && rect.width() == m_width && rect.height() == m_height)
        return S_FALSE;
    m_x = rect.x();
    m_y = rect.y();
    m_width = rect.width();
    m_height = rect.height();
    if (m_ready)
        return Relayout(device);
    ComputePictureRect();
    PlaceButtons();
    return S_OK;
}

void CQBFocus::ComputePictureRect()
{
    m_pictureRect = FocusPictureRect(GetWindowRect(), m_image);
}

void CQBFocus::PlaceButtons()
{
    const FocusButtonPlaces places = FocusButtonPositions(GetWindowRect(), m_effect);
    m_propertyButton.SetPosition(places.property.x(), places.property.y());
    m_trashButton.SetPosition(places.trash.x(), places.trash.y());
    m_effectButton.SetPosition(places.effect.x(), places.effect.y());
    m_saveButton.SetPosition(places.save.x(), places.save.y());
    m_playButton.SetPosition(places.play.x(), places.play.y());
    m_stopButton.SetPosition(places.stop.x(), places.stop.y());
}

HRESULT CQBFocus::Relayout(CQBDevice* device)
{
    if (!m_ready || !device)
        return S_FALSE;
    m_backBuffer = device->GetBackSize();
    ComputePictureRect();
    const QRect window = GetWindowRect();
    HRESULT result = S_OK;
    if (window.width() > 0 && window.height() > 0)
        result = BuildSurfaces(device);
    PlaceButtons();
    m_frame.SetStart(window.x(), window.y(), window.width(), window.height());
    m_frame.SetEnd(window.x(), window.y(), window.width(), window.height());
    m_picture.SetStart(m_pictureRect.x(), m_pictureRect.y(), m_pictureRect.width(), m_pictureRect.height());
    m_picture.SetEnd(m_pictureRect.x(), m_pictureRect.y(), m_pictureRect.width(), m_pictureRect.height());
    return result;
}

HRESULT CQBFocus::BuildSurfaces(CQBDevice* device)
{
    const QRect window = GetWindowRect();
    const CQBBitmapSurface* current = device->FindSurface(m_frame.GetFrameId());
    if (!current || current->GetSize() != window.size()) {
        uint32_t id = 0;
        if (const HRESULT hr = device->CreatePlainSurface(window.size(), &id); FAILED(hr))
            return hr;
        CQBBitmapSurface* surface = device->FindSurface(id);
        surface->GetImage().fill(kWindowGrey);
        {
            QPainter painter(&surface->GetImage());
            painter.setPen(QPen(Qt::black, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(1, 1, window.width() - 2, window.height() - 2));
        }
        m_frame.ReleaseFrames(device);
        m_frame.AddFrame(surface);
    }
    const auto load = [&](CQBPushButton& button, const std::array<uint32_t, 4>& ids, bool keepSize) {
        if (button.GetFrameCount() != 0)
            return;
        const QSize size = button.GetSize();
        button.LoadPictures(device, ids);
        if (keepSize)
            button.SetSize(size.width(), size.height());
    };
    const auto loadToggle = [&](CQBToggleButton& button, const std::array<uint32_t, 8>& ids) {
        if (button.GetFrameCount() == 0)
            button.LoadPictures(device, ids);
    };
    load(m_saveButton, {333, 334, 332, 372}, false);
    loadToggle(m_effectButton, {336, 337, 335, 368, 336, 337, 335, 368});
    loadToggle(m_propertyButton, {324, 325, 323, 370, 328, 327, 326, 371});
    load(m_playButton, {318, 319, 317, 373}, true);
    load(m_stopButton, {320, 322, 321, 374}, true);
    load(m_trashButton, {330, 331, 329, 369}, false);
    if (m_messagePlate.GetFrameCount() == 0)
        m_messagePlate.AddFrameFromResource(kNoPicturePlate, device, false);
    return S_OK;
}

void CQBFocus::ShowMessage(uint32_t stringId)
{
    if (stringId == 0xFFFFFFFF) {
        m_messageShown = false;
        m_messagePlate.SetVisible(false);
        m_messageText.SetText({});
        return;
    }
    m_messageText.SetText(trevantres::String(stringId).left(511));
    m_messageShown = true;
}

HRESULT CQBFocus::SetImage(const FOCUS_CREATE& create, CQBDevice* device)
{
    m_frameId = create.dwFrameID;
    m_slotCode = create.dwSlotCode;
    m_picture.ReleaseFrames(device);
    m_label.SetText({});
    if (create.dwMessageID != kFocusShowPicture) {
        ShowMessage(create.dwMessageID);
        if (!create.image.szDisplayName.isEmpty())
            m_label.SetText(create.image.szDisplayName);
        return S_FALSE;
    }
    if (create.image.pDib.empty()) {
        ShowMessage(kNoPictureMessage);
        return gfxm::kSceneBadArgument;
    }
    uint32_t id = 0;
    // The picture arrives at the size the window needs in device pixels, and is shown pixel for pixel.
    if (const HRESULT hr = device->CreateSurfaceFromImage(&create.image, &id, device->GetScale()); FAILED(hr)) {
        ShowMessage(kNoPictureMessage);
        return hr;
    }
    m_picture.AddFrame(device->FindSurface(id));
    ShowMessage(0xFFFFFFFF);
    m_image = {std::max(1, create.image.nWidth), std::max(1, create.image.nHeight)};
    ComputePictureRect();
    if (m_ready) {
        m_picture.SetStart(m_pictureRect.x(), m_pictureRect.y(), m_pictureRect.width(), m_pictureRect.height());
        m_picture.SetEnd(m_pictureRect.x(), m_pictureRect.y(), m_pictureRect.width(), m_pictureRect.height());
    }
    m_label.SetText(create.image.szDisplayName);
    return S_OK;
}

HRESULT CQBFocus::GetNeedImageSize(QSize* size, qreal scale) const
{
    if (!size)
        return gfxm::kSceneBadArgument;
    const QRect picture = FocusPictureRect(GetWindowRect(), *size);
    *size = QSize(std::max(1, qRound(picture.width() * scale)), std::max(1, qRound(picture.height() * scale)));
    return S_OK;
}

HRESULT CQBFocus::SelectCursor(bool select)
{
    if (m_selectMark == select)
        return S_OK;
    m_selectMark = select;
    return kCursorChanged;
}

HRESULT CQBFocus::PushButtonChangeImage(FocusButton button, CUBELUME_BUTTON_STATE state)
{
    switch (button) {
    case kFocusButtonPlay:
        return m_playButton.ChangeImage(state);
    case kFocusButtonStop:
        return m_stopButton.ChangeImage(state);
    case kFocusButtonTrash:
        return m_trashButton.ChangeImage(state);
    case kFocusButtonSave:
        return m_effect ? m_saveButton.ChangeImage(state) : S_OK;
    default:
        return E_INVALIDARG;
    }
}

HRESULT CQBFocus::ToggleChangeImage(FocusButton button, CUBELUME_TOGGLEBUTTON_STATE state)
{
    if (button == kFocusButtonProperty)
        return m_propertyButton.ChangeImage(state);
    if (button == kFocusButtonEffect)
        return m_effect ? m_effectButton.ChangeImage(state) : S_OK;
    return E_INVALIDARG;
}

void CQBFocus::SetEffectShown(bool shown)
{
    m_effect = shown;
    m_effectButton.SetVisible(shown);
    m_saveButton.SetVisible(shown);
    PlaceButtons();
}

HRESULT CQBFocus::EffectSetEnable(bool enable)
{
    if (!enable)
        return m_effectButton.ChangeImage(CUBELUME_TOGGLE_OFF_DISABLED);
    m_effectButton.SetEnable(true);
    return m_effectButton.OnNormal();
}

void CQBFocus::SetWaveShown(bool shown)
{
    m_wave = shown;
    m_playButton.SetVisible(shown);
    m_stopButton.SetVisible(shown);
}

std::vector<CQBButton*> CQBFocus::Buttons(uint32_t mask)
{
    std::vector<CQBButton*> buttons;
    const std::pair<uint32_t, CQBButton*> all[] = {
        {kFocusButtonSave, &m_saveButton},         {kFocusButtonTrash, &m_trashButton},
        {kFocusButtonProperty, &m_propertyButton}, {kFocusButtonEffect, &m_effectButton},
        {kFocusButtonPlay, &m_playButton},         {kFocusButtonStop, &m_stopButton},
    };
    for (const auto& [bit, button] : all)
        if (mask & bit)
            buttons.push_back(button);
    return buttons;
}

std::vector<const CQBButton*> CQBFocus::Buttons(uint32_t mask) const
{
    std::vector<const CQBButton*> buttons;
    for (CQBButton* button : const_cast<CQBFocus*>(this)->Buttons(mask))
        buttons.push_back(button);
    return buttons;
}

HRESULT CQBFocus::ButtonSetEnable(bool enable, uint32_t mask)
{
    HRESULT result = S_OK;
    for (CQBButton* button : Buttons(mask))
        result |= button->SetEnable(enable);
    return result;
}

int32_t CQBFocus::ButtonIsEnable(uint32_t mask) const
{
    bool enabled = false;
    for (const CQBButton* button : Buttons(mask))
        enabled = enabled || button->IsEnabled();
    return enabled ? 1 : 0;
}

HRESULT CQBFocus::Draw(CQBDevice* device)
{
    if (!m_ready || m_frame.GetFrameCount() == 0)
        return S_FALSE;
    HRESULT result = m_frame.Draw(device);
    const QRect window = GetWindowRect();
    if (m_picture.GetFrameCount() == 0) {
        m_messageShown = true;
        const QRect message(window.x(), window.y(), FocusButtonColumnLeft(window) - window.x(), window.height());
        m_messagePlate.SetPosition(message.x() + message.width() / 10, message.y() + message.height() / 10);
        m_messagePlate.SetVisible(true);
        m_messageText.SetRect(Rect::FromQRect(message.translated(0, message.height() * 4 / 10)));
        if (const HRESULT hr = m_messagePlate.Draw(device); SUCCEEDED(result) && FAILED(hr))
            result = hr;
    } else {
        m_messageShown = false;
        m_messagePlate.SetVisible(false);
        if (const HRESULT hr = m_picture.Draw(device); SUCCEEDED(result) && FAILED(hr))
            result = hr;
    }
    if (m_selectMark)
        if (QPainter* painter = device->GetBackDC()) {
            painter->save();
            painter->setPen(QPen(platform::ToQColor(kCursorColour), 5));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(m_picture.GetCurrentRect().toQRect());
            painter->restore();
        }
    if (!m_animating && m_mode == kZoomIn) {
        for (CQBButton* button : {static_cast<CQBButton*>(&m_propertyButton), static_cast<CQBButton*>(&m_playButton),
                                  static_cast<CQBButton*>(&m_stopButton), static_cast<CQBButton*>(&m_trashButton)})
            button->Draw(device);
        if (m_effect) {
            m_effectButton.Draw(device);
            m_saveButton.Draw(device);
        }
    }
    return result;
}

HRESULT CQBFocus::DrawMessage(QPainter& painter)
{
    if (!m_messageShown)
        return S_FALSE;
    return m_messageText.Draw(painter);
}

HRESULT CQBFocus::DrawLabels(QPainter& painter)
{
    if (m_animating || m_mode != kZoomIn)
        return S_FALSE;
    const QRect window = GetWindowRect();
    const int pictureBottom =
        m_pictureRect.height() > 0 ? m_pictureRect.y() + m_pictureRect.height() : window.y() + window.height() * 3 / 10;
    const Rect label{window.x() + 1, pictureBottom + 1, window.x() + window.width() - 1,
                     window.y() + window.height() - 1};
    m_label.SetRect(label);
    // The message, if any, the scene has drawn already with the other windows' messages.
    return m_label.Draw(painter);
}

HRESULT CQBFocus::Step(uint32_t frame)
{
    if (!m_animating)
        return S_OK;
    const HRESULT picture = m_picture.Process(frame);
    const HRESULT window = m_frame.Process(frame);
    if (Finished(window)) {
        PlaceButtons();
        m_animating = false;
        return S_OK;
    }
    if (FAILED(picture))
        return picture;
    return FAILED(window) ? window : S_OK;
}

uint32_t CQBFocus::GetStepCount() const
{
    return m_animating ? std::max(m_picture.GetSteps(), m_frame.GetSteps()) : 0;
}

HRESULT CQBFocus::HitTest(QPoint point, uint32_t* id) const
{
    if (!m_ready)
        return kNotReady;
    if (!id)
        return gfxm::kSceneBadArgument;
    if (m_messageShown)
        return E_FAIL;
    auto* self = const_cast<CQBFocus*>(this);
    std::vector<CQBButton*> order{&self->m_playButton, &self->m_stopButton, &self->m_propertyButton,
                                  &self->m_trashButton};
    if (m_effect) {
        order.push_back(&self->m_effectButton);
        order.push_back(&self->m_saveButton);
    }
    for (CQBButton* button : order) {
        uint32_t hit = 0;
        if (SUCCEEDED(button->HitTestId(point, &hit))) {
            *id = hit | m_frameId;
            return S_OK;
        }
    }
    if (m_picture.HitTest(point)) {
        *id = m_frameId | kHitFocusPicture;
        return S_OK;
    }
    if (m_frame.HitTest(point)) {
        *id = m_frameId | kHitFocusWindow;
        return S_OK;
    }
    return E_FAIL;
}

HRESULT CQBFocus::StartZoom(ZoomMode mode, CQBDevice* device, CSheetManager* sheets)
{
    m_ready = false;
    m_animating = false;
    m_backBuffer = device->GetBackSize();
    ComputePictureRect();
    const QRect window = GetWindowRect();
    if (window.width() > 0 && window.height() > 0)
        BuildSurfaces(device);
    PlaceButtons();

    std::vector<Rect> frames, pictures;
    uint32_t index = 0;
    bool known = sheets && SUCCEEDED(sheets->PoseCenterSheet(nullptr, &frames, &pictures, device)) &&
                 SUCCEEDED(sheets->GetFrameIndex(m_frameId, &index));
    const bool onSheet = known && index < frames.size() && index < pictures.size();
    const QRect sheetFrame = onSheet ? frames[index].toQRect() : QRect();
    const QRect sheetPicture = onSheet ? pictures[index].toQRect() : QRect();
    const auto move = [](CPetitZoom& zoom, const QRect& from, const QRect& to) {
        zoom.SetStart(from.x(), from.y(), from.width(), from.height());
        zoom.SetEnd(to.x(), to.y(), to.width(), to.height());
    };
    if (mode == kZoomIn) {
        move(m_frame, sheetFrame, window);
        if (onSheet)
            move(m_picture, sheetPicture, m_pictureRect);
        else
            move(m_picture, m_pictureRect, m_pictureRect);
    } else if (mode == kZoomOut) {
        move(m_frame, window, sheetFrame);
        if (onSheet)
            move(m_picture, m_pictureRect, sheetPicture);
        else
            move(m_picture, m_pictureRect, m_pictureRect);
    }
    m_mode = mode;
    m_ready = true;
    m_animating = true;
    return S_OK;
}

HRESULT CQBFocus::Release(CQBDevice* device)
{
    for (CQB2DSprite* sprite : {static_cast<CQB2DSprite*>(&m_saveButton), static_cast<CQB2DSprite*>(&m_effectButton),
                                static_cast<CQB2DSprite*>(&m_picture), static_cast<CQB2DSprite*>(&m_frame),
                                static_cast<CQB2DSprite*>(&m_propertyButton), static_cast<CQB2DSprite*>(&m_playButton),
                                static_cast<CQB2DSprite*>(&m_stopButton), static_cast<CQB2DSprite*>(&m_trashButton),
                                static_cast<CQB2DSprite*>(&m_messagePlate)})
        sprite->ReleaseFrames(device);
    m_frameId = 0xFFFFFFFF;
    return S_OK;
}

} // namespace cubelume
