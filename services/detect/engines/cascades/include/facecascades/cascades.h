#pragma once

// What the face-part engines share: where their cascades lie, and rectangles in both forms.

#include <sensorix/sensorix.h>

#include <opencv2/core/types.hpp>

#include <string>

namespace cv {
class CascadeClassifier;
}

namespace facecascades {

/// The folder of the cascades: `path`, or the installed one when that is null or empty.
std::string CascadeFolder(const char* path);

/// Loads the cascade file `name` of `folder`. False when it is missing or holds no cascade.
bool LoadCascade(cv::CascadeClassifier& cascade, const std::string& folder, const char* name);

inline DETECTRECT FromCv(const cv::Rect& rect)
{
    return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

inline cv::Rect ToCv(const DETECTRECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace facecascades
