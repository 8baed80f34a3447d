#include <uictrl/statics.h>

#include <platform/art.h>
#include <platform/qt_color.h>

#include <QApplication>
#include <QFile>
#include <QPainter>

namespace {

constexpr QSize kStatusSize(398, 21);

struct LoadedPicture
{
    QIcon icon;
    QSize size;
};

LoadedPicture LoadPicture(const QString& resource)
{
    if (resource.endsWith(".svg", Qt::CaseInsensitive)) {
        const QImage normal = platform::RenderArt(resource);
        if (normal.isNull()) {
            return {};
        }
        return {platform::ArtIcon(resource), normal.size()};
    }
    const QPixmap pixmap(resource);
    if (pixmap.isNull()) {
        return {};
    }
    return {QIcon(pixmap), pixmap.deviceIndependentSize().toSize()};
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------------

CBitmapStatic::CBitmapStatic(QWidget* parent) : QWidget(parent) {}

HRESULT CBitmapStatic::SetFileName(const QString& path)
{
    const HRESULT result = m_picture.load(path);
    pictureChanged();
    return result;
}

HRESULT CBitmapStatic::SetFileNameEx(const QString& path, const QString& marks)
{
    const HRESULT result = m_picture.loadMarked(path, marks);
    pictureChanged();
    return result;
}

HRESULT CBitmapStatic::ResizeBmpStatic(const QSize& size)
{
    const HRESULT result = m_picture.shrink(size);
    pictureChanged();
    return result;
}

HRESULT CBitmapStatic::SetHistogram(const HistogramLevels& levels)
{
    m_picture.drawHistogram(levels);
    pictureChanged();
    return S_OK;
}

void CBitmapStatic::setPicture(const StaticPicture& picture)
{
    m_picture = picture;
    pictureChanged();
}

int64_t CBitmapStatic::notifySlideCore(uint64_t wParam, int64_t lParam)
{
    int64_t result = 0;
    emit slideCoreNotified(wParam, lParam, result);
    return result;
}

void CBitmapStatic::pictureChanged()
{
    m_scaled = {};
    update();
}

void CBitmapStatic::paintEvent(QPaintEvent*)
{
    const QImage& image = m_picture.image();
    if (image.isNull() || width() <= 0 || height() <= 0) {
        return;
    }
    const QSize device = size() * devicePixelRatioF();
    if (m_scaled.isNull() || m_scaled.size() != device) {
        m_scaled = QPixmap::fromImage(image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(devicePixelRatioF());
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_scaled);
}

// ---------------------------------------------------------------------------------------------------------------------

CVIsualStatus::CVIsualStatus(QWidget* parent)
    : CBitmapStatic(parent), m_background(platform::ArtIcon(":/Widgetra/status_background.svg"))
{
    QFont font = QApplication::font();
    font.setItalic(false);
    font.setUnderline(false);
    font.setWeight(QFont::Normal);
    font.setPixelSize(17);
    setFont(font);
}

void CVIsualStatus::SetMassege(const QString& text)
{
    if (text == m_message) {
        return;
    }
    m_message = text;
    update();
}

QSize CVIsualStatus::sizeHint() const
{
    return kStatusSize;
}

void CVIsualStatus::paintEvent(QPaintEvent*)
{
    const qreal scale = devicePixelRatioF();
    QImage canvas(kStatusSize * scale, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        m_background.paint(&painter, QRect(QPoint(), kStatusSize));
        // White text by difference: the message shows in the inverse colours of the background.
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.setFont(font());
        painter.setPen(Qt::white);
        painter.drawText(QRect(5, 2, 390, 160), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_message);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, canvas);
}

// ---------------------------------------------------------------------------------------------------------------------

CBitmapMessage::CBitmapMessage(QWidget* parent) : QWidget(parent) {}

bool CBitmapMessage::SetBitmapID(const QString& resource)
{
    m_bitmap = {};
    m_bitmapSize = {};
    const LoadedPicture picture = LoadPicture(resource);
    if (picture.icon.isNull()) {
        update();
        return false;
    }
    m_bitmap = picture.icon;
    m_bitmapSize = picture.size;
    SizeToContent();
    update();
    return true;
}

void CBitmapMessage::SetMessageString(const QString& text)
{
    m_message = text;
    if (isVisible()) {
        update();
    }
}

bool CBitmapMessage::SetInfoID(const QString& resource, const QString& text)
{
    if (!SetBitmapID(resource)) {
        return false;
    }
    SetMessageString(text);
    return true;
}

void CBitmapMessage::SetAutoFormat(bool on)
{
    m_autoFormat = on;
    update();
}

int CBitmapMessage::SetTextLine(int lines)
{
    const int previous = m_lines;
    m_lines = lines;
    update();
    return previous;
}

void CBitmapMessage::SizeToContent()
{
    if (m_bitmapSize.isValid()) {
        setFixedSize(m_bitmapSize);
    }
}

void CBitmapMessage::SizeToContent(QWidget& window, const QPixmap& bitmap)
{
    window.resize(GetXYSize(bitmap));
}

QSize CBitmapMessage::GetXYSize(const QPixmap& bitmap)
{
    return bitmap.deviceIndependentSize().toSize();
}

bool CBitmapMessage::StrCRCut(const QString& text)
{
    return text.indexOf('\n', 1) > 0;
}

bool CBitmapMessage::StrCRCut(const QString& text, QString& first, QString& second)
{
    const int feed = text.indexOf('\n', 1);
    if (feed <= 0) {
        return false;
    }
    first = text.left(feed);
    if (first.endsWith('\r')) {
        first.chop(1);
    }
    second = text.mid(feed + 1);
    return true;
}

void CBitmapMessage::TextOut(QPainter& painter, const QRect& area) const
{
    QString first = m_message;
    QString second;
    if (m_lines >= 2 && !StrCRCut(m_message, first, second)) {
        return;
    }
    painter.save();
    QFont font = painter.font();
    QFontMetrics metrics(font);
    const QString& longer = second.size() >= first.size() && m_lines >= 2 ? second : first;
    const int textWidth = metrics.horizontalAdvance(longer);
    int top = m_lines >= 2 ? 6 : (area.height() - metrics.height()) / 2 + 1;
    if (m_autoFormat && textWidth > area.width()) {
        const double shrink = textWidth == 0 ? 0.0 : static_cast<double>(area.width()) / textWidth;
        font.setPixelSize(std::max(1, static_cast<int>(shrink * 16)));
        font.setWeight(QFont::Normal);
        painter.setFont(font);
        metrics = QFontMetrics(font);
        top = m_lines >= 2 ? 6 : (area.height() - metrics.height()) / 2 + 1;
    }
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    painter.drawText(QRect(area.left() + 5, area.top() + top, area.width() - 5, metrics.height()), flags, first);
    if (m_lines >= 2) {
        painter.drawText(
            QRect(area.left() + 5, area.top() + top + area.height() / 2, area.width() - 5, metrics.height()), flags,
            second);
    }
    painter.restore();
}

void CBitmapMessage::paintEvent(QPaintEvent*)
{
    if (m_bitmap.isNull()) {
        return;
    }
    QPainter painter(this);
    m_bitmap.paint(&painter, QRect(QPoint(), m_bitmapSize));
    if (!m_message.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        TextOut(painter, rect());
    }
}

// ---------------------------------------------------------------------------------------------------------------------

CColorStatic::CColorStatic(QWidget* parent) : QWidget(parent) {}

void CColorStatic::setColor(COLORREF color)
{
    m_color = color;
    update();
}

void CColorStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), platform::ToQColor(m_color));
}
