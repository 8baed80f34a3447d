#pragma once

// Dates, times and sizes as the user's locale writes them.

#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>

namespace property {

/// The long date, a blank and the time with seconds.
QString DateTimeText(const QDate& date, const QTime& time, const QString& separator = QStringLiteral(" "));
QString ShortDateText(const QDate& date);
/// "1.50 KB (1,536 bytes)": the size in the largest unit up to GB, and in grouped bytes.
QString FileSizeText(int64_t bytes);
/// The size in grouped bytes, without a fraction.
QString GroupedNumber(int64_t number);

} // namespace property
