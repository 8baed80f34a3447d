#pragma once

// The order in which the user's locale writes the fields of a date and of a time, for the names of date folders and
// of pictures named by their time of shooting. Any thread may call.

#include <QLocale>
#include <QString>

namespace cardvane {

/// 1 (t, r, u), 2 (t, u, r), 3 (r, t, u), 4 (r, u, t), 5 (u, t, r), 6 (u, r, t), where u is the year or hour, r the
/// month or minute and t the day or second.
enum FieldOrder : int { kOrderUnknown = 0 };

/// The order of the fields in the positions `u`, `r` and `t`.
int OrderCode(qsizetype u, qsizetype r, qsizetype t);
/// The order of year, month and day in the locale's short date.
int DateOrder(const QLocale& locale);
/// The order of hour, minute and second in the locale's time with seconds.
int TimeOrder(const QLocale& locale);

/// "YYYYMMDD" in the order `code`.
QString ReorderDate(const QString& date, int code);
/// "YYYYMM": the month first where the locale writes it before the year.
QString ReorderMonth(const QString& month, int code);
/// "HHMMSS" in the order `code`.
QString ReorderTime(const QString& time, int code);

} // namespace cardvane
