#include "widgets/zoom_window.h"

#include "support/resources.h"
#include "widgets/blend_bitmap_button.h"
#include "widgets/widget_message.h"
#include "zoom/zoom_geometry.h"

#include <cmlib/decode_budget.h>
#include <cmlib/dib.h>
#include <cmlib/paths.h>
#include <cmlib/picture_info.h>
#include <cmlib/system_info.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace trevant {
namespace {

constexpr int kButtonSide = 36;
constexpr int kBarStep = 17;
constexpr int kFadeIntervalMs = 50;
constexpr int kRestMs = 2000;
constexpr int kOpeningSteps = 20;
constexpr int kOpeningIntervalMs = 10;
constexpr uint32_t kNoPicture = 283;

/// The buttons: pictures (normal, pressed, highlighted) and tool tip.
struct ButtonArt
{
    uint32_t normal, pressed, hover, tip;
};
enum ButtonIndex {
    kSelect,
    kZoomIn,
    kZoomOut,
    kActual,
    kFit,
    kNextPage,
    kNextPicture,
    kPrevPicture,
    kPrevPage,
    kClose
};
constexpr std::array<ButtonArt, 10> kArt = {{
    {147, 145, 146, 3040},
    {158, 156, 157, 3036},
    {164, 162, 163, 3037},
    {171, 170, 169, 3038},
    {168, 166, 167, 3039},
    {144, 142, 143, 3035},
    {141, 139, 140, 3034},
    {138, 136, 137, 3033},
    {135, 133, 134, 3032},
    {132, 130, 131, 3031},
}};
constexpr ButtonArt kSelectedArt = {161, 159, 160, 3040};

/// The picture upright, through the one turn of the suite that every view of a photo takes.
QImage Decode(const QString& path)
{
    CCMDIB picture;
    if (FAILED(picture.Load(path, kLoadMain)))
        return {};
    HRESULT read = S_OK;
    if (const int orientation = picture.GetOrientationInfo(path, &read);
        SUCCEEDED(read) && IsTurnedOrMirrored(orientation) && FAILED(picture.RotationFilter2(orientation)))
        return {};
    return picture.ToImage();
}

/// Notifies the window that the button at wParam was clicked.
constexpr uint32_t kButtonClicked = 1;

void SetArt(CBlendBitmapButton& button, const ButtonArt& art)
{
    button.LoadBitmaps(art.normal, art.pressed, art.hover);
    button.SetToolTipText(LoadResString(art.tip));
    button.setFixedSize(kButtonSide, kButtonSide);
}

} // namespace

COvZoomWnd::COvZoomWnd(QWidget* pane, ZoomOwner& owner) : QWidget(nullptr), m_owner(owner), m_pane(pane)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The window lists of the desktop show its title: the suite's name, not the window's own.
    setObjectName(QStringLiteral("Ov3dZoom"));
    setWindowTitle(CMTLGetAppName());
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);

    for (size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = new CBlendBitmapButton(this);
        SetArt(*m_buttons[i], kArt[i]);
        m_buttons[i]->setCursor(
            ResourceCursor(cursor_picture::kPointingHand, devicePixelRatioF(), Qt::PointingHandCursor));
        m_buttons[i]->SetNotify(this, kButtonClicked, static_cast<int64_t>(i));
    }

    m_opening.setInterval(kOpeningIntervalMs);
    connect(&m_opening, &QTimer::timeout, this, [this] {
        if (++m_openingStep >= kOpeningSteps) {
            m_opening.stop();
            m_opened = true;
            UpdateButtons();
        }
        update();
    });
    m_fadeIn.setInterval(kFadeIntervalMs);
    connect(&m_fadeIn, &QTimer::timeout, this, [this] {
        if (m_barLevel == kBarHidden)
            UpdateButtons();
        SetBarLevel(std::max(m_barLevel - kBarStep, kBarShown));
        if (m_barLevel == kBarShown) {
            m_fadeIn.stop();
            m_rest.start(kRestMs);
        }
    });
    connect(&m_rest, &QTimer::timeout, this, [this] {
        for (CBlendBitmapButton* button : m_buttons)
            if (button->isVisible() && button->IsHovering())
                return;
        m_rest.stop();
        m_fadeOut.start(kFadeIntervalMs);
    });
    connect(&m_fadeOut, &QTimer::timeout, this, [this] {
        for (CBlendBitmapButton* button : m_buttons)
            if (button->IsPressed()) {
                m_fadeOut.stop();
                m_rest.start(kRestMs);
                return;
            }
        SetBarLevel(std::min(m_barLevel + kBarStep, kBarHidden));
        if (m_barLevel == kBarHidden)
            m_fadeOut.stop();
    });
    // Another program taking over closes the window, as it would hide it behind
    // that program.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationInactive && m_opened && isVisible())
            close();
    });
}

