#include "catalog.h"

#include <platform/art.h>

#include <algorithm>
#include <array>

namespace trevantres {

namespace {

using platform::ArtState;

struct Picture
{
    uint32_t id;
    const char* drawing;
    int width;
    int height;
    ArtState state;
};

constexpr ArtState N = ArtState::Normal, P = ArtState::Pressed, H = ArtState::Hover, D = ArtState::Disabled;

// Sorted by id. Button pictures come as normal, pushed, highlighted and disabled states of one drawing.
constexpr auto kPictures = std::to_array<Picture>({
    {130, "close", 36, 36, P},
    {131, "close", 36, 36, H},
    {132, "close", 36, 36, N},
    {133, "previous-page", 36, 36, P},
    {134, "previous-page", 36, 36, H},
    {135, "previous-page", 36, 36, N},
    {136, "previous", 36, 36, P},
    {137, "previous", 36, 36, H},
    {138, "previous", 36, 36, N},
    {139, "next", 36, 36, P},
    {140, "next", 36, 36, H},
    {141, "next", 36, 36, N},
    {142, "next-page", 36, 36, P},
    {143, "next-page", 36, 36, H},
    {144, "next-page", 36, 36, N},
    {145, "select", 36, 36, P},
    {146, "select", 36, 36, H},
    {147, "select", 36, 36, N},
    {148, "slider-thumb", 11, 19, N},
    {156, "zoom-in", 36, 36, P},
    {157, "zoom-in", 36, 36, H},
    {158, "zoom-in", 36, 36, N},
    {159, "selected", 36, 36, P},
    {160, "selected", 36, 36, H},
    {161, "selected", 36, 36, N},
    {162, "zoom-out", 36, 36, P},
    {163, "zoom-out", 36, 36, H},
    {164, "zoom-out", 36, 36, N},
    {166, "zoom-fit", 36, 36, P},
    {167, "zoom-fit", 36, 36, H},
    {168, "zoom-fit", 36, 36, N},
    {169, "actual-size", 36, 36, H},
    {170, "actual-size", 36, 36, P},
    {171, "actual-size", 36, 36, N},
    {252, "folder-bar-middle", 8, 20, N},
    {253, "folder-bar-right", 8, 20, N},
    {254, "folder-bar-left", 8, 20, N},
    {269, "thumbnail-size-slider", 156, 26, N},
    {276, "slider-thumb", 11, 19, D},
    {277, "slider-thumb", 11, 19, P},
    {278, "slider-thumb", 11, 19, H},
    {279, "grab-open", 24, 24, N},
    {280, "grab-closed", 24, 24, N},
    {281, "point-hand", 24, 24, N},
    {283, "no-picture", 128, 128, N},
    {307, "menu-separator", 24, 6, N},
    {308, "menu-backdrop", 64, 64, N},
    {309, "strip-left", 24, 48, N},
    {310, "strip-right", 24, 48, N},
    {317, "play", 18, 18, H},
    {318, "play", 18, 18, N},
    {319, "play", 18, 18, P},
    {320, "stop", 18, 18, N},
    {321, "stop", 18, 18, H},
    {322, "stop", 18, 18, P},
    {323, "properties-on", 18, 18, H},
    {324, "properties-on", 18, 18, N},
    {325, "properties-on", 18, 18, P},
    {326, "properties-off", 18, 18, H},
    {327, "properties-off", 18, 18, P},
    {328, "properties-off", 18, 18, N},
    {329, "trash", 18, 18, H},
    {330, "trash", 18, 18, N},
    {331, "trash", 18, 18, P},
    {332, "save", 18, 18, H},
    {333, "save", 18, 18, N},
    {334, "save", 18, 18, P},
    {335, "auto-adjust", 18, 18, H},
    {336, "auto-adjust", 18, 18, N},
    {337, "auto-adjust", 18, 18, P},
    {338, "no-picture", 64, 64, N},
    {339, "navigator-cell", 48, 48, N},
    {341, "full-screen", 18, 18, H},
    {342, "full-screen", 18, 18, N},
    {343, "full-screen", 18, 18, P},
    {344, "back-to-thumbnails", 18, 18, H},
    {345, "back-to-thumbnails", 18, 18, N},
    {346, "back-to-thumbnails", 18, 18, P},
    {347, "bar", 24, 4, N},
    {355, "navigator-backdrop", 64, 64, N},
    {356, "close", 15, 15, N},
    {357, "close", 15, 15, P},
    {358, "close", 15, 15, H},
    {359, "previous", 12, 12, N},
    {360, "next", 12, 12, N},
    {361, "previous", 12, 12, P},
    {362, "previous", 12, 12, H},
    {363, "next", 12, 12, H},
    {364, "next", 12, 12, P},
    {368, "auto-adjust", 18, 18, D},
    {369, "trash", 18, 18, D},
    {370, "properties-on", 18, 18, D},
    {371, "properties-off", 18, 18, D},
    {372, "save", 18, 18, D},
    {373, "play", 18, 18, D},
    {374, "stop", 18, 18, D},
    {375, "on-show", 16, 16, N},
    {377, "full-screen", 18, 18, D},
    {378, "folder-bar-next", 12, 12, P},
    {379, "folder-bar-previous", 12, 12, D},
    {380, "folder-bar-previous", 12, 12, H},
    {381, "folder-bar-previous", 12, 12, N},
    {382, "folder-bar-previous", 12, 12, P},
    {383, "folder-bar-next", 12, 12, D},
    {384, "folder-bar-next", 12, 12, H},
    {385, "folder-bar-next", 12, 12, N},
    {386, "folder-bar-middle", 8, 20, N},
    {387, "folder-bar-right", 8, 20, N},
    {388, "back-to-thumbnails", 18, 18, D},
});

static_assert(std::ranges::is_sorted(kPictures, {}, &Picture::id));

/// The point of a cursor that points, in logical pixels from its top left corner.
struct CursorHotSpot
{
    uint32_t id;
    QPoint hotSpot;
};

const auto kCursorHotSpots = std::to_array<CursorHotSpot>({
    {279, {12, 12}}, // the open hand that grabs the picture
    {280, {12, 12}}, // the closed hand that drags it
    {281, {9, 2}},   // the hand that points at a button, at its fingertip
});

} // namespace

QImage FindBitmap(uint32_t id, qreal scale)
{
    const auto found = std::ranges::lower_bound(kPictures, id, {}, &Picture::id);
    if (found == kPictures.end() || found->id != id || scale <= 0)
        return {};
    const QString path = QStringLiteral(":/TrevantRes/%1.svg").arg(QLatin1String(found->drawing));
    QImage picture = platform::RenderArt(path, QSize(found->width, found->height), scale, found->state);
    const auto cursor = std::ranges::find(kCursorHotSpots, id, &CursorHotSpot::id);
    if (cursor != kCursorHotSpots.end())
        picture.setOffset(cursor->hotSpot);
    return picture;
}

} // namespace trevantres
