#pragma once

#include <arcalog/records.h>
#include <cmlib/picture_info.h>

namespace property {

/// Group names of the picture-information kinds in a tag list.
inline constexpr QLatin1StringView kGroupMainImage{"MainImage"};
inline constexpr QLatin1StringView kGroupThumbnailImage{"ThumbnailImage"};
inline constexpr QLatin1StringView kGroupMainIfd{"Tiff_0thIFD"};
inline constexpr QLatin1StringView kGroupThumbIfd{"Tiff_1thIFD"};
inline constexpr QLatin1StringView kGroupExif{"Exif"};
inline constexpr QLatin1StringView kGroupGps{"GPS"};

/// Appends the group of tags of one picture-information record to `list`. Records of other kinds add nothing.
void AppendTagGroup(const tagPICTINFO& info, MetaDataList& list);

} // namespace property
