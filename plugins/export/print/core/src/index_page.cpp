// The index print: a contact sheet of square cells with the file names, or a list in which each thumbnail has a box
// with the picture's file or camera information.

#include <printcore/print_layout.h>

#include <platform/qt_color.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

QString Text(const char* text)
{
    return QCoreApplication::translate("PrintCore", text);
}

constexpr int kInfoCellMm = 50;

/// The part of a path that names the file: what follows the last "/".
QString FileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace

/// What a layout code and a sheet give: the grid and the number of sheets.
struct CPrintLayout::IndexPlan
{
    bool thumbnails = false;
    bool camera = false;
    bool captionAbove = false;
    bool deviceUnits = false;
    IndexGrid grid;
    int perSheet = 1;
    int sheets = 0;
};

bool CPrintLayout::planIndex(const Rect& rect, const PRINTERCAPS& caps, int code, DrawMode mode, IndexPlan* plan) const
{
    int cellMm = kInfoCellMm;
    int fitCount = 0;
    plan->thumbnails = (code & kIndexThumbnails) != 0;
    if (plan->thumbnails) {
        if (code & kIndexLarge)
            cellMm = 55;
        else if (code & kIndexMedium)
            cellMm = 35;
        else if (code & kIndexSmall)
            cellMm = 25;
        else if (code & kIndexFit)
            fitCount = GetImageCount();
        else
            return false;
        if (code & kIndexCaptionAbove)
            plan->captionAbove = true;
        else if (!(code & kIndexCaptionBelow))
            return false;
    } else if (code & kIndexFileInfo) {
        plan->camera = false;
    } else if (code & kIndexCameraInfo) {
        plan->camera = true;
    } else {
        return false;
    }
    plan->deviceUnits = mode != DrawMode::Dialog;
    // The cell of a fixed size comes from the printer's millimetres.
    const QSize pixels = MmToPixels(caps, cellMm, cellMm);
    const QSize cell = plan->deviceUnits ? pixels : DeviceToPreview(pixels.width(), pixels.height());
    const Rect inner{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
    plan->grid = LayoutIndexGrid(inner, caps.widthMm, caps.heightMm, cellMm, cellMm, cell, !plan->thumbnails,
                                 plan->deviceUnits, fitCount);
    plan->perSheet = std::max(1, plan->grid.columns * plan->grid.rows);
    plan->sheets = (GetImageCount() + plan->perSheet - 1) / plan->perSheet;
    return true;
}

int CPrintLayout::GetIndexPageCount(const Rect& rect, const PRINTERCAPS& caps, int code, DrawMode mode) const
{
    IndexPlan plan;
    return planIndex(rect, caps, code, mode, &plan) ? plan.sheets : -1;
}

CPrintLayout::IndexGrid CPrintLayout::LayoutIndexGrid(const Rect& rect, int widthMm, int heightMm, int cellWidthMm,
                                                      int cellHeightMm, QSize cell, bool infoList, bool deviceUnits,
                                                      int fitCount) const
{
    IndexGrid grid;
    const int space = deviceUnits ? int(3 * m_scaleY) : 3;
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (infoList) {
        const int columnMm = cellWidthMm + int(0.7 * cellWidthMm);
        grid.columns = std::max(1, widthMm / columnMm);
        grid.rows = std::max(1, heightMm / cellHeightMm);
        const int columnWidth = width / grid.columns;
        const int rowHeight = height / grid.rows;
        grid.cell = {columnWidth * 10 / 17, rowHeight};
        grid.gap = {columnWidth - grid.cell.width(), rowHeight};
        if (grid.gap.width() == 0)
            grid.gap.setWidth(grid.cell.width());
        grid.xOffset = 0;
    } else if (fitCount < 1) {
        grid.columns = std::max(1, widthMm / cellWidthMm);
        grid.rows = std::max(1, heightMm / cellHeightMm);
        const int rowHeight = height / grid.rows;
        int gapHeight = rowHeight - cell.height();
        if (gapHeight < space) {
            gapHeight = space;
            cell = QSize(rowHeight - space, rowHeight - space);
        }
        const int gapWidth = grid.columns > 1 ? (width - grid.columns * cell.width()) / (grid.columns - 1) : 0;
        grid.cell = cell;
        grid.gap = {gapWidth, gapHeight};
        grid.xOffset = (width - (grid.columns - 1) * gapWidth - grid.columns * cell.width()) / 2;
    } else {
        // The largest square cell in whole millimetres that still leaves a place for every picture; one picture
        // on square paper fills the sheet.
        grid.columns = grid.rows = 1;
        for (int side = 2; side <= std::max(widthMm, heightMm); ++side) {
            if ((widthMm / side) * (heightMm / side) < fitCount) {
                grid.columns = std::max(1, widthMm / (side - 1));
                grid.rows = std::max(1, heightMm / (side - 1));
                break;
            }
        }
        int side = 0;
        if (widthMm / grid.columns < heightMm / grid.rows)
            side = width / grid.columns - space;
        else
            side = height / grid.rows - space;
        side = std::max(side, 1);
        grid.cell = {side, side};
        grid.gap = {space, space};
        grid.xOffset = (width - (grid.columns - 1) * space - grid.columns * side) / 2;
    }
    return grid;
}

int CPrintLayout::FitTextFontSize(QPainter& painter, int lines, int width, int height, bool deviceUnits) const
{
    (void)width;
    if (height <= 0)
        return 1;
    int size = 0;
    QString sample;
    if (lines < 1) {
        size = deviceUnits ? int(m_scaleY * 25) : 25;
        sample = QStringLiteral("ljg");
    } else {
        size = int(double(height) / lines * 7.6);
        for (int line = 0; line < lines; ++line)
            sample += QStringLiteral("ljg\n");
    }
    TextFont font = m_font;
    font.height = std::max(1, size);
    painter.save();
    painter.setFont(font.toFont());
    const int measured = painter.fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), 0, sample).height();
    painter.restore();
    if (measured > height)
        size = int(size / (double(measured) / height));
    return std::max(1, size);
}

