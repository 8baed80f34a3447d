#include "locale_texts.h"
#include "maker_note_entries.h"

#include <cmlib/dib.h>
#include <platform/files.h>
#include <property/property_strings.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

/// The maker-note tag of the picture-size mode.
constexpr uint16_t kSizeModeTag = 34;

/// A volume that keeps no time gives one of these, which mean "none".
bool IsNoTime(const QDateTime& local)
{
    const QDate date = local.date();
    const QTime time = local.time();
    return (date == QDate(1980, 1, 1) && time.hour() == 0 && time.minute() == 0 && time.second() == 0) ||
           (date == QDate(1601, 1, 1) && time.hour() == 9 && time.minute() == 0 && time.second() == 0);
}

/// Fills one reading. Each step that cannot read its data leaves its texts at "-".
class PropertyReader
{
    Q_DECLARE_TR_FUNCTIONS(PropertyStrings)

public:
    PropertyReader(const QString& path, CPropertyStrings& reading) : m_path(path), m_reading(reading) {}

    void read(int32_t kind)
    {
        const QFileInfo file(m_path);
        const QString suffix = file.suffix().toLower();
        if (file.completeBaseName().isEmpty() || suffix.isEmpty())
            return;
        set(kPropertyFileName, file.fileName());
        if (suffix == QLatin1String("dvf")) {
            readPictureTime();
            readFormat(suffix);
            readDvCamera();
            return;
        }
        if (suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg") && suffix != QLatin1String("jpe"))
            readPictureTime();
        const PictureInfoList infos = readExif();
        readMakerNote(infos);
        readFormat(suffix, infos);
        if (kind != kReadWithoutFileData)
            readFile();
    }

private:
    void set(int32_t id, const QString& text) { m_reading.texts[id] = text; }

    void setShootingTime(const QDate& date, const QTime& time)
    {
        SYSTEMTIME& shot = m_reading.shootingTime;
        shot = {};
        shot.wYear = static_cast<uint16_t>(date.year());
        shot.wMonth = static_cast<uint16_t>(date.month());
        shot.wDay = static_cast<uint16_t>(date.day());
        shot.wHour = static_cast<uint16_t>(time.hour());
        shot.wMinute = static_cast<uint16_t>(time.minute());
        shot.wSecond = static_cast<uint16_t>(time.second());
    }

    void readPictureTime()
    {
        time_t shooting = 0;
        int source = 0;
        if (FAILED(m_picture.GetTime(m_path, &shooting, nullptr, nullptr, &source)) || shooting < 0 ||
            source == kTimeFromFile)
            return;
        const QDateTime local = QDateTime::fromSecsSinceEpoch(shooting);
        setShootingTime(local.date(), local.time());
        set(kPropertyShotDateTime, property::DateTimeText(local.date(), local.time()));
    }

    /// The 0th directory and the Exif directory, which the maker-note and format steps read too.
    PictureInfoList readExif()
    {
        PictureInfoList infos;
        m_picture.GetInfo(m_path, &infos, kInfoMainIfd | kInfoExif);
        if (const ExifInfo* exif = FindInfo<ExifInfo>(infos, kInfoExif))
            readExifFields(*exif);
        if (const TiffInfo* tiff = FindInfo<TiffInfo>(infos, kInfoMainIfd)) {
            if (tiff->make)
                set(kPropertyMaker, *tiff->make);
            if (tiff->model)
                set(kPropertyModel, *tiff->model);
        }
        return infos;
    }

    void readExifFields(const ExifInfo& exif)
    {
        if (exif.dateTimeOriginal)
            readOriginalTime(*exif.dateTimeOriginal);
        if (exif.exposureTime) {
            const uint32_t n = exif.exposureTime->numerator;
            const uint32_t d = exif.exposureTime->denominator == 0 ? 1 : exif.exposureTime->denominator;
            if (n < d)
                set(kPropertyExposureTime, tr("1/%1 sec").arg(double(d) / (n == 0 ? 1 : n), 0, 'f', 0));
            else
                set(kPropertyExposureTime, tr("%1 sec").arg(double(n) / d, 0, 'f', 0));
        }
        if (exif.fNumber) {
            const ExifRational f = *exif.fNumber;
            const double value = f.numerator == 0 || f.denominator == 0 ? 0.0 : double(f.numerator) / f.denominator;
            set(kPropertyFNumber, QStringLiteral("F%1").arg(value, 0, 'f', 1));
        }
        if (exif.isoSpeedRatings && !exif.isoSpeedRatings->empty())
            set(kPropertyIsoSpeed, QStringLiteral("ISO%1").arg(exif.isoSpeedRatings->front()));
        if (exif.exposureBiasValue) {
            const ExifSignedRational bias = *exif.exposureBiasValue;
            const double value =
                bias.numerator == 0 ? 0.0 : double(bias.numerator) / (bias.denominator == 0 ? 1 : bias.denominator);
            set(kPropertyExposureBias, QString::number(value, 'f', 2));
        }
        if (exif.whiteBalance == 0)
            set(kPropertyWhiteBalance, tr("Auto"));
        else if (exif.whiteBalance == 1)
            set(kPropertyWhiteBalance, tr("Manual"));
        // Bit 0 says that the flash fired; the other bits describe its mode and unit.
        if (exif.flash)
            set(kPropertyFlash, (*exif.flash & 1) ? tr("ON") : tr("OFF"));
    }

    void readOriginalTime(const QString& text)
    {
        static const QRegularExpression separators(QStringLiteral("[: ]"));
        const QStringList parts = text.left(19).split(separators);
        int fields[6] = {};
        for (int i = 0; i < 6 && i < parts.size(); ++i)
            fields[i] = parts[i].toInt();
        if (std::all_of(std::begin(fields), std::end(fields), [](int field) { return field == 0; })) {
            set(kPropertyShotDateTime, QString(kNoProperty));
            set(kPropertyShotDate, QString(kNoProperty));
            return;
        }
        const QDate date(fields[0], fields[1], fields[2]);
        const QTime time(fields[3], fields[4], fields[5]);
        setShootingTime(date, time);
        set(kPropertyShotDateTime, property::DateTimeText(date, time));
        set(kPropertyShotDate, property::ShortDateText(date));
    }

    void readMakerNote(const PictureInfoList& infos)
    {
        const ExifInfo* exif = FindInfo<ExifInfo>(infos, kInfoExif);
        if (!exif || !exif->makerNote)
            return;
        for (const property::MakerNoteNumber& number : property::MakerNoteNumbers(*exif->makerNote)) {
            if (number.tag == kSizeModeTag) {
                const QString modes[] = {tr("Internet"), tr("Regular size"), tr("Enlargement size (A4)"),
                                         tr("Enlargement size (A3)")};
                if (number.value >= 1 && number.value <= 4)
                    set(kPropertySizeMode, modes[number.value - 1]);
            } else if (number.tag == property::kMakerNoteWhiteBalance) {
                const QString balances[] = {tr("Auto"),        tr("Daylight"),  tr("Cloudy"),
                                            tr("Halogen"),     tr("White set"), tr("Night scene"),
                                            tr("Fluorescent"), tr("Flash"),     tr("Marine")};
                // The camera's own setting says more than the Exif one.
                if (number.value >= 1 && number.value <= 9)
                    set(kPropertyWhiteBalance, balances[number.value - 1]);
            }
        }
    }

    void readFormat(const QString& suffix, const PictureInfoList& infos = {})
    {
        BITMAPINFOHEADER header{};
        QString description;
        if (FAILED(m_picture.GetInfo(m_path, &header, description)))
            return;
        if (m_picture.IsSupported(m_path)) {
            QString format;
            if (suffix == QLatin1String("bmp") || suffix == QLatin1String("dib")) {
                format = tr("BITMAP Format");
            } else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpe") ||
                       suffix == QLatin1String("jpeg")) {
                bool isExif = false;
                m_picture.IsExif(m_path, &isExif);
                format = tr("JPEG Format") + (isExif ? tr("(Exif)") : QString());
            } else if (suffix == QLatin1String("png")) {
                format = tr("PNG Format");
            } else if (suffix == QLatin1String("tiff") || suffix == QLatin1String("tif")) {
                format = tr("TIFF Format");
            } else if (suffix == QLatin1String("dvf")) {
                format = tr("DVF Format");
            } else if (suffix == QLatin1String("ttl")) {
                format = tr("TTL Format");
            } else if (suffix == QLatin1String("qrt")) {
                format = tr("QRT Format");
            }
            if (!format.isEmpty())
                set(kPropertyFormat, format);
        }
        set(kPropertyColorDepth, tr("%1 bit").arg(header.biBitCount));
        int orientation = kOrientationUnknown;
        if (const TiffInfo* tiff = FindInfo<TiffInfo>(infos, kInfoMainIfd); tiff && tiff->orientation)
            orientation = *tiff->orientation;
        else if (suffix != QLatin1String("dvf"))
            orientation = m_picture.GetOrientationInfo(m_path);
        int width = header.biWidth;
        int height = std::abs(header.biHeight);
        if (IsQuarterTurned(orientation))
            std::swap(width, height);
        set(kPropertyPixelSize, tr("W: %1 x H: %2").arg(width).arg(height));
    }

