#include "image_files.h"

#include "resource_files.h"

#include <jfixel/jfixel.h>
#include <rotation/rotation.h>
#include <thumbexa/thumbexa.h>

#include <cmlib/messages.h>
#include <platform/files.h>
#include <platform/module.h>
#include <platform/replacing_file.h>

#include <QFileInfo>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace slidora {
namespace {

constexpr qsizetype kFileHeaderBytes = 14;
constexpr int kJpegQuality = 95;

bool IsNameCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// The bytes of the pixel rows of a header, as a bitmap lays them out.
int64_t ImageBytes(const BITMAPINFOHEADER& header)
{
    const double row = std::ceil(BytesPerPixel(header.biBitCount) * header.biWidth);
    return ((int64_t(row) + 3) / 4 * 4) * int64_t(header.biHeight);
}

void ShowLibraryMessage(TextId id, const char* library)
{
    ShowMessage(nullptr, Text(id).arg(QString::fromLatin1(library)), Text(kProgramCaption));
}

} // namespace

double BytesPerPixel(int bitCount)
{
    switch (bitCount) {
    case 1:
        return 0.125;
    case 2:
        return 0.25;
    case 4:
        return 0.5;
    case 8:
        return 1;
    case 16:
        return 2;
    case 24:
        return 3;
    case 32:
        return 4;
    default:
        return 0;
    }
}

