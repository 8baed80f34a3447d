// One picture a page: its place with and without trimming, the background and frame of the image slot, and the date
// and comment printed on the picture.

#include <printcore/print_layout.h>

#include <platform/qt_color.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

QSize WorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1280, 1024);
}

/// Whether w x h is relatively taller than, or shaped as, W x H; in integers, so that no rounding decides.
bool TallerOrSame(int w, int h, int pageWidth, int pageHeight)
{
    return int64_t(h) * pageWidth >= int64_t(pageHeight) * w;
}

/// Where a picture of `w` x `h` lies on `page`, moved by `offset` when trimmed.
Rect Place(int w, int h, const Rect& page, bool trim, QPoint offset)
{
    const int pageWidth = page.width(), pageHeight = page.height();
    if (w <= 0 || h <= 0 || pageWidth <= 0 || pageHeight <= 0)
        return page;
    if (trim && TallerOrSame(w, h, pageWidth, pageHeight)) {
        const int drawnHeight = int(int64_t(pageWidth) * h / w);
        const int top = page.top + offset.y() + (pageHeight - drawnHeight) / 2;
        return {page.left + offset.x(), top, page.right + offset.x(), top + drawnHeight};
    }
    if (trim) {
        const int drawnWidth = int(int64_t(pageHeight) * w / h);
        const int left = page.left + offset.x() + (pageWidth - drawnWidth) / 2;
        return {left, page.top + offset.y(), left + drawnWidth, page.bottom + offset.y()};
    }
    const QSize size = ScaleToBox(w, h, pageWidth, pageHeight, kFitContain);
    const int left = page.left + (pageWidth - size.width()) / 2;
    const int top = page.top + (pageHeight - size.height()) / 2;
    return {left, top, left + size.width(), top + size.height()};
}

constexpr int kBottom = kBottomRight | kBottomLeft;

Qt::Alignment AlignmentOf(int position)
{
    return position == kBottomRight || position == kTopRight ? Qt::AlignRight : Qt::AlignLeft;
}

} // namespace

bool CPrintLayout::DrawImagePage(int index, QPainter& painter, const Rect& page, DrawMode mode)
{
    if (index < 0 || index >= GetImageCount())
        return false;
    const CPrintImage& image = *m_images[size_t(index)];
    const int keptHeight = m_font.height;

    CCachedImage* cached = nullptr;
    if (mode == DrawMode::Preview) {
        for (const auto& entry : m_previewCache)
            if (entry->index == index)
                cached = entry.get();
    } else if (mode == DrawMode::Dialog && !m_dialogCache.empty()) {
        // The dialog empties its cache whenever it shows another picture.
        cached = m_dialogCache.front().get();
    }

    const int pageWidth = page.width(), pageHeight = page.height();
    double scaleX = 1.0, scaleY = 1.0;
    if (mode != DrawMode::Dialog) {
        scaleX = m_scaleX;
        scaleY = m_scaleY;
        m_font.height = std::min(pageWidth, pageHeight) * 25 / 81;
    }
    const QImage* backdrop = backgroundPicture(kImageSlot);

    const int w = cached ? cached->width : image.size.width();
    const int h = cached ? cached->height : image.size.height();
    const QPoint offset(int(image.trimOffsetX * scaleX), int(image.trimOffsetY * scaleY));
    const Rect placement = Place(w, h, page, image.trim, offset);
    if (!image.trim)
        m_images[size_t(index)]->trimLimitX = m_images[size_t(index)]->trimLimitY = 0;

    std::unique_ptr<CCachedImage> fresh;
    if (!cached) {
        QSize reduced;
        if (mode == DrawMode::Printer) {
            reduced = placement.size();
        } else if (mode == DrawMode::Dialog) {
            reduced = ScaleToBox(w, h, pageWidth, pageHeight, kFitCover);
        } else {
            const QSize work = WorkArea();
            reduced = ScaleToBox(placement.width(), placement.height(), work.width(), work.height(), kFitKeepSmall);
        }
        fresh = decode(index, image, reduced);
        cached = fresh.get();
    }

    painter.save();
    // Nothing that a page draws reaches beyond its printable area on paper; the preview box frames it from outside.
    if (mode != DrawMode::Dialog)
        painter.setClipRect(page.toQRect());
    DrawBackground(kImageSlot, painter, page, backdrop);
    m_imageRect = placement;
    painter.save();
    painter.setClipRect(page.toQRect(), Qt::IntersectClip);
    DrawImageTiled(painter, placement, cached->picture);
    const bool wide = pageWidth > pageHeight;
    const int marginX = int(pageWidth * (wide ? 0.08 : 0.1));
    const int marginY = int(pageHeight * (wide ? 0.1 : 0.08));
    DrawImageTexts(painter, index, placement, page, marginX, marginY);
    painter.restore();
    if (mode == DrawMode::Dialog)
        DrawFrame(kImageSlot, painter, page.left - 1, page.top - 1, page.right, page.bottom, 1.0);
    else
        DrawFrame(kImageSlot, painter, page.left, page.top, page.right - 1, page.bottom - 1, scaleX);
    painter.restore();

    if (mode != DrawMode::Dialog)
        m_font.height = keptHeight;
    if (fresh && mode == DrawMode::Dialog)
        m_dialogCache.push_back(std::move(fresh));
    else if (fresh && mode == DrawMode::Preview)
        m_previewCache.push_back(std::move(fresh));
    return !std::exchange(m_firstPageDrawn, true);
}

