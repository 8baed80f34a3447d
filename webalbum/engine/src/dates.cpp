#include "engine_run.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

namespace pagorna {

namespace {

/// The first position of `lower`, else of `upper`, at or after `from`; -1 for neither.
qsizetype FirstOf(const QString& format, char16_t lower, char16_t upper, qsizetype from = 0)
{
    const qsizetype at = format.indexOf(QChar(lower), from);
    return at >= 0 ? at : format.indexOf(QChar(upper), from);
}

/// The last position of `lower`, else of `upper`, before `before`; -1 for neither.
qsizetype LastOf(const QString& format, char16_t lower, char16_t upper, qsizetype before)
{
    if (before <= 0)
        return -1;
    const qsizetype at = format.lastIndexOf(QChar(lower), before - 1);
    return at >= 0 ? at : format.lastIndexOf(QChar(upper), before - 1);
}

/// Takes the day, with its separator, out of a date format.
QString WithoutDay(QString format)
{
    const qsizetype d = FirstOf(format, u'd', u'D');
    if (d < 0)
        return format;
    qsizetype n = FirstOf(format, u'y', u'Y', d);
    const qsizetype m = FirstOf(format, u'm', u'M', d);
    if (m >= 0 && n >= 0 && n > m)
        n = m;
    const qsizetype q = std::max(LastOf(format, u'y', u'Y', d), LastOf(format, u'm', u'M', format.size()));
    if (n > d)
        format.remove(d, n - d);
    else if (q >= 0)
        format.truncate(q + 1);
    return format;
}

/// Takes the month, with its separator, out of a date format.
QString WithoutMonth(QString format)
{
    const qsizetype m = FirstOf(format, u'm', u'M');
    if (m < 0)
        return format;
    const qsizetype y = FirstOf(format, u'y', u'Y', m);
    const qsizetype q = LastOf(format, u'y', u'Y', m);
    if (y > m)
        format.remove(m, y - m);
    else if (q >= 0)
        format.truncate(q + 1);
    return format;
}

} // namespace

QString ShortDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // A year of two digits becomes one of four.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(shortYear, QStringLiteral("yyyy"));
    return format;
}

QString FormatDateText(int unit, const QString& entry)
{
    const QStringList parts = entry.split(u'/');
    const auto number = [](const QString& text) {
        // As C's atoi: leading digits, else 0.
        qsizetype end = 0;
        const QString trimmed = text.trimmed();
        while (end < trimmed.size() && (trimmed[end].isDigit() || (end == 0 && trimmed[end] == u'-')))
            ++end;
        return trimmed.left(end).toInt();
    };
    const int year = number(parts.value(0));
    const int month = parts.size() > 1 ? number(parts[1]) : 1;
    const int day = parts.size() > 2 ? number(parts[2]) : 1;
    const QDate date(year, month, day);
    const QLocale locale;

    if (unit == kDateCalendar) {
        //: The format of a month with its year, as in the menu's links to the calendar pages
        const QString monthText = locale.toString(date, CPageGenerator::Run::tr("MMMM yyyy"));
        if (!monthText.isEmpty())
            return monthText;
        unit = kDateByMonth;
    }
    QString format = ShortDateFormat();
    if (unit >= kDateByMonth)
        format = WithoutDay(format);
    if (unit == kDateByYear)
        format = WithoutMonth(format);
    const QString text = locale.toString(date, format);
    return text.isEmpty() ? entry : text;
}

} // namespace pagorna
