// The pictures of the slide show, drawn from their SVG files.

#include <resource/ids.h>
#include <resource/resource.h>

#include <platform/art.h>

// Every picture of the id table has a drawing here: a missing one is an error, not a warning.
#pragma GCC diagnostic error "-Wswitch"

namespace {

using namespace resource;
using platform::ArtState;

struct Picture
{
    const char* drawing = nullptr;
    ArtState state = ArtState::Normal;
};

constexpr ArtState N = ArtState::Normal, P = ArtState::Pressed, H = ArtState::Hover, D = ArtState::Disabled;

constexpr Picture PictureOf(BitmapId id)
{
    switch (id) {
    case kNoBitmap:
        return {};
    case kMinimiseNormal:
        return {"minimise", N};
    case kMinimisePressed:
        return {"minimise", P};
    case kMinimiseHot:
        return {"minimise", H};
    case kCloseNormal:
        return {"close", N};
    case kClosePressed:
        return {"close", P};
    case kCloseHot:
        return {"close", H};
    case kFileMenuNormal:
        return {"menu-button", N};
    case kFileMenuPressed:
        return {"menu-button", P};
    case kFileMenuHot:
        return {"menu-button", H};
    case kFileMenuDisabled:
        return {"menu-button", D};
    case kEditMenuNormal:
        return {"menu-button", N};
    case kEditMenuPressed:
        return {"menu-button", P};
    case kEditMenuHot:
        return {"menu-button", H};
    case kEditMenuDisabled:
        return {"menu-button", D};
    case kHelpMenuNormal:
        return {"menu-button", N};
    case kHelpMenuPressed:
        return {"menu-button", P};
    case kHelpMenuHot:
        return {"menu-button", H};
    case kHelpMenuDisabled:
        return {"menu-button", D};
    case kShowMenuNormal:
        return {"menu-button", N};
    case kShowMenuPressed:
        return {"menu-button", P};
    case kShowMenuHot:
        return {"menu-button", H};
    case kShowMenuDisabled:
        return {"menu-button", D};
    case kPlayNormal:
        return {"button", N};
    case kPlayPressed:
        return {"button", P};
    case kPlayHot:
        return {"button", H};
    case kPlayDisabled:
        return {"button", D};
    case kWriteNormal:
        return {"button", N};
    case kWritePressed:
        return {"button", P};
    case kWriteHot:
        return {"button", H};
    case kWriteDisabled:
        return {"button", D};
    case kSettingsNormal:
        return {"button", N};
    case kSettingsPressed:
        return {"button", P};
    case kSettingsHot:
        return {"button", H};
    case kSettingsDisabled:
        return {"button", D};
    case kThumbnailShadow:
        return {"shadow"};
    case kUnreadablePicture:
        return {"unreadable-picture"};
    case kScrollLeftNormal:
        return {"scroll-left", N};
    case kScrollLeftPressed:
        return {"scroll-left", P};
    case kScrollLeftHot:
        return {"scroll-left", H};
    case kScrollRightNormal:
        return {"scroll-right", N};
    case kScrollRightPressed:
        return {"scroll-right", P};
    case kScrollRightHot:
        return {"scroll-right", H};
    case kScrollThumbNormal:
        return {"scroll-thumb", N};
    case kScrollThumbHot:
        return {"scroll-thumb", H};
    case kScrollThumbPressed:
        return {"scroll-thumb", P};
    case kScrollTrack:
        return {"scroll-track"};
    case kCaptionBackground:
        return {"caption"};
    case kStripCell:
        return {"cell"};
    case kLogo:
        return {"logo"};
    case kPlayerPlayDisabled:
        return {"player-play", D};
    case kPlayerPlayHot:
        return {"player-play", H};
    case kPlayerPlayNormal:
        return {"player-play", N};
    case kPlayerPlayPressed:
        return {"player-play", P};
    case kPlayerPauseNormal:
        return {"player-pause", N};
    case kPlayerPauseDisabled:
        return {"player-pause", D};
    case kPlayerPauseHot:
        return {"player-pause", H};
    case kPlayerPausePressed:
        return {"player-pause", P};
    case kPlayerStopDisabled:
        return {"player-stop", D};
    case kPlayerStopHot:
        return {"player-stop", H};
    case kPlayerStopNormal:
        return {"player-stop", N};
    case kPlayerStopPressed:
        return {"player-stop", P};
    case kPlayerCloseDisabled:
        return {"player-close", D};
    case kPlayerCloseHot:
        return {"player-close", H};
    case kPlayerCloseNormal:
        return {"player-close", N};
    case kPlayerClosePressed:
        return {"player-close", P};
    case kSliderThumbDisabled:
        return {"slider-thumb", D};
    case kSliderThumbHot:
        return {"slider-thumb", H};
    case kSliderThumbNormal:
        return {"slider-thumb", N};
    case kSliderThumbPressed:
        return {"slider-thumb", P};
    case kPlayerBand:
        return {"player-band"};
    case kPlayerTitle:
        return {"player-title"};
    case kSliderChannel:
        return {"slider-channel"};
    case kSliderChannelLeft:
        return {"slider-channel-left"};
    case kSliderChannelRight:
        return {"slider-channel-right"};
    case kMusicPlayDisabled:
        return {"music-play", D};
    case kMusicPlayHot:
        return {"music-play", H};
    case kMusicPlayNormal:
        return {"music-play", N};
    case kMusicPlayPressed:
        return {"music-play", P};
    case kMusicStopDisabled:
        return {"music-stop", D};
    case kMusicStopNormal:
        return {"music-stop", N};
    case kMusicStopHot:
        return {"music-stop", H};
    case kMusicStopPressed:
        return {"music-stop", P};
    case kPlainKindNormal:
        return {"kind-button", N};
    case kPlainKindCurrent:
        return {"kind-button-current"};
    case kPlainKindHot:
        return {"kind-button", H};
    case kEffectKindNormal:
        return {"kind-button", N};
    case kEffectKindCurrent:
        return {"kind-button-current"};
    case kEffectKindHot:
        return {"kind-button", H};
    case kEffectSettingsNormal:
        return {"effect-button", N};
    case kEffectSettingsPressed:
        return {"effect-button", P};
    case kEffectSettingsHot:
        return {"effect-button", H};
    case kEffectSettingsDisabled:
        return {"effect-button", D};
    case kEffectPreviewNormal:
        return {"effect-button", N};
    case kEffectPreviewPressed:
        return {"effect-button", P};
    case kEffectPreviewHot:
        return {"effect-button", H};
    case kEffectPreviewDisabled:
        return {"effect-button", D};
    case kEffectWriteNormal:
        return {"effect-button", N};
    case kEffectWritePressed:
        return {"effect-button", P};
    case kEffectWriteHot:
        return {"effect-button", H};
    case kEffectWriteDisabled:
        return {"effect-button", D};
    }
    return {};
}

} // namespace

bool ResourceLoadBitmap(uint32_t id, qreal scale, QImage* image)
{
    const Picture picture = PictureOf(static_cast<BitmapId>(id));
    QImage drawn;
    if (picture.drawing)
        drawn = platform::RenderArt(QStringLiteral(":/Resource/%1.svg").arg(QLatin1String(picture.drawing)), {}, scale,
                                    picture.state);
    const bool ok = !drawn.isNull();
    if (image)
        *image = std::move(drawn);
    return ok;
}
