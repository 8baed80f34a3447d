#include <printcore/print_layout.h>

#include <cmlib/dib.h>
#include <platform/qt_color.h>
#include <property/property_strings.h>
#include <property/property_values.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>

namespace {

QString Text(const char* text)
{
    return QCoreApplication::translate("PrintCore", text);
}

/// The smallest background picture; a smaller one is enlarged to fit this box.
constexpr QSize kBackgroundBox(356, 266);
/// Background pictures are decoded down to this, which is detail enough for a watermark under a page.
constexpr QSize kBackgroundDecode(2048, 2048);

bool TurnsSideways(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

QString FileTypeOf(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    QString type;
    bool mayBeExif = false;
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg") || extension == QLatin1String("jpe")) {
        type = Text(QT_TRANSLATE_NOOP("PrintCore", "JPEG Format"));
        mayBeExif = true;
    } else if (extension == QLatin1String("bmp")) {
        type = Text(QT_TRANSLATE_NOOP("PrintCore", "BITMAP Format"));
    } else if (extension == QLatin1String("tif") || extension == QLatin1String("tiff")) {
        type = Text(QT_TRANSLATE_NOOP("PrintCore", "TIFF Format"));
        mayBeExif = true;
    } else {
        type = Text(QT_TRANSLATE_NOOP("PrintCore", "%1 Format")).arg(extension.toUpper());
    }
    bool isExif = false;
    if (mayBeExif && SUCCEEDED(CCMDIB().IsExif(path, &isExif)) && isExif)
        type += Text(QT_TRANSLATE_NOOP("PrintCore", "(Exif)"));
    return type;
}

} // namespace

QFont TextFont::toFont() const
{
    // Without a face of its own, the application's.
    QFont font;
    if (!face.isEmpty())
        font.setFamily(face);
    // Points at 96 dots to the inch on every device: the layouts scale the height to the device themselves.
    font.setPixelSize(std::max(1, height * 96 / 720));
    return font;
}

CPrintLayout::CPrintLayout() = default;
CPrintLayout::~CPrintLayout() = default;

bool CPrintLayout::AddImage(const QString& path)
{
    // The header alone: a print job may hold a thousand large pictures.
    CCMDIB reader;
    BITMAPINFOHEADER header{};
    QString description;
    if (FAILED(reader.GetInfo(path, &header, description)) || header.biWidth == 0 || header.biHeight == 0)
        return false;
    auto image = std::make_unique<CPrintImage>();
    image->path = path;
    image->orientation = reader.GetOrientationInfo(path);
    const QSize stored(std::abs(header.biWidth), std::abs(header.biHeight));
    image->size = TurnsSideways(image->orientation) ? stored.transposed() : stored;
    const double ratio = double(stored.width()) / stored.height();
    image->extremeShape = ratio > 100.0 || ratio < 0.01;
    image->trim = !image->extremeShape;

    // What cannot be read stays empty; the picture is printed all the same.
    QString comment;
    if (SUCCEEDED(PrGetComment(path, comment)))
        image->comment = comment;
    image->fileType = FileTypeOf(path);
    const std::unique_ptr<CPropertyStrings> reading = PrInitGetPropertyString(path, kReadWithoutFileData);
    const auto property = [&](int32_t id) { return PrGetPropertyString(reading.get(), id); };
    image->pictureSize = property(kPropertyPixelSize);
    image->manufacturer = property(kPropertyMaker);
    image->model = property(kPropertyModel);
    image->shotDate = property(kPropertyShotDateTime);
    image->dateText = property(kPropertyShotDate);
    image->shutterSpeed = property(kPropertyExposureTime);
    image->aperture = property(kPropertyFNumber);
    image->isoSpeed = property(kPropertyIsoSpeed);
    image->exposureCompensation = property(kPropertyExposureBias);
    image->flash = property(kPropertyFlash);
    image->whiteBalance = property(kPropertyWhiteBalance);
    int32_t sizeMode = 0;
    if (SUCCEEDED(PrGetMakerNoteValue(path, sizeMode, kMakerNoteSizeMode)) && (sizeMode == 1 || sizeMode == 2))
        image->sizeClass = sizeMode;
    m_images.push_back(std::move(image));
    return true;
}

void CPrintLayout::RemoveAll()
{
    m_simpleOrder.clear();
    m_images.clear();
    m_class1Count = m_class2Count = m_otherCount = 0;
    m_dialogCache.clear();
    m_previewCache.clear();
    for (CPrintBackground& background : m_backgrounds) {
        background.image = QImage();
        background.imageLoaded = false;
    }
}

