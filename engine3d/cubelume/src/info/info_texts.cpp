#include "info/info_texts.h"

#include <QDateTime>

namespace cubelume {

namespace {

enum StringId : uint32_t {
    kLabelFileName = 8026,
    kLabelType = 8027,
    kLabelLocation = 8028,
    kLabelSize = 8029,
    kLabelCreated = 8030,
    kLabelModified = 8031,
    kLabelAttributes = 8032,
    kLabelMaker = 8033,
    kLabelModel = 8034,
    kLabelShutter = 8035,
    kLabelIso = 8036,
    kLabelBias = 8037,
    kLabelWhiteBalance = 8038,
    kLabelFlash = 8039,
    kLabelPixelSize = 8040,
    kLabelColorDepth = 8041,
    kLabelShotDate = 8042,
    kLabelAperture = 8043,
    kLabelPage = 8044,
    kLabelExposureMode = 8050,
    kLabelGain = 8051,
    kLabelWhiteBalanceMode = 8052,
    kFormatBytes = 8053,
    kFormatKilobytes = 8054,
    kFormatMegabytes = 8055,
    kFormatGigabytes = 8056,

    kTitleName = 9010,
    kTitleSize = 9011,
    kTitleType = 9012,
    kTitleModified = 9013,
    kTitlePixelSize = 9014,
    kTitleColorDepth = 9015,
    kTitleCameraName = 9016,
    kTitleModel = 9017,
    kTitleShotDate = 9018,
    kTitleShutter = 9019,
    kTitleAperture = 9020,
    kTitleIso = 9021,
    kTitleBias = 9022,
    kTitleWhiteBalance = 9023,
    kTitleFlash = 9024,
    kTitleExposureMode = 9026,
    kTitleWhiteBalanceMode = 9027,
    kTitleGain = 9028,
    kFormatColorDepth = 9035,
    kFormatPixelSize = 9036,
};

/// The page model's kind code of an entry that has no size of its own.
constexpr uint32_t kKindWithoutSize = 256;
/// The kind bit that tells that the pixel size is known.
constexpr uint32_t kKindHasPixelSize = 0x200;

const QString kNone = QStringLiteral("-");

QString OrNone(const QString& text)
{
    return text.isEmpty() ? kNone : text;
}

/// Whether a date is one of the stand-ins that file systems and cameras write for "unknown".
bool IsNoDate(const SYSTEMTIME& time)
{
    if (time.wYear == 0 && time.wMonth == 0 && time.wDay == 0)
        return true;
    const auto is = [&](int year, int month, int day, int hour) {
        return time.wYear == year && time.wMonth == month && time.wDay == day && time.wHour == hour &&
               time.wMinute == 0 && time.wSecond == 0;
    };
    return is(1980, 1, 1, 0) || is(1601, 1, 1, 9);
}

} // namespace

QString Substitute(const QString& format, std::initializer_list<QString> arguments)
{
    QString text;
    text.reserve(format.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'%' && i + 1 < format.size() && format[i + 1].isDigit()) {
            const auto index = static_cast<size_t>(format[i + 1].digitValue() - 1);
            if (index < arguments.size()) {
                text += *(arguments.begin() + index);
                ++i;
                continue;
            }
        }
        text += format[i];
    }
    return text;
}

