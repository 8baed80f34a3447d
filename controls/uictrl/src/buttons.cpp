#include <uictrl/buttons.h>

#include <cmlib/dib.h>
#include <platform/art.h>
#include <platform/qt_color.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>

namespace {

bool IsDrawing(const QString& name)
{
    return name.endsWith(".svg", Qt::CaseInsensitive) || name.endsWith(".svgz", Qt::CaseInsensitive);
}

QImage ReadPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull() && QFileInfo::exists(path)) {
        // Formats that only the codec plug-ins know.
        CCMDIB picture;
        if (SUCCEEDED(picture.Load(path, kLoadMain))) {
            image = picture.ToImage();
        }
    }
    return image;
}

QStringList LocalFiles(const QMimeData* data)
{
    QStringList paths;
    if (data == nullptr) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            paths.append(url.toLocalFile());
        }
    }
    return paths;
}

int Index(ButtonFace face)
{
    return static_cast<int>(face);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------------

CButtonEx::CButtonEx(QWidget* parent) : QPushButton(parent)
{
    setMouseTracking(true);
}

void CButtonEx::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position().toPoint());
    QPushButton::mouseMoveEvent(event);
}

// ---------------------------------------------------------------------------------------------------------------------

CBitmapButtonEx::CBitmapButtonEx(QWidget* parent) : CButtonEx(parent)
{
    setAttribute(Qt::WA_Hover);
}

CBitmapButtonEx::Picture CBitmapButtonEx::loadResource(const QString& name)
{
    if (IsDrawing(name)) {
        const QImage normal = platform::RenderArt(name);
        if (normal.isNull()) {
            return {};
        }
        return {platform::ArtIcon(name), normal.size()};
    }
    const QImage image = ReadPicture(name);
    if (image.isNull()) {
        return {};
    }
    return {QIcon(QPixmap::fromImage(image)), image.size()};
}

CBitmapButtonEx::Picture CBitmapButtonEx::loadFile(const QString& path)
{
    return loadResource(path);
}

bool CBitmapButtonEx::loadPictures(const PictureNames& names, PictureLoader load)
{
    clearPictures();
    Picture normal = load(names[0]);
    if (normal.icon.isNull()) {
        update();
        return false;
    }
    m_pictures[0] = std::move(normal);
    m_normalName = names[0];
    bool complete = true;
    for (int face = 1; face < 4; ++face) {
        if (names[face].isEmpty()) {
            continue;
        }
        Picture picture = load(names[face]);
        if (picture.icon.isNull()) {
            complete = false;
        } else {
            m_pictures[face] = std::move(picture);
        }
    }
    updateGeometry();
    update();
    return complete;
}

bool CBitmapButtonEx::LoadArt(const QString& drawing, const QSize& size)
{
    clearPictures();
    const QImage normal = platform::RenderArt(drawing, size);
    if (normal.isNull()) {
        update();
        return false;
    }
    const QSize pictureSize = size.isValid() ? size : normal.size();
    const platform::ArtState states[] = {platform::ArtState::Normal, platform::ArtState::Pressed,
                                         platform::ArtState::Hover, platform::ArtState::Disabled};
    for (int face = 0; face < 4; ++face) {
        // Each state is its own drawing, so that it stays sharp at any size and scale.
        QIcon icon;
        for (const qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            QPixmap pixmap = QPixmap::fromImage(platform::RenderArt(drawing, pictureSize, scale, states[face]));
            pixmap.setDevicePixelRatio(scale);
            icon.addPixmap(pixmap);
        }
        m_pictures[face] = {icon, pictureSize};
    }
    m_normalName = drawing;
    updateGeometry();
    update();
    return true;
}

bool CBitmapButtonEx::LoadBitmaps(const QString& normal, const QString& pressed, const QString& focus,
                                  const QString& disabled)
{
    return loadPictures({normal, pressed, focus, disabled}, &CBitmapButtonEx::loadResource);
}

bool CBitmapButtonEx::LoadBitmapsEx(const QString& module, const QString& normal, const QString& pressed,
                                    const QString& focus, const QString& disabled)
{
    const auto resource = [&module](const QString& name) {
        return name.isEmpty() ? QString() : module + '/' + name + ".svg";
    };
    return LoadBitmaps(resource(normal), resource(pressed), resource(focus), resource(disabled));
}