QString CPrintLayout::GetImagePath(int index, int list) const
{
    if (list == 0 && index >= 0 && index < GetImageCount())
        return m_images[size_t(index)]->path;
    if (list == 1 && index >= 0 && index < int(m_simpleOrder.size()))
        return m_simpleOrder[size_t(index)]->path;
    return {};
}

const CPrintImage* CPrintLayout::image(int index) const
{
    return index >= 0 && index < GetImageCount() ? m_images[size_t(index)].get() : nullptr;
}

void CPrintLayout::SetDeviceScale(const Rect& device, const Rect& preview)
{
    if (preview.width() == 0 || preview.height() == 0)
        return;
    m_scaleX = double(device.width()) / preview.width();
    m_scaleY = double(device.height()) / preview.height();
}

QSize CPrintLayout::DeviceToPreview(int x, int y) const
{
    return {int(x / m_scaleX), int(y / m_scaleY)};
}

void CPrintLayout::SetTrimAll(bool on)
{
    for (const auto& image : m_images)
        if (!image->extremeShape)
            image->trim = on;
}

bool CPrintLayout::GetTrim(int index) const
{
    const CPrintImage* found = image(index);
    return found && found->trim;
}

void CPrintLayout::MoveTrimOffset(int index, int dx, int dy)
{
    if (index < 0 || index >= GetImageCount())
        return;
    CPrintImage& one = *m_images[size_t(index)];
    one.trimOffsetX = std::clamp(one.trimOffsetX + dx, -one.trimLimitX, one.trimLimitX);
    one.trimOffsetY = std::clamp(one.trimOffsetY + dy, -one.trimLimitY, one.trimLimitY);
}

void CPrintLayout::ResetTrimOffset(int index)
{
    if (index >= 0 && index < GetImageCount())
        m_images[size_t(index)]->trimOffsetX = m_images[size_t(index)]->trimOffsetY = 0;
}

void CPrintLayout::ResetAllTrimOffsets()
{
    for (const auto& image : m_images)
        image->trimOffsetX = image->trimOffsetY = 0;
}

QSize CPrintLayout::GetTrimLimit(int index) const
{
    const CPrintImage* found = image(index);
    return found ? QSize(found->trimLimitX, found->trimLimitY) : QSize();
}

bool CPrintLayout::IsResizable(int index) const
{
    const CPrintImage* found = image(index);
    return found && !found->extremeShape;
}

void CPrintLayout::SetDatePositionAll(int position)
{
    for (const auto& image : m_images)
        if (image->dateText.size() > 4)
            image->datePosition = position;
}

void CPrintLayout::SetCommentPositionAll(int position)
{
    for (const auto& image : m_images)
        image->commentPosition = position;
}

int CPrintLayout::GetDatePosition(int index) const
{
    const CPrintImage* found = image(index);
    return found ? found->datePosition : kNowhere;
}

int CPrintLayout::GetCommentPosition(int index) const
{
    const CPrintImage* found = image(index);
    return found ? found->commentPosition : kNowhere;
}

bool CPrintLayout::HasDate(int index) const
{
    const CPrintImage* found = image(index);
    return found && found->dateText.size() >= 2;
}

bool CPrintLayout::HasComment(int index) const
{
    const CPrintImage* found = image(index);
    return found && !found->comment.isEmpty();
}

QString CPrintLayout::GetDateText(int index) const
{
    const CPrintImage* found = image(index);
    return found ? found->dateText : QString();
}

void CPrintLayout::SetTextFont(int slot, const QFont& font, COLORREF colour)
{
    m_font.face = font.family();
    m_font.height = 75;
    m_font.upwards = false;
    if (slot == kImageSlot || slot == kIndexSlot) {
        if (!m_faceNames[slot].isEmpty())
            m_font.face = m_faceNames[slot];
        m_textColours[slot] = colour;
    }
}

void CPrintLayout::SetFaceName(int slot, const QString& face)
{
    if (slot == kImageSlot || slot == kIndexSlot)
        m_faceNames[slot] = face;
}

void CPrintLayout::SetFontColor(int slot, COLORREF colour)
{
    if (slot == kImageSlot || slot == kIndexSlot)
        m_textColours[slot] = colour;
}

COLORREF CPrintLayout::GetFontColor(int slot) const
{
    return slot == kImageSlot || slot == kIndexSlot ? m_textColours[slot] : 0;
}

QString CPrintLayout::faceName(int slot) const
{
    return slot == kImageSlot || slot == kIndexSlot ? m_faceNames[slot] : QString();
}

