// Draws the pictures that the program ships for its texts: the texture pictures of the texture folder, made from
// noise, and the icon of each style file of a style folder, rendered with the style itself.
//
//   retouch_text_art TEXTURE-FOLDER STYLE-FOLDER PROGRAM-FOLDER
//
// The program folder is the one whose codec plug-ins read the textures back.

#include <retouchdoc/text_object.h>
#include <retouchdoc/text_shapes.h>
#include <retouchdoc/text_styles.h>

#include <basisel/common_functions.h>
#include <basisel/dib24.h>

#include <platform/folders.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

using namespace basisel;
using namespace letterel;
using namespace sketchel;
using namespace retouch;

namespace {

constexpr int kTextureSize = 256;
constexpr int kIconSize = 48;
constexpr int kIconRoom = 44;

/// Smooth noise that repeats every `period` cells, so that a texture tiles without seams.
class Noise
{
public:
    explicit Noise(uint32_t seed)
    {
        for (int i = 0; i < 256; ++i) {
            seed = seed * 1664525u + 1013904223u;
            m_values[size_t(i)] = float(seed >> 8) / float(1 << 24);
        }
    }

    float At(float x, float y, int period) const
    {
        const int x0 = int(std::floor(x));
        const int y0 = int(std::floor(y));
        const float fx = Smooth(x - float(x0));
        const float fy = Smooth(y - float(y0));
        const auto v = [&](int ix, int iy) {
            ix = ((ix % period) + period) % period;
            iy = ((iy % period) + period) % period;
            return m_values[size_t((ix * 31 + iy * 57 + ix * iy) & 255)];
        };
        const float top = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * fx;
        const float bottom = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * fx;
        return top + (bottom - top) * fy;
    }

    /// Several octaves of the noise, 0 to about 1.
    float Turbulence(float u, float v, int octaves) const
    {
        float sum = 0;
        float weight = 0.5f;
        int period = 4;
        for (int i = 0; i < octaves; ++i) {
            sum += At(u * float(period), v * float(period), period) * weight;
            weight *= 0.5f;
            period *= 2;
        }
        return sum;
    }

private:
    static float Smooth(float t) { return t * t * (3 - 2 * t); }
    std::array<float, 256> m_values{};
};

QRgb Mix(QRgb a, QRgb b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const auto channel = [t](int x, int y) { return int(float(x) + float(y - x) * t); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)));
}

using Shader = std::function<QRgb(float u, float v, const Noise& noise)>;

struct Texture
{
    const char* name;
    uint32_t seed;
    Shader shade;
};

const double kTau = 2 * std::numbers::pi;

const Texture kTextures[] = {
    {"wood", 7,
     [](float u, float v, const Noise& n) {
         const float ring = std::sin(float(kTau) * (u * 6 + n.Turbulence(u, v, 4) * 3));
         return Mix(qRgb(122, 74, 38), qRgb(196, 140, 86),
                    0.5f + 0.5f * ring + (n.At(u * 64, v * 4, 64) - 0.5f) * 0.3f);
     }},
    {"marble", 11,
     [](float u, float v, const Noise& n) {
         const float vein = std::abs(std::sin(float(kTau) * (u + v + n.Turbulence(u, v, 5) * 2)));
         return Mix(qRgb(120, 120, 130), qRgb(240, 238, 232), std::pow(vein, 0.3f));
     }},
    {"paper", 13,
     [](float u, float v, const Noise& n) {
         return Mix(qRgb(222, 214, 190), qRgb(250, 246, 232), 0.6f + (n.Turbulence(u, v, 6) - 0.45f) * 1.2f);
     }},
    {"metal", 17,
     [](float u, float v, const Noise& n) {
         const float streak = n.At(u * 4, v * 128, 128);
         return Mix(qRgb(110, 116, 124), qRgb(214, 220, 228), 0.35f + 0.3f * std::sin(float(kTau) * v) + streak * 0.4f);
     }},
    {"cloth", 19,
     [](float u, float v, const Noise& n) {
         const float warp = std::sin(float(kTau) * u * 64) * std::sin(float(kTau) * v * 8);
         const float weft = std::sin(float(kTau) * v * 64) * std::sin(float(kTau) * u * 8);
         return Mix(qRgb(150, 40, 50), qRgb(220, 90, 90),
                    0.5f + 0.25f * (warp + weft) + (n.At(u * 32, v * 32, 32) - 0.5f) * 0.3f);
     }},
    {"granite", 23,
     [](float u, float v, const Noise& n) {
         const float speck = n.At(u * 128, v * 128, 128);
         const QRgb base = Mix(qRgb(90, 86, 84), qRgb(170, 160, 156), n.Turbulence(u, v, 4) * 1.4f);
         return speck > 0.8f ? qRgb(30, 28, 28) : speck < 0.15f ? qRgb(230, 220, 214) : base;
     }},
    {"leather", 29,
     [](float u, float v, const Noise& n) {
         const float grain = std::abs(n.At(u * 48, v * 48, 48) - 0.5f) * 2;
         return Mix(qRgb(70, 36, 18), qRgb(140, 80, 42), 0.3f + grain * 0.6f + (n.Turbulence(u, v, 3) - 0.4f) * 0.5f);
     }},
    {"cork", 31,
     [](float u, float v, const Noise& n) {
         const float grain = n.At(u * 96, v * 96, 96);
         return Mix(qRgb(150, 104, 60), qRgb(222, 180, 126), grain * 0.9f + n.Turbulence(u, v, 3) * 0.3f);
     }},
    {"sand", 37,
     [](float u, float v, const Noise& n) {
         const float dune = std::sin(float(kTau) * (v * 5 + n.Turbulence(u, v, 3)));
         return Mix(qRgb(200, 170, 120), qRgb(240, 218, 170),
                    0.5f + 0.2f * dune + (n.At(u * 128, v * 128, 128) - 0.5f) * 0.5f);
     }},
    {"brick", 41,
     [](float u, float v, const Noise& n) {
         const int row = int(v * 8);
         const float x = u * 4 + (row % 2 ? 0.5f : 0.0f);
         const bool mortar = std::fmod(v * 8, 1.0f) < 0.12f || std::fmod(x, 1.0f) < 0.06f;
         if (mortar)
             return Mix(qRgb(190, 186, 176), qRgb(220, 216, 206), n.At(u * 64, v * 64, 64));
         return Mix(qRgb(140, 50, 36), qRgb(190, 90, 60), n.Turbulence(u, v, 5));
     }},
    {"denim", 43,
     [](float u, float v, const Noise& n) {
         const float twill = std::sin(float(kTau) * (u + v) * 48);
         return Mix(qRgb(30, 50, 100), qRgb(90, 120, 170),
                    0.45f + 0.25f * twill + (n.At(u * 64, v * 64, 64) - 0.5f) * 0.4f);
     }},
    {"water", 47,
     [](float u, float v, const Noise& n) {
         const float t = n.Turbulence(u, v, 4);
         const float caustic = std::abs(std::sin(float(kTau) * (t * 4 + u)) * std::sin(float(kTau) * (t * 4 + v)));
         return Mix(qRgb(20, 90, 150), qRgb(150, 220, 240), std::pow(caustic, 0.5f));
     }},
};

