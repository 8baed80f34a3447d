#pragma once

// A thumbnail row of the media database as a picture.

#include <arcalog/records.h>

#include <QString>

class CCMDIB;

namespace tablinkex {

/// The stored thumbnail as a picture. In mode 1 a thumbnail with bars is stretched back to the picture's shape, within
/// the decode budget when `limitDecodeSize`. False, with the picture empty, when the row holds no usable thumbnail.
bool FromRow(const _tagIMAGEDATA& row, const QString& path, int mode, bool limitDecodeSize, CCMDIB* picture);
/// As above, with the picture taking over the row's pixels instead of copying them.
bool FromRow(_tagIMAGEDATA&& row, const QString& path, int mode, bool limitDecodeSize, CCMDIB* picture);

} // namespace tablinkex
