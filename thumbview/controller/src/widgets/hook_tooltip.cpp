#include "widgets/hook_tooltip.h"

#include "widgets/widget_message.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimerEvent>
#include <QToolTip>
#include <QWindow>

#include <mutex>
#include <utility>
#include <vector>

namespace trevant {
namespace {

/// What the filter posts to the tool tips.
constexpr uint32_t kSeen = 0x0400 + 13;
/// The pointer's height, which the window system does not tell.
constexpr int kCursorHeight = 20;
constexpr int kPadding = 3;
constexpr int kFadeMs = 200;

} // namespace

/// The tool tips of the program and the one event filter that watches for them.
class ToolTipRegistry : public QObject
{
public:
    static ToolTipRegistry& Get()
    {
        static ToolTipRegistry registry;
        return registry;
    }

    void Register(CHookToolTip* tip)
    {
        std::lock_guard lock(m_mutex);
        m_tips.push_back(tip);
        if (!m_installed && qApp) {
            qApp->installEventFilter(this);
            m_installed = true;
        }
    }

    void Unregister(CHookToolTip* tip)
    {
        std::lock_guard lock(m_mutex);
        std::erase(m_tips, tip);
        if (m_tips.empty() && m_installed) {
            if (qApp)
                qApp->removeEventFilter(this);
            m_installed = false;
        }
    }

    bool IsInstalled() const { return m_installed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const std::optional<CHookToolTip::Seen> seen = Classify(watched, event);
        if (!seen)
            return false;
        std::lock_guard lock(m_mutex);
        for (CHookToolTip* tip : m_tips)
            if (tip->m_enabled && watched != tip && watched != static_cast<QObject*>(tip->windowHandle()))
                PostWidgetMessage(tip, {kSeen, 0, static_cast<int64_t>(*seen)});
        return false;
    }

private:
    static std::optional<CHookToolTip::Seen> Classify(QObject* watched, QEvent* event)
    {
        using Seen = CHookToolTip::Seen;
        switch (event->type()) {
        case QEvent::MouseMove:
            // Each move reaches the window first and then the widget; the widget's copy is enough.
            return watched->isWidgetType() ? std::optional(Seen::PointerMove) : std::nullopt;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return watched->isWidgetType() ? std::optional(Seen::Button) : std::nullopt;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return watched->isWidgetType() ? std::optional(Seen::Key) : std::nullopt;
        case QEvent::Enter:
            // The pointer arriving over a widget is a move: a jump into the window brings no other event.
            return watched->isWidgetType() ? std::optional(Seen::PointerMove) : std::nullopt;
        case QEvent::Leave:
            return watched->isWidgetType() ? std::optional(Seen::Hover) : std::nullopt;
        case QEvent::FocusOut:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            return Seen::Other;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            // Windows that move, appear or go away; the widgets inside them lay themselves out all the time.
            if (const auto* widget = qobject_cast<const QWidget*>(watched);
                widget && widget->isWindow() && widget->windowType() != Qt::ToolTip)
                return Seen::Other;
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }

    std::mutex m_mutex;
    std::vector<CHookToolTip*> m_tips;
    bool m_installed = false;
};

CHookToolTip::CHookToolTip(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_owner(parent)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
    setGeometry(0, 0, 10, 10);
    ToolTipRegistry::Get().Register(this);
}

CHookToolTip::~CHookToolTip()
{
    ToolTipRegistry::Get().Unregister(this);
    m_enabled = false;
    Hide();
}

bool CHookToolTip::IsFilterInstalled()
{
    return ToolTipRegistry::Get().IsInstalled();
}

void CHookToolTip::Enable(bool enable)
{
    m_enabled = enable;
    Hide();
    m_lastCursor = {-1, -1};
}

void CHookToolTip::Hide()
{
    HideTip();
    TakeWaitingMessages(this, kSeen);
}

void CHookToolTip::HideTip()
{
    m_showTimer.stop();
    m_hideTimer.stop();
    hide();
}

bool CHookToolTip::IsOverParent(QPoint global) const
{
    if (!m_owner || !m_owner->isVisible())
        return false;
    QWidget* under = QApplication::widgetAt(global);
    return under && (under == m_owner || m_owner->isAncestorOf(under));
}

void CHookToolTip::OnSeen(Seen seen)
{
    // A pointer that is not over the owner, as the window system told without being asked, is not asked for: each
    // look is a question to the X server, which waits for the answer.
    if (seen == Seen::Other || !m_owner || !m_owner->underMouse()) {
        HideTip();
        return;
    }
    const QPoint cursor = QCursor::pos();
    const QCursor* override = QGuiApplication::overrideCursor();
    if ((override && override->shape() == Qt::BlankCursor) || !IsOverParent(cursor)) {
        HideTip();
        return;
    }
    // A move with a button held counts as a press, and a move that went nowhere as nothing.
    const bool held = QGuiApplication::mouseButtons() != Qt::NoButton;
    const bool pureMove = seen == Seen::PointerMove && !held;
    if (pureMove) {
        // Compared with the last move only: Qt tells of leaving a child before the move that left it.
        const QPoint previous = std::exchange(m_lastCursor, cursor);
        if (cursor == previous)
            return;
    }
    HideTip();
    if (pureMove)
        m_showTimer.start(kShowDelayMs, Qt::PreciseTimer, this);
}

void CHookToolTip::ShowTip()
{
    QString text;
    SendWidgetMessage(m_owner, {wm::kNotify, 0, wm::kNeedText}, this, &text);
    const QPoint cursor = QCursor::pos();
    if (text.isEmpty() || !IsOverParent(cursor)) {
        Hide();
        return;
    }
    m_text = text;
    const QFontMetrics metrics(font());
    const QSize size(metrics.horizontalAdvance(text) + kPadding + 2, metrics.height() + kPadding + 2);
    QRect place(QPoint(cursor.x(), cursor.y() + kCursorHeight), size);
    const QScreen* screen = QGuiApplication::screenAt(cursor);
    const QRect area = screen ? screen->geometry() : QRect(QPoint(), QSize(1 << 20, 1 << 20));
    if (place.right() > area.right()) {
        place.moveRight(area.right());
        if (place.left() < area.left()) {
            Hide();
            return;
        }
    }
    if (place.bottom() > area.bottom())
        place.moveTop(std::max(area.top(), cursor.y() - kPadding - size.height()));
    setGeometry(place);
    if (QApplication::isEffectEnabled(Qt::UI_FadeTooltip)) {
        setWindowOpacity(0);
        show();
        auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
        fade->setDuration(kFadeMs);
        fade->setEndValue(1.0);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        setWindowOpacity(1);
        show();
    }
    update();
    m_hideTimer.start(kHideAfterMs, Qt::PreciseTimer, this);
}

bool CHookToolTip::event(QEvent* event)
{
    if (event->type() != WidgetMessage::Kind())
        return QWidget::event(event);
    if (const WidgetMessage* message = WidgetMessage::From(event); message && message->message.id == kSeen)
        OnSeen(static_cast<Seen>(message->message.lParam));
    return true;
}

void CHookToolTip::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_hideTimer.timerId()) {
        Hide();
    } else if (event->timerId() == m_showTimer.timerId()) {
        m_showTimer.stop();
        if (m_enabled && !isVisible())
            ShowTip();
    } else {
        QWidget::timerEvent(event);
    }
}

void CHookToolTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().toolTipBase());
    painter.setPen(palette().toolTipText().color());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(rect().adjusted(1 + kPadding / 2, 1, -1, -1),
                     Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, m_text);
}

} // namespace trevant
