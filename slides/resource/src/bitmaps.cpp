// The pictures of the slide show, drawn from their SVG files.

#include <resource/resource.h>

#include <platform/art.h>

namespace {

using platform::ArtState;

struct Picture
{
    uint32_t id;
    const char* drawing;
    ArtState state = ArtState::Normal;
};

constexpr ArtState N = ArtState::Normal, P = ArtState::Pressed, H = ArtState::Hover, D = ArtState::Disabled;

// Buttons come as normal, pressed, focus and disabled states of one drawing; their labels are drawn on them.
constexpr Picture kPictures[] = {
    {501, "minimise", N},
    {502, "minimise", P},
    {503, "minimise", H}, ///< the caption panel's buttons
    {504, "close", N},
    {505, "close", P},
    {506, "close", H},
    {508, "menu-button", N},
    {509, "menu-button", P},
    {510, "menu-button", H},
    {511, "menu-button", D},
    {512, "menu-button", N},
    {513, "menu-button", P},
    {514, "menu-button", H},
    {515, "menu-button", D},
    {516, "menu-button", N},
    {517, "menu-button", P},
    {518, "menu-button", H},
    {519, "menu-button", D},
    {520, "menu-button", N},
    {521, "menu-button", P},
    {522, "menu-button", H},
    {523, "menu-button", D},
    {524, "button", N},
    {525, "button", P},
    {526, "button", H},
    {527, "button", D}, ///< play
    {528, "button", N},
    {529, "button", P},
    {530, "button", H},
    {531, "button", D}, ///< write
    {532, "button", N},
    {533, "button", P},
    {534, "button", H},
    {535, "button", D},          ///< settings
    {538, "shadow"},             ///< the pattern of a thumbnail's shadow
    {539, "unreadable-picture"}, ///< shown in a slide show in place of a picture that cannot be read
    {540, "scroll-left", N},
    {541, "scroll-left", P},
    {542, "scroll-left", H},
    {544, "scroll-right", N},
    {545, "scroll-right", P},
    {546, "scroll-right", H},
    {548, "scroll-thumb", N},
    {549, "scroll-thumb", H},
    {550, "scroll-thumb", P},
    {551, "scroll-track"},
    {574, "caption"}, ///< behind the caption panel
    {576, "cell"},    ///< behind each cell of the strip
    {583, "logo"},
    {617, "kind-button", N},
    {618, "kind-button-current"}, ///< the kind being shown: its button cannot be pressed
    {619, "kind-button", H},      ///< the plain slide show
    {621, "kind-button", N},
    {622, "kind-button-current"},
    {623, "kind-button", H}, ///< the effect slide show
    {630, "effect-button", N},
    {631, "effect-button", P},
    {632, "effect-button", H},
    {633, "effect-button", D}, ///< effect settings
    {640, "effect-button", N},
    {641, "effect-button", P},
    {642, "effect-button", H},
    {643, "effect-button", D}, ///< effect preview
    {650, "effect-button", N},
    {651, "effect-button", P},
    {652, "effect-button", H},
    {653, "effect-button", D}, ///< the effect slide show's write
};

} // namespace

bool ResourceLoadBitmap(uint32_t id, qreal scale, QImage* image)
{
    for (const Picture& picture : kPictures)
        if (picture.id == id) {
            QImage drawn = platform::RenderArt(QStringLiteral(":/Resource/%1.svg").arg(QLatin1String(picture.drawing)),
                                               {}, scale, picture.state);
            const bool ok = !drawn.isNull();
            if (image)
                *image = std::move(drawn);
            return ok;
        }
    if (image)
        *image = QImage();
    return false;
}