Rect CPrintLayout::FitRectInBox(int width, int height, const Rect& box, int mode)
{
    const QSize size = ScaleToBox(width, height, box.width(), box.height(), mode);
    const int left = box.left + (box.width() - size.width()) / 2;
    const int top = box.top + (box.height() - size.height()) / 2;
    return {left, top, left + size.width(), top + size.height()};
}

QString CPrintLayout::BuildInfoText(QPainter& painter, int index, int width, int height, bool camera) const
{
    (void)height;
    const CPrintImage* image = this->image(index);
    if (!image)
        return {};
    const QFontMetrics metrics = painter.fontMetrics();
    const int room = std::max(1, width - width / 20);
    const auto shortened = [&](const QString& line) { return metrics.elidedText(line, Qt::ElideRight, room); };

    QString text = QStringLiteral("\n");
    const auto add = [&](const QString& label, const QString& value) {
        text += QStringLiteral("  ") + label + u'\n' + shortened(QStringLiteral("    ") + value) + u'\n';
    };
    const auto addBroken = [&](const QString& label, const QString& value) {
        const QString line = QStringLiteral("    ") + value;
        text += QStringLiteral("  ") + label + u'\n';
        const QString fitted = shortened(line);
        if (fitted == line) {
            text += line + u'\n';
            return;
        }
        // Broken in two at a blank where there is one, else where the room ends.
        const qsizetype kept = std::max<qsizetype>(1, fitted.size() - 1);
        QString head = line.left(kept);
        const QString rest = line.mid(kept);
        const qsizetype blank = head.lastIndexOf(u' ');
        if (blank >= 5)
            head = head.left(blank) + QStringLiteral("\n    ") + head.mid(blank + 1);
        else
            head += QStringLiteral("\n    ");
        text += head + rest + u'\n';
    };

    add(Text(QT_TRANSLATE_NOOP("PrintCore", "File Name:")), FileNameOf(image->path));
    if (!camera)
        add(Text(QT_TRANSLATE_NOOP("PrintCore", "File Type")), image->fileType);
    add(Text(QT_TRANSLATE_NOOP("PrintCore", "Picture size:")), image->pictureSize);
    if (camera) {
        add(Text(QT_TRANSLATE_NOOP("PrintCore", "Manufacturer:")), image->manufacturer);
        add(Text(QT_TRANSLATE_NOOP("PrintCore", "Camera model:")), image->model);
    }
    addBroken(Text(QT_TRANSLATE_NOOP("PrintCore", "Shot Date:")), image->shotDate);
    if (camera) {
        add(Text(QT_TRANSLATE_NOOP("PrintCore", "Shutter speed:")), image->shutterSpeed);
        add(Text(QT_TRANSLATE_NOOP("PrintCore", "Aperture Value:")), image->aperture);
        add(Text(QT_TRANSLATE_NOOP("PrintCore", "Exposure compensation value:")), image->exposureCompensation);
        add(Text(QT_TRANSLATE_NOOP("PrintCore", "White Balance:")), image->whiteBalance);
        add(Text(QT_TRANSLATE_NOOP("PrintCore", "Flash:")), image->flash);
        add(Text(QT_TRANSLATE_NOOP("PrintCore", "ISO sensitivity:")), image->isoSpeed);
    }
    return text + u'\n';
}