Rect CPrintLayout::GetImageRect(int index, const Rect* page)
{
    if (!page)
        return m_imageRect;
    if (index < 0 || index >= GetImageCount())
        return {page->left, page->top, page->left, page->top};
    CPrintImage& image = *m_images[size_t(index)];
    if (m_dialogCache.empty() || m_dialogCache.front()->picture.isNull()) {
        image.trimLimitX = image.trimLimitY = 0;
        return {page->left, page->top, page->left, page->top};
    }
    const QSize current = m_dialogCache.front()->picture.size();
    const int w = current.width(), h = current.height();
    const int pageWidth = page->width(), pageHeight = page->height();
    const Rect out = Place(w, h, *page, image.trim, QPoint(image.trimOffsetX, image.trimOffsetY));
    if (!image.trim) {
        image.trimLimitX = image.trimLimitY = 0;
    } else if (TallerOrSame(w, h, pageWidth, pageHeight)) {
        image.trimLimitX = 0;
        image.trimLimitY = h - (h - pageHeight) / 2;
    } else {
        image.trimLimitX = w - (w - pageWidth) / 2;
        image.trimLimitY = 0;
    }
    m_imageRect = out;
    return out;
}

void CPrintLayout::DrawImageTiled(QPainter& painter, const Rect& target, const QImage& picture)
{
    if (picture.isNull())
        return;
    // Drawn in one piece: a tiled drawing could show seams between the tiles.
    const QRect area(target.left, target.top, std::max(1, target.width()), std::max(1, target.height()));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, picture);
    painter.restore();
}

void CPrintLayout::DrawImageTexts(QPainter& painter, int index, const Rect& picture, const Rect& page, int marginX,
                                  int marginY) const
{
    const CPrintImage* image = this->image(index);
    if (!image || (image->datePosition == kNowhere && image->commentPosition == kNowhere))
        return;
    const Rect box{std::max(picture.left, page.left) + marginX, std::max(picture.top, page.top) + marginY,
                   std::min(picture.right, page.right) - marginX, std::min(picture.bottom, page.bottom) - marginY};
    if (box.isEmpty())
        return;
    painter.save();
    painter.setFont(m_font.toFont());
    painter.setPen(platform::ToQColor(m_textColours[kImageSlot]));
    painter.setBackgroundMode(Qt::TransparentMode);

    QString first = image->dateText;
    QString second = WrapComment(painter, image->comment, box);
    if (image->datePosition == image->commentPosition) {
        second = first + second;
        first.clear();
    }
    // A text at the bottom is moved up by its own height, but never above the box.
    const auto draw = [&](const QString& text, int position) {
        const QRect measured = painter.fontMetrics().boundingRect(box.toQRect(), 0, text);
        QRect area = box.toQRect();
        if (position & kBottom)
            area.setTop(std::max(box.top, box.bottom - measured.height()));
        painter.drawText(area, int(AlignmentOf(position) | Qt::AlignTop | Qt::TextWordWrap), text);
    };
    const auto known = [](int position) {
        return position == kBottomRight || position == kBottomLeft || position == kTopRight || position == kTopLeft;
    };
    bool goOn = true;
    if (!first.isEmpty() && image->datePosition > 0) {
        if (known(image->datePosition))
            draw(first, image->datePosition);
        else
            goOn = false;
    }
    if (goOn && image->commentPosition != kNowhere && known(image->commentPosition))
        draw(second, image->commentPosition);
    painter.restore();
}

QString CPrintLayout::WrapComment(QPainter& painter, const QString& text, const Rect& box)
{
    const QFontMetrics metrics = painter.fontMetrics();
    QString result;
    QString remaining = text;
    while (!remaining.isEmpty()) {
        // A line break of the comment ends a line too.
        const qsizetype breakAt = remaining.indexOf(u'\n');
        const QString line = remaining.left(std::min<qsizetype>(1023, breakAt < 0 ? remaining.size() : breakAt));
        const QString shortened = metrics.elidedText(line, Qt::ElideRight, std::max(1, box.width()));
        qsizetype kept = 0;
        while (kept < line.size() && kept < shortened.size() && line[kept] == shortened[kept])
            ++kept;
        if (shortened == line)
            kept = line.size();
        // At least one letter a line, also in a box too narrow for any.
        kept = std::max<qsizetype>(kept, 1);
        result += remaining.left(kept) + u'\n';
        remaining.remove(0, kept);
        if (remaining.startsWith(u'\n') && kept == line.size())
            remaining.remove(0, 1);
        const QRect measured = metrics.boundingRect(box.toQRect(), Qt::TextWordWrap, result);
        if (measured.bottom() + 1 > box.bottom || measured.top() < box.top)
            break;
    }
    if (!result.endsWith(u'\n'))
        result += u'\n';
    return result;
}
