#include "png_rows.h"

#include <png.h>

#include <cstring>

namespace flatlode {

namespace {

struct Source
{
    QByteArrayView bytes;
    qsizetype position = 0;
};

void ReadBytes(png_structp png, png_bytep out, size_t count)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (qsizetype(count) > source->bytes.size() - source->position)
        png_error(png, "cut short");
    std::memcpy(out, source->bytes.data() + source->position, count);
    source->position += qsizetype(count);
}

[[noreturn]] void OnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

/// Runs the decoder; apart from the caller, so that nothing with a destructor lives across the jump.
void Decode(png_structp png, png_infop info, QImage& image, volatile int& rows)
{
    if (setjmp(png_jmpbuf(png)))
        return;
    png_read_info(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_color_16 white{};
    white.red = white.green = white.blue = white.gray = 0xFFFF;
    png_set_background(png, &white, PNG_BACKGROUND_GAMMA_SCREEN, 0, 1.0);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const uint32_t width = png_get_image_width(png, info);
    const uint32_t height = png_get_image_height(png, info);
    if (png_get_channels(png, info) != 3 || png_get_bit_depth(png, info) != 8)
        return;
    image = QImage(int(width), int(height), QImage::Format_RGB888);
    if (image.isNull())
        return;
    image.fill(Qt::white);
    for (int pass = 0; pass < passes; ++pass) {
        for (uint32_t y = 0; y < height; ++y) {
            png_read_row(png, image.scanLine(int(y)), nullptr);
            rows = rows + 1;
        }
    }
}

} // namespace

QImage ReadPngRows(QByteArrayView bytes)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return {};
    }
    Source source{bytes};
    png_set_read_fn(png, &source, ReadBytes);
    QImage image;
    volatile int rows = 0;
    Decode(png, info, image, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return rows > 0 ? image : QImage();
}

} // namespace flatlode
