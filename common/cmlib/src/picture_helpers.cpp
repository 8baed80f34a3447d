// Converted copies, video frames and highlight colours.

#include <cmlib/codec_plugin.h>
#include <cmlib/paths.h>
#include <cmlib/picture_helpers.h>
#include <cmlib/profile.h>
#include <platform/module.h>

#include <cmath>
#include <cstring>
#include <vector>

std::unique_ptr<CCMDIB> CMTLRecolorDIB(const CCMDIB* picture, int bits)
{
    if (!picture)
        return nullptr;
    auto copy = std::make_unique<CCMDIB>(*picture);
    if (FAILED(copy->RecolorFilter(bits)) || copy->IsEmpty())
        return nullptr;
    return copy;
}

std::unique_ptr<CCMDIB> CMTLResizeDIB(const CCMDIB* picture, QSize size, int mode)
{
    if (!picture)
        return nullptr;
    auto copy = std::make_unique<CCMDIB>(*picture);
    if (FAILED(copy->ResizeFilter(size, nullptr, mode)) || copy->IsEmpty())
        return nullptr;
    return copy;
}

std::unique_ptr<CCMDIB> CMTLCreateColorBitmap(COLORREF color)
{
    auto picture = std::make_unique<CCMDIB>();
    const QSize size(720, CMIsPal() ? 576 : 480);
    if (FAILED(picture->Create(size, 24)))
        return nullptr;
    uint8_t* bits = picture->GetBitsAddress();
    const uint8_t pixel[3] = {BlueOf(color), GreenOf(color), RedOf(color)};
    const int64_t bytes = picture->GetSizeImage();
    for (int64_t i = 0; i + 3 <= bytes; i += 3)
        std::memcpy(bits + i, pixel, 3);
    return picture;
}

namespace {

/// Motion-adaptive rebuilding of the odd stored rows of a 24-bit frame from the even ones.
void Deinterlace(CCMDIB& picture)
{
    const int w = picture.GetWidth();
    const int h = picture.GetHeight();
    if (w <= 0 || h < 8)
        return;
    const int64_t stride = picture.GetLineBytes();
    const int64_t rowBytes = 3 * int64_t(w);
    const std::vector<uint8_t> in(picture.GetBitsAddress(), picture.GetBitsAddress() + stride * h);
    uint8_t* out = picture.GetBitsAddress();
    const auto row = [&](int r) { return in.data() + r * stride; };
    const auto copy = [&](int r) { std::memcpy(out + r * stride, row(r), rowBytes); };
    const auto average = [&](int r, int a, int b) {
        for (int64_t i = 0; i < rowBytes; ++i)
            out[r * stride + i] = uint8_t((row(a)[i] + row(b)[i]) / 2);
    };
    copy(0);
    average(1, 0, 2);
    std::vector<int> comb(w);
    int r = 2;
    for (int pair = 0; pair < h / 2 - 3; ++pair, r += 2) {
        copy(r);
        for (int x = 0; x < w; ++x) {
            int largest = 0;
            for (int c = 0; c < 3; ++c) {
                const int64_t i = 3 * int64_t(x) + c;
                const int a = int(row(r - 1)[i]) - row(r)[i];
                const int b = int(row(r + 1)[i]) - row(r)[i];
                const int cc = int(row(r + 1)[i]) - row(r + 2)[i];
                const int d = int(row(r + 3)[i]) - row(r + 2)[i];
                int value = 0;
                if (b >= 5 && cc >= 5)
                    value = (a >= 5 ? std::min({a, b, cc}) : 0) + (d >= 5 ? std::min({b, cc, d}) : 0);
                else if (b <= -5 && cc <= -5)
                    value = (a <= -5 ? -std::max({a, b, cc}) : 0) + (d <= -5 ? -std::max({b, cc, d}) : 0);
                largest = std::max(largest, value);
            }
            comb[x] = largest;
        }
        for (int x = 0; x < w; ++x) {
            const int s = (x > 0 ? comb[x - 1] : 0) + 2 * comb[x] + (x + 1 < w ? comb[x + 1] : 0);
            const int level = s < 4 ? 0 : s < 8 ? 1 : s < 12 ? 2 : s < 16 ? 3 : 4;
            for (int c = 0; c < 3; ++c) {
                const int64_t i = 3 * int64_t(x) + c;
                const int v = row(r + 1)[i];
                const int avg = (row(r)[i] + row(r + 2)[i]) / 2;
                const int mixed = level == 0   ? v
                                  : level == 1 ? (avg + 3 * v) / 4
                                  : level == 2 ? (avg + v) / 2
                                  : level == 3 ? (3 * avg + v) / 4
                                               : avg;
                out[(r + 1) * stride + i] = uint8_t(mixed);
            }
        }
    }
    copy(r);
    average(r + 1, r, r + 2);
    copy(r + 2);
    average(r + 3, r + 3, r + 2);
}

} // namespace

