#include <platform/art.h>

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace platform {
namespace {

/// What mixing a channel value with `toward` by `share` gives, for every value: a derived picture looks its pixels'
/// channels up instead of rounding each afresh.
using ChannelTable = std::array<uint8_t, 256>;

ChannelTable MixTable(int toward, double share)
{
    ChannelTable table{};
    for (int from = 0; from < 256; ++from)
        table[size_t(from)] = uint8_t(std::lround(from + (toward - from) * share));
    return table;
}

QRgb Mixed(QRgb color, const ChannelTable& table)
{
    return qRgba(table[size_t(qRed(color))], table[size_t(qGreen(color))], table[size_t(qBlue(color))], qAlpha(color));
}

/// Turns each pixel of `line` as `state` has it: brighter, darker, grey and faint, or light where it is dark.
void DeriveLine(QRgb* line, int width, ArtState state)
{
    switch (state) {
    case ArtState::Hover: {
        static const ChannelTable brighter = MixTable(255, 0.3);
        for (int x = 0; x < width; ++x)
            line[x] = Mixed(line[x], brighter);
        break;
    }
    case ArtState::Pressed: {
        static const ChannelTable darker = MixTable(0, 0.3);
        for (int x = 0; x < width; ++x)
            line[x] = Mixed(line[x], darker);
        break;
    }
    case ArtState::Disabled: {
        static const ChannelTable faint = MixTable(255, 0.35);
        for (int x = 0; x < width; ++x) {
            const int grey = faint[size_t(qGray(line[x]))];
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 5);
        }
        break;
    }
    case ArtState::Selected: {
        // Dark strokes would vanish into the highlight; the light fills and the warm accent keep their colour.
        static const ChannelTable light = MixTable(255, 0.85);
        for (int x = 0; x < width; ++x)
            if (qGray(line[x]) < 128)
                line[x] = Mixed(line[x], light);
        break;
    }
    case ArtState::Normal:
        break;
    }
}

/// The size at which a drawing of size `own` fits into `box` in its own proportions.
QSize FittedSize(QSize own, QSize box)
{
    if (own.isEmpty())
        return box;
    return own.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

/// A parsed drawing, which draws for one caller at a time.
struct Drawing
{
    explicit Drawing(const QString& path) : renderer(path) {}

    std::mutex drawing;
    QSvgRenderer renderer;
};

/// The drawing of `path`. A resource's is parsed once and kept, since resources stay as they are while the program
/// runs; one that cannot be read is not kept, since the library that holds it may not be loaded yet. A file is parsed
/// afresh at each call: it may change.
std::shared_ptr<Drawing> DrawingOf(const QString& path)
{
    if (!path.startsWith(u':') && !path.startsWith(QLatin1String("qrc:")))
        return std::make_shared<Drawing>(path);
    static std::mutex lock;
    // Never destroyed, so that no renderer goes after the application object at the exit.
    static auto* const kept = new std::map<QString, std::shared_ptr<Drawing>>;
    {
        const std::lock_guard guard(lock);
        if (const auto found = kept->find(path); found != kept->end())
            return found->second;
    }
    auto drawing = std::make_shared<Drawing>(path);
    if (!drawing->renderer.isValid())
        return drawing;
    const std::lock_guard guard(lock);
    return kept->try_emplace(path, std::move(drawing)).first->second;
}

ArtState StateOf(QIcon::Mode mode)
{
    switch (mode) {
    case QIcon::Active:
        return ArtState::Hover;
    case QIcon::Disabled:
        return ArtState::Disabled;
    case QIcon::Selected:
        return ArtState::Selected;
    case QIcon::Normal:
        break;
    }
    return ArtState::Normal;
}

class ArtEngine : public QIconEngine
{
public:
    explicit ArtEngine(QString path) : m_path(std::move(path))
    {
        const std::shared_ptr<Drawing> drawing = DrawingOf(m_path);
        const std::lock_guard lock(drawing->drawing);
        m_valid = drawing->renderer.isValid();
        m_ownSize = drawing->renderer.defaultSize();
    }

    QIconEngine* clone() const override { return new ArtEngine(m_path); }
    QString key() const override { return QStringLiteral("pictavo-art"); }
    bool isNull() override { return !m_valid; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return m_valid ? FittedSize(m_ownSize, size) : QSize();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return render(size, mode, state, 1);
    }

    QPixmap scaledPixmap(const QSize& asked, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // This Qt asks in device pixels.
        const QSize size = scale > 0 ? (QSizeF(asked) / scale).toSize() : asked;
#else
        const QSize size = asked;
#endif
        return render(size, mode, state, scale);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        const QPixmap picture = render(rect.size(), mode, state, scale);
        const QSize shown = picture.deviceIndependentSize().toSize();
        painter->drawPixmap(
            QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2, (rect.height() - shown.height()) / 2),
                  shown),
            picture);
    }

private:
    /// Drawn afresh for each logical size, mode and scale, and kept.
    QPixmap render(QSize size, QIcon::Mode mode, QIcon::State state, qreal scale)
    {
        const auto key = std::make_tuple(size.width(), size.height(), int(mode), scale);
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_pixmaps.find(key); found != m_pixmaps.end())
            return found->second;
        const QPixmap pixmap =
            QPixmap::fromImage(RenderArt(m_path, actualSize(size, mode, state), scale, StateOf(mode)));
        m_pixmaps[key] = pixmap;
        return pixmap;
    }

    QString m_path;
    bool m_valid = false;
    QSize m_ownSize;
    std::mutex m_mutex;
    std::map<std::tuple<int, int, int, qreal>, QPixmap> m_pixmaps;
};

} // namespace

QImage RenderArt(const QString& path, QSize size, qreal scale, ArtState state)
{
    const std::shared_ptr<Drawing> drawing = DrawingOf(path);
    std::unique_lock lock(drawing->drawing);
    QSvgRenderer& renderer = drawing->renderer;
    if (!renderer.isValid() || scale <= 0)
        return {};
    const QSize logical = size.isValid() && !size.isEmpty() ? size : renderer.defaultSize();
    // Drawn at the device's own resolution, never scaled up from a smaller picture, so that edges stay sharp.
    const QSize device(int(std::lround(logical.width() * scale)), int(std::lround(logical.height() * scale)));
    if (device.isEmpty())
        return {};
    QImage picture(device, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    lock.unlock();
    picture.setDevicePixelRatio(scale);
    return DeriveArtState(std::move(picture), state);
}

QImage DeriveArtState(QImage normal, ArtState state)
{
    if (state == ArtState::Normal || normal.isNull())
        return normal;
    const qreal scale = normal.devicePixelRatio();
    QImage picture = normal.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        DeriveLine(reinterpret_cast<QRgb*>(picture.scanLine(y)), picture.width(), state);
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    return picture;
}

QIcon ArtIcon(const QString& path)
{
    return QIcon(new ArtEngine(path));
}

} // namespace platform
