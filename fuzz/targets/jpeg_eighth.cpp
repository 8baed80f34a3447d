// The decoder of thumbnails at 1/8 against libjpeg-turbo: wherever it decodes a file that the library reads without
// complaint, the pixels must be the library's.

#include "jpeg_eighth.h"

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

#include <jerror.h>

namespace {

struct Errors
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
    int warnings = 0;
};

/// The library's picture at 1/8 in BGR rows; empty when it fails or complains.
std::vector<uint8_t> Library(const uint8_t* data, size_t size, unsigned& width, unsigned& height)
{
    jpeg_decompress_struct info{};
    Errors errors;
    jpeg_std_error(&errors.base);
    errors.base.error_exit = [](j_common_ptr common) { std::longjmp(reinterpret_cast<Errors*>(common->err)->jump, 1); };
    errors.base.emit_message = [](j_common_ptr common, int level) {
        // The end of the data is only a fault where bits past it were needed, which the library reports apart.
        if (level < 0 && common->err->msg_code != JWRN_JPEG_EOF)
            ++reinterpret_cast<Errors*>(common->err)->warnings;
    };
    info.err = &errors.base;
    std::vector<uint8_t> pixels;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Complaints about the headers, such as an unknown JFIF version, do not touch the pixels.
    errors.warnings = 0;
    info.out_color_space = JCS_EXT_BGR;
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&info);
    width = info.output_width;
    height = info.output_height;
    pixels.resize(size_t(width) * height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &pixels[size_t(info.output_scanline) * width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    // What follows the picture, such as stray bytes before the last marker, does not change it.
    const bool clean = errors.warnings == 0;
    jpeg_destroy_decompress(&info);
    if (!clean)
        return {};
    return pixels;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CCMDIB picture;
    if (!framelode::DecodeJpegEighth(data, size, picture))
        return 0;
    unsigned width = 0;
    unsigned height = 0;
    const std::vector<uint8_t> expected = Library(data, size, width, height);
    // A file that the library reads only with a complaint must not be decoded here.
    if (expected.empty() || picture.GetWidth() != int(width) || picture.GetHeight() != int(height))
        std::abort();
    for (unsigned y = 0; y < height; ++y) {
        if (std::memcmp(picture.GetLine(int(y)), &expected[size_t(y) * width * 3], size_t(width) * 3) != 0)
            std::abort();
    }
    return 0;
}
