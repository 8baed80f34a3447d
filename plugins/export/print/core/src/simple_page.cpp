// The simple print: each picture at the print size that its camera chose, as many as fit a sheet, and pictures of no
// known size one to a sheet.

#include <printcore/print_layout.h>

#include <platform/qt_color.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTransform>

namespace {

constexpr QSize kClass1Cell(93, 70);
constexpr QSize kClass2Cell(127, 89);
constexpr int kAloneOnSheet = 3;
constexpr COLORREF kDateColour = 0x003FFF;

int CellsPerSheet(QSize cell, int widthMm, int heightMm)
{
    const int upright = (widthMm / cell.width()) * (heightMm / cell.height());
    const int turned = (widthMm / cell.height()) * (heightMm / cell.width());
    return std::max({upright, turned, 1});
}

int PagesFor(int count, int perSheet)
{
    return (count + perSheet - 1) / perSheet;
}

/// Whether a picture must be turned to lie as its cell lies.
bool LiesAcross(int width, int height, QSize cell)
{
    return (width > height && cell.width() < cell.height()) || (width < height && cell.width() > cell.height());
}

QImage Turned(const QImage& picture, int degrees)
{
    return picture.isNull() ? picture : picture.transformed(QTransform().rotate(degrees));
}

} // namespace

void CPrintLayout::BuildSimpleOrder()
{
    m_simpleOrder.clear();
    for (int sizeClass : {1, 2})
        for (const auto& image : m_images)
            if (image->sizeClass == sizeClass)
                m_simpleOrder.push_back(image.get());
    for (const auto& image : m_images)
        if (image->sizeClass != 1 && image->sizeClass != 2)
            m_simpleOrder.push_back(image.get());
    m_class1Count =
        int(std::count_if(m_images.begin(), m_images.end(), [](const auto& i) { return i->sizeClass == 1; }));
    m_class2Count =
        int(std::count_if(m_images.begin(), m_images.end(), [](const auto& i) { return i->sizeClass == 2; }));
    m_otherCount = GetImageCount() - m_class1Count - m_class2Count;
}

int CPrintLayout::GetSimplePageRange(int page, int widthMm, int heightMm, int* count) const
{
    if (count)
        *count = 0;
    if (page < 1)
        return -1;
    const int cells1 = CellsPerSheet(kClass1Cell, widthMm, heightMm);
    const int cells2 = CellsPerSheet(kClass2Cell, widthMm, heightMm);
    const int pages1 = PagesFor(m_class1Count, cells1);
    const int pages2 = PagesFor(m_class2Count, cells2);
    int first = 0, held = 0;
    if (page <= pages1) {
        first = (page - 1) * cells1;
        held = page == pages1 && m_class1Count % cells1 != 0 ? m_class1Count % cells1 : cells1;
    } else if (page <= pages1 + pages2) {
        first = m_class1Count + (page - pages1 - 1) * cells2;
        held = page == pages1 + pages2 && m_class2Count % cells2 != 0 ? m_class2Count % cells2 : cells2;
    } else {
        if (page > pages1 + pages2 + m_otherCount)
            return -1;
        first = m_class1Count + m_class2Count + (page - pages1 - pages2 - 1);
        held = 1;
    }
    if (count)
        *count = held;
    return first;
}

int CPrintLayout::GetSimplePageCount(int widthMm, int heightMm) const
{
    return PagesFor(m_class1Count, CellsPerSheet(kClass1Cell, widthMm, heightMm)) +
           PagesFor(m_class2Count, CellsPerSheet(kClass2Cell, widthMm, heightMm)) + m_otherCount;
}

