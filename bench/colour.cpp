// Measures what the automatic enhancement does to the colours of photos. For each ORIGINAL it runs the four steps of
// the colour library and prints one line: the share of the colourful pixels (chroma above 20) whose hue turns by more
// than 8 degrees, the largest turn among them, the mean chroma before and after, and the width of the lightness
// histogram (from its 1st to its 99th percentile) before and after. Each RESULT after it is measured as another
// correction of the same original, in the same way.
//
//   bench_colour [--save FOLDER] [--width N] [--steps N] ORIGINAL [RESULT...] [-- ORIGINAL [RESULT...]]...
//
// --save writes the corrected picture as FOLDER/NAME.png; --width scales every picture to that width first; --steps N
// runs only the first N steps, --steps -N only step N.

#include "lab_colour.h"

#include <platform/bitmap.h>
#include <tintora/tintora.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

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
    QImage image(header.biWidth, header.biHeight, QImage::Format_RGB888);
    for (int y = 0; y < header.biHeight; ++y) {
        const uint8_t* row = packed.data() + sizeof header + (header.biHeight - 1 - y) * stride;
        uint8_t* out = image.scanLine(y);
        for (int x = 0; x < header.biWidth; ++x) {
            out[3 * x] = row[3 * x + 2];
            out[3 * x + 1] = row[3 * x + 1];
            out[3 * x + 2] = row[3 * x];
        }
    }
    return image;
}

/// How many of the four steps run; all but while a step is looked at by itself.
int g_steps = 4;

QImage Enhance(const QImage& image)
{
    std::vector<uint8_t> a = Pack(image);
    std::vector<uint8_t> b(a.size());
    const TintoraToneParameters tone;
    const int only = g_steps < 0 ? -g_steps : 0;
    const auto run = [&](int step, auto&& call) {
        if ((only == 0 && step <= g_steps) || only == step)
            call();
        else
            b = a;
        std::swap(a, b);
    };
    run(1, [&] { AutoGainControl(a.data(), b.data(), a.size(), 0); });
    run(2, [&] { AutoContrastTrans(a.data(), b.data(), a.size(), &tone); });
    run(3, [&] { RegulateColor(a.data(), b.data(), a.size(), 0, 0, 0, 0, 0); });
    run(4, [&] { Sharpness(a.data(), b.data(), a.size(), 0); });
    return Unpack(a);
}

tintora::Lab LabAt(const QImage& image, int x, int y)
{
    const uint8_t* rgb = image.constScanLine(y) + 3 * x;
    const uint8_t bgr[3] = {rgb[2], rgb[1], rgb[0]};
    return tintora::ToLab(bgr);
}

double Width(std::vector<double> lightness)
{
    std::sort(lightness.begin(), lightness.end());
    const auto at = [&](double share) { return lightness[size_t(share * double(lightness.size() - 1))]; };
    return at(0.99) - at(0.01);
}

struct Figures
{
    double turnedShare = 0; ///< per cent of the colourful pixels
    double largestTurn = 0;
    double chromaBefore = 0;
    double chromaAfter = 0;
    double widthBefore = 0;
    double widthAfter = 0;
};

Figures Compare(const QImage& before, const QImage& after)
{
    Figures f;
    std::vector<double> lightBefore;
    std::vector<double> lightAfter;
    uint64_t colourful = 0;
    uint64_t turned = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const tintora::Lab p = LabAt(before, x, y);
            const tintora::Lab q = LabAt(after, x, y);
            lightBefore.push_back(p.L);
            lightAfter.push_back(q.L);
            f.chromaBefore += tintora::Chroma(p);
            f.chromaAfter += tintora::Chroma(q);
            if (tintora::Chroma(p) <= 20.0)
                continue;
            ++colourful;
            double turn = std::abs(std::atan2(q.b, q.a) - std::atan2(p.b, p.a)) * 180.0 / std::numbers::pi;
            turn = std::min(turn, 360.0 - turn);
            f.largestTurn = std::max(f.largestTurn, turn);
            turned += turn > 8.0;
        }
    const double count = double(before.width()) * before.height();
    f.chromaBefore /= count;
    f.chromaAfter /= count;
    f.turnedShare = colourful ? 100.0 * double(turned) / double(colourful) : 0.0;
    f.widthBefore = Width(std::move(lightBefore));
    f.widthAfter = Width(std::move(lightAfter));
    return f;
}

void Print(const QString& name, const QString& by, const Figures& f)
{
    std::printf("%-28s %-14s %6.2f%% %6.1f  %5.1f -> %5.1f  %5.1f -> %5.1f\n", qUtf8Printable(name), qUtf8Printable(by),
                f.turnedShare, f.largestTurn, f.chromaBefore, f.chromaAfter, f.widthBefore, f.widthAfter);
}

QImage Load(const QString& path, int width)
{
    QImage image(path);
    if (!image.isNull() && width > 0 && image.width() > width)
        image = image.scaledToWidth(width, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    QString save;
    int width = 0;
    while (arguments.size() >= 2 && arguments.front().startsWith(QLatin1String("--")) &&
           arguments.front() != QLatin1String("--")) {
        const QString flag = arguments.takeFirst();
        const QString value = arguments.takeFirst();
        if (flag == QLatin1String("--save"))
            save = value;
        else if (flag == QLatin1String("--width"))
            width = value.toInt();
        else if (flag == QLatin1String("--steps"))
            g_steps = value.toInt();
    }
    std::printf("%-28s %-14s %7s %6s  %14s  %14s\n", "photo", "by", ">8 deg", "most", "mean chroma", "L* 1-99%");
    QList<QStringList> groups{{}};
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            groups.append(QStringList());
        else
            groups.back().append(argument);
    }
    for (const QStringList& group : groups) {
        if (group.isEmpty())
            continue;
        const QImage original = Load(group.front(), width);
        if (original.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qUtf8Printable(group.front()));
            return 1;
        }
        const QString name = QFileInfo(group.front()).completeBaseName();
        const QImage enhanced = Enhance(original);
        if (!save.isEmpty())
            enhanced.save(save + u'/' + name + QStringLiteral(".png"));
        Print(name, QStringLiteral("enhancement"), Compare(original, enhanced));
        for (const QString& other : group.mid(1)) {
            QImage result = Load(other, 0);
            if (result.size() != original.size())
                result = result.scaled(original.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            Print(name, QFileInfo(other).completeBaseName().section(u'-', -1), Compare(original, result));
        }
    }
    return 0;
}
