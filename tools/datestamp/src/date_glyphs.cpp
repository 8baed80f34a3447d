#include "date_glyphs.h"

#include <QPainterPathStroker>

namespace {

/// The drawing grid of one character: 6 units wide, 10 high, the baseline at 10.
constexpr qreal kAdvance = 6.6;
constexpr qreal kGridHeight = 10;
constexpr qreal kLetterPen = 1.5;
constexpr qreal kEdgePen = 3.1;

/// The centre lines of one character in the grid.
QPainterPath Glyph(QChar character)
{
    QPainterPath path;
    switch (character.unicode()) {
    case u'0':
        path.addRoundedRect(QRectF(1, 0.8, 4, 8.4), 2, 2.4);
        break;
    case u'1':
        path.moveTo(1.7, 2.3);
        path.lineTo(3.4, 0.8);
        path.lineTo(3.4, 9.2);
        break;
    case u'2':
        path.moveTo(1.1, 2.6);
        path.cubicTo(1.1, 0.2, 5, 0.2, 5, 2.8);
        path.cubicTo(5, 4.8, 1.1, 6.8, 1.1, 9.2);
        path.lineTo(5.1, 9.2);
        break;
    case u'3':
        path.moveTo(1.2, 1.7);
        path.cubicTo(2.4, 0.3, 5, 0.5, 5, 2.7);
        path.cubicTo(5, 4.2, 3.6, 4.8, 2.6, 4.8);
        path.cubicTo(4.1, 4.8, 5.2, 5.6, 5.2, 7);
        path.cubicTo(5.2, 9.7, 2, 9.8, 1, 8.4);
        break;
    case u'4':
        path.moveTo(4, 9.2);
        path.lineTo(4, 0.8);
        path.lineTo(0.8, 6.6);
        path.lineTo(5.4, 6.6);
        break;
    case u'5':
        path.moveTo(5, 0.8);
        path.lineTo(1.5, 0.8);
        path.lineTo(1.2, 4.5);
        path.cubicTo(3, 3.4, 5.2, 4.2, 5.2, 6.6);
        path.cubicTo(5.2, 9.7, 2, 9.8, 1, 8.4);
        break;
    case u'6':
        path.moveTo(4.8, 1.2);
        path.cubicTo(2.5, 0, 1, 2, 1, 5.6);
        path.cubicTo(1, 9.7, 5.1, 9.7, 5.1, 6.8);
        path.cubicTo(5.1, 4, 1.4, 4, 1, 6.2);
        break;
    case u'7':
        path.moveTo(1, 0.8);
        path.lineTo(5.1, 0.8);
        path.lineTo(2.4, 9.2);
        break;
    case u'8':
        path.addEllipse(QPointF(3, 2.8), 1.8, 2);
        path.addEllipse(QPointF(3, 7), 2.1, 2.2);
        break;
    case u'9':
        path.moveTo(1.2, 8.8);
        path.cubicTo(3.5, 10, 5, 8, 5, 4.4);
        path.cubicTo(5, 0.3, 0.9, 0.3, 0.9, 3.2);
        path.cubicTo(0.9, 6, 4.6, 6, 5, 3.8);
        break;
    case u'/':
        path.moveTo(4.7, 0.4);
        path.lineTo(1.3, 9.6);
        break;
    case u'.':
        path.moveTo(3, 8.9);
        path.lineTo(3.01, 8.9);
        break;
    case u'-':
        path.moveTo(1.6, 5.6);
        path.lineTo(4.4, 5.6);
        break;
    default:
        break;
    }
    return path;
}

QPainterPath Stroked(const QPainterPath& lines, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(lines).simplified();
}

} // namespace

bool HasDateShape(QChar character)
{
    return (character >= u'0' && character <= u'9') || character == u'/' || character == u'.' || character == u'-' ||
           character == u' ';
}

StampOutlines DateOutlines(const QString& text, qreal height)
{
    QPainterPath lines;
    for (qsizetype i = 0; i < text.size(); ++i)
        lines.addPath(Glyph(text[i]).translated(kEdgePen / 2 + i * kAdvance, 0));
    const qreal unit = height / kGridHeight;
    QTransform scale;
    scale.scale(unit, unit);
    // Stroked at the final size, so that the curves stay smooth.
    const QPainterPath scaled = scale.map(lines);
    StampOutlines outlines;
    outlines.letters = Stroked(scaled, kLetterPen * unit);
    outlines.edge = Stroked(scaled, kEdgePen * unit);
    outlines.size = QSizeF((text.size() * kAdvance + kEdgePen) * unit, (kGridHeight + kEdgePen) * unit);
    return outlines;
}
