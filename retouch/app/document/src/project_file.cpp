// The project file: a compound file whose stream "Contents" holds the page with its photos' pixels and its objects,
// and whose stream "IconData" holds a small preview as a BMP file. A reader trusts nothing that it reads: every
// count and size is checked against the bytes left and the pixel limit before anything is allocated.

#include "retouchdoc/object_archive.h"
#include "retouchdoc/photo_document.h"
#include "retouchdoc/settings.h"

#include <platform/archive.h>
#include <platform/compound_file.h>

#include <cstring>

namespace retouch {

namespace {

constexpr char kSignature110[] = "zW2T0c_Photo_Yv4Emf_Editor_PXr0Ku_Ver1.10_aQHb7J";
constexpr char kSignature100[] = "zW2T0c_Photo_Yv4Emf_Editor_PXr0Ku_Ver1.00_aQHb7J";
constexpr qsizetype kSignatureLength = 48;
static_assert(sizeof kSignature110 == kSignatureLength + 1);

const QString kContents = QStringLiteral("Contents");
const QString kIconData = QStringLiteral("IconData");

constexpr QSize kPreviewSize{160, 120};
constexpr int kBmpFileHeader = 14;
constexpr int kBmpInfoHeader = 40;

/// The smallest frame record: rectangle, shape, empty path, empty photo and empty object list.
constexpr qsizetype kSmallestFrame = 16 + 2 + 24 + 1 + 12 + 2;

void ExchangeRect(platform::Archive& archive, Rect& r)
{
    archive.exchange(r.left, r.top, r.right, r.bottom);
}

void ExchangeGradient(platform::Archive& archive, basisel::CLR_GRAD& g)
{
    archive.exchange(g.colourSpace, g.interpolation, g.shadeDirection, g.reserved, g.colour1, g.colour2);
}

void ExchangeFrameShape(platform::Archive& archive, sketchel::VECSHAPE& shape)
{
    int16_t padding = 0;
    sketchel::SHPATR& s = shape.attributes;
    archive.exchange(shape.shape, s.lineWidth, s.brushShape, s.edgeSoftness, padding);
    padding = 0;
    archive.exchange(s.lineColour, s.lineOpacity, padding);
    padding = 0;
    archive.exchange(s.fillColour, s.fillOpacity, padding);
}

std::vector<const CObjComm*> Pointers(const ObjectList& objects)
{
    std::vector<const CObjComm*> pointers;
    for (const auto& object : objects)
        pointers.push_back(object.get());
    return pointers;
}

bool SoundRect(const Rect& r)
{
    return ObjectArchive::IsSoundCoordinate(r.left) && ObjectArchive::IsSoundCoordinate(r.top) &&
           ObjectArchive::IsSoundCoordinate(r.right) && ObjectArchive::IsSoundCoordinate(r.bottom);
}

/// Reads a frame's photo into `frame`; false for sizes that cannot be right or pixels that are not all there.
bool ReadPhoto(platform::Archive& archive, PHOTOFRAME& frame)
{
    int32_t width = 0;
    int32_t height = 0;
    uint32_t bytes = 0;
    archive >> width >> height >> bytes;
    if (!archive.ok())
        return false;
    if (width == 0 && height == 0 && bytes == 0)
        return true;
    if (width <= 0 || height <= 0 || int64_t{width} * height > retouch::GetPixelLimit())
        return false;
    // Rows of a width that the file names may not fit in an int.
    const int64_t stride = (int64_t{width} * 3 + 3) / 4 * 4;
    if (int64_t{bytes} != stride * height || int64_t{bytes} > archive.remaining())
        return false;
    auto photo = std::make_unique<basisel::CDib24>();
    const QByteArrayView pixels = archive.read(bytes);
    if (pixels.isEmpty() || !photo->Create({width, height}, reinterpret_cast<const uint8_t*>(pixels.data())))
        return false;
    frame.photo = std::move(photo);
    return true;
}

/// A little-endian BMP file of a 24-bit picture.
QByteArray BmpFile(const basisel::CDib24& picture)
{
    const auto bits = static_cast<uint32_t>(picture.GetBitsLen());
    platform::Archive bmp;
    bmp.write("BM");
    bmp << uint32_t(kBmpFileHeader + kBmpInfoHeader + bits) << uint16_t(0) << uint16_t(0)
        << uint32_t(kBmpFileHeader + kBmpInfoHeader);
    bmp << uint32_t(kBmpInfoHeader) << int32_t(picture.GetWidth()) << int32_t(picture.GetHeight()) << uint16_t(1)
        << uint16_t(24) << uint32_t(0) << uint32_t(0) << int32_t(0) << int32_t(0) << uint32_t(0) << uint32_t(0);
    bmp.write(QByteArrayView(reinterpret_cast<const char*>(picture.GetDibBits()), bits));
    return bmp.bytes();
}

} // namespace

/// The page as a reader builds it before the document takes it.
struct CPhotoDoc::Page
{
    QSize size;
    int32_t backgroundType = kBackgroundSolid;
    COLORREF background = 0;
    basisel::CLR_GRAD gradient;
    std::vector<PHOTOFRAME> frames;
    bool savable = true;
};

QByteArray CPhotoDoc::StoreContents() const
{
    platform::Archive archive;
    archive.write(QByteArrayView(kSignature110, kSignatureLength));
    int32_t width = m_pageSize.width();
    int32_t height = m_pageSize.height();
    int32_t type = m_backgroundType;
    COLORREF colour = m_backgroundColour;
    basisel::CLR_GRAD gradient = m_gradient;
    archive << width << height << type << colour;
    ExchangeGradient(archive, gradient);
    archive << static_cast<int32_t>(m_frames.size());

    ObjectArchive objects(archive);
    for (const PHOTOFRAME& frame : m_frames) {
        Rect rect = frame.frameRect;
        sketchel::VECSHAPE shape = frame.shape;
        ExchangeRect(archive, rect);
        ExchangeFrameShape(archive, shape);
        archive << frame.photoPath;
        if (frame.photo && !frame.photo->IsEmpty()) {
            const basisel::CDib24& photo = *frame.photo;
            archive << int32_t(photo.GetWidth()) << int32_t(photo.GetHeight())
                    << static_cast<uint32_t>(photo.GetBitsLen());
            archive.write(
                QByteArrayView(reinterpret_cast<const char*>(photo.GetDibBits()), qsizetype(photo.GetBitsLen())));
        } else {
            archive << int32_t(0) << int32_t(0) << uint32_t(0);
        }
        objects.WriteList(Pointers(frame.objects));
    }
    return archive.bytes();
}

HRESULT CPhotoDoc::LoadContents(const QByteArray& contents)
{
    platform::Archive archive(contents);
    const QByteArrayView signature = archive.read(kSignatureLength);
    Page page;
    if (signature == QByteArrayView(kSignature110, kSignatureLength))
        page.savable = true;
    else if (signature == QByteArrayView(kSignature100, kSignatureLength))
        page.savable = false;
    else
        return platform::STG_E_DOCFILECORRUPT;

    int32_t width = 0;
    int32_t height = 0;
    archive >> width >> height >> page.backgroundType >> page.background;
    ExchangeGradient(archive, page.gradient);
    int32_t count = 0;
    archive >> count;
    // An empty page, or one larger than memory allows, cannot be right; nor a page without frames.
    if (!archive.ok() || width <= 0 || height <= 0 || int64_t{width} * height > retouch::GetPixelLimit() ||
        count <= 0 || count > archive.remaining() / kSmallestFrame)
        return platform::STG_E_DOCFILECORRUPT;
    page.size = {width, height};

    ObjectArchive objects(archive);
    // Frame by frame, so that a false count costs no more memory than the frames that are really there.
    for (int32_t i = 0; i < count; ++i) {
        PHOTOFRAME& frame = page.frames.emplace_back();
        ExchangeRect(archive, frame.frameRect);
        ExchangeFrameShape(archive, frame.shape);
        frame.shape.options = 0;
        archive >> frame.photoPath;
        if (!archive.ok() || !SoundRect(frame.frameRect) || frame.frameRect.normalized().isEmpty() ||
            !ReadPhoto(archive, frame) || !objects.ReadList(frame.objects, this))
            return platform::STG_E_DOCFILECORRUPT;
        frame.shape.attributes.lineWidth = std::clamp<int16_t>(frame.shape.attributes.lineWidth, 0, 100);
    }
    if (!archive.ok())
        return platform::STG_E_DOCFILECORRUPT;

    DeleteContents();
    m_pageSize = page.size;
    m_backgroundType = page.backgroundType;
    m_backgroundColour = page.background;
    m_gradient = page.gradient;
    m_frames = std::move(page.frames);
    m_savable = page.savable;
    return S_OK;
}

HRESULT CPhotoDoc::ReadProject(const QString& path)
{
    QByteArray contents;
    if (const HRESULT hr = platform::ReadCompoundStream(path, kContents, contents); FAILED(hr))
        return hr;
    return LoadContents(contents);
}

QByteArray CPhotoDoc::RenderPreview() const
{
    basisel::CDib24 page;
    if (!RenderPage(&page))
        return {};
    basisel::CDib24 preview;
    if (!page.ResizeProp(kPreviewSize, 0, &preview) || preview.GetSize() != kPreviewSize)
        return {};
    page.DeleteDib();
    return BmpFile(preview);
}

HRESULT CPhotoDoc::WriteProject(const QString& path) const
{
    platform::Storage root;
    root.streams[kContents] = StoreContents();
    // The preview is a courtesy: without it the project is still whole.
    if (const QByteArray preview = RenderPreview(); !preview.isEmpty())
        root.streams[kIconData] = preview;
    return platform::WriteCompoundFile(path, root);
}

} // namespace retouch
