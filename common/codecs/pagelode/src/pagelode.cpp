// Retouch projects: the preview that a `.qrt` file carries, and the size of its page.

#include <cmlib/codec_plugin.h>
#include <platform/compound_file.h>

#include <QBuffer>
#include <QFileInfo>

#include <cstring>

namespace {

bool Claims(const QString& path)
{
    return QFileInfo(path).suffix().compare(u"qrt", Qt::CaseInsensitive) == 0;
}

constexpr const char* kSignatures[] = {"zW2T0c_Photo_Yv4Emf_Editor_PXr0Ku_Ver1.10_aQHb7J",
                                       "zW2T0c_Photo_Yv4Emf_Editor_PXr0Ku_Ver1.00_aQHb7J"};

/// The page size from the head of the document archive.
std::optional<QSize> PageSize(const QString& path)
{
    QByteArray contents;
    if (FAILED(platform::ReadCompoundStream(path, QStringLiteral("Contents"), contents)) || contents.size() < 56)
        return std::nullopt;
    bool known = false;
    for (const char* signature : kSignatures)
        known = known || contents.startsWith(signature);
    if (!known)
        return std::nullopt;
    int32_t width = 0, height = 0;
    std::memcpy(&width, contents.constData() + 48, 4);
    std::memcpy(&height, contents.constData() + 52, 4);
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return QSize(width, height);
}

} // namespace

PICTAVO_ENTRY HRESULT IsSupported(const QString& path, bool* accepted)
{
    if (accepted)
        *accepted = Claims(path);
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetNumOfSupportedExtentions(int* count)
{
    if (count)
        *count = 1;
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetSupportedExtention(int index, QString* extension)
{
    if (index != 0 || !extension)
        return E_INVALIDARG;
    *extension = QStringLiteral("qrt");
    return S_OK;
}

/// Both modes give the preview, which is all that a project shows outside the retouch program.
PICTAVO_ENTRY HRESULT Decode(const QString& path, int, CCMDIB* picture)
{
    if (!picture || !Claims(path))
        return E_INVALIDARG;
    QByteArray preview;
    if (const HRESULT hr = platform::ReadCompoundStream(path, QStringLiteral("IconData"), preview); FAILED(hr))
        return hr;
    QBuffer buffer(&preview);
    buffer.open(QIODevice::ReadOnly);
    CCMDIB decoded;
    if (!decoded.Read(&buffer) || FAILED(decoded.RecolorFilter(24)))
        return E_FAIL;
    *picture = std::move(decoded);
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetStillImageInfo(const QString& path, PictureInfoList* records, uint32_t kinds)
{
    if (!records || !Claims(path) || !(kinds & kInfoMainImage))
        return E_FAIL;
    const std::optional<QSize> size = PageSize(path);
    if (!size)
        return E_FAIL;
    records->push_back({kInfoMainImage, ImageFormatInfo{size->width(), size->height(), 24, 0, QStringLiteral("QRT")}});
    return S_OK;
}

PICTAVO_ENTRY HRESULT IsExifFile(const QString& path, bool* isExif)
{
    if (!isExif || !Claims(path))
        return E_INVALIDARG;
    *isExif = false;
    return QFileInfo(path).isFile() ? S_OK : E_FILE_NOT_FOUND;
}
