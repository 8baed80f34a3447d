// Draws the digit pictures of the access counter: for each style ten BMP files, "STYLE-DIGIT.dat", which the server
// script sends as the top page's counter. The top left pixel of each picture is its background, which the settings
// window shows in its own colour.
//
// hptdigits OUTPUT-FOLDER

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cstdio>

namespace {

constexpr QSize kSize(18, 26);
const QColor kSlate(0x2c, 0x57, 0x67);
const QColor kAccent(0xe8, 0x91, 0x3a);
const QColor kPaper(0xff, 0xff, 0xff);

/// The segments a-g of a seven-segment digit, a bit each: a top, b upper right, c lower right, d bottom,
/// e lower left, f upper left, g middle.
constexpr std::array<int, 10> kSegments = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

/// Rows of a 5 x 7 dot matrix digit, the leftmost dot in the highest of five bits.
constexpr std::array<std::array<int, 7>, 10> kDots = {{
    {0x0e, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0e},
    {0x04, 0x0c, 0x04, 0x04, 0x04, 0x04, 0x0e},
    {0x0e, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1f},
    {0x1f, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0e},
    {0x02, 0x06, 0x0a, 0x12, 0x1f, 0x02, 0x02},
    {0x1f, 0x10, 0x1e, 0x01, 0x01, 0x11, 0x0e},
    {0x06, 0x08, 0x10, 0x1e, 0x11, 0x11, 0x0e},
    {0x1f, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0e, 0x11, 0x11, 0x0e, 0x11, 0x11, 0x0e},
    {0x0e, 0x11, 0x11, 0x0f, 0x01, 0x02, 0x0c},
}};

/// One segment as a bar with pointed ends, from `from` to `to`.
QPainterPath Bar(QPointF from, QPointF to, double thickness)
{
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-along.y() * thickness / 2, along.x() * thickness / 2);
    const QPointF tip = along * (thickness / 2);
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(from + tip + across);
    path.lineTo(to - tip + across);
    path.lineTo(to);
    path.lineTo(to - tip - across);
    path.lineTo(from + tip - across);
    path.closeSubpath();
    return path;
}

void DrawSegments(QPainter& painter, int digit, QRectF box, double thickness, const QColor& on, const QColor& off)
{
    const double l = box.left(), r = box.right(), t = box.top(), b = box.bottom(), m = box.center().y();
    const double gap = 1.0;
    const std::array<QPainterPath, 7> bars = {
        Bar({l + gap, t}, {r - gap, t}, thickness), Bar({r, t + gap}, {r, m - gap}, thickness),
        Bar({r, m + gap}, {r, b - gap}, thickness), Bar({l + gap, b}, {r - gap, b}, thickness),
        Bar({l, m + gap}, {l, b - gap}, thickness), Bar({l, t + gap}, {l, m - gap}, thickness),
        Bar({l + gap, m}, {r - gap, m}, thickness),
    };
    for (int segment = 0; segment < 7; ++segment) {
        const bool lit = kSegments[size_t(digit)] & (1 << segment);
        if (lit || off.isValid())
            painter.fillPath(bars[size_t(segment)], lit ? on : off);
    }
}

/// Style 0: slate segments on white paper.
void DrawPlain(QPainter& painter, int digit)
{
    painter.fillRect(QRect(QPoint(), kSize), kPaper);
    DrawSegments(painter, digit, QRectF(4, 3.5, 10, 19), 2.6, kSlate, QColor());
}

/// Style 1: a lit display, warm segments on a dark tile with the unlit ones faintly shown.
void DrawDisplay(QPainter& painter, int digit)
{
    painter.fillRect(QRect(QPoint(), kSize), kPaper);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(0.5, 0.5, kSize.width() - 1, kSize.height() - 1), 3, 3);
    painter.fillPath(tile, QColor(0x1d, 0x3a, 0x45));
    DrawSegments(painter, digit, QRectF(4.5, 4, 9, 18), 2.4, kAccent, QColor(0x2f, 0x4d, 0x58));
}

/// Style 2: round dots of a 5 x 7 matrix in slate on a pale card with a slate rim.
void DrawDots(QPainter& painter, int digit)
{
    painter.fillRect(QRect(QPoint(), kSize), kPaper);
    painter.setPen(QPen(kSlate, 1));
    painter.setBrush(QColor(0xe9, 0xf1, 0xf4));
    painter.drawRoundedRect(QRectF(0.5, 0.5, kSize.width() - 1, kSize.height() - 1), 2, 2);
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 5; ++column) {
            const bool lit = kDots[size_t(digit)][size_t(row)] & (0x10 >> column);
            painter.setBrush(lit ? kSlate : QColor(0xd3, 0xe0, 0xe5));
            painter.drawEllipse(QPointF(3.5 + column * 2.75, 4.75 + row * 2.75), 1.2, 1.2);
        }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: hptdigits OUTPUT-FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    using Draw = void (*)(QPainter&, int);
    const std::array<Draw, 3> styles = {DrawPlain, DrawDisplay, DrawDots};
    for (size_t style = 0; style < styles.size(); ++style)
        for (int digit = 0; digit < 10; ++digit) {
            QImage picture(kSize, QImage::Format_RGB32);
            {
                QPainter painter(&picture);
                painter.setRenderHint(QPainter::Antialiasing);
                styles[style](painter, digit);
            }
            const QString name = QStringLiteral("%1/%2-%3.dat").arg(folder).arg(style).arg(digit);
            if (!picture.convertToFormat(QImage::Format_RGB888).save(name, "BMP")) {
                std::fprintf(stderr, "hptdigits: cannot write %s\n", qPrintable(name));
                return 1;
            }
        }
    return 0;
}
