#pragma once

// Pictures for the face-part detector, as plain entries over the suite's picture class, so that the detector can load
// this library by name and link nothing of the suite. An image handle holds one 24-bit picture. A handle is used by
// one thread at a time; different handles work side by side.
//
// Coordinates count from the top left. The pixel buffer of CMDBGetImage runs from the top row down: three bytes a
// pixel (blue, green, red), each row padded to four bytes. The packed bitmap of CMDBGetBitmapInfoHeader is a bitmap
// header followed by the rows from the bottom up, as bitmap files hold them.

#include <platform/bitmap.h>
#include <platform/color.h>
#include <platform/export.h>
#include <platform/result.h>

#include <cstdint>

/// One picture of the wrapper.
struct CMDBImage;

/// A new, empty image; null when there is no memory.
PICTAVO_ENTRY CMDBImage* CMDBInit();
/// Frees an image. Null is allowed.
PICTAVO_ENTRY void CMDBExit(CMDBImage* image);

/// Decodes the picture file `path` (UTF-8) into the image. 0, or the decoder's error with the image as it was.
PICTAVO_ENTRY HRESULT CMDBLoad(CMDBImage* image, const char* path, int32_t reserved);
/// Writes the image in the format of the extension of `path`; `quality` is the JPEG quality. 0 or an error.
PICTAVO_ENTRY HRESULT CMDBSave(CMDBImage* image, const char* path, int32_t quality);
/// Takes the BMP file of `size` bytes at `file`. E_INVALIDARG, with the image as it was, for bytes that are no whole
/// BMP file.
PICTAVO_ENTRY HRESULT CMDBAttachMemory(CMDBImage* image, const uint8_t* file, int32_t size, int32_t reserved);

/// Puts `source` stretched to `width` x `height` into `target`. 0 or an error; the source is not changed.
PICTAVO_ENTRY HRESULT CMDBResizeFilter(CMDBImage* source, int32_t width, int32_t height, CMDBImage* target);
/// Makes the image grey.
PICTAVO_ENTRY HRESULT CMDBGrayFilter(CMDBImage* image);
/// Turns the image upright from an Exif orientation (3, 6 or 8); 1 leaves it, S_FALSE.
PICTAVO_ENTRY HRESULT CMDBRotationFilter2(CMDBImage* image, int32_t orientation);
/// The Exif orientation of the file `path`, 1 to 8; 0 when none is known.
PICTAVO_ENTRY int32_t CMDBGetOrientationInfo(CMDBImage* image, const char* path);

/// The pixel buffer, from the top row down; null for an empty image. It stays valid until the image changes.
PICTAVO_ENTRY const uint8_t* CMDBGetImage(CMDBImage* image);
/// The colour at (x, y); 0 outside the picture.
PICTAVO_ENTRY COLORREF CMDBGetPixel(CMDBImage* image, int32_t x, int32_t y);
/// Makes the packed bitmap that CMDBGetBitmapInfoHeader gives. 0, or E_FAIL for an empty image.
PICTAVO_ENTRY HRESULT CMDBRemapToGlobalMemoryAddress(CMDBImage* image);
/// The packed bitmap that the last CMDBRemapToGlobalMemoryAddress made; null before one.
PICTAVO_ENTRY const BITMAPINFOHEADER* CMDBGetBitmapInfoHeader(CMDBImage* image);
/// The size of the picture; 0 for an empty image.
PICTAVO_ENTRY int32_t CMDBGetWidth(CMDBImage* image);
PICTAVO_ENTRY int32_t CMDBGetHeight(CMDBImage* image);
