#include <uictrl/tool_tip.h>

#include <QFontMetrics>
#include <QToolTip>
#include <QWidget>

namespace {

constexpr int kMaximumTipWidth = 400;

// A plain text that is wider than the tip may be gets a table of that width, in which it wraps.
QString TipMarkup(const QString& text)
{
    QString markup = text.toHtmlEscaped().replace('\n', "<br>");
    const QFontMetrics metrics(QToolTip::font());
    if (metrics.horizontalAdvance(text) <= kMaximumTipWidth && !text.contains('\n')) {
        return "<p style='white-space:pre'>" + markup + "</p>";
    }
    return QStringLiteral("<table width='%1'><tr><td>%2</td></tr></table>").arg(kMaximumTipWidth).arg(markup);
}

} // namespace

ControlToolTip::ControlToolTip(QWidget& control) : m_control(control) {}

void ControlToolTip::show(const QPoint& position) const
{
    const QString text = m_control.toolTip();
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(position, TipMarkup(text), &m_control, m_control.rect());
}

void ControlToolTip::hide() const
{
    QToolTip::hideText();
}
