#include "lab_colour.h"

#include <tintora/tintora.h>

#include <platform/bitmap.h>
#include <support/pictures.h>

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <vector>

namespace {

using Step = std::function<int32_t(const void*, void*, size_t)>;

const TintoraToneParameters kTone;

const Step kSteps[] = {
    [](const void* in, void* out, size_t size) { return AutoGainControl(in, out, size, 0); },
    [](const void* in, void* out, size_t size) { return AutoContrastTrans(in, out, size, &kTone); },
    [](const void* in, void* out, size_t size) { return RegulateColor(in, out, size, 0, 0, 0, 0, 0); },
    [](const void* in, void* out, size_t size) { return Sharpness(in, out, size, 0); },
};

std::vector<uint8_t> Pack(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    BITMAPINFOHEADER header;
    header.biWidth = rgb.width();
    header.biHeight = rgb.height();
    header.biBitCount = 24;
    const auto stride = size_t(DibStride(rgb.width(), 24));
    header.biSizeImage = uint32_t(stride * rgb.height());
    std::vector<uint8_t> packed(sizeof header + header.biSizeImage);
    std::memcpy(packed.data(), &header, sizeof header);
    for (int y = 0; y < rgb.height(); ++y) {
        uint8_t* row = packed.data() + sizeof header + (rgb.height() - 1 - y) * stride;
        const uint8_t* in = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            row[3 * x] = in[3 * x + 2];
            row[3 * x + 1] = in[3 * x + 1];
            row[3 * x + 2] = in[3 * x];
        }
    }
    return packed;
}

QImage Unpack(const std::vector<uint8_t>& packed)
{
    BITMAPINFOHEADER header;
    std::memcpy(&header, packed.data(), sizeof header);
    const auto stride = size_t(DibStride(header.biWidth, 24));
    QImage image(header.biWidth, header.biHeight, QImage::Format_RGB32);
    for (int y = 0; y < header.biHeight; ++y) {
        const uint8_t* row = packed.data() + sizeof header + (header.biHeight - 1 - y) * stride;
        for (int x = 0; x < header.biWidth; ++x)
            image.setPixel(x, y, qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
    }
    return image;
}

std::vector<uint8_t> RunAll(std::vector<uint8_t> packed)
{
    std::vector<uint8_t> out(packed.size());
    for (const Step& step : kSteps) {
        EXPECT_EQ(step(packed.data(), out.data(), packed.size()), 0);
        std::swap(packed, out);
    }
    return packed;
}

struct Statistics
{
    double mean[3] = {};
    int low = 255;
    int high = 0;
};

Statistics Measure(const QImage& image)
{
    Statistics s;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
            for (int c = 0; c < 3; ++c) {
                s.mean[c] += channels[c];
                s.low = std::min(s.low, channels[c]);
                s.high = std::max(s.high, channels[c]);
            }
        }
    }
    for (double& mean : s.mean)
        mean /= double(image.width()) * image.height();
    return s;
}

double Spread(const Statistics& s)
{
    return std::max({s.mean[0], s.mean[1], s.mean[2]}) - std::min({s.mean[0], s.mean[1], s.mean[2]});
}

double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

/// A dull photo: dark, with little contrast and a blue cast.
QImage DullPhoto(QSize size)
{
    QImage photo = support::PhotoLikePicture(size, 3).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            const QRgb p = photo.pixel(x, y);
            photo.setPixel(x, y, qRgb(30 + qRed(p) / 5, 30 + qGreen(p) / 5, 55 + qBlue(p) / 5));
        }
    }
    return photo;
}

TEST(Tintora, RefusesWhatItCannotReadAndLeavesTheDestinationAlone)
{
    std::vector<uint8_t> packed = Pack(support::FlatPicture({5, 3}, Qt::gray));
    std::vector<uint8_t> deep = packed;
    reinterpret_cast<BITMAPINFOHEADER*>(deep.data())->biBitCount = 32;
    for (const Step& step : kSteps) {
        std::vector<uint8_t> out(packed.size() + 1000, 0xAB);
        const std::vector<uint8_t> untouched = out;
        EXPECT_LT(step(packed.data(), out.data(), packed.size() - 1), 0);
        EXPECT_LT(step(deep.data(), out.data(), out.size()), 0);
        EXPECT_LT(step(nullptr, out.data(), out.size()), 0);
        EXPECT_LT(step(packed.data(), packed.data(), packed.size()), 0);
        EXPECT_EQ(out, untouched);
        // A buffer larger than the picture is fine: the header tells the size.
        EXPECT_EQ(step(packed.data(), out.data(), out.size()), 0);
        EXPECT_EQ(std::memcmp(out.data(), packed.data(), sizeof(BITMAPINFOHEADER)), 0);
    }
}

