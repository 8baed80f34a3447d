// Reading and writing picture files through the codec plug-ins, and the thumbnails made from them.

#include "codec_registry.h"
#include "file_stamp.h"
#include "thumbnail_cache.h"

#include <cmlib/dib.h>
#include <cmlib/messages.h>
#include <cmlib/system_info.h>
#include <cmlibgui/picture_drawing.h>
#include <platform/module.h>

#include <QDebug>
#include <QFile>

using namespace cmlib;

int CCMDIB::usePlugins() const
{
    m_pluginsUsed = true;
    return m_pluginLevel;
}

HRESULT CCMDIB::SetPluginLevel(int level)
{
    if (!m_pluginsUsed)
        m_pluginLevel = level;
    return S_OK;
}

int CCMDIB::GetNumOfPlugin() const
{
    return static_cast<int>(CodecsForLevel(usePlugins()).size()) + 1;
}

HRESULT CCMDIB::GetAvailableExtentions(int index, QStringList& list) const
{
    if (index == 0) {
        list << QStringLiteral("bmp") << QStringLiteral("dib");
        return S_OK;
    }
    const CodecList codecs = CodecsForLevel(usePlugins());
    if (index < 1 || index > static_cast<int>(codecs.size()))
        return S_OK;
    const Codec* codec = codecs[index - 1];
    int count = 0;
    if (!codec->getNumOfSupportedExtentions || !codec->getSupportedExtention ||
        FAILED(codec->getNumOfSupportedExtentions(&count)))
        return S_OK;
    for (int i = 0; i < count; ++i) {
        QString extension;
        if (SUCCEEDED(codec->getSupportedExtention(i, &extension)))
            list << extension;
    }
    return S_OK;
}

HRESULT CCMDIB::GetAllAvailableExtentions(QStringList& list) const
{
    const int count = GetNumOfPlugin();
    for (int i = 0; i < count; ++i)
        GetAvailableExtentions(i, list);
    return S_OK;
}

HRESULT CCMDIB::GetCopyrigth(int, const QString&) const
{
    usePlugins();
    return S_OK;
}

HRESULT CCMDIB::Load(const QString& path, int mode)
{
    const Codec* codec = FindCodec(CodecsForLevel(usePlugins()), path);
    if (!codec)
        return E_NOT_SUPPORTED;
    if (!codec->decode)
        return E_NOT_SUPPORTED;
    if (mode == kLoadMain) {
        BITMAPINFOHEADER header;
        QString description;
        if (const HRESULT hr = GetInfo(path, &header, description); FAILED(hr))
            return hr;
        if (static_cast<uint64_t>(static_cast<uint32_t>(header.biWidth)) * static_cast<uint32_t>(header.biHeight) >
            CMTLGetMaxDecodeSize())
            return E_OUTOFMEMORY;
    }
    const bool cached = (mode & kLoadEmbedded) && thumbnails::Available();
    const FileStamp stamp = cached ? StampOf(path) : FileStamp();
    if (cached && thumbnails::ReadImage(path, stamp, *this)) {
        m_cutShort = false;
        return S_OK;
    }
    CCMDIB decoded;
    const HRESULT hr = codec->decode(path, mode, &decoded);
    if (FAILED(hr))
        return hr;
    if (decoded.IsEmpty())
        return E_FAIL;
    m_header = decoded.m_header;
    m_colors = std::move(decoded.m_colors);
    m_pixels = std::move(decoded.m_pixels);
    m_cutShort = decoded.m_cutShort;
    if (cached && !m_cutShort)
        thumbnails::WriteImage(path, stamp, *this);
    return S_OK;
}