bool CBitmapButtonEx::LoadBitmapsFromFile(const QString& normal, const QString& pressed, const QString& focus,
                                          const QString& disabled, const QString& normalAlternative,
                                          const QString& pressedAlternative)
{
    const bool alternative = !normalAlternative.isEmpty() || !pressedAlternative.isEmpty();
    const bool loaded = loadPictures({normalAlternative.isEmpty() ? normal : normalAlternative,
                                      pressedAlternative.isEmpty() ? pressed : pressedAlternative, focus, disabled},
                                     &CBitmapButtonEx::loadFile);
    if (!hasPicture(ButtonFace::Normal)) {
        return false;
    }
    m_normalName = normal;
    if (alternative) {
        m_overlay = ReadPicture(normal);
        if (m_overlay.isNull()) {
            return false;
        }
    }
    return loaded;
}

bool CBitmapButtonEx::AutoLoadEx(const QString& module)
{
    const QString name = text();
    LoadBitmapsEx(module, name + "U", name + "D", name + "F", name + "X");
    return sizeToLoadedPicture();
}

bool CBitmapButtonEx::AutoLoadFromFile(const QString& folder, const QString& suffix, const QString& normal,
                                       const QString& pressed, const QString& focus, const QString& disabled)
{
    QString base = folder;
    if (!base.isEmpty() && !base.endsWith('/')) {
        base += '/';
    }
    base += text() + suffix;
    const auto file = [&base](const QString& ending) { return base + ending + ".bmp"; };
    const QSize before = size();
    LoadBitmapsFromFile(file(normal), file(pressed), file(focus), file(disabled));
    if (!hasPicture(ButtonFace::Normal)) {
        resize(before);
    }
    return sizeToLoadedPicture();
}

bool CBitmapButtonEx::sizeToLoadedPicture()
{
    if (!hasPicture(ButtonFace::Normal)) {
        return false;
    }
    SizeToContent();
    return true;
}

void CBitmapButtonEx::SizeToContent()
{
    if (!hasPicture(ButtonFace::Normal)) {
        return;
    }
    setFixedSize(sizeHint());
}

void CBitmapButtonEx::SizeToContentCenter()
{
    if (!hasPicture(ButtonFace::Normal)) {
        return;
    }
    const QPoint centre = geometry().center();
    SizeToContent();
    QRect placed(QPoint(), size());
    placed.moveCenter(centre);
    move(placed.topLeft());
}

void CBitmapButtonEx::SetToolTipText(const QString& text)
{
    setToolTip(text);
}

bool CBitmapButtonEx::SetEnableSpaceKey(bool enable)
{
    const bool previous = m_spaceKeyEnabled;
    m_spaceKeyEnabled = enable;
    return previous;
}

ButtonFace CBitmapButtonEx::face() const
{
    if (isDown()) {
        return ButtonFace::Pressed;
    }
    if (!isEnabled()) {
        return ButtonFace::Disabled;
    }
    if (hasFocus()) {
        return ButtonFace::Focus;
    }
    return ButtonFace::Normal;
}

QSize CBitmapButtonEx::sizeHint() const
{
    const QSize picture = pictureSize();
    return picture.isValid() ? picture : QPushButton::sizeHint();
}

QSize CBitmapButtonEx::minimumSizeHint() const
{
    const QSize picture = pictureSize();
    return picture.isValid() ? picture : QPushButton::minimumSizeHint();
}

void CBitmapButtonEx::DrawItem(QPainter& painter)
{
    drawPicture(painter, face(), rect());
    drawOverlay(painter);
}

bool CBitmapButtonEx::hasPicture(ButtonFace face) const
{
    return !m_pictures[Index(face)].icon.isNull();
}

QSize CBitmapButtonEx::pictureSize() const
{
    return m_pictures[0].icon.isNull() ? QSize() : m_pictures[0].size;
}

const CBitmapButtonEx::Picture& CBitmapButtonEx::picture(ButtonFace face) const
{
    return hasPicture(face) ? m_pictures[Index(face)] : m_pictures[0];
}

