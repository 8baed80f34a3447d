#include <exportcommon/bitmap_check_box.h>

#include <platform/art.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

constexpr int kCaptionGap = 4;

struct StyleArt
{
    const char* checked;
    const char* unchecked;
    QSize size;
};

StyleArt ArtOf(CBitmapCheckBox::Style style)
{
    if (style == CBitmapCheckBox::Style::Radio)
        return {":/ExportCommon/radio-checked.svg", ":/ExportCommon/radio-unchecked.svg", {12, 12}};
    return {":/ExportCommon/check-box-checked.svg", ":/ExportCommon/check-box-unchecked.svg", {13, 13}};
}

} // namespace

CBitmapCheckBox::CBitmapCheckBox(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover, false);
}

bool CBitmapCheckBox::Create(const QRect& rect, QWidget* parent, int id, bool keepChecked, bool autoSize)
{
    if (!parent)
        return false;
    hide();
    setParent(parent);
    m_id = id;
    m_keepChecked = keepChecked;
    m_autoSize = autoSize;
    setGeometry(rect);
    fitToCaption();
    return true;
}

bool CBitmapCheckBox::Create(const QRect& rect, QWidget* parent, int id, Style style, bool autoSize)
{
    if (!Create(rect, parent, id, style == Style::Radio, autoSize))
        return false;
    SetStyleBitmaps(style);
    return true;
}

void CBitmapCheckBox::SetBitmaps(const std::array<QImage, kPictureCount>& pictures, QSize size)
{
    m_pictures = pictures;
    m_pictureSize = size;
    m_current = isEnabled() ? kUnchecked : kUncheckedDisabled;
    fitToCaption();
    update();
}

void CBitmapCheckBox::SetStyleBitmaps(Style style)
{
    const StyleArt art = ArtOf(style);
    // Drawn for the screen's scale, so that the small pictures stay sharp.
    const qreal scale = devicePixelRatioF();
    const QImage checked = platform::RenderArt(QString::fromLatin1(art.checked), art.size, scale);
    const QImage unchecked = platform::RenderArt(QString::fromLatin1(art.unchecked), art.size, scale);
    SetBitmaps({checked, platform::DeriveArtState(checked, platform::ArtState::Disabled), unchecked,
                platform::DeriveArtState(unchecked, platform::ArtState::Disabled)},
               art.size);
}

void CBitmapCheckBox::SetCheck(int check)
{
    if (check == 1) {
        if (m_current == kUnchecked)
            m_current = kChecked;
        else if (m_current == kUncheckedDisabled)
            m_current = kCheckedDisabled;
    } else if (check == 0) {
        if (m_current == kChecked)
            m_current = kUnchecked;
        else if (m_current == kCheckedDisabled)
            m_current = kUncheckedDisabled;
    }
    repaint();
}

int CBitmapCheckBox::GetCheck() const
{
    switch (m_current) {
    case kChecked:
    case kCheckedDisabled:
        return kOn;
    case kUnchecked:
    case kUncheckedDisabled:
        return kOff;
    default:
        return kOther;
    }
}

int CBitmapCheckBox::QueryCheck() const
{
    return m_current == kChecked ? kOn : m_current == kUnchecked ? kOff : kOther;
}

void CBitmapCheckBox::SetCaption(const QString& caption)
{
    setText(caption);
    fitToCaption();
    update();
}

void CBitmapCheckBox::SetFont(const QFont& font)
{
    setFont(font);
    fitToCaption();
    update();
}

void CBitmapCheckBox::setSingleLine(bool singleLine)
{
    m_singleLine = singleLine;
    fitToCaption();
    update();
}

QSize CBitmapCheckBox::sizeHint() const
{
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, 4000, 4000), textFlags(), this->text());
    return {m_pictureSize.width() + kCaptionGap + text.width() + 2, std::max(m_pictureSize.height(), text.height())};
}

int CBitmapCheckBox::textFlags() const
{
    if (m_singleLine)
        return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs;
    return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;
}

QRect CBitmapCheckBox::textRect() const
{
    const int left = m_pictureSize.width() + kCaptionGap;
    return QRect(left, 0, std::max(0, width() - left), height());
}

void CBitmapCheckBox::fitToCaption()
{
    if (!m_autoSize || m_fitting || text().isEmpty())
        return;
    m_fitting = true;
    const QRect available = textRect();
    const QRect measured = fontMetrics().boundingRect(available, textFlags(), text());
    QRect frame = geometry();
    // Two pixels more than the letters need, so that the last one and the focus line are never cut.
    const int wanted = measured.width() + 2;
    if (wanted != available.width())
        frame.setWidth(frame.width() + wanted - available.width());
    const int needed = std::max(measured.height(), fontMetrics().height());
    if (!m_singleLine && needed > frame.height()) {
        const int excess = needed - frame.height();
        frame.setTop(frame.top() - excess / 2);
        frame.setHeight(needed);
    }
    setGeometry(frame);
    m_fitting = false;
}

void CBitmapCheckBox::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    fitToCaption();
}

void CBitmapCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage& picture = m_pictures[size_t(m_current)];
    if (!picture.isNull()) {
        const int top = std::max(0, (height() - m_pictureSize.height()) / 2);
        painter.drawImage(QRect(QPoint(0, top), m_pictureSize), picture);
    }
    const QRect area = textRect();
    painter.setPen(isEnabled() ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.setFont(font());
    QRect drawn;
    painter.drawText(area, textFlags(), text(), &drawn);
    if (hasFocus() && !text().isEmpty()) {
        // A dotted line around the caption, as the suite's buttons show their focus.
        painter.setPen(QPen(QColor(49, 121, 153), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(drawn.adjusted(-2, 0, 1, -1).intersected(rect().adjusted(0, 0, -1, -1)));
    }
}

bool CBitmapCheckBox::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}

void CBitmapCheckBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    m_pressed = true;
}

void CBitmapCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool wasPressed = std::exchange(m_pressed, false);
    if ((wasPressed || m_singleLine) && rect().contains(event->position().toPoint()))
        toggle();
}

void CBitmapCheckBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        toggle();
        return;
    }
    // Enter, Escape and the arrows belong to the dialog.
    event->ignore();
}

void CBitmapCheckBox::toggle()
{
    if (m_current == kUnchecked)
        m_current = kChecked;
    else if (m_current == kChecked && !m_keepChecked)
        m_current = kUnchecked;
    else
        return;
    repaint();
    emit command(m_id);
}

void CBitmapCheckBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        const bool enabled = isEnabled();
        if (enabled && m_current == kCheckedDisabled)
            m_current = kChecked;
        else if (enabled && m_current == kUncheckedDisabled)
            m_current = kUnchecked;
        else if (!enabled && m_current == kChecked)
            m_current = kCheckedDisabled;
        else if (!enabled && m_current == kUnchecked)
            m_current = kUncheckedDisabled;
        update();
    } else if (event->type() == QEvent::FontChange) {
        fitToCaption();
    }
    QAbstractButton::changeEvent(event);
}