TEST(Tintora, BringsADullPhotoToLifeAndLessensItsCast)
{
    const QImage dull = DullPhoto({333, 211});
    const QImage corrected = Unpack(RunAll(Pack(dull)));
    const Statistics before = Measure(dull);
    const Statistics after = Measure(corrected);
    EXPECT_GT(after.high - after.low, 2 * (before.high - before.low));
    EXPECT_GT(after.mean[1], before.mean[1] + 20);
    // The blue cast is weaker beside the photo's new contrast, but a bounded correction leaves some of it.
    EXPECT_LT(Spread(after) / (after.high - after.low), Spread(before) / (before.high - before.low));
}

/// What the steps did to the colours of a photo: the largest turn of hue among its colourful pixels, in degrees,
/// and the mean chroma before and after, in the CIE L*a*b* of sRGB.
struct ColourChange
{
    double largestTurn = 0;
    double chromaBefore = 0;
    double chromaAfter = 0;
    double widthBefore = 0; ///< of the lightness, from the darkest to the lightest half per cent
    double widthAfter = 0;
};

ColourChange MeasureChange(const QImage& before, const QImage& after)
{
    ColourChange change;
    std::vector<double> lightBefore, lightAfter;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QColor p = before.pixelColor(x, y);
            const QColor q = after.pixelColor(x, y);
            const auto lab = [](const QColor& c) {
                const uint8_t bgr[3] = {uint8_t(c.blue()), uint8_t(c.green()), uint8_t(c.red())};
                return tintora::ToLab(bgr);
            };
            const tintora::Lab a = lab(p);
            const tintora::Lab b = lab(q);
            lightBefore.push_back(a.L);
            lightAfter.push_back(b.L);
            change.chromaBefore += tintora::Chroma(a);
            change.chromaAfter += tintora::Chroma(b);
            if (tintora::Chroma(a) <= 20.0)
                continue;
            double turn = std::abs(std::atan2(b.b, b.a) - std::atan2(a.b, a.a)) * 180.0 / std::numbers::pi;
            change.largestTurn = std::max(change.largestTurn, std::min(turn, 360.0 - turn));
        }
    change.chromaBefore /= double(before.width()) * before.height();
    change.chromaAfter /= double(before.width()) * before.height();
    const auto width = [](std::vector<double>& levels) {
        std::sort(levels.begin(), levels.end());
        return levels[levels.size() * 995 / 1000] - levels[levels.size() * 5 / 1000];
    };
    change.widthBefore = width(lightBefore);
    change.widthAfter = width(lightAfter);
    return change;
}

TEST(Tintora, KeepsTheHuesOfRealPhotosAndDrainsNoColour)
{
    // A warm orange, a meadow, blue water, a sunset, a dark photo of wood and a pale beach: the photos that a
    // correction of each channel by itself turned or made dull.
    const QString nature = QStringLiteral("/usr/share/backgrounds/mate/nature/");
    for (const char* name :
         {"YellowFlower.jpg", "GreenMeadow.jpg", "Aqua.jpg", "TwoWings.jpg", "Wood.jpg", "Dune.jpg"}) {
        SCOPED_TRACE(name);
        QImage photo(nature + QLatin1String(name));
        ASSERT_FALSE(photo.isNull());
        photo = photo.scaledToWidth(200, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        const ColourChange change = MeasureChange(photo, Unpack(RunAll(Pack(photo))));
        EXPECT_LT(change.largestTurn, 8.0);
        EXPECT_GE(change.chromaAfter, change.chromaBefore - 0.05);
        // A dull photo's levels spread out.
        if (change.widthBefore < 70.0) {
            EXPECT_GT(change.widthAfter, change.widthBefore + 10.0);
        }
    }
}

TEST(Tintora, CorrectsAPreviewAsItsOriginal)
{
    const QImage dull = DullPhoto({640, 480});
    const QImage fromFull =
        Unpack(RunAll(Pack(dull))).scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage fromPreview =
        Unpack(RunAll(Pack(dull.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
    EXPECT_LT(MeanDifference(fromFull, fromPreview), 6.0);
}

TEST(Tintora, KeepsTinyAndFlatPicturesWhole)
{
    for (const QSize size : {QSize(1, 1), QSize(2, 1), QSize(1, 7)}) {
        const QImage flat = support::FlatPicture(size, QColor(90, 100, 110));
        const QImage corrected = Unpack(RunAll(Pack(flat)));
        ASSERT_EQ(corrected.size(), size);
        EXPECT_TRUE(support::IsNear(corrected.pixelColor(0, 0), QColor(100, 100, 100), 40))
            << corrected.pixelColor(0, 0).name().toStdString();
    }
}

} // namespace
