#pragma once

// The one pixel budget that every decoder of the suite keeps, and the tests that refuse a file before its picture is
// allocated: a size beyond the budget, or data that cannot cover what the header claims. A file that is merely cut
// short passes; its decoder shows what it could read. Any thread may call.

#include <platform/export.h>

#include <QByteArrayView>

#include <cstdint>

class QImageReader;

/// Whether a picture of `width` × `height` pixels fits the budget of `CMTLGetMaxDecodeSize`. Sizes below 1 never do.
PICTAVO_API bool CMTLFitsDecodeBudget(int64_t width, int64_t height);

/// Whether the Huffman-coded data of a JPEG file hold at least one bit for each 8 × 8 block of its first scan.
/// Arithmetic-coded files, and bytes in which no frame is found, pass: the decoder judges them.
PICTAVO_API bool JpegDataCoverFrame(QByteArrayView file);

/// Whether the compressed data of a PNG file could inflate to the rows that its header claims.
PICTAVO_API bool PngDataCoverImage(QByteArrayView file);

/// Whether the pixel data of a BMP file, plain or run-length coded, can stand for the picture that it claims.
PICTAVO_API bool BmpDataCoverImage(QByteArrayView file);

/// Whether the file of `reader` may be read through Qt: it is a JPEG, PNG or BMP file by content, the size it declares
/// fits the budget, and its data can cover that size. Sets Qt's process-wide allocation limit from the budget the
/// first time.
PICTAVO_API bool CMTLMayReadImage(QImageReader& reader);
