// Loading, measuring and plain saving through the common library's picture class.

#include "codecel/codec_still_image.h"

#include "picture_bridge.h"

#include <cmlib/dib.h>
#include <platform/files.h>

#include <QFileInfo>

#include <atomic>
#include <new>

namespace codecel {

namespace {

std::atomic<uint32_t> g_lastErrorCode = 0;

/// What turning a stored picture of an Exif orientation upright takes.
struct Orientation
{
    int16_t rotation = 0;
    bool mirror = false;
};

Orientation OrientationOf(int exif)
{
    switch (exif) {
    case 2:
        return {0, true};
    case 3:
        return {180, false};
    case 4:
        return {180, true};
    case 5:
        return {270, true};
    case 6:
        return {270, false};
    case 7:
        return {90, true};
    case 8:
        return {90, false};
    default:
        return {};
    }
}

/// Turns a picture upright as `info` says. False when a step fails.
bool TurnUpright(basisel::CDib24& image, const QRTIMGINFO& info)
{
    if (info.rotation != 0 && !image.Rotate(-info.rotation))
        return false;
    return !info.mirror || image.MirrorHorz();
}

} // namespace

bool CCodecComm::Read(QIODevice& file, void* buffer, qint64 count)
{
    if (count < 0)
        return false;
    return file.read(static_cast<char*>(buffer), count) == count;
}

uint32_t CCodecStImg::GetLastErrorCode()
{
    return g_lastErrorCode;
}

void CCodecStImg::SetLastErrorCode(uint32_t code)
{
    g_lastErrorCode = code;
}

bool CCodecStImg::IsSupported(const QString& path) const
{
    return CCMDIB().IsSupported(path);
}

bool CCodecStImg::IsExif(const QString& path)
{
    CCMDIB reader;
    BITMAPINFOHEADER header;
    QString description;
    if (FAILED(reader.GetInfo(path, &header, description)))
        return false;
    bool exif = false;
    return SUCCEEDED(reader.IsExif(path, &exif)) && exif;
}

bool CCodecStImg::GetImageInfo(const QString& path, QRTIMGINFO* info) const
{
    if (!info)
        return false;
    CCMDIB reader;
    BITMAPINFOHEADER header;
    QString description;
    if (FAILED(reader.GetInfo(path, &header, description)))
        return false;
    *info = QRTIMGINFO{header.biWidth, header.biHeight, header.biWidth, header.biHeight, 0, false};

    bool exif = false;
    if (FAILED(reader.IsExif(path, &exif)) || !exif)
        return true;
    tagPICTINFO block;
    if (FAILED(reader.GetInfo(path, &block, kInfoMainIfd)))
        return false;
    const TiffInfo* main = block.as<TiffInfo>();
    const int exifOrientation = main && main->orientation ? *main->orientation : 1;
    const Orientation turn = OrientationOf(exifOrientation);
    info->rotation = turn.rotation;
    info->mirror = turn.mirror;
    if (exifOrientation >= 5 && exifOrientation <= 8)
        std::swap(info->displayWidth, info->displayHeight);
    CCMDIB::DeletePCINFO(&block);
    return true;
}

std::unique_ptr<basisel::CDib24> CCodecStImg::LoadThumbnail(const QString& path, QSize box, bool upright)
{
    try {
        // A reduced decode is much faster and still at least as large as the box on either side, turned or not.
        const int side = std::max(box.width(), box.height());
        CCMDIB decoded;
        if (FAILED(decoded.LoadReduced(path, QSize(side, side))) && FAILED(decoded.Load(path, kLoadMain)))
            return nullptr;
        std::unique_ptr<basisel::CDib24> image = codecel::ToDib24(decoded);
        if (!image)
            return nullptr;
        QRTIMGINFO info;
        if (upright && GetImageInfo(path, &info) && !TurnUpright(*image, info))
            return nullptr;
        if (image->GetSize() != box && !image->ResizeProp(box, 0))
            return nullptr;
        return image;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::unique_ptr<basisel::CDib24> CCodecStImg::LoadImageA(const QString& path, bool upright)
{
    try {
        CCMDIB decoded;
        if (FAILED(decoded.Load(path, kLoadMain)))
            return nullptr;
        std::unique_ptr<basisel::CDib24> image = codecel::ToDib24(decoded);
        if (!image)
            return nullptr;
        QRTIMGINFO info;
        if (upright && GetImageInfo(path, &info) && !TurnUpright(*image, info))
            return nullptr;
        return image;
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool CCodecStImg::SaveImage(const QString& path, const basisel::CDib24* image, int quality)
{
    if (!image || image->IsEmpty())
        return false;
    // The common library would replace a read-only file like any other.
    if (platform::IsReadOnly(path)) {
        SetLastErrorCode(ERROR_ACCESS_DENIED);
        return false;
    }
    CCMDIB picture;
    const std::span<const uint8_t> bits(image->GetDibBits(), size_t(image->GetBitsLen()));
    if (FAILED(picture.Init(image->GetSize(), 24, bits))) {
        SetLastErrorCode(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    const HRESULT hr = picture.Save(path, quality, nullptr);
    if (hr == S_OK)
        return true;
    codecel::NoteFailure(hr);
    return false;
}

} // namespace codecel
