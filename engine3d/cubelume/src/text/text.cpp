#include "text/text.h"

#include <platform/qt_color.h>

#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTextLayout>

namespace cubelume {

namespace {

constexpr uint32_t kDefaultFormat =
    kTextCenter | kTextVCenter | kTextWordBreak | kTextExpandTabs | kTextNoPrefix | kTextEditControl | kTextEndEllipsis;

Qt::Alignment Horizontal(uint32_t format)
{
    if (format & kTextCenter)
        return Qt::AlignHCenter;
    if (format & kTextRight)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

QString Prepared(const QString& text, uint32_t format)
{
    QString result = text;
    if (format & kTextSingleLine)
        result.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
    if (!(format & kTextExpandTabs))
        result.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return result;
}

} // namespace

bool ReadsRightToLeft()
{
    return QLocale().textDirection() == Qt::RightToLeft;
}

CQBText::CQBText() : m_format(kDefaultFormat), m_ownFont(std::make_unique<CQBGuiFont>())
{
    SetClassName(QStringLiteral("CQBText"));
    m_font = m_ownFont.get();
    if (ReadsRightToLeft())
        m_format |= kTextRightToLeft;
}

CQBText::CQBText(CQBFont* font) : CQBText()
{
    if (font) {
        m_font = font;
        m_ownFont.reset();
    }
}

CQBText::~CQBText() = default;

void CQBText::SetRect(const Rect& rect)
{
    m_rect = rect;
    SetPosition(rect.left, rect.top);
    SetSize(rect.width(), rect.height());
}

void CQBText::SetBackground(COLORREF color, int mode)
{
    m_backColor = color;
    m_backMode = mode;
}

void CQBText::SetFormat(uint32_t flags, bool rightToLeft)
{
    m_format = flags & ~kTextRightToLeft;
    if (rightToLeft && ReadsRightToLeft())
        m_format |= kTextRightToLeft;
}

void CQBText::SetFontHeight(int height)
{
    m_font->SetSize(height, 0);
}

void CQBText::SetEscapement(int escapement)
{
    m_font->SetEscapement(escapement);
}

HRESULT CQBText::Draw(QPainter& painter)
{
    if (!IsVisible())
        return S_FALSE;
    const QFont& font = m_font->GetFont();
    painter.save();
    const QRect rect = m_rect.normalized().toQRect();
    if (m_backMode != kBackgroundTransparent)
        painter.fillRect(rect, platform::ToQColor(m_backColor));
    painter.setPen(platform::ToQColor(m_textColor));
    if (m_font->GetEscapement() != 0) {
        // Turned text starts at the rectangle's corner, on one line, cut at the rectangle.
        painter.setClipRect(rect);
        painter.setFont(font);
        painter.translate(m_rect.left, m_rect.top);
        painter.rotate(-m_font->GetEscapement() / 10.0);
        painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), Prepared(m_text, kTextSingleLine));
    } else {
        DrawFormattedText(&painter, font, m_text, rect, m_format);
    }
    painter.restore();
    return S_OK;
}

HRESULT CQBText::CalcRect(Rect* rect)
{
    if (!rect)
        return E_POINTER;
    const QRect needed = DrawFormattedText(nullptr, m_font->GetFont(), m_text, rect->toQRect(), m_format);
    rect->right = rect->left + needed.width();
    rect->bottom = rect->top + needed.height();
    return S_OK;
}

QRect DrawFormattedText(QPainter* painter, const QFont& font, const QString& source, const QRect& rect, uint32_t format)
{
    const QString text = Prepared(source, format);
    const QFontMetricsF metrics(font);
    const qreal lineHeight = metrics.height();
    const Qt::LayoutDirection direction = format & kTextRightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    if (text.isEmpty())
        return {rect.topLeft(), QSize(0, 0)};

    // Lines as the width allows: one for a single line, else broken at words.
    struct Line
    {
        QString text;
        qreal width;
    };
    std::vector<Line> lines;
    if (format & kTextSingleLine || !(format & kTextWordBreak)) {
        for (const QString& part : format& kTextSingleLine ? QStringList{text} : text.split(QLatin1Char('\n')))
            lines.push_back({part, metrics.horizontalAdvance(part)});
    } else {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(direction);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1, rect.width()));
            lines.push_back({text.mid(line.textStart(), line.textLength()).trimmed(), line.naturalTextWidth()});
        }
        layout.endLayout();
    }

    // What fits; the last line that fits takes an ellipsis for the rest.
    const bool ellipsis = format & (kTextEndEllipsis | kTextPathEllipsis | kTextWordEllipsis);
    const auto fitting = std::max<size_t>(1, size_t(rect.height() / std::max<qreal>(lineHeight, 1)));
    if (ellipsis && lines.size() > fitting && !(format & kTextSingleLine)) {
        QString rest;
        for (size_t i = fitting - 1; i < lines.size(); ++i)
            rest += (rest.isEmpty() ? QString() : QStringLiteral(" ")) + lines[i].text;
        lines.resize(fitting);
        lines.back().text = rest;
    }
    qreal widest = 0;
    for (Line& line : lines) {
        if (ellipsis && line.width > rect.width()) {
            const auto mode = format & kTextPathEllipsis ? Qt::ElideMiddle : Qt::ElideRight;
            line.text = metrics.elidedText(line.text, mode, std::max(1, rect.width()));
        }
        line.width = metrics.horizontalAdvance(line.text);
        widest = std::max(widest, line.width);
    }
    const qreal total = lineHeight * qreal(lines.size());
    const QRect needed(rect.topLeft(), QSize(int(std::ceil(widest)), int(std::ceil(total))));
    if (!painter)
        return needed;

    qreal top = rect.top();
    if (format & kTextSingleLine) {
        if (format & kTextVCenter)
            top = rect.top() + (rect.height() - total) / 2;
        else if (format & kTextBottom)
            top = rect.bottom() + 1 - total;
    }
    painter->save();
    painter->setFont(font);
    painter->setLayoutDirection(direction);
    if (!(format & kTextNoClip))
        painter->setClipRect(rect, Qt::IntersectClip);
    Qt::Alignment alignment = Horizontal(format);
    if (direction == Qt::RightToLeft && alignment == Qt::AlignLeft)
        alignment = Qt::AlignRight;
    for (const Line& line : lines) {
        const QRectF box(rect.left(), top, rect.width(), lineHeight);
        painter->drawText(box, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), line.text);
        top += lineHeight;
    }
    painter->restore();
    return needed;
}

} // namespace cubelume
