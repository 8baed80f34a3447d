#pragma once

// Small services around pictures: converted copies, video frames, frames and shadows. Any thread may call.

#include <cmlib/dib.h>

#include <memory>

/// The modes of CMTLInterToNoninter.
enum DeinterlaceMode : int {
    kDeinterlaceNone = 0,
    kDeinterlaceKeepOddRows = 1, ///< rows as they are stored, from the bottom
    kDeinterlaceKeepEvenRows = 2,
    kDeinterlaceAdaptive = 4, ///< interpolates only where there is motion; for 720 x 480 frames
};

/// A copy converted by CCMDIB::RecolorFilter; null when that fails.
PICTAVO_API std::unique_ptr<CCMDIB> CMTLRecolorDIB(const CCMDIB* picture, int bits);

/// A copy scaled by CCMDIB::ResizeFilter; null when that fails.
PICTAVO_API std::unique_ptr<CCMDIB> CMTLResizeDIB(const CCMDIB* picture, QSize size, int mode);

/// A DV frame of the suite's video standard in one colour; null when memory runs out.
PICTAVO_API std::unique_ptr<CCMDIB> CMTLCreateColorBitmap(COLORREF color);

/// Makes an interlaced frame progressive, in place. The low four bits of `mode` are a DeinterlaceMode.
PICTAVO_API HRESULT CMTLInterToNoninter(CCMDIB* picture, int mode);

/// A lighter variant of `color`, from a grid of 6 x 8 x 4 colours.
PICTAVO_API void CMTLGetHilightColor(COLORREF color, COLORREF* highlight);

/// Makes `destination` a framed copy of `source`: with a bevel `edge` pixels wide, or for a negative edge with a drop
/// shadow (a light one for -1). False when the source is null.
PICTAVO_API bool CMTLDrawEdgeBitMap(const QImage& source, QImage* destination, int edge);

/// Draws a drop shadow inside the right and bottom edges of `area`.
PICTAVO_API void CMTLDrawShadow(QPainter* painter, const Rect& area);

/// Draws the inner shadow of a timeline cell.
PICTAVO_API void CMTLDrawTimelineShadow(QPainter* painter, const Rect& area);

/// As CCMDIB::AppendExif, straight through the JPEG plug-in. E_FAIL when that is not installed.
PICTAVO_API HRESULT CMTLAppendExif(const QString& destination, const QString& source, const PictureInfoList* data);
