#include "date_stamp.h"

#include "date_glyphs.h"

#include <cmlib/dib.h>
#include <platform/text_encoding.h>

#include <QFileInfo>
#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace {

/// The stamp is 22 points high on a picture 640 pixels wide, at 96 dots per inch.
constexpr int kPointsAt640 = 22;
constexpr int kDotsPerInch = 96;
constexpr float kScalePerPixel = 0.0015625f;
constexpr float kMarginAt640 = 37.5f;
/// The room between the text and the box's left side.
constexpr int kTextPadding = 10;

const QStringList kDatedKinds = {"jpg", "tif", "jpeg", "tiff", "jpe", "dvf"};

} // namespace

std::optional<QDateTime> RecordedShootingTime(const QString& path)
{
    if (!kDatedKinds.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
        return std::nullopt;
    CCMDIB reader;
    time_t shot = 0;
    int source = 0;
    if (FAILED(reader.GetTime(path, &shot, nullptr, nullptr, &source)) || source != kTimeFromPicture || shot <= 0)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(shot).toLocalTime();
}

namespace {

/// The day, month and year of `format` in its order, as two, two and four digits joined by its first separator that
/// the stamp can draw ("/" when it has none).
QString NumericFormat(const QString& format)
{
    QString order;
    QChar separator;
    bool quoted = false;
    for (const QChar character : format) {
        if (character == u'\'')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if ((character == u'd' || character == u'M' || character == u'y') && !order.contains(character))
            order += character;
        else if (separator.isNull() && (character == u'/' || character == u'.' || character == u'-'))
            separator = character;
    }
    if (order.size() != 3)
        order = QStringLiteral("yMd");
    QStringList fields;
    for (const QChar field : order)
        fields << (field == u'd'   ? QStringLiteral("dd")
                   : field == u'M' ? QStringLiteral("MM")
                                   : QStringLiteral("yyyy"));
    return fields.join(separator.isNull() ? QChar(u'/') : separator);
}

QString CleanedDate(QString text)
{
    if (const qsizetype bracket = text.indexOf(u'('); bracket >= 0)
        text.truncate(bracket);
    if (text.endsWith(u' '))
        text.chop(1);
    QString kept;
    for (const char32_t character : text.toUcs4()) {
        if (!platform::IsFullWidth(character))
            kept += QString::fromUcs4(&character, 1);
    }
    return kept.trimmed();
}

} // namespace

QString StampText(const QDate& date, const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    const QString text = CleanedDate(locale.toString(date, format));
    // The stamp has shapes for digits and a few separators only: a month named in letters would stay blank.
    if (std::all_of(text.begin(), text.end(), HasDateShape))
        return text;
    return QLocale::c().toString(date, NumericFormat(format));
}

StampMeasures MeasuresFor(int width)
{
    const float scale = float(width) * kScalePerPixel;
    const int points = (kPointsAt640 * kDotsPerInch + 36) / 72;
    return {int(float(points) * scale), int(scale * kMarginAt640)};
}

bool StampInto(QImage& picture, const QString& text)
{
    if (picture.isNull() || text.isEmpty())
        return false;
    StampMeasures measures = MeasuresFor(picture.width());
    StampOutlines outlines = DateOutlines(text, measures.letterHeight);
    // A low panorama takes smaller letters, until the strip below them fits.
    while (measures.letterHeight >= 1 && (measures.margin + outlines.size.height() > picture.height() ||
                                          measures.margin + outlines.size.width() + kTextPadding > picture.width())) {
        measures.letterHeight = measures.letterHeight * 9 / 10;
        measures.margin = measures.margin * 9 / 10;
        outlines = DateOutlines(text, measures.letterHeight);
    }
    if (measures.letterHeight < 1)
        return false;
    const QRectF box(picture.width() - measures.margin - outlines.size.width() - kTextPadding,
                     picture.height() - measures.margin - outlines.size.height(), outlines.size.width() + kTextPadding,
                     outlines.size.height());
    const QRectF ink = outlines.edge.boundingRect();
    const QPointF offset = box.center() - ink.center();
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(offset);
    painter.fillPath(outlines.edge, Qt::black);
    painter.fillPath(outlines.letters, Qt::white);
    return true;
}