COLORREF CPrintLayout::LightenColor(COLORREF colour, int percent)
{
    const auto channel = [percent](int c) { return (c * (100 - percent) + 255 * percent) / 100; };
    return RGB(channel(RedOf(colour)), channel(GreenOf(colour)), channel(BlueOf(colour)));
}

void CPrintLayout::SetBackground(int slot, const QString* path, COLORREF colour, int density, bool frameOn,
                                 COLORREF frameColour, int kind)
{
    if (slot != kImageSlot && slot != kIndexSlot)
        return;
    CPrintBackground& background = m_backgrounds[slot];
    bool reload = false;
    if (path) {
        background.path = *path;
        reload = true;
    }
    background.colour = colour;
    background.frameOn = frameOn;
    background.frameColour = frameColour;
    if (background.density != density) {
        background.density = density;
        reload = true;
    }
    if (background.kind != kind) {
        background.kind = kind;
        reload = reload || kind == kBackgroundPicture;
    }
    if (reload)
        prepareBackground(background);
}

void CPrintLayout::prepareBackground(CPrintBackground& background)
{
    background.image = QImage();
    background.imageLoaded = false;
    if (background.path.isEmpty())
        return;
    CCMDIB picture;
    if (FAILED(picture.LoadReduced(background.path, kBackgroundDecode)))
        return;
    const int orientation = picture.GetOrientationInfo(background.path);
    if (IsTurnedOrMirrored(orientation))
        picture.RotationFilter2(orientation);
    picture.DensityFilter(background.density);
    QImage image = picture.ToImage();
    if (image.isNull())
        return;
    if (image.width() < kBackgroundBox.width() && image.height() < kBackgroundBox.height()) {
        const QSize larger =
            ScaleToBox(image.width(), image.height(), kBackgroundBox.width(), kBackgroundBox.height(), kFitKeepLarge);
        image = image.scaled(larger, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    background.image = std::move(image);
    background.imageLoaded = true;
}

const QImage* CPrintLayout::backgroundPicture(int slot)
{
    CPrintBackground& background = m_backgrounds[slot];
    if (background.kind != kBackgroundPicture)
        return nullptr;
    if (!background.imageLoaded) {
        // The picture is gone or broken: the page is drawn without it.
        background.kind = kNoBackground;
        return nullptr;
    }
    return &background.image;
}

void CPrintLayout::DrawBackground(int slot, QPainter& painter, const Rect& rect, const QImage* picture) const
{
    const CPrintBackground& background = m_backgrounds[slot];
    const QRect area(rect.left, rect.top, std::max(1, rect.width()), std::max(1, rect.height()));
    if (background.kind == kBackgroundPicture && picture) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, *picture);
        painter.restore();
    } else if (background.kind == kBackgroundColour) {
        painter.fillRect(area, platform::ToQColor(LightenColor(background.colour, background.density)));
    }
}

void CPrintLayout::DrawFrame(int slot, QPainter& painter, int left, int top, int right, int bottom, double width) const
{
    const CPrintBackground& background = m_backgrounds[slot];
    if (!background.frameOn)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(platform::ToQColor(background.frameColour));
    pen.setWidth(std::max(1, int(width)));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawLine(left, top, right, top);
    painter.drawLine(left, top, left, bottom);
    painter.drawLine(right, bottom, right, top);
    painter.drawLine(right, bottom, left, bottom);
    painter.restore();
}

std::unique_ptr<CCachedImage> CPrintLayout::decode(int index, const CPrintImage& image, QSize reduced) const
{
    auto cached = std::make_unique<CCachedImage>();
    cached->index = index;
    cached->width = image.size.width();
    cached->height = image.size.height();
    if (image.size.isEmpty())
        return cached;
    const bool sideways = TurnsSideways(image.orientation);
    CCMDIB picture;
    HRESULT result = E_FAIL;
    if (reduced.isValid() && !reduced.isEmpty() && !image.extremeShape)
        result = picture.LoadReduced(image.path, sideways ? reduced.transposed() : reduced);
    else
        result = picture.Load(image.path, kLoadMain);
    if (FAILED(result))
        return cached;
    if (IsTurnedOrMirrored(image.orientation))
        picture.RotationFilter2(image.orientation);
    cached->picture = picture.ToImage();
    if (reduced.isValid() && !reduced.isEmpty() && !image.extremeShape &&
        (cached->picture.width() > reduced.width() || cached->picture.height() > reduced.height()))
        cached->picture = cached->picture.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return cached;
}
