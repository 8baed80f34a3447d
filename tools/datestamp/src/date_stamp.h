#pragma once

// Stamping a picture's shooting date into its bottom right corner. Any thread may call.

#include <QDateTime>
#include <QImage>
#include <QString>

#include <optional>

/// The shooting time that `path` records in its own data, for the kinds of file that can record one.
std::optional<QDateTime> RecordedShootingTime(const QString& path);

/// The date as the stamp shows it: the locale's short date with a four-digit year, without a bracketed part, wide
/// characters or blanks at the ends. Where that names the month or the day in letters, which the stamp cannot draw,
/// its day, month and year in digits instead.
QString StampText(const QDate& date, const QLocale& locale);

/// The height of the letters and the margin from the corner, for a picture `width` pixels wide.
struct StampMeasures
{
    int letterHeight;
    int margin;
};
StampMeasures MeasuresFor(int width);

/// Draws `text` into the bottom right corner of the upright `picture`: white letters with a black edge. The letters
/// shrink until they fit a low picture; false when not even letters of one pixel fit.
bool StampInto(QImage& picture, const QString& text);
