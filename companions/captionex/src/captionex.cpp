// Title files are read by the suite's codec plug-ins, which take files: the contents pass through a private file.

#include <captionex/captionex.h>

#include <cmlib/dib.h>
#include <platform/folders.h>

#include <QTemporaryFile>

PICTAVO_ENTRY int16_t TitleDecrder(std::span<const uint8_t> contents, CCMDIB* picture, int32_t* width, int32_t* height,
                                   int32_t)
{
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    if (!picture)
        return kTitleNoPicture;
    picture->Empty();
    QTemporaryFile file(platform::PrivateTempFolder() + QStringLiteral("/title-XXXXXX.ttl"));
    if (contents.empty() || !file.open() ||
        file.write(reinterpret_cast<const char*>(contents.data()), qint64(contents.size())) != qint64(contents.size()))
        return kTitleNoPicture;
    file.close();
    CCMDIB decoded;
    if (FAILED(decoded.Load(file.fileName(), kLoadMain)) || decoded.IsEmpty())
        return kTitleNoPicture;
    if (decoded.GetBitCount() != 24 && FAILED(decoded.RecolorFilter(24)))
        return kTitleNoPicture;
    if (width)
        *width = decoded.GetWidth();
    if (height)
        *height = decoded.GetHeight();
    *picture = std::move(decoded);
    return 0;
}