bool WriteTextures(const QString& folder)
{
    QDir().mkpath(folder);
    for (const Texture& texture : kTextures) {
        const Noise noise(texture.seed);
        QImage picture(kTextureSize, kTextureSize, QImage::Format_RGB32);
        for (int y = 0; y < kTextureSize; ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < kTextureSize; ++x)
                line[x] = texture.shade(float(x) / kTextureSize, float(y) / kTextureSize, noise);
        }
        const QString path = folder + u'/' + QLatin1String(texture.name) + QStringLiteral(".jpg");
        if (!picture.save(path, "JPG", 88)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

/// The style drawn on a sample that fills the icon: "Aa", or two characters in a column for vertical writing.
QImage StyleIcon(ATR_TXT_2D attributes, const VECSHAPE& shape)
{
    const QString sample = attributes.IsVertText() ? QStringLiteral("文字") : QStringLiteral("Aa");
    CObjText probe(Rect{0, 0, 10, 10});
    probe.SetText(sample);
    probe.SetAttr(attributes, shape);
    const QSize bound = probe.GetBndRect().size();
    const int percent = std::max(
        1, std::min(kIconRoom * 100 / std::max(bound.width(), 1), kIconRoom * 100 / std::max(bound.height(), 1)));
    attributes.Scale(percent);
    CObjText text(Rect{0, 0, 10, 10});
    text.SetText(sample);
    text.SetAttr(attributes, shape);
    const Rect bounds = text.GetBndRect();
    text.Move((kIconSize - bounds.width()) / 2 - bounds.left, (kIconSize - bounds.height()) / 2 - bounds.top, true);

    CDib24 image;
    image.Create(QSize(kIconSize, kIconSize), uint8_t(236));
    text.Render(&image, image.GetRect(), PageMapping());
    QImage icon(kIconSize, kIconSize, QImage::Format_RGB32);
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const COLORREF c = image.GetPixel(x, y);
            icon.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
        }
    return icon;
}

bool WriteStyleIcons(const QString& textures, const QString& styles)
{
    QStringList files;
    CCF::FindFile(styles, QStringLiteral("*.txa"), &files);
    for (const QString& file : files) {
        QString icon;
        ATR_TXT_2D attributes;
        VECSHAPE shape;
        if (!ReadTextStyle(file, &icon, &attributes, &shape)) {
            std::fprintf(stderr, "not a style: %s\n", qPrintable(file));
            return false;
        }
        if (attributes.fillType == kTextFillTexture)
            attributes.fillTexture = textures + u'/' + QFileInfo(attributes.fillTexture).fileName();
        if (!StyleIcon(attributes, shape).save(icon, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(icon));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: retouch_text_art TEXTURE-FOLDER STYLE-FOLDER PROGRAM-FOLDER\n");
        return 2;
    }
    platform::SetProgramFolder(QString::fromLocal8Bit(argv[3]));
    const QString textures = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString styles = QString::fromLocal8Bit(argv[2]);
    return WriteTextures(textures) && WriteStyleIcons(textures, styles) ? 0 : 1;
}
