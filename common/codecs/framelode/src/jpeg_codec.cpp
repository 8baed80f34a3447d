#include "jpeg_codec.h"

#include "jpeg_eighth.h"

#include <cmlib/decode_budget.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace framelode {

namespace {

struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
    /// The data ended before the picture did: the library made up the rest.
    bool cutShort = false;
};

[[noreturn]] void OnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void OnMessage(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        reinterpret_cast<ErrorManager*>(info->err)->cutShort = true;
}

void Quiet(ErrorManager& errors)
{
    jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
}

uint8_t FromInk(int ink, int black, bool inverted)
{
    // Adobe's files store the inks inverted.
    return inverted ? static_cast<uint8_t>(ink * black / 255) : static_cast<uint8_t>((255 - ink) * (255 - black) / 255);
}

/// Whether the data after the header of the first scan hold at least a bit for each of its 8 x 8 blocks, as any
/// Huffman-coded scan needs: a file that claims a large picture with next to no data is refused before the picture
/// is allocated. A file cut short later still shows what it holds.
bool FirstScanCovered(const jpeg_decompress_struct& info)
{
    uint64_t blocks = 0;
    for (int i = 0; i < info.comps_in_scan; ++i) {
        const jpeg_component_info* component = info.cur_comp_info[i];
        blocks += uint64_t(component->width_in_blocks) * component->height_in_blocks;
    }
    return uint64_t(info.src->bytes_in_buffer) * 8 >= blocks;
}

/// Runs the decoder; separate from the caller so that nothing with a destructor lives across the jump.
HRESULT RunDecoder(jpeg_decompress_struct& info, ErrorManager& errors, const uint8_t* data, size_t size,
                   int denominator, CCMDIB& picture, std::vector<uint8_t>& inks, volatile bool& started)
{
    if (setjmp(errors.jump)) {
        // A picture that was partly decoded stays; the rest is black.
        errors.cutShort = true;
        return started && info.output_scanline > 0 ? S_OK : E_FAIL;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!CMTLFitsDecodeBudget(info.image_width, info.image_height))
        return E_OUTOFMEMORY;
    if (!info.arith_code && !FirstScanCovered(info))
        return E_FAIL;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned>(denominator);
    info.dct_method = JDCT_ISLOW;
    jpeg_calc_output_dimensions(&info);
    if (FAILED(picture.Create(QSize(static_cast<int>(info.output_width), static_cast<int>(info.output_height)), 24)))
        return E_OUTOFMEMORY;
    if (cmyk)
        inks.resize(size_t(info.output_width) * 4);
    jpeg_start_decompress(&info);
    started = true;
    const bool inverted = info.saw_Adobe_marker;
    while (info.output_scanline < info.output_height) {
        uint8_t* row = picture.GetLine(static_cast<int>(info.output_scanline));
        JSAMPROW target = cmyk ? inks.data() : row;
        if (jpeg_read_scanlines(&info, &target, 1) != 1) {
            errors.cutShort = true;
            break;
        }
        if (cmyk) {
            for (JDIMENSION x = 0; x < info.output_width; ++x) {
                const uint8_t* p = &inks[4 * x];
                row[3 * x] = FromInk(p[2], p[3], inverted);
                row[3 * x + 1] = FromInk(p[1], p[3], inverted);
                row[3 * x + 2] = FromInk(p[0], p[3], inverted);
            }
        }
    }
    jpeg_finish_decompress(&info);
    return S_OK;
}

HRESULT RunEncoder(jpeg_compress_struct& info, ErrorManager& errors, const CCMDIB& picture, int quality,
                   Subsampling subsampling, unsigned char*& buffer, unsigned long& size)
{
    if (setjmp(errors.jump))
        return E_FAIL;
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(picture.GetWidth());
    info.image_height = static_cast<JDIMENSION>(picture.GetHeight());
    info.input_components = 3;
    info.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    info.dct_method = JDCT_ISLOW;
    if (subsampling == Subsampling::Horizontal) {
        info.comp_info[0].h_samp_factor = 2;
        info.comp_info[0].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(picture.GetLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return S_OK;
}

} // namespace

std::optional<JpegFrame> ReadJpegFrame(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const qsizetype n = bytes.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return std::nullopt;
    qsizetype at = 2;
    while (at + 4 <= n) {
        if (p[at] != 0xFF) {
            ++at;
            continue;
        }
        const uint8_t marker = p[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA)
            return std::nullopt;
        const int length = p[at + 2] << 8 | p[at + 3];
        if (length < 2)
            return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 10 > n)
                return std::nullopt;
            JpegFrame result;
            result.size = QSize(p[at + 7] << 8 | p[at + 8], p[at + 5] << 8 | p[at + 6]);
            result.components = p[at + 9];
            result.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            if (result.size.isEmpty() || result.components < 1)
                return std::nullopt;
            return result;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

int ReductionFor(QSize stored, QSize atLeast)
{
    for (const int denominator : {8, 4, 2}) {
        // libjpeg rounds the scaled size up.
        const int width = (stored.width() + denominator - 1) / denominator;
        const int height = (stored.height() + denominator - 1) / denominator;
        if (width >= atLeast.width() && height >= atLeast.height())
            return denominator;
    }
    return 1;
}

HRESULT DecodeJpeg(QByteArrayView bytes, int denominator, CCMDIB& picture)
{
    if (bytes.size() < 4)
        return E_FAIL;
    // Thumbnails of the common files come faster without the library, with the same pixels.
    if (denominator == 8 &&
        DecodeJpegEighth(reinterpret_cast<const uint8_t*>(bytes.data()), size_t(bytes.size()), picture))
        return S_OK;
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    Quiet(errors);
    info.err = &errors.base;
    std::vector<uint8_t> inks;
    volatile bool started = false;
    const HRESULT hr = RunDecoder(info, errors, reinterpret_cast<const uint8_t*>(bytes.data()), size_t(bytes.size()),
                                  denominator, picture, inks, started);
    jpeg_destroy_decompress(&info);
    if (FAILED(hr))
        picture.Empty();
    else
        picture.SetCutShort(errors.cutShort);
    return hr;
}

HRESULT EncodeJpeg(const CCMDIB& source, int quality, Subsampling subsampling, QByteArray& out)
{
    CCMDIB converted;
    const CCMDIB* picture = &source;
    if (source.GetBitCount() != 24 || source.GetBitmapInfoAddress()->biCompression != BI_RGB) {
        if (FAILED(const_cast<CCMDIB&>(source).RecolorFilter(24, &converted)))
            return E_FAIL;
        picture = &converted;
    }
    if (picture->IsEmpty() || picture->GetWidth() < 1 || picture->GetHeight() < 1 || picture->GetWidth() > 65500 ||
        picture->GetHeight() > 65500)
        return E_INVALIDARG;
    jpeg_compress_struct info{};
    ErrorManager errors{};
    Quiet(errors);
    info.err = &errors.base;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const HRESULT hr = RunEncoder(info, errors, *picture, quality, subsampling, buffer, size);
    jpeg_destroy_compress(&info);
    if (SUCCEEDED(hr))
        out = QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return hr;
}

} // namespace framelode
