#pragma once

// Pictures with camera data, and the test queue's printer at a chosen resolution.

#include <printcore/exp_printer.h>
#include <printcore/print_layout.h>

#include <cmlib/dib.h>

#include <support/home.h>
#include <support/pdf_printer.h>
#include <support/pictures.h>

#include <QFile>
#include <QPrinter>

#include <gtest/gtest.h>

#include <memory>

namespace fixture {

/// A maker note of the suite's cameras with 16-bit entries of tag and value.
inline QByteArray MakerNote(std::initializer_list<std::pair<uint16_t, uint16_t>> entries)
{
    QByteArray note("Tessavo\0\0\0\0\0", 12);
    const auto add16 = [&](uint16_t value) { note.append(char(value & 0xFF)).append(char(value >> 8)); };
    add16(static_cast<uint16_t>(entries.size()));
    for (const auto& [tag, value] : entries) {
        add16(tag);
        add16(3);
        add16(1);
        add16(0);
        add16(value);
        add16(0);
    }
    return note;
}

/// A JPEG file of `picture` with exiftool's `tags` and perhaps a maker note.
inline QString CameraJpeg(const QString& name, const QImage& picture, const QStringList& tags = {},
                          const QByteArray& makerNote = {})
{
    const QString path = support::SavePicture(name, picture, tags);
    if (!makerNote.isEmpty()) {
        ExifInfo exif;
        exif.makerNote = makerNote;
        const PictureInfoList note{{kInfoExif, exif}};
        EXPECT_EQ(CCMDIB().AppendExif(path, path, &note), S_OK);
    }
    return path;
}

/// Copies of one file under other names, which is much quicker than writing each.
inline QStringList Copies(const QString& path, int count, const QString& stem)
{
    QStringList copies;
    for (int i = 0; i < count; ++i) {
        const QString copy = support::TestPath(QStringLiteral("%1-%2.jpg").arg(stem).arg(i, 3, 10, QChar(u'0')));
        EXPECT_TRUE(QFile::copy(path, copy));
        copies << copy;
    }
    return copies;
}

/// A4 with 5 mm margins, so that the printable area is 200 x 287 mm.
inline std::unique_ptr<QPrinter> QueuePrinter(int dotsPerInch,
                                              QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    const QString queue = support::PdfQueue();
    if (queue.isEmpty())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(queue);
    printer->setResolution(dotsPerInch);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(orientation);
    printer->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    printer->setFullPage(false);
    return printer;
}

/// The capabilities of a printable area of `widthMm` x `heightMm` at 300 dots per inch, with 5 mm margins.
inline PRINTERCAPS Caps(int widthMm, int heightMm)
{
    const auto pixels = [](int mm) { return int(mm * 300 / 25.4); };
    PRINTERCAPS caps;
    caps.physicalWidth = pixels(widthMm + 10);
    caps.physicalHeight = pixels(heightMm + 10);
    caps.printableWidth = pixels(widthMm);
    caps.printableHeight = pixels(heightMm);
    caps.widthMm = widthMm;
    caps.heightMm = heightMm;
    caps.offsetX = caps.offsetY = pixels(5);
    caps.marginWidth = caps.physicalWidth - caps.printableWidth;
    caps.marginHeight = caps.physicalHeight - caps.printableHeight;
    caps.pixelsPerInchX = caps.pixelsPerInchY = 300;
    caps.orientation = widthMm > heightMm ? kLandscape : kPortrait;
    return caps;
}

/// The box, in millimetres of the printable area, of the pixels near `colour` inside `region` (also millimetres).
/// `perMm` pixels make a millimetre and the printable area starts at `originMm`.
inline QRectF Find(const QImage& image, const QColor& colour, const QRectF& region, double perMm, double originMm,
                   int tolerance = 40)
{
    QRectF found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPointF mm(x / perMm - originMm, y / perMm - originMm);
            if (!region.contains(mm) || !support::IsNear(image.pixelColor(x, y), colour, tolerance))
                continue;
            found = found.united(QRectF(mm, QSizeF(1 / perMm, 1 / perMm)));
        }
    }
    return found;
}

} // namespace fixture