void CBitmapButtonEx::drawPicture(QPainter& painter, ButtonFace face, const QRect& target) const
{
    const Picture& chosen = picture(face);
    if (chosen.icon.isNull() || target.isEmpty()) {
        return;
    }
    const qreal scale = devicePixelRatioF();
    QPixmap pixmap = chosen.icon.pixmap(target.size(), scale);
    if (pixmap.isNull()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, pixmap);
    painter.restore();
}

void CBitmapButtonEx::drawOverlay(QPainter& painter) const
{
    if (m_overlay.isNull()) {
        return;
    }
    QSize size = m_overlay.size();
    if (size.width() > width() || size.height() > height()) {
        size.scale(this->size(), Qt::KeepAspectRatio);
    }
    QRect target(QPoint(), size);
    target.moveCenter(rect().center());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_overlay);
    painter.restore();
}

void CBitmapButtonEx::clearPictures()
{
    m_pictures = {};
    m_overlay = {};
    updateGeometry();
}

bool CBitmapButtonEx::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        m_toolTip.show(static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    }
    return CButtonEx::event(event);
}

void CBitmapButtonEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawItem(painter);
}

void CBitmapButtonEx::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !acceptsSpaceKey()) {
        event->accept();
        return;
    }
    CButtonEx::keyPressEvent(event);
}

bool CBitmapButtonEx::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}

// ---------------------------------------------------------------------------------------------------------------------

CBitmapButtonEx2::CBitmapButtonEx2(QWidget* parent) : CBitmapButtonEx(parent) {}

void CBitmapButtonEx2::SetStyle(int32_t style)
{
    m_style = style;
    update();
}

void CBitmapButtonEx2::SetCheck(int state)
{
    m_check = state;
    update();
}

int CBitmapButtonEx2::GetCheck() const
{
    return (m_style & kCheckStyle) != 0 ? m_check : 0;
}

bool CBitmapButtonEx2::HitTest() const
{
    return m_hovered;
}

bool CBitmapButtonEx2::looksChecked() const
{
    return (m_style & kCheckStyle) != 0 && m_check == 1;
}

ButtonFace CBitmapButtonEx2::face() const
{
    if (isDown() && hasPicture(ButtonFace::Pressed)) {
        return ButtonFace::Pressed;
    }
    if (!isEnabled() && hasPicture(ButtonFace::Disabled)) {
        return ButtonFace::Disabled;
    }
    if (m_hovered || looksChecked()) {
        return ButtonFace::Focus;
    }
    return ButtonFace::Normal;
}

void CBitmapButtonEx2::setHovered(bool hovered)
{
    if (m_hovered != hovered) {
        m_hovered = hovered;
        update();
    }
}

bool CBitmapButtonEx2::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Leave:
    case QEvent::Hide:
        setHovered(false);
        break;
    case QEvent::EnabledChange:
        update();
        break;
    default:
        break;
    }
    return CBitmapButtonEx::event(event);
}

void CBitmapButtonEx2::mouseMoveEvent(QMouseEvent* event)
{
    CBitmapButtonEx::mouseMoveEvent(event);
    if (rect().contains(event->position().toPoint())) {
        setHovered(true);
    }
}

// ---------------------------------------------------------------------------------------------------------------------

CBitmapButtonEx21::CBitmapButtonEx21(QWidget* parent) : CBitmapButtonEx2(parent) {}

// ---------------------------------------------------------------------------------------------------------------------

namespace {

constexpr QSize kStandardFace(93, 26);
constexpr int kCaptionMargin = 8;

} // namespace

CBitmapButtonEX3::CBitmapButtonEX3(QWidget* parent) : CBitmapButtonEx2(parent) {}

CBitmapButtonEX3::CBitmapButtonEX3(const QString& caption, QWidget* parent) : CBitmapButtonEx2(parent)
{
    setText(caption);
}

void CBitmapButtonEX3::BitmapDeleteObject()
{
    clearPictures();
    setHovered(false);
    update();
}

QFont CBitmapButtonEX3::captionFont() const
{
    QFont font = parentWidget() != nullptr ? parentWidget()->font() : this->font();
    font.setPixelSize(12);
    return font;
}