Rect CPrintLayout::GetSimpleCellRect(const PRINTERCAPS& caps, int position, const Rect& page, int pictureWidth,
                                     int pictureHeight, bool* rotated, int* cellKind, bool deviceUnits) const
{
    *rotated = false;
    const CPrintImage* image =
        position >= 0 && position < int(m_simpleOrder.size()) ? m_simpleOrder[size_t(position)] : nullptr;
    *cellKind = image && (image->sizeClass == 1 || image->sizeClass == 2) ? image->sizeClass : kAloneOnSheet;
    const QSize cellMm = *cellKind == 1 ? kClass1Cell : kClass2Cell;
    const int inGroup = *cellKind == 1 ? position : position - m_class1Count;
    const int widthMm = caps.widthMm, heightMm = caps.heightMm;

    if (*cellKind != kAloneOnSheet) {
        // A cell that fits the paper only when turned is a turned cell.
        const QSize pixels = MmToPixels(caps, cellMm.width(), cellMm.height());
        const bool fitsUpright = pixels.width() <= caps.printableWidth && pixels.height() <= caps.printableHeight;
        const bool fitsTurned = pixels.height() <= caps.printableWidth && pixels.width() <= caps.printableHeight;
        if (!fitsUpright && !fitsTurned)
            *cellKind = kAloneOnSheet;
    }

    if (*cellKind == kAloneOnSheet) {
        if (pictureWidth <= 0 || pictureHeight <= 0)
            return page;
        const bool wideSheet = page.width() > page.height();
        if ((pictureWidth > pictureHeight && !wideSheet) || (pictureWidth <= pictureHeight && wideSheet)) {
            *rotated = true;
            std::swap(pictureWidth, pictureHeight);
        }
        Rect out = page;
        const double pageShape = double(page.width()) / page.height();
        const double pictureShape = double(pictureWidth) / pictureHeight;
        if (pageShape < pictureShape) {
            const int margin = int((page.height() - double(page.width()) * pictureHeight / pictureWidth) * 0.5);
            out.top += margin;
            out.bottom -= margin;
        } else {
            const int margin = int((page.width() - double(page.height()) * pictureWidth / pictureHeight) * 0.5);
            out.left += margin;
            out.right -= margin;
        }
        return out;
    }

    const QSize pixels = MmToPixels(caps, cellMm.width(), cellMm.height());
    QSize cell = deviceUnits ? pixels : DeviceToPreview(pixels.width(), pixels.height());
    int columns = widthMm / cellMm.width();
    int rows = heightMm / cellMm.height();
    const int turnedColumns = widthMm / cellMm.height();
    const int turnedRows = heightMm / cellMm.width();
    if (turnedColumns * turnedRows > columns * rows) {
        *rotated = true;
        cell.transpose();
        columns = turnedColumns;
        rows = turnedRows;
    }
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    const int k = inGroup % (rows * columns);
    const int row = k / columns, column = k % columns;
    const int gapX = (page.width() - columns * cell.width()) / (columns + 1);
    const int gapY = (page.height() - rows * cell.height()) / (rows + 1);
    const int left = page.left + gapX * (column + 1) + column * cell.width();
    const int top = page.top + gapY * (row + 1) + row * cell.height();
    return {left, top, left + cell.width(), top + cell.height()};
}

