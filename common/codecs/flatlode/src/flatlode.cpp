// The BMP and PNG plug-in, through Qt's readers and writers. Transparency is laid over white.

#include <cmlib/codec_plugin.h>
#include <flatlodeimages/images.h>
#include <platform/files.h>
#include <platform/module.h>
#include <platform/replacing_file.h>

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

const QString kExtensions[] = {QStringLiteral("bmp"), QStringLiteral("dib"), QStringLiteral("png"),
                               QStringLiteral("ttl")};

/// The format that Qt knows the extension by, or empty.
QByteArray FormatOf(const QString& path)
{
    // Every thumbnail asks each codec.
    if (platform::HasExtension(path, {QLatin1String("bmp"), QLatin1String("dib")}))
        return "bmp";
    if (platform::HasExtension(path, {QLatin1String("png")}))
        return "png";
    if (platform::HasExtension(path, {QLatin1String("ttl")}))
        return "ttl";
    return {};
}

/// Title files hold a JPEG, PNG or BMP picture; the format of what this one holds, or empty.
QByteArray ContentFormat(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(8);
    if (head.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (head.startsWith("\x89PNG"))
        return "png";
    if (head.startsWith("BM"))
        return "bmp";
    return {};
}

/// The format to read the file with: by extension, and for a title file by content.
QByteArray ReadFormatOf(const QString& path)
{
    const QByteArray format = FormatOf(path);
    return format == "ttl" ? ContentFormat(path) : format;
}

/// The depth that the file stores, from its header.
int StoredDepth(const QString& path, const QByteArray& format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(32);
    if (format == "png" && head.size() >= 26 && head.mid(12, 4) == "IHDR") {
        const int depth = static_cast<uint8_t>(head[24]);
        const int colour = static_cast<uint8_t>(head[25]);
        const int channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
        return depth * channels;
    }
    if (format == "bmp" && head.size() >= 30 && head.startsWith("BM"))
        return static_cast<uint8_t>(head[28]) | static_cast<uint8_t>(head[29]) << 8;
    return 24;
}

struct ImageEntries
{
    decltype(&FLIReadPicture) read = nullptr;
    decltype(&FLIEncodePicture) encode = nullptr;
    decltype(&FLIPictureSize) size = nullptr;
};

/// The reading and writing of the files, from the library beside this one; null where it cannot be loaded, which the
/// log tells.
const ImageEntries* Images()
{
    static const std::optional<ImageEntries> bound = []() -> std::optional<ImageEntries> {
        const platform::Module module =
            platform::Module::Beside(reinterpret_cast<const void*>(&Images), QStringLiteral("libFlatlodeImages.so"));
        ImageEntries entries;
        entries.read = PICTAVO_BIND(module, FLIReadPicture);
        entries.encode = PICTAVO_BIND(module, FLIEncodePicture);
        entries.size = PICTAVO_BIND(module, FLIPictureSize);
        if (!entries.read || !entries.encode || !entries.size) {
            qWarning().noquote() << "BMP and PNG files cannot be read:"
                                 << (module ? QStringLiteral("an entry is missing") : module.errorText());
            return std::nullopt;
        }
        return entries;
    }();
    return bound ? &*bound : nullptr;
}

HRESULT Read(const QString& path, CCMDIB* picture)
{
    if (!picture || FormatOf(path).isEmpty())
        return E_INVALIDARG;
    const QByteArray format = ReadFormatOf(path);
    if (format.isEmpty())
        return QFileInfo::exists(path) ? E_NOT_SUPPORTED : E_FILE_NOT_FOUND;
    const ImageEntries* images = Images();
    return images ? images->read(path, format, picture) : E_FAIL;
}

} // namespace

PICTAVO_ENTRY HRESULT IsSupported(const QString& path, bool* accepted)
{
    if (accepted)
        *accepted = !FormatOf(path).isEmpty();
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetNumOfSupportedExtentions(int* count)
{
    if (count)
        *count = int(std::size(kExtensions));
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetSupportedExtention(int index, QString* extension)
{
    if (index < 0 || index >= int(std::size(kExtensions)) || !extension)
        return E_INVALIDARG;
    *extension = kExtensions[index];
    return S_OK;
}

PICTAVO_ENTRY HRESULT Decode(const QString& path, int mode, CCMDIB* picture)
{
    // These formats carry no embedded picture.
    if (mode == kLoadEmbedded)
        return E_FAIL;
    return Read(path, picture);
}

PICTAVO_ENTRY HRESULT Encode(const CCMDIB& picture, const QString& path, int, int, const PictureInfoList*)
{
    const QByteArray format = FormatOf(path);
    if (format.isEmpty() || format == "ttl")
        return E_NOT_SUPPORTED;
    QByteArray bytes;
    if (format == "bmp") {
        // Written as the picture class holds it, 24 bits and all.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.Write(&buffer))
            return E_FAIL;
    } else {
        const ImageEntries* images = Images();
        if (!images || FAILED(images->encode(picture, format, bytes)))
            return E_FAIL;
    }
    return platform::WriteWholeFile(path, bytes);
}

PICTAVO_ENTRY HRESULT GetStillImageInfo(const QString& path, PictureInfoList* records, uint32_t kinds)
{
    if (!records || FormatOf(path).isEmpty())
        return E_INVALIDARG;
    const QByteArray format = ReadFormatOf(path);
    if (format.isEmpty())
        return E_NOT_SUPPORTED;
    if (!(kinds & kInfoMainImage))
        return E_FAIL;
    const ImageEntries* images = Images();
    const QSize size = images ? images->size(path, format) : QSize();
    if (!size.isValid())
        return E_FAIL;
    ImageFormatInfo info;
    info.width = size.width();
    info.height = size.height();
    info.bitCount = uint16_t(StoredDepth(path, format));
    info.description = QString::fromLatin1(format).toUpper();
    const qint64 fileSize = QFileInfo(path).size();
    if (format == "png" && fileSize > 0)
        info.ratio = int(std::min<int64_t>(INT32_MAX, int64_t(info.width) * info.height * 3 / fileSize));
    records->push_back({kInfoMainImage, info});
    return S_OK;
}

PICTAVO_ENTRY HRESULT IsExifFile(const QString& path, bool* isExif)
{
    if (FormatOf(path).isEmpty() || !isExif)
        return E_INVALIDARG;
    if (!QFileInfo(path).isFile())
        return E_FILE_NOT_FOUND;
    *isExif = false;
    return S_OK;
}
