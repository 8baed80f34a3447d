#include <printcore/printer_caps.h>

#include <cmath>

QSize MmToPixels(const PRINTERCAPS& caps, int x, int y)
{
    if (caps.widthMm <= 0 || caps.heightMm <= 0)
        return {};
    return {int(double(caps.printableWidth) / caps.widthMm * x), int(double(caps.printableHeight) / caps.heightMm * y)};
}

void GetPreviewRects(const PRINTERCAPS& caps, const Rect& box, Rect* sheet, Rect* printable)
{
    if (!sheet || caps.physicalWidth <= 0 || caps.physicalHeight <= 0 || caps.pixelsPerInchY <= 0)
        return;
    // Heights in horizontal pixels, so that a printer of 600 x 300 dots per inch shows its paper in shape.
    const double aspect = double(caps.pixelsPerInchX) / caps.pixelsPerInchY;
    const int height = int(caps.physicalHeight * aspect);
    const int printableHeight = int(caps.printableHeight * aspect);
    const int offsetY = int(caps.offsetY * aspect);

    const QSize fitted = ScaleToBox(caps.physicalWidth, height, box.width(), box.height(), kFitContain);
    sheet->left = box.left + (box.width() - fitted.width()) / 2;
    sheet->top = box.top + (box.height() - fitted.height()) / 2;
    sheet->right = sheet->left + fitted.width();
    sheet->bottom = sheet->top + fitted.height();
    if (!printable)
        return;
    const double scale = double(sheet->width()) / caps.physicalWidth;
    printable->left = sheet->left + int(caps.offsetX * scale);
    printable->top = sheet->top + int(offsetY * scale);
    printable->right = printable->left + int(caps.printableWidth * scale);
    printable->bottom = printable->top + int(printableHeight * scale);
}

QSize ScaleToBox(int width, int height, int boxWidth, int boxHeight, int mode)
{
    const bool fits = width <= boxWidth && height <= boxHeight;
    if ((fits && mode == kFitKeepSmall) || (!fits && mode == kFitKeepLarge))
        return {width, height};
    if (width <= 0 || height <= 0 || boxWidth <= 0 || boxHeight <= 0)
        return {std::max(0, boxWidth), std::max(0, boxHeight)};
    const double shape = double(width) / height;
    const double boxShape = double(boxWidth) / boxHeight;
    if (shape == boxShape)
        return {boxWidth, boxHeight};
    const bool wider = shape > boxShape;
    if (mode == kFitCover) {
        if (wider)
            return {int(double(width) * boxHeight / height), boxHeight};
        return {boxWidth, int(double(height) * boxWidth / width)};
    }
    if (wider)
        return {boxWidth, int(double(height) * boxWidth / width)};
    return {int(double(width) * boxHeight / height), boxHeight};
}
