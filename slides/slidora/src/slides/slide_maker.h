#pragma once

// How a picture becomes a slide: its 64 × 64 thumbnail on a dark grey ground, from the media database or from a
// picture in memory. Any thread may call.

#include "slide_list.h"

#include <platform/result.h>

#include <QImage>

namespace slidora {

inline constexpr QSize kThumbnailSize(64, 64);

/// The slide's thumbnail of `picture`: fitted, centred, never enlarged; with the rectangle where the picture lies.
/// A picture larger than 1000 pixels both ways is reduced in two steps, through 640 × 640.
void SetThumbnail(const QImage& picture, CSlideItem* slide);

/// Makes the slide of the picture file `path` with `time` (SlideTime), its thumbnail from the media database. While
/// the database is busy it tries again, five times in all, 500 ms apart; any other failure ends at once.
HRESULT MakeSlide(const QString& path, int time, CSlideItem* slide);

} // namespace slidora