HRESULT CCMDIB::LoadReduced(const QString& path, QSize atLeast)
{
    const Codec* codec = FindCodec(CodecsForLevel(usePlugins()), path);
    if (!codec || !codec->decodeReduced || atLeast.width() < 1 || atLeast.height() < 1)
        return Load(path, kLoadMain);
    BITMAPINFOHEADER header;
    QString description;
    if (const HRESULT hr = GetInfo(path, &header, description); FAILED(hr))
        return hr;
    if (static_cast<uint64_t>(static_cast<uint32_t>(header.biWidth)) * static_cast<uint32_t>(header.biHeight) >
        CMTLGetMaxDecodeSize())
        return E_OUTOFMEMORY;
    CCMDIB decoded;
    const HRESULT hr = codec->decodeReduced(path, atLeast, &decoded);
    if (FAILED(hr))
        return hr;
    if (decoded.IsEmpty())
        return E_FAIL;
    m_header = decoded.m_header;
    m_colors = std::move(decoded.m_colors);
    m_pixels = std::move(decoded.m_pixels);
    m_cutShort = decoded.m_cutShort;
    return S_OK;
}

bool CCMDIB::IsCutShortFile(const QString& path)
{
    CCMDIB picture;
    return SUCCEEDED(picture.LoadReduced(path, QSize(1, 1))) && picture.IsCutShort();
}

HRESULT CCMDIB::LoadEx(const QString& path, QSize size, int flags)
{
    const int mode = flags & 0x0F;
    const auto loadMain = [&] {
        if (mode >= kThumbUntouched)
            return Load(path, kLoadMain);
        // Enough pixels for the thumbnail in either orientation.
        const int side = std::max(size.width(), size.height());
        return LoadReduced(path, (flags & kThumbUnturned) ? size : QSize(side, side));
    };
    bool isExif = false;
    HRESULT hr = S_OK;
    if (SUCCEEDED(IsExif(path, &isExif)) && isExif) {
        hr = Load(path, kLoadEmbedded);
        if (hr == kErrorCodecRefused)
            return hr;
        if (FAILED(hr)) {
            if (hr = loadMain(); FAILED(hr))
                return hr;
            RecolorFilter(24);
        }
    } else {
        if (hr = loadMain(); FAILED(hr))
            return hr;
        RecolorFilter(24);
    }
    if (mode == kThumbUntouched)
        return hr;
    return ResizeAndRotate(path, size, flags);
}

HRESULT CCMDIB::ResizeAndRotate(const QString& path, QSize size, int flags)
{
    if (m_header.biSize == 0 || !m_pixels)
        return E_INVALIDARG;
    const int mode = flags & 0x0F;
    if (mode == kThumbUntouched)
        return S_OK;
    BITMAPINFOHEADER header;
    QString description;
    const bool known = SUCCEEDED(GetInfo(path, &header, description)) && header.biWidth > 0 && header.biHeight > 0;
    if (const HRESULT hr = RecolorFilter(24); FAILED(hr))
        return hr;

    // Trim an embedded picture to the shape of the main one, which cuts away the bars of a thumbnail.
    if (known) {
        const int64_t F = header.biWidth;
        const int64_t G = header.biHeight;
        const int64_t W = m_header.biWidth;
        const int64_t H = m_header.biHeight;
        Rect keep{0, 0, static_cast<int>(W - 1), static_cast<int>(H - 1)};
        bool trim = false;
        if (W * G < H * F) {
            const int64_t half = (W * G / 2) / F;
            int64_t first = H / 2 - half;
            const int64_t last = std::max<int64_t>(H / 2 + half - 1, 0);
            first = std::min(first, last);
            keep.top = static_cast<int>(first);
            keep.bottom = static_cast<int>(last);
            trim = true;
        } else if (W * G > H * F) {
            const int64_t half = (H * F / 2) / G;
            int64_t first = W / 2 - half;
            const int64_t last = std::max<int64_t>(W / 2 + half - 1, 0);
            first = std::min(first, last);
            keep.left = static_cast<int>(first);
            keep.right = static_cast<int>(last);
            trim = true;
        }
        if (trim && (keep.left != 0 || keep.top != 0 || keep.right != W - 1 || keep.bottom != H - 1)) {
            if (const HRESULT hr = TrimmingFilter(keep); FAILED(hr))
                return hr;
        }
    }
    if (!(flags & kThumbUnturned)) {
        if (const int orientation = GetOrientationInfo(path); IsTurnedOrMirrored(orientation)) {
            if (const HRESULT hr = RotationFilter2(orientation); FAILED(hr))
                return hr;
        }
    }
    switch (mode) {
    case kThumbStretch:
        return ResizeFilter(size, nullptr, kScaleStretch);
    case kThumbFit:
        return ResizeFilter(size, nullptr, kScaleFit);
    case kThumbFitHeight: {
        const int64_t W = m_header.biWidth;
        const int64_t H = m_header.biHeight;
        QSize target = size;
        if (H * size.width() > W * size.height())
            target.setWidth(static_cast<int>(std::max<int64_t>(1, W * size.height() / H)));
        return ResizeFilter(target, nullptr, kScaleStretch);
    }
    default:
        return S_OK;
    }
}

