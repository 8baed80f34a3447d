#include <exportcommon/export_canvas.h>

#include <exportcommon/export_image.h>

#include <QPainter>

#include <cmath>

HRESULT CExportCanvas::SetCanvasLayout(const Rect& page, int kind, double scaleX, double scaleY)
{
    if (kind < 0 || !(scaleX >= 0) || !(scaleY >= 0) || page.isEmpty())
        return E_INVALIDARG;
    m_layout = CANVASLAYOUT{};
    m_layout.page = page;
    m_layout.kind = kind;
    m_layout.scaleX = scaleX;
    m_layout.scaleY = scaleY;
    if (kind == kOnePictureLayout) {
        CanvasGroup& cell = m_layout.groups[kPictureGroup];
        cell.cellWidth = page.width() - 2 * m_layout.marginX;
        cell.cellHeight = page.height() - 2 * m_layout.marginY;
        cell.columns = cell.rows = 1;
    }
    return S_OK;
}

int CExportCanvas::cellsPerPage() const
{
    const CanvasGroup& cells = m_layout.groups[kPictureGroup];
    return cells.columns * cells.rows;
}

Rect CExportCanvas::FitRectToCell(const Rect& cell, int width, int height)
{
    const int cellWidth = cell.width(), cellHeight = cell.height();
    Rect out = cell;
    if (width <= 0 || height <= 0)
        return out;
    if (width > height) {
        out.bottom = cell.top + int(double(cellWidth) * height / width);
        if (out.height() > cellHeight) {
            out.bottom = cell.top + cellHeight;
            out.right = cell.left + int(double(cellHeight) * width / height);
        }
    } else {
        out.right = cell.left + int(double(cellHeight) * width / height);
        if (out.width() > cellWidth) {
            out.right = cell.left + cellWidth;
            out.bottom = cell.top + int(double(cellWidth) * height / width);
        }
    }
    const int dx = out.width() < cellWidth ? (cellWidth - out.width()) / 2 : 0;
    const int dy = out.height() < cellHeight ? (cellHeight - out.height()) / 2 : 0;
    return out.translated(dx, dy);
}

HRESULT CExportCanvas::GetCellRect(const CANVASLAYOUT& layout, int index, Rect* cell, int group)
{
    if (!cell || group < 0 || group > 3 || index == -1)
        return E_INVALIDARG;
    const CanvasGroup& cells = layout.groups[size_t(group)];
    if (layout.page.isEmpty() || cells.cellWidth < 1 || cells.cellHeight < 1 || cells.originX < 0 ||
        cells.originY < 0 || cells.gapX < 0 || cells.gapY < 0 || cells.columns < 1 || cells.rows < 1 ||
        layout.kind < 0 || !(layout.scaleX > 0) || !(layout.scaleY > 0))
        return E_INVALIDARG;
    Rect found = Rect::FromSize({0, 0}, {cells.cellWidth, cells.cellHeight})
                     .translated(layout.page.left + layout.marginX + cells.originX,
                                 layout.page.top + layout.marginY + cells.originY);
    if (index >= 1 && (cells.columns > 1 || cells.rows > 1))
        found = found.translated((cells.gapX + cells.cellWidth) * (index % cells.columns),
                                 (cells.gapY + cells.cellHeight) * (index / cells.columns));
    *cell = found;
    return S_OK;
}

HRESULT CExportCanvas::GetPictureRect(const CExportImageInfo* info, const CANVASLAYOUT&, const Rect& cell,
                                      Rect* picture, int kind, int)
{
    if (!info || !picture || cell.isEmpty() || info->pictureSize.width() < 1 || info->pictureSize.height() < 1)
        return E_INVALIDARG;
    *picture = kind == 0 ? cell : FitRectToCell(cell, info->pictureSize.width(), info->pictureSize.height());
    return S_OK;
}

int CExportCanvas::GetPageFirstIndex(int page, int* group) const
{
    const int cells = cellsPerPage();
    if (cells < 1)
        return -1;
    if (page < 1)
        return currentIndex;
    if (group)
        *group = kPictureGroup;
    return (page - 1) * cells;
}

HRESULT CExportCanvas::DrawCanvas(QPainter& painter, const Rect& area) const
{
    if (area.isEmpty() || !m_images)
        return E_INVALIDARG;
    // Drawn off the screen first and shown in one step, so that nothing flickers.
    QImage canvas(area.width(), area.height(), QImage::Format_RGB32);
    if (canvas.isNull())
        return E_FAIL;
    canvas.fill(Qt::black);
    QPainter into(&canvas);
    into.setRenderHint(QPainter::SmoothPixmapTransform);
    const int count = int(m_images->size());
    const int last = std::min(currentIndex + cellsPerPage() - 1, count - 1);
    for (int index = std::max(0, currentIndex); index <= last; ++index) {
        const CExportImageInfo& info = *(*m_images)[size_t(index)];
        Rect cell;
        if (FAILED(GetCellRect(m_layout, index - currentIndex, &cell, cellGroup)))
            continue;
        cell = cell.translated(-area.left, -area.top);
        Rect target = FitRectToCell(cell, info.pictureSize.width(), info.pictureSize.height());
        target.right = std::max(target.right, target.left + 1);
        target.bottom = std::max(target.bottom, target.top + 1);
        // A picture that could not be read leaves its cell black.
        if (info.hasPicture())
            into.drawImage(target.toQRect(), info.preview);
    }
    into.end();
    painter.drawImage(area.left, area.top, canvas);
    return S_OK;
}