int ColorTableEntries(const BITMAPINFOHEADER& header)
{
    if (header.biClrUsed != 0)
        return int(header.biClrUsed & 0xFFFF);
    switch (header.biBitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

HRESULT ReadBmp(const QString& path, CCMDIB* picture)
{
    picture->Empty();
    QByteArray data;
    if (const HRESULT hr = platform::ReadWholeFile(path, data); FAILED(hr))
        return hr;
    if (data.size() < kFileHeaderBytes + qsizetype(sizeof(BITMAPINFOHEADER)) || !data.startsWith("BM"))
        return E_INVALID_DATA;
    data.remove(0, kFileHeaderBytes);

    BITMAPINFOHEADER header;
    std::memcpy(&header, data.constData(), sizeof header);
    if (header.biSize < sizeof header || header.biCompression != 0 || header.biHeight <= 0 || header.biWidth <= 0 ||
        header.biPlanes != 1 || BytesPerPixel(header.biBitCount) == 0)
        return E_INVALID_DATA;
    // The header must agree with the file: the colour table and every row lie within it.
    const int64_t rows = ImageBytes(header);
    if (header.biSizeImage == 0)
        header.biSizeImage = uint32_t(std::min<int64_t>(rows, UINT32_MAX));
    if (header.biBitCount <= 8 && header.biClrUsed == 0)
        header.biClrUsed = uint32_t(ColorTableEntries(header));
    if (header.biBitCount <= 8 && header.biClrUsed > (1u << header.biBitCount))
        return E_INVALID_DATA;
    const int64_t colors = int64_t(ColorTableEntries(header)) * 4;
    if (int64_t(header.biSizeImage) < rows || int64_t(header.biSize) + colors + rows > int64_t(data.size()))
        return E_INVALID_DATA;
    std::memcpy(data.data(), &header, sizeof header);
    if (!picture->AttachMemory({reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())}))
        return E_INVALID_DATA;
    return S_OK;
}

HRESULT WriteBmp(const QString& path, const CCMDIB& picture, bool overwrite, QString* finalPath)
{
    const BITMAPINFOHEADER* info = picture.GetBitmapInfoAddress();
    if (!info || picture.IsEmpty())
        return E_INVALIDARG;
    QString target = path;
    platform::ReplacingOptions options;
    options.replace = overwrite;
    for (int n = 1; !overwrite && QFileInfo::exists(target); ++n)
        target = path.chopped(4) + QStringLiteral("(%1).bmp").arg(n);

    const std::vector<uint8_t> packed = picture.RemapToGlobalMemoryAddress();
    const auto offset = uint32_t(kFileHeaderBytes + packed.size() - size_t(picture.GetBits().size()));
    QByteArray file(kFileHeaderBytes, '\0');
    auto* head = reinterpret_cast<uchar*>(file.data());
    head[0] = 'B';
    head[1] = 'M';
    qToLittleEndian<uint32_t>(uint32_t(kFileHeaderBytes + packed.size()), head + 2);
    qToLittleEndian<uint32_t>(offset, head + 10);
    file.append(reinterpret_cast<const char*>(packed.data()), qsizetype(packed.size()));
    if (const HRESULT hr = platform::WriteWholeFile(target, file, options); FAILED(hr))
        return hr;
    if (finalPath)
        *finalPath = target;
    return S_OK;
}

int FitRectangle(Rect* out, int boxWidth, int boxHeight, int width, int height, bool force)
{
    if (boxWidth == 0 || boxHeight == 0 || width == 0 || height == 0)
        return 1;
    if (width > boxWidth || height > boxHeight || force) {
        const double scale = std::min(double(boxWidth) / width, double(boxHeight) / height);
        width = int(width * scale);
        height = int(height * scale);
    }
    width = std::clamp(width, 1, boxWidth);
    height = std::clamp(height, 1, boxHeight);
    out->left = (boxWidth - width) / 2;
    out->top = (boxHeight - height) / 2;
    out->right = out->left + width;
    out->bottom = out->top + height;
    return 0;
}

int DecimalDigits(int count, QStringView text)
{
    int value = 0;
    for (int i = 0; i < count && i < text.size(); ++i)
        value = value * 10 + (text[i].unicode() - u'0');
    return value;
}

bool IsPictureFolderName(QStringView name)
{
    if (name.size() != 8 || name[0].toUpper() != u'I' || name[1].toUpper() != u'M' || !IsDigit(name[2]) ||
        !IsDigit(name[3]) || (name[2] == u'0' && name[3] == u'0'))
        return false;
    return std::all_of(name.begin() + 4, name.end(), IsNameCharacter);
}

bool IsDcfFolderName(QStringView name)
{
    if (name.size() != 8 || !IsDigit(name[0]) || name[0] == u'0' || !IsDigit(name[1]) || !IsDigit(name[2]))
        return false;
    return std::all_of(name.begin() + 3, name.end(), IsNameCharacter);
}

HRESULT DecodeJpeg(const QString& path, CCMDIB* picture)
{
    const platform::Module library = platform::Module::Library(QStringLiteral("Jfixel"));
    if (!library) {
        ShowLibraryMessage(kLibraryNotLoaded, "libJfixel.so");
        return E_FAIL;
    }
    const auto decode = PICTAVO_BIND(library, JpegDecoder);
    if (!decode) {
        ShowLibraryMessage(kLibraryLacksFunction, "libJfixel.so");
        return E_FAIL;
    }
    int32_t width = 0;
    int32_t height = 0;
    return decode(path, &width, &height, picture);
}

HRESULT ExifThumbnail(const QString& path, CCMDIB* picture)
{
    const platform::Module library = platform::Module::Library(QStringLiteral("Thumbexa"));
    const auto read = library ? PICTAVO_BIND(library, Exif_GetThumbnail) : nullptr;
    if (!read) {
        ShowLibraryMessage(kLibraryLacksFunction, "libThumbexa.so");
        return E_FAIL;
    }
    return read(path, picture) == kThumbexaWritten ? S_OK : E_FAIL;
}

HRESULT LoadPicture(const QString& path, uint32_t flags, CCMDIB* picture)
{
    picture->Empty();
    if ((flags & kLoadThroughExif) && (flags & kLoadExifThumbnail))
        ExifThumbnail(path, picture);
    if (picture->IsEmpty() && (flags & kLoadThroughDecoder))
        return DecodeJpeg(path, picture);
    return picture->IsEmpty() ? E_FAIL : S_OK;
}

HRESULT WriteJpegKeepingExif(const QString& path, const CCMDIB& picture)
{
    const platform::Module library = platform::Module::Library(QStringLiteral("Thumbexa"));
    const auto write = library ? PICTAVO_BIND(library, Exif_OutputFromFile) : nullptr;
    if (!write)
        return E_FAIL;
    const std::vector<uint8_t> packed = picture.RemapToGlobalMemoryAddress();
    int32_t detail = 0;
    if (write(path, path, packed, &detail, kJpegQuality) != kThumbexaWritten)
        return FAILED(detail) ? detail : E_FAIL;
    return S_OK;
}

HRESULT RotatePicture(const CCMDIB& source, Turn turn, CCMDIB* turned)
{
    const platform::Module library = platform::Module::Library(QStringLiteral("Rotation"));
    if (!library)
        return E_FAIL;
    const auto rotate = turn == Turn::Left    ? PICTAVO_BIND(library, DoRotation270)
                        : turn == Turn::Right ? PICTAVO_BIND(library, DoRotation90)
                                              : PICTAVO_BIND(library, DoRotation180);
    return rotate ? rotate(source, turned) : E_FAIL;
}

} // namespace slidora