int CPrintLayout::DrawIndexPage(int page, QPainter& painter, const Rect& rect, const PRINTERCAPS& caps, int code,
                                DrawMode mode)
{
    IndexPlan plan;
    if (!planIndex(rect, caps, code, mode, &plan))
        return -1;
    const IndexGrid& grid = plan.grid;
    const QSize cell = grid.cell;
    const QSize gap = grid.gap;

    painter.save();
    if (mode != DrawMode::Dialog)
        painter.setClipRect(rect.toQRect());
    TextFont font = m_font;
    font.height = plan.thumbnails ? FitTextFontSize(painter, 0, gap.width(), gap.height(), plan.deviceUnits)
                                  : FitTextFontSize(painter, 25, gap.width(), gap.height(), false);
    const QFont textFont = font.toFont();

    const int first = (page - 1) * plan.perSheet;
    int x = rect.left + grid.xOffset;
    int y = rect.top + (plan.captionAbove ? gap.height() : 0);
    DrawBackground(kIndexSlot, painter, {rect.left, rect.top, rect.right - 1, rect.bottom - 1},
                   const_cast<CPrintLayout*>(this)->backgroundPicture(kIndexSlot));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize work = screen ? screen->availableGeometry().size() : QSize(1280, 1024);
    for (int i = std::max(0, first); i < first + plan.perSheet && i < GetImageCount(); ++i) {
        const CPrintImage& image = *m_images[size_t(i)];
        CCachedImage* cached = nullptr;
        // Both caches are kept by picture, so that a sheet that moved on shows each picture under its own name.
        if (mode != DrawMode::Printer)
            for (const auto& entry : mode == DrawMode::Dialog ? m_dialogCache : m_previewCache)
                if (entry->index == i)
                    cached = entry.get();
        const int w = cached ? cached->width : image.size.width();
        const int h = cached ? cached->height : image.size.height();
        const Rect cellRect{x, y, x + cell.width(), y + cell.height()};
        const Rect thumbnail = FitRectInBox(w, h, cellRect, kFitContain);

        std::unique_ptr<CCachedImage> fresh;
        if (!cached) {
            QSize reduced;
            if (mode == DrawMode::Printer) {
                reduced = thumbnail.size();
            } else if (mode == DrawMode::Preview) {
                const int side = std::max(work.width(), work.height()) / 5;
                reduced = ScaleToBox(w, h, side, side, kFitContain);
            } else {
                reduced = ScaleToBox(w, h, 128, 128, kFitCover);
            }
            if (!reduced.isEmpty() && reduced.width() >= w && reduced.height() >= h)
                reduced = {};
            fresh = decode(i, image, reduced);
            cached = fresh.get();
        }
        DrawImageTiled(painter, thumbnail, cached->picture);
        if (w > 0 && h > 0)
            DrawFrame(kIndexSlot, painter, thumbnail.left, thumbnail.top, thumbnail.right, thumbnail.bottom, 1.0);

        painter.setFont(textFont);
        painter.setPen(platform::ToQColor(m_textColours[kIndexSlot]));
        painter.setBackgroundMode(Qt::TransparentMode);
        if (!plan.thumbnails) {
            painter.save();
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(x, y, cell.width(), cell.height()));
            painter.drawRect(QRect(x + cell.width(), y, gap.width(), gap.height()));
            painter.restore();
            const QRect box(x + cell.width(), y, gap.width(), gap.height());
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop,
                             BuildInfoText(painter, i, gap.width(), gap.height(), plan.camera));
        } else {
            int left = cellRect.left - gap.width() / 2;
            int right = cellRect.right + gap.width() / 2;
            if (left < 0) {
                left = 0;
                right = cellRect.right;
            }
            const QRect box = plan.captionAbove ? QRect(left, cellRect.top - gap.height(), right - left, gap.height())
                                                : QRect(left, cellRect.bottom, right - left, gap.height());
            const QString caption =
                painter.fontMetrics().elidedText(FileNameOf(image.path), Qt::ElideRight, std::max(1, box.width()));
            painter.drawText(
                box, Qt::AlignHCenter | Qt::TextSingleLine | (plan.captionAbove ? Qt::AlignBottom : Qt::AlignTop),
                caption);
        }
        if (fresh && mode == DrawMode::Dialog)
            m_dialogCache.push_back(std::move(fresh));
        else if (fresh && mode == DrawMode::Preview)
            m_previewCache.push_back(std::move(fresh));

        if (rect.right - 1 < x + 2 * cell.width() + gap.width()) {
            x = rect.left + grid.xOffset;
            y += plan.thumbnails ? cell.height() + gap.height() : cell.height();
        } else {
            x += gap.width() == 0 ? cell.width() : cell.width() + gap.width();
        }
    }
    painter.restore();
    return plan.sheets;
}
