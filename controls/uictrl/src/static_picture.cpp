#include <uictrl/static_picture.h>

#include <cmlib/dib.h>

#include <QStringList>

#include <cstdio>

namespace {

constexpr QSize kMarkedSize(640, 480);
constexpr int kLargeSide = 1600;
constexpr int kFrameWidth = 4;

// Decodes a file upright. A picture that has no orientation is upright as it is.
HRESULT DecodeUpright(const QString& path, CCMDIB& picture)
{
    const HRESULT decoded = picture.Load(path, kLoadMain);
    if (FAILED(decoded)) {
        return decoded;
    }
    HRESULT read = S_OK;
    const int orientation = picture.GetOrientationInfo(path, &read);
    if (FAILED(read) || orientation <= 1) {
        return decoded;
    }
    const HRESULT turned = picture.RotationFilter2(orientation);
    // A mirrored orientation is shown as it is stored.
    return turned == E_INVALIDARG ? decoded : turned;
}

// Frames each shown mark "shown x y halfWidth halfHeight|" in red, inside the picture only.
void DrawMarks(QImage& image, const QString& marks)
{
    if (image.isNull()) {
        return;
    }
    const QRect bounds = image.rect();
    const int end = marks.lastIndexOf('|');
    if (end < 0) {
        return;
    }
    const QStringList items = marks.left(end).split('|');
    for (const QString& item : items) {
        int shown = 0, x = 0, y = 0, halfWidth = 0, halfHeight = 0;
        const QByteArray text = item.toLatin1();
        if (std::sscanf(text.constData(), "%d %d %d %d %d", &shown, &x, &y, &halfWidth, &halfHeight) < 1 ||
            shown == 0) {
            continue;
        }
        const QRect mark(QPoint(x - halfWidth, y - halfHeight), QPoint(x + halfWidth, y + halfHeight));
        const QRect inner = mark.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
        const QRect visible = mark.intersected(bounds);
        for (int py = visible.top(); py <= visible.bottom(); ++py) {
            for (int px = visible.left(); px <= visible.right(); ++px) {
                if (!inner.contains(px, py)) {
                    image.setPixel(px, py, qRgb(255, 0, 0));
                }
            }
        }
    }
}

} // namespace

HRESULT StaticPicture::load(const QString& path)
{
    m_image = {};
    if (path.isEmpty()) {
        return S_OK;
    }
    CCMDIB picture;
    const HRESULT result = DecodeUpright(path, picture);
    if (SUCCEEDED(result)) {
        m_image = picture.ToImage();
    }
    return result;
}

HRESULT StaticPicture::loadMarked(const QString& path, const QString& marks)
{
    m_image = {};
    CCMDIB picture;
    const HRESULT result = path.isEmpty() ? E_FAIL : DecodeUpright(path, picture);
    if (SUCCEEDED(result) && SUCCEEDED(picture.ResizeFilter(kMarkedSize, nullptr, kScaleFit))) {
        m_image = picture.ToImage().convertToFormat(QImage::Format_RGB32);
        DrawMarks(m_image, marks);
    }
    return result;
}

HRESULT StaticPicture::shrink(const QSize& size)
{
    if (m_image.isNull() || m_image.width() < size.width() || m_image.height() < size.height() || size.width() <= 0) {
        return E_FAIL;
    }
    if (m_image.width() <= kLargeSide && m_image.height() <= kLargeSide) {
        return S_OK;
    }
    const int height = static_cast<int>(static_cast<int64_t>(m_image.height()) * size.width() / m_image.width());
    CCMDIB picture = CCMDIB::FromImage(m_image);
    const HRESULT result = picture.ResizeFilter(QSize(size.width(), std::max(1, height)), nullptr, kScaleFit);
    if (SUCCEEDED(result)) {
        m_image = picture.ToImage();
    }
    return result;
}

void StaticPicture::drawHistogram(const HistogramLevels& levels)
{
    constexpr int kWidth = 128;
    constexpr int kHeight = 64;
    const QRgb background = qRgb(44, 86, 103);
    m_image = QImage(kWidth, kHeight, QImage::Format_RGB32);
    m_image.fill(background);
    for (int level = 0; level < 64; ++level) {
        const int bar = std::min<int>(levels[level], kHeight);
        for (int column = 0; column < 2; ++column) {
            const int grey = 4 * level + 2 * column;
            for (int row = 0; row < bar; ++row) {
                m_image.setPixel(2 * level + column, kHeight - 1 - row, qRgb(grey, grey, grey));
            }
        }
    }
}
