#pragma once

// The resize tool's choices as "Tool1\Scalora" keeps them, and the arithmetic of its sizes. Any thread may call the
// arithmetic; the settings belong to the user-interface thread.

#include <QSize>
#include <QString>

inline const QString kResizeSection = QStringLiteral("Tool1\\Scalora");

enum ResizeMode : int { kResizeToSize = 1, kResizeByPercentage = 2 };

struct ResizeSettings
{
    int saveMode = 1;
    QString folder;
    int resizeMode = kResizeToSize;
    int width = 0;
    int height = 0;
    bool fixed = true;
    int percentage = 100;
    int quality = 100;
    bool qualityAdjustable = false;

    static ResizeSettings read();
    /// Writes what a resize reads; "Fix" is written on its own.
    void write() const;
};

/// The longest side that may be decoded: the square root of the decoding limit.
int LongestDecodableSide();

/// The new size after the user typed `width` (or `height`): at least 1 and at most `limit` on each side, and with
/// `fixed` the other side in the proportions of `source`.
QSize FollowWidth(QSize source, int width, bool fixed, int limit);
QSize FollowHeight(QSize source, int height, bool fixed, int limit);
/// The percentage, between 1 and 200, lowered until the longer side fits `limit`.
int FitPercentage(QSize source, int percentage, int limit);
/// `source` scaled by `percentage`, at least 1 on each side.
QSize ScaledSize(QSize source, int percentage);

/// The size in bytes of an uncompressed BMP file of that size and depth.
qint64 BmpFileSize(QSize size, int bitsPerPixel);
/// Bytes as the dialog shows them: thousands, at least 1.
qint64 Kilobytes(qint64 bytes);
