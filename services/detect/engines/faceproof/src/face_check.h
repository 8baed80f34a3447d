#pragma once

#include <sensorix/sensorix.h>

#include <opencv2/core/mat.hpp>
#include <opencv2/objdetect.hpp>

#include <string>

namespace faceproof {

/// Confirms a face candidate with a cascade other than the one that proposed it. The candidate's box tells the
/// proportions at which the photo was stretched, so the neighbourhood of the box is brought back to square pixels
/// before it is looked at. One thread at a time.
class FaceCheck
{
public:
    /// Loads the cascade from `folder`. False when it is missing.
    bool load(const std::string& folder);

    /// Whether a face is found where `candidate` has one, in `frame`, a grey picture of any size.
    bool confirms(const cv::Mat& frame, const DETECTtag& candidate);

private:
    cv::CascadeClassifier m_faces;
};

} // namespace faceproof
