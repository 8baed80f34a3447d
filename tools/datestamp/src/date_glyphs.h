#pragma once

// The shapes in which a date is stamped into a picture: digits, '/', '.', '-' and the blank, all of one advance, as
// outlines of our own, so that no substituted font can lose the black edge that keeps the date legible on a white
// sky. Any thread may call.

#include <QPainterPath>
#include <QSizeF>
#include <QString>

/// The filled letters of `text` and, fatter, its black edge, for letters of `height` pixels, starting at the origin
/// and standing on the baseline at `height`. Characters without a shape take a blank's place.
struct StampOutlines
{
    QPainterPath letters;
    QPainterPath edge;
    QSizeF size; ///< of the whole text with its edge
};
StampOutlines DateOutlines(const QString& text, qreal height);

/// Whether `character` has a shape of its own, or is the blank.
bool HasDateShape(QChar character);