void CPrintLayout::DrawSimplePage(int page, QPainter& painter, const Rect& rect, const PRINTERCAPS& caps,
                                  bool printDate, DrawMode mode)
{
    int count = 0;
    const int first = GetSimplePageRange(page, caps.widthMm, caps.heightMm, &count);
    if (first < 0)
        return;
    const bool deviceUnits = mode != DrawMode::Dialog;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize work = screen ? screen->availableGeometry().size() : QSize(1280, 1024);
    painter.save();
    if (mode != DrawMode::Dialog)
        painter.setClipRect(rect.toQRect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int k = 0; k < count; ++k) {
        const int position = first + k;
        if (position >= int(m_simpleOrder.size()))
            break;
        const CPrintImage& image = *m_simpleOrder[size_t(position)];
        CCachedImage* cached = nullptr;
        // Both caches are kept by picture, so that a sheet that changed shows the pictures that it holds now.
        if (mode != DrawMode::Printer)
            for (const auto& entry : mode == DrawMode::Dialog ? m_dialogCache : m_previewCache)
                if (entry->index == position)
                    cached = entry.get();

        const int w = cached ? cached->width : image.size.width();
        const int h = cached ? cached->height : image.size.height();
        bool cellRotated = false;
        int cellKind = kAloneOnSheet;
        const Rect cell = GetSimpleCellRect(caps, position, rect, w, h, &cellRotated, &cellKind, deviceUnits);
        // The picture lies as its cell lies and keeps its own proportions in it.
        const bool turn = cellKind == kAloneOnSheet ? cellRotated : LiesAcross(w, h, cell.size());
        const Rect drawn = w > 0 && h > 0 ? FitRectInBox(turn ? h : w, turn ? w : h, cell, kFitContain) : cell;

        std::unique_ptr<CCachedImage> fresh;
        if (!cached) {
            QSize reduced;
            if (mode == DrawMode::Printer)
                reduced = turn ? drawn.size().transposed() : drawn.size();
            else if (mode == DrawMode::Dialog)
                reduced = ScaleToBox(w, h, rect.width(), rect.height(), kFitCover);
            else
                reduced = ScaleToBox(w, h, work.width() / 2, work.width() / 2, kFitKeepSmall);
            if (!reduced.isEmpty() && reduced.width() >= w && reduced.height() >= h)
                reduced = {};
            fresh = decode(position, image, reduced);
            cached = fresh.get();
        }
        if (turn && !cached->rotated) {
            cached->picture = Turned(cached->picture, 270);
            cached->rotated = true;
        } else if (!turn && cached->rotated) {
            cached->picture = Turned(cached->picture, 90);
            cached->rotated = false;
        }
        DrawImageTiled(painter, drawn, cached->picture);
        if (fresh && mode == DrawMode::Dialog)
            m_dialogCache.push_back(std::move(fresh));
        else if (fresh && mode == DrawMode::Preview)
            m_previewCache.push_back(std::move(fresh));
        if (printDate)
            DrawCellDate(painter, position, drawn, turn, cellKind, deviceUnits ? m_scaleY : 1.0);
    }
    painter.restore();
}

void CPrintLayout::DrawCellDate(QPainter& painter, int position, const Rect& cell, bool rotated, int cellKind,
                                double scale) const
{
    if (position < 0 || position >= int(m_simpleOrder.size()) || cell.isEmpty())
        return;
    const QString text = m_simpleOrder[size_t(position)]->dateText;
    // A picture without a shooting date has the placeholder "-" for one, which is no date to print.
    if (text.size() < 2)
        return;
    TextFont font = m_font;
    font.face = QCoreApplication::translate("PrintCore", "Arial");
    font.upwards = rotated;
    if (cellKind == 1 || cellKind == 2)
        font.height = int(std::max(cell.width(), cell.height()) / 3.44);
    else
        font.height = int(m_font.height * scale);
    if (scale > 0 && font.height / scale * m_scaleY < 100)
        font.height = int(scale * 100);

    painter.save();
    painter.setFont(font.toFont());
    painter.setPen(platform::ToQColor(kDateColour));
    painter.setBackgroundMode(Qt::TransparentMode);
    const bool wide = cell.width() > cell.height();
    const int marginX = int(cell.width() * (wide ? 0.1 : 0.08));
    const int marginY = int(cell.height() * (wide ? 0.08 : 0.1));
    const QFontMetrics metrics = painter.fontMetrics();
    const int textWidth = metrics.horizontalAdvance(text);
    const int textHeight = metrics.height();
    if (!rotated) {
        const QPoint at(cell.right - marginX - textWidth, cell.bottom - marginY - textHeight);
        painter.drawText(QRect(at, QSize(textWidth, textHeight)), Qt::AlignLeft | Qt::AlignTop, text);
    } else {
        // Reading upwards from the cell's top right corner.
        painter.translate(cell.right - marginX - textHeight, cell.top + marginY + textWidth);
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, textWidth, textHeight), Qt::AlignLeft | Qt::AlignTop, text);
    }
    painter.restore();
}