COvZoomWnd::~COvZoomWnd()
{
    if (m_ahead.valid())
        m_ahead.wait();
}

void COvZoomWnd::Open(const QString& path, bool isPicture)
{
    QScreen* screen = m_pane && m_pane->screen() ? m_pane->screen() : QGuiApplication::primaryScreen();
    setScreen(screen);
    setGeometry(screen->geometry());
    m_path = path;
    m_isPicture = isPicture;
    LoadPicture();
    PlaceButtons();
    showFullScreen();
    activateWindow();
    setFocus();
    m_openingStep = 0;
    m_opening.start();
    RestartBarTimers();
}

bool COvZoomWnd::SetPicture(const QString& path, bool isPicture)
{
    m_path = path;
    m_isPicture = isPicture;
    LoadPicture();
    UpdateButtons();
    update();
    return HasPicture();
}

QSize COvZoomWnd::ScreenPixels() const
{
    return size() * devicePixelRatioF();
}

QPoint COvZoomWnd::ToDevice(QPointF logical) const
{
    return (logical * devicePixelRatioF()).toPoint();
}

int COvZoomWnd::FitZoom() const
{
    return zoom::FitZoom(m_source.size(), ScreenPixels());
}

void COvZoomWnd::LoadPicture()
{
    m_source = {};
    if (m_isPicture && !m_path.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (m_ahead.valid() && m_aheadPath == m_path)
            m_source = m_ahead.get();
        if (m_source.isNull())
            m_source = Decode(m_path);
        QApplication::restoreOverrideCursor();
    }
    m_isPicture = m_isPicture && !m_source.isNull();
    m_zoom = 0;
    m_display = {};
    SetZoom(0);
    DecodeAhead();
}

void COvZoomWnd::DecodeAhead()
{
    const QString next = m_owner.PathAt(ZoomStep::NextPicture);
    if (next.isEmpty() || next == m_aheadPath)
        return;
    if (m_ahead.valid())
        m_ahead.wait();
    m_aheadPath = next;
    m_ahead = std::async(std::launch::async, [next] { return Decode(next); }).share();
}

void COvZoomWnd::SetZoom(int requested)
{
    if (!HasPicture()) {
        m_zoom = 0;
        m_display = {};
        return;
    }
    const int fit = FitZoom();
    const int old = m_zoom == 0 ? zoom::LimitZoom(0, fit) : m_zoom;
    m_zoom = zoom::LimitZoom(requested, fit);
    m_display = zoom::PlaceZoomed(m_source.size(), ScreenPixels(), m_zoom, old, m_display);
    UpdateCursor(false);
}

void COvZoomWnd::ZoomIn()
{
    if (const std::optional<int> next = zoom::ZoomInStep(m_zoom, FitZoom());
        next && HasPicture() && zoom::CanZoomTo(m_source.size(), *next, CMTLGetMaxDecodeSize())) {
        SetZoom(*next);
        UpdateButtons();
        update();
    }
}

void COvZoomWnd::ZoomOut()
{
    if (const std::optional<int> next = zoom::ZoomOutStep(m_zoom, FitZoom()); next && HasPicture()) {
        SetZoom(*next);
        UpdateButtons();
        update();
    }
}

void COvZoomWnd::ActualSize()
{
    if (HasPicture() && m_zoom != zoom::kActualSize) {
        SetZoom(zoom::kActualSize);
        UpdateButtons();
        update();
    }
}

void COvZoomWnd::Fit()
{
    if (HasPicture() && zoom::CanFit(m_zoom, FitZoom())) {
        SetZoom(FitZoom());
        UpdateButtons();
        update();
    }
}

void COvZoomWnd::ToggleSelect()
{
    if (!HasPicture())
        return;
    if (m_owner.SetShownSelected(!m_selected))
        m_selected = !m_selected;
    SetArt(*m_buttons[kSelect], m_selected ? kSelectedArt : kArt[kSelect]);
}

void COvZoomWnd::Step(ZoomStep step)
{
    if (m_owner.HasPicture(step))
        m_owner.GoTo(step);
}

