#pragma once

#include <sensorix/sensorix.h>

#include <opencv2/core/mat.hpp>
#include <opencv2/objdetect.hpp>

#include <string>
#include <vector>

namespace facescout {

/// The size of the grey frame that the engine looks at.
inline constexpr int kFrameWidth = 640;
inline constexpr int kFrameHeight = 480;

/// Finds faces, then the eyes and the mouth in each, in a photo that was stretched to kFrameWidth x kFrameHeight
/// whatever its own shape. Since that shape is not known, the frame is looked at in each usual shape of photos, and
/// the faces found in several are merged, so that a face found at its true proportions wins over its distorted
/// copies. One thread at a time.
class FaceSearch
{
public:
    /// Loads the cascades from `folder`. False when one is missing.
    bool load(const std::string& folder);

    /// The candidates in frame coordinates, the best first.
    std::vector<DETECTtag> find(const cv::Mat& frame);

private:
    struct View;
    struct FaceCrop;

    void findEyes(const FaceCrop& crop, DETECTtag& candidate);
    void findMouth(const FaceCrop& crop, DETECTtag& candidate);

    cv::CascadeClassifier m_faces;
    cv::CascadeClassifier m_eyes;
    cv::CascadeClassifier m_eyesBehindGlasses;
    cv::CascadeClassifier m_mouths;
};

} // namespace facescout
