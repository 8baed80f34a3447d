// The pictures of the slide show, drawn from their SVG files.

#include <resource/resource.h>

#include <platform/art.h>

namespace {

struct Picture
{
    uint32_t id;
    const char* drawing;
};

constexpr Picture kPictures[] = {
    {539, "unreadable-picture"}, ///< shown in a slide show in place of a picture that cannot be read
};

} // namespace

bool ResourceLoadBitmap(uint32_t id, qreal scale, QImage* image)
{
    for (const Picture& picture : kPictures)
        if (picture.id == id) {
            QImage drawn =
                platform::RenderArt(QStringLiteral(":/Resource/%1.svg").arg(QLatin1String(picture.drawing)), {}, scale);
            const bool ok = !drawn.isNull();
            if (image)
                *image = std::move(drawn);
            return ok;
        }
    if (image)
        *image = QImage();
    return false;
}