HRESULT CCMDIB::Save(const QString& path, int format, int quality, const PictureInfoList* extra) const
{
    if (IsEmpty())
        return E_FAIL;
    const Codec* codec = FindCodec(CodecsForLevel(usePlugins()), path);
    if (!codec || !codec->encode)
        return E_NOT_SUPPORTED;
    return codec->encode(*this, path, format, quality, extra);
}

HRESULT CCMDIB::Save(const QString& path, int quality, const PictureInfoList* extra) const
{
    return Save(path, kSaveDefault, quality, extra);
}

bool CCMDIB::Investigate(const QString& path) const
{
    if (!IsSupported(path))
        return false;
    CCMDIB trial;
    return trial.Load(path, kLoadMain) == S_OK;
}

bool CCMDIB::IsSupported(const QString& path) const
{
    return IsLocalSupported(path) || IsPluginSupported(path);
}

bool CCMDIB::IsLocalSupported(const QString& path) const
{
    if (!path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(14 + 40);
    if (bytes.size() < 14 + 40 || !bytes.startsWith("BM"))
        return false;
    BITMAPINFOHEADER header;
    std::memcpy(&header, bytes.constData() + 14, sizeof header);
    return header.biCompression == BI_RGB;
}

bool CCMDIB::IsPluginSupported(const QString& path) const
{
    return FindCodec(CodecsForLevel(usePlugins()), path) != nullptr;
}

namespace {

/// The drawing of pictures, from the library beside this one; null where it cannot be loaded, which the log tells.
decltype(CMGDrawPicture)* PictureDrawing()
{
    static decltype(CMGDrawPicture)* const entry = [] {
        const platform::Module module = platform::Module::Beside(reinterpret_cast<const void*>(&PictureDrawing),
                                                                 QStringLiteral("libCommora2Gui.so"));
        auto* const bound = PICTAVO_BIND(module, CMGDrawPicture);
        if (!bound)
            qWarning().noquote() << "no drawing of pictures:"
                                 << (module ? QStringLiteral("no entry") : module.errorText());
        return bound;
    }();
    return entry;
}

} // namespace

HRESULT CCMDIB::DrawImage(const QString& path, QPainter* painter, const Rect& source, const Rect& target) const
{
    const Codec* codec = FindCodec(CodecsForLevel(usePlugins()), path);
    if (!codec)
        return E_FAIL;
    if (codec->drawImage)
        return codec->drawImage(path, painter, source, target);
    if (!painter || !codec->decode)
        return E_NOT_SUPPORTED;
    CCMDIB picture;
    if (const HRESULT hr = codec->decode(path, kLoadMain, &picture); FAILED(hr))
        return hr;
    auto* const draw = PictureDrawing();
    if (!draw)
        return E_FAIL;
    draw(*painter, picture, source, target);
    return S_OK;
}

HRESULT CCMDIB::ErrorMessageBox(HRESULT code)
{
    CMTLErrorMessageBox(true, code);
    return S_OK;
}