    void readDvCamera()
    {
        tagPICTINFO info;
        if (FAILED(m_picture.GetInfo(m_path, &info, kInfoDvCamera)))
            return;
        const DvCameraInfo* dv = info.as<DvCameraInfo>();
        if (!dv || *dv == DvCameraInfo{})
            return;
        if (dv->iris < 10.0f)
            set(kPropertyDvIris, QStringLiteral("F%1").arg(double(dv->iris), 0, 'f', 1));
        else
            set(kPropertyDvIris, QStringLiteral("F%1").arg(double(dv->iris), 0, 'f', 0));
        const QString exposures[] = {tr("Auto"), tr("Gain priority"), tr("Shutter speed priority"),
                                     tr("Aperture priority"), tr("Manual")};
        if (dv->exposureMode >= 0 && dv->exposureMode <= 4)
            set(kPropertyDvExposureMode, exposures[dv->exposureMode]);
        if (dv->gain != DvCameraInfo::kNoGain)
            set(kPropertyDvGain, tr("%1 dB").arg(dv->gain));
        if (dv->shutterDenominator != 0)
            set(kPropertyDvShutterSpeed, QStringLiteral("1/%1").arg(dv->shutterDenominator));
        switch (dv->whiteBalanceMode) {
        case 0:
            set(kPropertyDvWhiteBalanceMode, tr("Auto"));
            break;
        case 1:
        case 2:
            set(kPropertyDvWhiteBalanceMode, tr("Other"));
            break;
        case 3: {
            set(kPropertyDvWhiteBalanceMode, tr("Preset"));
            const QString presets[] = {tr("Indoor (candle) mode"),
                                       tr("Indoor (incandescent lamp) mode"),
                                       tr("Fluorescent lamp (mercury lamp ) mode"),
                                       tr("Fluorescent lamp mode"),
                                       tr("Outdoor (fine weather) mode"),
                                       tr("Outdoor (cloudy weather) mode"),
                                       tr("Other")};
            if (dv->whiteBalancePreset >= 0 && dv->whiteBalancePreset <= 6)
                set(kPropertyDvWhiteBalancePreset, presets[dv->whiteBalancePreset]);
            break;
        }
        default:
            break;
        }
    }