HRESULT CMTLInterToNoninter(CCMDIB* picture, int mode)
{
    mode &= 0x0F;
    if (!picture || mode == 3 || mode > 4)
        return E_FAIL;
    if (mode == kDeinterlaceNone || picture->IsEmpty())
        return S_OK;
    const int h = picture->GetHeight();
    const int64_t stride = picture->GetLineBytes();
    uint8_t* bits = picture->GetBitsAddress();
    if (mode == kDeinterlaceAdaptive) {
        if (picture->GetDimensions() == QSize(720, 480) && picture->GetBitCount() == 24)
            Deinterlace(*picture);
        return S_OK;
    }
    // Each pair of stored rows takes one of its rows twice.
    std::vector<int> overwritten;
    for (int r = 0; r + 1 < h; r += 2) {
        const int from = mode == kDeinterlaceKeepOddRows ? r + 1 : r;
        const int to = mode == kDeinterlaceKeepOddRows ? r : r + 1;
        std::memcpy(bits + to * stride, bits + from * stride, stride);
        overwritten.push_back(to);
    }
    if (picture->GetBitCount() != 24)
        return S_OK;
    const int64_t rowBytes = 3 * int64_t(picture->GetWidth());
    for (const int r : overwritten) {
        if (r == 0 || r == h - 1)
            continue;
        uint8_t* row = bits + r * stride;
        const uint8_t* below = bits + (r - 1) * stride;
        const uint8_t* above = bits + (r + 1) * stride;
        for (int64_t i = 0; i < rowBytes; ++i)
            row[i] = uint8_t((below[i] + above[i]) / 2);
    }
    return S_OK;
}

void CMTLGetHilightColor(COLORREF color, COLORREF* highlight)
{
    constexpr double kSteps[3] = {51.0, 36.428571, 85.0};
    double channels[3] = {double(RedOf(color)), double(GreenOf(color)), double(BlueOf(color))};
    double brightest = 0;
    int chosen = -1;
    if (channels[0] > 0 && channels[0] < 229.5) {
        brightest = channels[0];
        chosen = 0;
    }
    if (channels[1] < 236.785714 && channels[1] > brightest) {
        brightest = channels[1];
        chosen = 1;
    }
    if (channels[2] < 212.5 && channels[2] > brightest) {
        brightest = channels[2];
        chosen = 2;
    }
    if (chosen < 0 || brightest < 0.5) {
        for (int c = 0; c < 3; ++c) {
            if (channels[c] == 0)
                channels[c] = kSteps[c];
        }
    } else {
        double target = 1.3 * brightest + 0.5;
        if (target - brightest < kSteps[chosen])
            target = brightest + kSteps[chosen];
        target = std::min(target, 255.0);
        for (double& channel : channels)
            channel *= target / brightest;
    }
    int snapped[3];
    for (int c = 0; c < 3; ++c)
        snapped[c] = std::min(255, int(std::floor(std::floor(channels[c] / kSteps[c] + 0.5) * kSteps[c] + 0.5)));
    if (highlight)
        *highlight = RGB(snapped[0], snapped[1], snapped[2]);
}

HRESULT CMTLAppendExif(const QString& destination, const QString& source, const PictureInfoList* data)
{
    const platform::Module module(JoinPath(CMTLGetExeDir(), QStringLiteral("framelode.kxc")));
    if (!module)
        return E_FAIL;
    const auto append = module.entry<decltype(::AppendExif)>("AppendExif");
    if (!append)
        return E_NOT_SUPPORTED;
    return append(destination, source, data, 0);
}