void COvZoomWnd::PlaceButtons()
{
    const int right = width() - 31;
    const int bottom = height() - 31;
    const int w = kButtonSide, h = kButtonSide;
    struct Place
    {
        ButtonIndex button;
        int gap;
        int dy;
    };
    m_buttons[kClose]->move(right - w, bottom - h + 2);
    int left = right - w;
    for (const Place& place :
         {Place{kNextPage, 42, 0}, Place{kNextPicture, 20, -1}, Place{kPrevPicture, 10, -1}, Place{kPrevPage, 20, 0},
          Place{kZoomIn, 41, 2}, Place{kZoomOut, 10, 2}, Place{kFit, 44, 2}, Place{kActual, 11, 2}}) {
        left = left - place.gap - w;
        m_buttons[place.button]->move(left, bottom - h + place.dy);
    }
    m_buttons[kSelect]->move(right - w, 29);
}

void COvZoomWnd::UpdateButtons()
{
    for (const ButtonIndex navigation : {kPrevPage, kPrevPicture, kNextPicture, kNextPage})
        m_buttons[navigation]->setEnabled(m_owner.HasPicture(navigation == kPrevPage      ? ZoomStep::PreviousPage
                                                             : navigation == kPrevPicture ? ZoomStep::PreviousPicture
                                                             : navigation == kNextPicture ? ZoomStep::NextPicture
                                                                                          : ZoomStep::NextPage));
    const bool picture = HasPicture();
    const int fit = FitZoom();
    const std::optional<int> larger = zoom::ZoomInStep(m_zoom, fit);
    m_buttons[kZoomIn]->setEnabled(picture && larger &&
                                   zoom::CanZoomTo(m_source.size(), *larger, CMTLGetMaxDecodeSize()));
    m_buttons[kZoomOut]->setEnabled(picture && zoom::ZoomOutStep(m_zoom, fit).has_value());
    m_buttons[kActual]->setEnabled(picture && m_zoom != zoom::kActualSize);
    m_buttons[kFit]->setEnabled(picture && zoom::CanFit(m_zoom, fit));
    m_buttons[kSelect]->setEnabled(picture);
    for (const ButtonIndex shownWithPicture : {kZoomIn, kZoomOut, kActual, kFit, kSelect})
        m_buttons[shownWithPicture]->setVisible(picture);
    if (picture) {
        m_selected = m_owner.IsShownSelected();
        SetArt(*m_buttons[kSelect], m_selected ? kSelectedArt : kArt[kSelect]);
    }
}

void COvZoomWnd::SetBarLevel(int level)
{
    m_barLevel = level;
    for (CBlendBitmapButton* button : m_buttons)
        button->SetBlend(level);
}

void COvZoomWnd::RestartBarTimers()
{
    m_fadeOut.stop();
    if (m_barLevel > kBarShown) {
        m_rest.stop();
        m_fadeIn.start();
    } else {
        m_rest.start(kRestMs);
    }
}

void COvZoomWnd::UpdateCursor(bool buttonDown)
{
    // A picture larger than the screen can be grabbed and dragged.
    const uint32_t picture =
        HasPicture() && m_zoom > FitZoom() ? (buttonDown ? cursor_picture::kClosedHand : cursor_picture::kOpenHand) : 0;
    if (picture == m_cursorPicture)
        return;
    m_cursorPicture = picture;
    if (picture)
        setCursor(ResourceCursor(picture, devicePixelRatioF(), buttonDown ? Qt::ClosedHandCursor : Qt::OpenHandCursor));
    else
        setCursor(Qt::ArrowCursor);
}

bool COvZoomWnd::event(QEvent* event)
{
    if (event->type() != WidgetMessage::Kind())
        return QWidget::event(event);
    const WidgetMessage* message = WidgetMessage::From(event);
    if (!message || message->message.id != kButtonClicked)
        return true;
    SetBarLevel(kBarShown);
    switch (message->message.wParam) {
    case kSelect:
        ToggleSelect();
        break;
    case kZoomIn:
        ZoomIn();
        break;
    case kZoomOut:
        ZoomOut();
        break;
    case kActual:
        ActualSize();
        break;
    case kFit:
        Fit();
        break;
    case kNextPage:
        Step(ZoomStep::NextPage);
        break;
    case kNextPicture:
        Step(ZoomStep::NextPicture);
        break;
    case kPrevPicture:
        Step(ZoomStep::PreviousPicture);
        break;
    case kPrevPage:
        Step(ZoomStep::PreviousPage);
        break;
    case kClose:
        close();
        break;
    default:
        break;
    }
    return true;
}

void COvZoomWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_opened) {
        // The opening: a frame grows from the centre to the whole screen.
        const QPointF centre = QRectF(rect()).center();
        const qreal dx = width() / 2.0 * m_openingStep / kOpeningSteps;
        const qreal dy = height() / 2.0 * m_openingStep / kOpeningSteps;
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(QRectF(centre - QPointF(dx, dy), centre + QPointF(dx, dy)));
        return;
    }
    if (HasPicture()) {
        const zoom::VisiblePart part = zoom::VisiblePartOf(m_source.size(), m_display, ScreenPixels());
        if (!part.target.isEmpty()) {
            const qreal scale = devicePixelRatioF();
            const QRectF target(part.target.topLeft() / scale, QSizeF(part.target.size()) / scale);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom < zoom::kActualSize);
            painter.drawImage(target, m_source, part.source);
        }
        return;
    }
    const QImage none = trevantres::Bitmap(kNoPicture, devicePixelRatioF());
    const QSizeF size = none.deviceIndependentSize();
    painter.drawImage(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), none);
}

void COvZoomWnd::keyPressEvent(QKeyEvent* event)
{
    m_fadeIn.stop();
    m_rest.stop();
    m_fadeOut.stop();
    if (!m_opened)
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Space:
        ToggleSelect();
        break;
    case Qt::Key_Left:
        Step(shift ? ZoomStep::PreviousPage : ZoomStep::PreviousPicture);
        break;
    case Qt::Key_Right:
        Step(shift ? ZoomStep::NextPage : ZoomStep::NextPicture);
        break;
    case Qt::Key_A:
        if (control)
            ActualSize();
        break;
    case Qt::Key_B:
        if (control)
            Fit();
        break;
    case Qt::Key_Plus:
        if (event->modifiers() & Qt::KeypadModifier)
            ZoomIn();
        break;
    case Qt::Key_Minus:
        if (event->modifiers() & Qt::KeypadModifier)
            ZoomOut();
        break;
    default:
        break;
    }
    UpdateCursor(false);
    RestartBarTimers();
}

void COvZoomWnd::mousePressEvent(QMouseEvent* event)
{
    if (!m_opened || event->button() != Qt::LeftButton)
        return;
    m_fadeIn.stop();
    m_rest.stop();
    m_fadeOut.stop();
    UpdateCursor(true);
    const QPoint point = ToDevice(event->position());
    // While the bar is still faded out its buttons let the mouse through: a quick click on one is its click all the
    // same, not a grab of the picture below it.
    m_pressedButton = -1;
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i] && m_buttons[i]->isVisible() && m_buttons[i]->isEnabled() &&
            m_buttons[i]->geometry().contains(event->position().toPoint()))
            m_pressedButton = int(i);
    if (m_pressedButton < 0 && zoom::CanPan(m_display, ScreenPixels()) && m_display.contains(point)) {
        m_panning = true;
        m_panPoint = point;
        SetBarLevel(kBarHidden);
    } else {
        SetBarLevel(kBarShown);
    }
}

void COvZoomWnd::mouseMoveEvent(QMouseEvent* event)
{
    m_rest.stop();
    if (m_panning && (event->buttons() & Qt::LeftButton)) {
        const QPoint point = ToDevice(event->position());
        m_display = zoom::Pan(m_display, ScreenPixels(), point - m_panPoint);
        m_panPoint = point;
        update();
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        RestartBarTimers();
}

void COvZoomWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        close();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (const int pressed = std::exchange(m_pressedButton, -1);
        pressed >= 0 && m_buttons[size_t(pressed)]->geometry().contains(event->position().toPoint()))
        PostWidgetMessage(this, {kButtonClicked, pressed, 0}, m_buttons[size_t(pressed)]);
    if (m_panning) {
        m_panning = false;
        SetBarLevel(kBarShown);
    }
    UpdateCursor(false);
    RestartBarTimers();
}

void COvZoomWnd::resizeEvent(QResizeEvent*)
{
    PlaceButtons();
    if (HasPicture())
        SetZoom(m_zoom);
}

void COvZoomWnd::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    m_opening.stop();
    m_fadeIn.stop();
    m_rest.stop();
    m_fadeOut.stop();
    if (!m_closed) {
        m_closed = true;
        m_owner.ZoomClosed();
    }
    if (m_pane)
        m_pane->activateWindow();
}

} // namespace trevant