    void readFile()
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const std::optional<platform::FileFacts> facts = platform::Examine(m_path);
        if (!facts)
            return;
        set(kPropertyFileSize, property::FileSizeText(facts->size));
        const auto timeText = [](const QDateTime& moment) {
            const QDateTime local = moment.toLocalTime();
            return IsNoTime(local) ? QString(kNoProperty) : property::DateTimeText(local.date(), local.time());
        };
        set(kPropertyCreated, timeText(facts->created()));
        set(kPropertyModified, timeText(facts->modified()));
    }

    const QString& m_path;
    CPropertyStrings& m_reading;
    const CCMDIB m_picture;
};

constexpr int32_t kAllIds[] = {
    kPropertyMaker,
    kPropertyModel,
    kPropertyShotDateTime,
    kPropertyExposureTime,
    kPropertyFNumber,
    kPropertyIsoSpeed,
    kPropertyExposureBias,
    kPropertyWhiteBalance,
    kPropertyFlash,
    kPropertyShotDate,
    kPropertyFormat,
    kPropertyColorDepth,
    kPropertyPixelSize,
    kPropertySizeMode,
    kPropertyFileSize,
    kPropertyFileName,
    kPropertyCreated,
    kPropertyModified,
    kPropertyReserved1,
    kPropertyReserved2,
    kPropertyReserved3,
    kPropertyReserved4,
    kPropertyDvIris,
    kPropertyDvExposureMode,
    kPropertyDvGain,
    kPropertyDvWhiteBalanceMode,
    kPropertyDvWhiteBalancePreset,
    kPropertyDvShutterSpeed,
};

} // namespace

std::unique_ptr<CPropertyStrings> PrInitGetPropertyString(const QString& path, int32_t kind)
{
    auto reading = std::make_unique<CPropertyStrings>();
    for (const int32_t id : kAllIds)
        reading->texts[id] = QString(kNoProperty);
    PropertyReader(path, *reading).read(kind);
    return reading;
}

QString PrGetPropertyString(const CPropertyStrings* reading, int32_t id)
{
    if (!reading)
        return {};
    const auto found = reading->texts.find(id);
    return found == reading->texts.end() ? QString() : found->second;
}

HRESULT PrGetPropertySysTime(const CPropertyStrings* reading, SYSTEMTIME& time)
{
    if (!reading)
        return E_FAIL;
    time = reading->shootingTime;
    return S_OK;
}

HRESULT PrExitGetPropertyString(std::unique_ptr<CPropertyStrings> reading)
{
    return reading ? S_OK : E_FAIL;
}