QString GroupedNumber(uint64_t value, const QLocale& locale)
{
    QLocale grouping = locale;
    grouping.setNumberOptions(grouping.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouping.toString(qulonglong(value));
}

QString FileSizeText(uint64_t size, const StringSource& strings, const QLocale& locale)
{
    const QString bytes = GroupedNumber(size, locale);
    // Whole units and hundredths, both cut, so that 1,023 bytes never read as "1.00 KB".
    const auto inUnit = [&](int shift) {
        const uint64_t whole = size >> shift;
        const uint64_t hundredths = ((size & ((uint64_t{1} << shift) - 1)) * 100) >> shift;
        return QStringLiteral("%1%2%3").arg(whole).arg(locale.decimalPoint()).arg(hundredths, 2, 10, QLatin1Char('0'));
    };
    if (size >= uint64_t{1} << 30)
        return Substitute(strings(kFormatGigabytes), {inUnit(30), bytes});
    if (size >= uint64_t{1} << 20)
        return Substitute(strings(kFormatMegabytes), {inUnit(20), bytes});
    if (size >= uint64_t{1} << 10)
        return Substitute(strings(kFormatKilobytes), {inUnit(10), bytes});
    return Substitute(strings(kFormatBytes), {bytes, bytes});
}

QString DateTimeText(const SYSTEMTIME& time, const QLocale& locale, const FitsTest& fits)
{
    if (IsNoDate(time))
        return kNone;
    const QDateTime moment = time.toDateTime();
    if (!moment.isValid())
        return kNone;
    const QString clock = locale.toString(moment.time(), QLocale::ShortFormat);
    const QString full = locale.toString(moment.date(), QLocale::LongFormat) + u' ' + clock;
    if (!fits || fits(full))
        return full;
    const QString shorter = locale.toString(moment.date(), QLocale::ShortFormat) + u' ' + clock;
    if (fits(shorter))
        return shorter;
    return locale.toString(moment.date(), QLocale::ShortFormat);
}

std::vector<InfoRow> PropertyPageRows(const PROPERTY_INFO& block, const QString& fileName, const StringSource& strings,
                                      const QLocale& locale, const FitsTest& fits)
{
    std::vector<InfoRow> rows;
    const auto add = [&](uint32_t label, const QString& value) { rows.push_back({strings(label), value}); };
    if (const auto* general = std::get_if<GeneralProperties>(&block)) {
        add(kLabelFileName, general->fileName);
        add(kLabelType, general->typeName);
        add(kLabelLocation, general->location);
        add(kLabelSize, FileSizeText(general->fileSize, strings, locale));
        add(kLabelCreated, DateTimeText(general->created, locale, fits));
        add(kLabelModified, DateTimeText(general->modified, locale, fits));
        add(kLabelAttributes, general->attributes);
    } else if (const auto* picture = std::get_if<PictureProperties>(&block)) {
        add(kLabelFileName, fileName);
        add(kLabelMaker, picture->maker);
        add(kLabelModel, picture->model);
        add(kLabelShotDate,
            picture->shotDate.isEmpty() ? DateTimeText(picture->shotTime, locale, fits) : picture->shotDate);
        add(kLabelShutter, picture->shutterSpeed);
        add(kLabelAperture, picture->aperture);
        add(kLabelIso, picture->isoSpeed);
        add(kLabelBias, picture->exposureBias);
        add(kLabelWhiteBalance, picture->whiteBalance);
        add(kLabelFlash, picture->flash);
    } else if (const auto* comment = std::get_if<CommentProperties>(&block)) {
        add(kLabelFileName, fileName);
        add(kLabelType, comment->typeName);
        add(kLabelPixelSize, comment->pixelSize);
        add(kLabelColorDepth, comment->colorDepth);
    } else if (const auto* movie = std::get_if<MovieProperties>(&block)) {
        add(kLabelFileName, fileName);
        add(kLabelShotDate, movie->shotDate);
        add(kLabelExposureMode, movie->exposureMode);
        add(kLabelAperture, movie->aperture);
        add(kLabelGain, movie->gain);
        add(kLabelShutter, movie->shutterSpeed);
        add(kLabelWhiteBalanceMode, movie->whiteBalanceMode);
        if (movie->remark != kNone)
            rows.push_back({QStringLiteral(" "), movie->remark});
    }
    return rows;
}

InfoColumns FileListRow(const QBIMAGE& image, const StringSource& strings, const QLocale& locale, const FitsTest& fits)
{
    InfoColumns columns;
    for (uint32_t id : {kTitleName, kTitleSize, kTitleType, kTitleModified, kTitlePixelSize, kTitleColorDepth})
        columns.titles.push_back(strings(id));
    columns.values.assign(6, kNone);
    columns.values[0] = OrNone(image.szDisplayName);
    if (image.nKind != kKindWithoutSize)
        columns.values[1] = FileSizeText(uint64_t{image.dwFileSizeHigh} << 32 | image.dwFileSizeLow, strings, locale);
    if (!image.szKindName.isEmpty())
        columns.values[2] = image.szKindName;
    columns.values[3] = DateTimeText(image.stModified, locale, fits);
    if ((image.nKind & kKindHasPixelSize) && image.nPropWidth >= 1 && image.nPropHeight >= 1)
        columns.values[4] = Substitute(strings(kFormatPixelSize),
                                       {QString::number(image.nPropWidth), QString::number(image.nPropHeight)});
    if (image.byBitCount != 0)
        columns.values[5] = Substitute(strings(kFormatColorDepth), {QString::number(image.byBitCount)});
    return columns;
}

InfoColumns DetailListRow(const PROPERTY_INFO& block, const QString& displayName, const StringSource& strings,
                          const QLocale& locale, const FitsTest& fits)
{
    InfoColumns columns;
    if (const auto* picture = std::get_if<PictureProperties>(&block)) {
        for (uint32_t id : {kTitleCameraName, kTitleShotDate, kTitleModel, kTitleShutter, kTitleAperture, kTitleIso,
                            kTitleBias, kTitleWhiteBalance, kTitleFlash})
            columns.titles.push_back(strings(id));
        columns.values = {OrNone(displayName),           DateTimeText(picture->shotTime, locale, fits),
                          OrNone(picture->model),        OrNone(picture->shutterSpeed),
                          OrNone(picture->aperture),     OrNone(picture->isoSpeed),
                          OrNone(picture->exposureBias), OrNone(picture->whiteBalance),
                          OrNone(picture->flash)};
    } else if (const auto* movie = std::get_if<MovieProperties>(&block)) {
        for (uint32_t id : {kTitleCameraName, kTitleShotDate, kTitleExposureMode, kTitleAperture, kTitleGain,
                            kTitleShutter, kTitleWhiteBalanceMode})
            columns.titles.push_back(strings(id));
        QString shot = DateTimeText(movie->shotTime, locale, fits);
        if (shot.isEmpty() || shot == kNone)
            shot = OrNone(movie->shotDate);
        columns.values = {OrNone(displayName),
                          shot,
                          OrNone(movie->exposureMode),
                          OrNone(movie->aperture),
                          OrNone(movie->gain),
                          movie->shutterSpeed,
                          OrNone(movie->whiteBalanceMode)};
        if (!movie->remark.isEmpty() && movie->remark != kNone)
            columns.values.push_back(movie->remark);
    }
    return columns;
}

QString PageText(int page, int count, const StringSource& strings)
{
    return QStringLiteral("%1 %2 / %3").arg(strings(kLabelPage)).arg(page + 1).arg(count == 0 ? 1 : count);
}

} // namespace cubelume
