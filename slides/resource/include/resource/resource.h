#pragma once

// What the slide show's resource file `Resource.rcd` exports: the pictures and the layout tables of its window, by id.
// The slide show loads it from the program folder at start and binds these entries by name.

#include <platform/export.h>

#include <QByteArray>
#include <QImage>

#include <cstdint>

inline constexpr char kResourceFileName[] = "Resource.rcd";

/// The kind of data that holds a layout table: rectangles of four little-endian signed 32-bit numbers each (left, top,
/// right, bottom; right and bottom exclusive), from index 0 on, without a header.
inline constexpr char kLayoutDataType[] = "LAYOUT_DATA";

extern "C" {

/// Stores the data of that type and id; false, with `data` emptied, when there is none. Any thread may call.
PICTAVO_API bool ResourceLoadData(const char* type, uint32_t id, QByteArray* data);

/// Draws the picture with that id at its own size, `scale` device pixels to a logical one; false when there is none.
/// Any thread may call.
PICTAVO_API bool ResourceLoadBitmap(uint32_t id, qreal scale, QImage* image);
}
