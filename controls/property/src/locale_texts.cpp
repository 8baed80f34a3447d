#include "locale_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace property {
namespace {

/// The locale's time with seconds, but without the time zone of its long form.
QString TimeText(const QLocale& locale, const QTime& time)
{
    static const QRegularExpression zone(QStringLiteral("\\s*\\(?t+\\)?\\s*"));
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.replace(zone, QStringLiteral(" "));
    return locale.toString(time, format.trimmed());
}

} // namespace

QString DateTimeText(const QDate& date, const QTime& time, const QString& separator)
{
    const QLocale locale;
    return locale.toString(date, QLocale::LongFormat) + separator + TimeText(locale, time);
}

QString ShortDateText(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString GroupedNumber(int64_t number)
{
    return QLocale().toString(static_cast<qlonglong>(number));
}

QString FileSizeText(int64_t bytes)
{
    double value = static_cast<double>(bytes);
    int unit = 0;
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    // Three significant places: "1.50", "12.3", "123", and whole bytes.
    QString number = QString::number(value, 'f', 6).left(4);
    if (number.indexOf(u'.') == 3)
        number.truncate(3);
    else if (unit == 0 && number.contains(u'.'))
        number.truncate(number.indexOf(u'.'));
    // Both numbers read in the user's locale: "1,18 MB (1.244.631 Byte)" in German.
    number.replace(u'.', QLocale().decimalPoint());
    const QString grouped = GroupedNumber(bytes);
    switch (unit) {
    case 0:
        return QCoreApplication::translate("PropertyStrings", "%1 bytes (%2 bytes)").arg(number, grouped);
    case 1:
        return QCoreApplication::translate("PropertyStrings", "%1 KB (%2 bytes)").arg(number, grouped);
    case 2:
        return QCoreApplication::translate("PropertyStrings", "%1 MB (%2 bytes)").arg(number, grouped);
    default:
        return QCoreApplication::translate("PropertyStrings", "%1 GB (%2 bytes)").arg(number, grouped);
    }
}

} // namespace property
