#pragma once

// The texts of the property panel and of the information lists: sizes, dates and the rows of each block.

#include <cubelume/records.h>

#include <QLocale>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace cubelume {

/// A text of the resource module by id.
using StringSource = std::function<QString(uint32_t id)>;
/// Whether a text fits the room it is meant for.
using FitsTest = std::function<bool(const QString& text)>;

/// `format` with %1, %2, ... replaced by `arguments`; placeholders without an argument stay as they are.
QString Substitute(const QString& format, std::initializer_list<QString> arguments);

/// A count with the locale's separator between groups of three digits, as in 4,294,967,296.
QString GroupedNumber(uint64_t value, const QLocale& locale);

/// A file size, cut (never rounded) to two decimals in the largest unit that it reaches, with the byte count:
/// the resource module's formats for bytes, KB, MB and GB take (number, grouped byte count). Both numbers are
/// written in `locale`.
QString FileSizeText(uint64_t size, const StringSource& strings, const QLocale& locale);

/// A date and time in the user's locale: long date and time, else short date and time, else the date alone,
/// whichever fits first. "-" for no date.
QString DateTimeText(const SYSTEMTIME& time, const QLocale& locale, const FitsTest& fits);

struct InfoRow
{
    QString label;
    QString value;
};

/// The rows of one page of the property panel. `fileName` heads every page.
std::vector<InfoRow> PropertyPageRows(const PROPERTY_INFO& block, const QString& fileName, const StringSource& strings,
                                      const QLocale& locale, const FitsTest& fits);

/// The titles and values of a frame's row in the list of files.
struct InfoColumns
{
    std::vector<QString> titles;
    std::vector<QString> values;
};
InfoColumns FileListRow(const QBIMAGE& image, const StringSource& strings, const QLocale& locale, const FitsTest& fits);

/// The titles and values of a frame's row in the detail list, from its picture or movie block. Empty for another
/// block.
InfoColumns DetailListRow(const PROPERTY_INFO& block, const QString& displayName, const StringSource& strings,
                          const QLocale& locale, const FitsTest& fits);

/// The page text of the property panel: "Page 2 / 3".
QString PageText(int page, int count, const StringSource& strings);

} // namespace cubelume
