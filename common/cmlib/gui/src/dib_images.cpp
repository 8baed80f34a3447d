// The picture's conversions to and from Qt's pictures, its drawing, and the desktop's icon of a file.

#include <cmlib/dib.h>
#include <cmlib/icon_theme.h>
#include <cmlibgui/picture_drawing.h>
#include <platform/files.h>

#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>
#include <QPixmap>

CCMDIB CCMDIB::FromImage(const QImage& image)
{
    CCMDIB picture;
    if (image.isNull() || FAILED(picture.Init(image.size(), 24)) || !picture.CreateSection())
        return CCMDIB();
    const bool alpha = image.hasAlphaChannel();
    const QImage source = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int width = source.width();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uint8_t* out = picture.GetLine(y);
        for (int x = 0; x < width; ++x, out += 3) {
            const QRgb pixel = in[x];
            if (alpha) {
                const int a = qAlpha(pixel);
                const auto over = [a](int c) { return static_cast<uint8_t>((c * a + 255 * (255 - a) + 127) / 255); };
                out[0] = over(qBlue(pixel));
                out[1] = over(qGreen(pixel));
                out[2] = over(qRed(pixel));
            } else {
                out[0] = static_cast<uint8_t>(qBlue(pixel));
                out[1] = static_cast<uint8_t>(qGreen(pixel));
                out[2] = static_cast<uint8_t>(qRed(pixel));
            }
        }
    }
    return picture;
}

QImage CCMDIB::ToImage() const
{
    if (!m_pixels || m_header.biWidth <= 0 || m_header.biHeight <= 0)
        return {};
    QImage image(m_header.biWidth, m_header.biHeight, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const int width = m_header.biWidth;
    const bool plain = m_header.biBitCount == 24 && m_header.biCompression == BI_RGB;
    for (int y = 0; y < m_header.biHeight; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (plain) {
            const uint8_t* in = GetLine(y);
            for (int x = 0; x < width; ++x, in += 3)
                out[x] = qRgb(in[2], in[1], in[0]);
        } else {
            for (int x = 0; x < width; ++x) {
                const COLORREF c = GetPixel(x, y);
                out[x] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
            }
        }
    }
    return image;
}

QPixmap CCMDIB::CreateBitmap() const
{
    return QPixmap::fromImage(ToImage());
}

bool CCMDIB::Draw(QPainter* painter, QPoint position, QSize size) const
{
    if (!painter || !m_pixels)
        return false;
    painter->drawImage(QRect(position, size), ToImage());
    return true;
}

bool CCMDIB::Draw(QPainter* painter, int x, int y, int width, int height) const
{
    return Draw(painter, QPoint(x, y), QSize(width, height));
}

bool CCMDIB::Draw(QPainter* painter, QPoint position) const
{
    if (!painter || !m_pixels)
        return false;
    painter->drawImage(position, ToImage());
    return true;
}

bool CCMDIB::Draw(QPainter* painter, int x, int y) const
{
    return Draw(painter, QPoint(x, y));
}

HRESULT CCMDIB::Draw(QPainter* painter, const Rect& target) const
{
    return Draw(painter, target.topLeft(), target.size()) ? S_OK : E_FAIL;
}

namespace {

QImage LoadBmpForDrawing(const QString& path, bool transparent)
{
    QImage image(path, "BMP");
    if (image.isNull() || !transparent)
        return image;
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key)
                line[x] = 0;
        }
    }
    return image;
}

} // namespace

bool CCMDIB::Draw(QPainter* painter, const Rect& area, const QString& bmpPath, bool transparent, bool centre)
{
    const QImage image = LoadBmpForDrawing(bmpPath, transparent);
    if (!painter || image.isNull())
        return false;
    QPoint at = area.topLeft();
    if (centre)
        at = QPoint(area.left + (area.width() - image.width()) / 2, area.top + (area.height() - image.height()) / 2);
    painter->drawImage(at, image);
    return true;
}

bool CCMDIB::DrawFile(QPainter* painter, const Rect& area, const QString& bmpPath)
{
    return Draw(painter, area, bmpPath, true, true);
}

void CMGDrawPicture(QPainter& painter, const CCMDIB& picture, const Rect& source, const Rect& target)
{
    painter.drawImage(target.toQRect(), picture.ToImage(), source.toQRect());
}

HRESULT CCMDIB::GetIconFromFile(const QString& path, int width, int height)
{
    if (width <= 0 || height <= 0)
        width = height = 32;
    if (!platform::Examine(path))
        return platform::ResultFromErrno();
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    const int side = std::min(width, height);
    QPixmap pixmap = icon.pixmap(side, side);
    // Without a desktop, Qt knows no theme: the installed themes' own files serve.
    for (const QString& name : {type.iconName(), type.genericIconName(), QStringLiteral("text-x-generic")}) {
        if (!pixmap.isNull())
            break;
        if (const QString file = CMTLIconThemeFile(name, side); !file.isEmpty())
            pixmap = QIcon(file).pixmap(side, side);
    }
    if (pixmap.isNull())
        return E_FAIL;
    QImage canvas(width, height, QImage::Format_RGB32);
    if (canvas.isNull())
        return E_OUTOFMEMORY;
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.drawPixmap(QRect((width - side) / 2, (height - side) / 2, side, side), pixmap);
    }
    CCMDIB picture = FromImage(canvas);
    if (picture.IsEmpty())
        return E_OUTOFMEMORY;
    m_header = picture.m_header;
    m_colors = std::move(picture.m_colors);
    m_pixels = std::move(picture.m_pixels);
    return S_OK;
}