QSize CBitmapButtonEX3::sizeHint() const
{
    const QFontMetrics metrics(captionFont());
    // A caption's "&" marks the letter that Alt presses the button with, and takes no room.
    const int captionWidth =
        text().isEmpty() ? 0
                         : metrics.size(Qt::TextShowMnemonic | Qt::TextSingleLine, text()).width() + 2 * kCaptionMargin;
    const QSize picture = pictureSize();
    if (picture.isValid()) {
        return {std::max(picture.width(), captionWidth), picture.height()};
    }
    return {std::max(kStandardFace.width(), captionWidth), std::max(kStandardFace.height(), metrics.height() + 8)};
}

void CBitmapButtonEX3::drawBackground(QPainter& painter) const
{
    // The suite's standard face, for buttons that were given no pictures.
    QColor fill(236, 246, 250);
    QColor edge(49, 121, 153);
    switch (face()) {
    case ButtonFace::Pressed:
        fill = QColor(176, 214, 228);
        break;
    case ButtonFace::Focus:
        fill = QColor(209, 233, 241);
        break;
    case ButtonFace::Disabled:
        fill = QColor(242, 245, 246);
        edge = QColor(127, 178, 198);
        break;
    case ButtonFace::Normal:
        break;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    if (hasFocus()) {
        painter.setPen(QPen(edge, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    }
    painter.restore();
}

void CBitmapButtonEX3::DrawItem(QPainter& painter)
{
    const ButtonFace shown = face();
    if (hasPicture(ButtonFace::Normal)) {
        drawPicture(painter, shown, rect());
    } else {
        drawBackground(painter);
    }
    if (text().isEmpty()) {
        return;
    }
    QColor color(49, 121, 153);
    if (shown == ButtonFace::Pressed || shown == ButtonFace::Focus) {
        color = Qt::black;
    } else if (shown == ButtonFace::Disabled || !isEnabled()) {
        color = QColor(127, 178, 198);
    }
    painter.save();
    painter.setFont(captionFont());
    painter.setPen(color);
    const QRect area = rect().adjusted(kCaptionMargin / 2, 0, -kCaptionMargin / 2, 0);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    if (painter.fontMetrics().size(flags, text()).width() <= area.width()) {
        painter.drawText(area, flags, text());
    } else {
        QString plain = text();
        plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        plain.replace(QLatin1String("&&"), QLatin1String("&"));
        painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(plain, Qt::ElideRight, area.width()));
    }
    painter.restore();
}

void CBitmapButtonEX3::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void CBitmapButtonEX3::dragMoveEvent(QDragMoveEvent* event)
{
    if (!LocalFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void CBitmapButtonEX3::dropEvent(QDropEvent* event)
{
    const QStringList paths = LocalFiles(event->mimeData());
    if (paths.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    emit filesDropped(paths, m_dropValue);
}

// ---------------------------------------------------------------------------------------------------------------------

CBitmapButtonEx4::CBitmapButtonEx4(QWidget* parent) : CBitmapButtonEx2(parent)
{
    SetCheck(1);
    // The face is a translated text, so that each language gets a face that has its letters.
    const QString face = tr("Arial");
    if (!face.isEmpty()) {
        QFont light(face);
        light.setPixelSize(12);
        light.setWeight(QFont::ExtraLight);
        setFont(light);
    }
}

void CBitmapButtonEx4::SetText(const QString& text)
{
    setAccessibleDescription(text);
}

QSize CBitmapButtonEx4::sizeHint() const
{
    const QSize picture = pictureSize();
    const int captionWidth = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text()) + 2 * kCaptionMargin;
    if (picture.isValid()) {
        return {std::max(picture.width(), captionWidth), picture.height()};
    }
    return {std::max(captionWidth, 16), std::max(fontMetrics().height() + 8, 16)};
}

void CBitmapButtonEx4::DrawItem(QPainter& painter)
{
    drawPicture(painter, face(), rect());
    drawOverlay(painter);
    if (text().isEmpty()) {
        return;
    }
    painter.save();
    painter.setFont(font());
    painter.setPen(QColor(49, 121, 153));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    painter.restore();
}
