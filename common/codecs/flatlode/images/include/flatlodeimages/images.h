#pragma once

// The BMP and PNG files read and written through Qt's readers and writers. The plug-in loads this library from beside
// itself on the first picture that it reads or writes, so that a process that only asks it which files it takes does
// not load Qt Gui.

#include <cmlib/dib.h>
#include <platform/export.h>
#include <platform/result.h>

#include <QByteArray>
#include <QSize>
#include <QString>

/// Reads the file as `format` ("bmp", "png" or, for a title file, "jpeg") into `picture`, transparency laid over
/// white.
PICTAVO_ENTRY HRESULT FLIReadPicture(const QString& path, const QByteArray& format, CCMDIB* picture);

/// The picture encoded as `format` into `bytes`.
PICTAVO_ENTRY HRESULT FLIEncodePicture(const CCMDIB& picture, const QByteArray& format, QByteArray& bytes);

/// The size that the file's header claims for `format`; invalid when it cannot be read.
PICTAVO_ENTRY QSize FLIPictureSize(const QString& path, const QByteArray& format);
