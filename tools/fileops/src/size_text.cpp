#include "size_text.h"

#include <platform/files.h>

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace fileops {
namespace {

class SizeTexts
{
    Q_DECLARE_TR_FUNCTIONS(Fileshift)

public:
    static QString unit(int divisions, const QString& number)
    {
        switch (divisions) {
        case 0:
            return tr("%1 Bytes").arg(number);
        case 1:
            return tr("%1 KB").arg(number);
        case 2:
            return tr("%1 MB").arg(number);
        default:
            return tr("%1 GB").arg(number);
        }
    }
    static QString sizeAndDate(const QString& size, const QString& date)
    {
        return tr("Size: %1\nmodified: %2").arg(size, date);
    }
};

/// The time of day as the locale writes it, with seconds but without the time zone.
QString TimeText(const QLocale& locale, QTime time)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    return locale.toString(time, format.trimmed());
}

} // namespace

QString SizeText(int64_t bytes)
{
    double quotient = double(bytes);
    int divisions = 0;
    while (quotient >= 1024 && divisions < 3) {
        quotient /= 1024;
        ++divisions;
    }
    // Four characters of the fixed form, and no point at their end or after whole bytes.
    QString number = QString::number(quotient, 'f', 6).left(4);
    const qsizetype point = number.indexOf(u'.');
    if (point == 3 || (point >= 0 && divisions == 0))
        number.truncate(point);
    return SizeTexts::unit(divisions, number);
}

QString SizeAndDateText(const QString& path)
{
    const std::optional<platform::FileFacts> facts = platform::Examine(path, platform::Links::DoNotFollow);
    QString date;
    if (facts) {
        const QLocale locale;
        const QDateTime local = facts->modified().toLocalTime();
        date = QStringLiteral("%1 , %2").arg(locale.toString(local.date(), QLocale::LongFormat),
                                             TimeText(locale, local.time()));
    }
    return SizeTexts::sizeAndDate(SizeText(facts ? facts->size : 0), date);
}

} // namespace fileops
