#include <exportcommon/page_look.h>

#include <platform/art.h>
#include <platform/qt_color.h>

#include <QPainter>
#include <QPainterPath>

namespace exportlook {

QFont PageFont(const QWidget& page)
{
    QFont font = page.font();
    font.setPixelSize(12);
    return font;
}

void DrawGroupFrame(QPainter& painter, const QRect& frame, const QString& caption, const QFont& font)
{
    painter.save();
    // Whole pixels: the outline is one pixel wide and must not blur.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kGroupOutline, 1));
    painter.setBrush(Qt::NoBrush);
    const int left = frame.left(), top = frame.top(), right = frame.left() + frame.width(),
              bottom = frame.top() + frame.height();
    const QPoint corners[] = {{left + 2, top},     {right - 2, top},   {right, top + 2},   {right, bottom - 2},
                              {right - 2, bottom}, {left + 2, bottom}, {left, bottom - 2}, {left, top + 2}};
    painter.drawPolygon(corners, int(std::size(corners)));

    if (!caption.isEmpty()) {
        painter.setFont(font);
        const QRect band(left + 7, top - 14, std::max(0, right - left - 7), 28);
        const QString shown = painter.fontMetrics().elidedText(caption, Qt::ElideRight, band.width());
        const QRect letters =
            painter.fontMetrics().boundingRect(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        painter.fillRect(letters.adjusted(-1, 0, 1, 0), kPageColour);
        painter.setPen(kGroupCaption);
        painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
    painter.restore();
}

CBitmapButtonEX3* CreatePushButton(QWidget* parent, const QString& caption, const QString& toolTip)
{
    auto* button = new CBitmapButtonEX3(caption, parent);
    if (!toolTip.isEmpty())
        button->SetToolTipText(toolTip);
    button->resize(button->sizeHint());
    button->show();
    return button;
}

CBitmapButtonEx2* CreateArtButton(QWidget* parent, const QString& drawing, const QString& caption,
                                  const QString& toolTip)
{
    auto* button = new CBitmapButtonEx2(parent);
    button->LoadArt(drawing);
    button->SizeToContent();
    button->setAccessibleName(caption);
    if (!toolTip.isEmpty())
        button->SetToolTipText(toolTip);
    button->show();
    return button;
}

} // namespace exportlook

namespace {

constexpr QSize kPictureSize(16, 16);
constexpr int kPadding = 8;

} // namespace

CArtPushButton::CArtPushButton(const QString& drawing, const QString& caption, QWidget* parent)
    : CBitmapButtonEX3(caption, parent), m_drawing(drawing)
{}

QSize CArtPushButton::sizeHint() const
{
    QFont font = this->font();
    font.setPixelSize(12);
    const int content = kPictureSize.width() + 6 + QFontMetrics(font).horizontalAdvance(text());
    const QSize standard = CBitmapButtonEX3::sizeHint();
    return {std::max(standard.width(), content + 2 * kPadding), standard.height()};
}

void CArtPushButton::DrawItem(QPainter& painter)
{
    // The standard face without the caption, then picture and caption side by side in its middle.
    const QString caption = text();
    setText({});
    CBitmapButtonEX3::DrawItem(painter);
    setText(caption);

    const ButtonFace shown = face();
    platform::ArtState state = platform::ArtState::Normal;
    if (shown == ButtonFace::Pressed)
        state = platform::ArtState::Pressed;
    else if (shown == ButtonFace::Disabled || !isEnabled())
        state = platform::ArtState::Disabled;
    QFont font = this->font();
    font.setPixelSize(12);
    painter.setFont(font);
    const int textWidth = painter.fontMetrics().horizontalAdvance(caption);
    const int content = kPictureSize.width() + 6 + textWidth;
    const int left = std::max(kPadding / 2, (width() - content) / 2);
    const QRect picture(QPoint(left, (height() - kPictureSize.height()) / 2), kPictureSize);
    painter.drawImage(picture, platform::RenderArt(m_drawing, kPictureSize, devicePixelRatioF(), state));

    QColor colour(49, 121, 153);
    if (shown == ButtonFace::Pressed || shown == ButtonFace::Focus)
        colour = Qt::black;
    else if (state == platform::ArtState::Disabled)
        colour = QColor(127, 178, 198);
    painter.setPen(colour);
    const QRect band(picture.right() + 7, 0, std::max(0, width() - picture.right() - 7 - kPadding / 2), height());
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(caption, Qt::ElideRight, band.width()));
}

CColourSwatch::CColourSwatch(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CColourSwatch::SetColour(COLORREF colour, bool redraw)
{
    m_colour = colour;
    if (redraw)
        repaint();
    else
        update();
}

void CColourSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor fill = platform::ToQColor(m_colour);
    QColor edge(49, 121, 153);
    if (!isEnabled()) {
        // Still the colour, but faint, so that the user sees what would be used.
        fill = QColor((fill.red() + 2 * 242) / 3, (fill.green() + 2 * 245) / 3, (fill.blue() + 2 * 246) / 3);
        edge = QColor(127, 178, 198);
    } else if (isDown()) {
        edge = Qt::black;
    }
    painter.fillRect(rect(), fill);
    painter.setPen(QPen(edge, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void PaintColourSwatch(CColourSwatch* swatch, COLORREF colour, bool noRedraw)
{
    if (swatch)
        swatch->SetColour(colour, !noRedraw);
}
