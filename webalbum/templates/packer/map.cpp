// Draws the map of Japan that the album's map page shows behind its prefecture cells: 800 x 600 pixels, each
// prefecture a region around the centre of its cell, and writes it as a GIF file, which is what the pages name.
//
// hptmap OUTPUT-FILE

#include "../../engine/src/prefectures.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>

#include <cstdio>
#include <unordered_map>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

const QColor kSea(0xcf, 0xe6, 0xf0);
const QColor kBorder(0x9c, 0x93, 0x84);
const QColor kLand[4] = {QColor(0xf2, 0xec, 0xd8), QColor(0xe3, 0xee, 0xd2), QColor(0xf4, 0xe0, 0xcc),
                         QColor(0xe8, 0xe4, 0xf0)};

/// How far a prefecture's land reaches from its centre: the large northern island, the small southern one, the rest.
double Reach(int row)
{
    return row == 0 ? 95.0 : row == pagorna::kPrefectureCount - 1 ? 16.0 : 33.0;
}

/// The half of the plane on the side of `inside` of the line half-way between the two centres.
QPolygonF Clip(const QPolygonF& polygon, QPointF inside, QPointF other)
{
    const QPointF middle = (inside + other) / 2;
    const QPointF normal = other - inside;
    const auto side = [&](QPointF p) { return QPointF::dotProduct(p - middle, normal); };
    QPolygonF result;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double sa = side(a), sb = side(b);
        if (sa <= 0)
            result << a;
        if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0))
            result << a + (b - a) * (sa / (sa - sb));
    }
    return result;
}

QImage DrawMap()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kSea);
    QPainter painter(&image);
    painter.setPen(QPen(kBorder, 1));
    for (int row = 0; row < pagorna::kPrefectureCount; ++row) {
        const QPointF centre(pagorna::MapCentreX(pagorna::kPrefectures[row]),
                             pagorna::MapCentreY(pagorna::kPrefectures[row]));
        QPolygonF region;
        for (int step = 0; step < 36; ++step) {
            const double angle = step * M_PI / 18;
            region << centre + QPointF(std::cos(angle), std::sin(angle) * 0.9) * Reach(row);
        }
        for (int other = 0; other < pagorna::kPrefectureCount; ++other)
            if (other != row)
                region = Clip(region, centre,
                              QPointF(pagorna::MapCentreX(pagorna::kPrefectures[other]),
                                      pagorna::MapCentreY(pagorna::kPrefectures[other])));
        painter.setBrush(kLand[row % 4]);
        painter.drawPolygon(region);
    }
    painter.end();
    return image;
}

/// GIF's variable-length codes, packed from the lowest bit, in blocks of at most 255 bytes.
class CodeWriter
{
public:
    explicit CodeWriter(QByteArray& out) : m_out(out) {}
    void write(int code, int size)
    {
        m_bits |= uint32_t(code) << m_count;
        m_count += size;
        while (m_count >= 8) {
            put(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    void finish()
    {
        if (m_count > 0)
            put(char(m_bits & 0xFF));
        flush();
        m_out.append(char(0));
    }

private:
    void put(char byte)
    {
        m_block.append(byte);
        if (m_block.size() == 255)
            flush();
    }
    void flush()
    {
        if (m_block.isEmpty())
            return;
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }

    QByteArray& m_out;
    QByteArray m_block;
    uint32_t m_bits = 0;
    int m_count = 0;
};

QByteArray EncodeGif(const QImage& picture)
{
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    constexpr int kDepth = 8;
    QByteArray out("GIF89a");
    const auto word = [&](int value) {
        out.append(char(value & 0xFF));
        out.append(char((value >> 8) & 0xFF));
    };
    word(indexed.width());
    word(indexed.height());
    out.append(char(0xF0 | (kDepth - 1)));
    out.append(char(0));
    out.append(char(0));
    const QList<QRgb> colours = indexed.colorTable();
    for (int i = 0; i < (1 << kDepth); ++i) {
        const QRgb c = i < colours.size() ? colours[i] : 0;
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(char(0x2C));
    word(0);
    word(0);
    word(indexed.width());
    word(indexed.height());
    out.append(char(0));
    out.append(char(kDepth));

    CodeWriter codes(out);
    const int clear = 1 << kDepth, end = clear + 1;
    int size = kDepth + 1, last = end;
    std::unordered_map<uint32_t, int> table;
    codes.write(clear, size);
    int current = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            const int value = row[x];
            if (current < 0) {
                current = value;
                continue;
            }
            const uint32_t key = (uint32_t(current) << 8) | uint32_t(value);
            if (const auto found = table.find(key); found != table.end()) {
                current = found->second;
                continue;
            }
            codes.write(current, size);
            table.emplace(key, ++last);
            if (last >= (1 << size))
                ++size;
            if (last == 4095) {
                codes.write(clear, size);
                table.clear();
                size = kDepth + 1;
                last = end;
            }
            current = value;
        }
    }
    codes.write(current, size);
    codes.write(end, size);
    codes.finish();
    out.append(char(0x3B));
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: hptmap OUTPUT-FILE\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(EncodeGif(DrawMap())) < 0) {
        std::fprintf(stderr, "hptmap: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
