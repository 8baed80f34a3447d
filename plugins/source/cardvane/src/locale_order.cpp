#include "locale_order.h"

namespace cardvane {
namespace {

/// The position of the first of `letters` in a format pattern, outside quoted text.
qsizetype FieldPosition(const QString& pattern, QStringView letters)
{
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'\'')
            quoted = !quoted;
        else if (!quoted && letters.contains(pattern[i]))
            return i;
    }
    return pattern.size();
}

/// Three fields of two characters each, or four and two and two, put in the order `code`.
QString Arrange(const QString& u, const QString& r, const QString& t, int code)
{
    switch (code) {
    case 1:
        return t + r + u;
    case 2:
        return t + u + r;
    case 3:
        return r + t + u;
    case 4:
        return r + u + t;
    case 5:
        return u + t + r;
    default:
        return u + r + t;
    }
}

} // namespace

int OrderCode(qsizetype u, qsizetype r, qsizetype t)
{
    if (r < u)
        return u < t ? 4 : (t < r ? 1 : 3);
    return t < u ? 2 : (r < t ? 6 : 5);
}

int DateOrder(const QLocale& locale)
{
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    return OrderCode(FieldPosition(pattern, u"yY"), FieldPosition(pattern, u"M"), FieldPosition(pattern, u"d"));
}

int TimeOrder(const QLocale& locale)
{
    // The long form is the one that has seconds.
    const QString pattern = locale.timeFormat(QLocale::LongFormat);
    return OrderCode(FieldPosition(pattern, u"hH"), FieldPosition(pattern, u"m"), FieldPosition(pattern, u"s"));
}

QString ReorderDate(const QString& date, int code)
{
    return Arrange(date.left(4), date.mid(4, 2), date.mid(6, 2), code);
}

QString ReorderMonth(const QString& month, int code)
{
    if (code == 1 || code == 3 || code == 4)
        return month.mid(4, 2) + month.left(4);
    return month;
}

QString ReorderTime(const QString& time, int code)
{
    return Arrange(time.left(2), time.mid(2, 2), time.mid(4, 2), code);
}

} // namespace cardvane
