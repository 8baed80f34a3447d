#pragma once

#include <sensorix/sensorix.h>

#include <opencv2/core/mat.hpp>
#include <opencv2/objdetect.hpp>

#include <string>

namespace faceproof {

/// Confirms a face candidate with evidence that the candidate engine did not weigh: its eyes and mouth must lie where
/// a face has them, the middle of the face must show skin (in a photo with colour), and a cascade of another kind must
/// find a face there. The candidate's box tells the proportions at which the photo was stretched, so the
/// neighbourhood of the box is brought back to square pixels before it is looked at. One thread at a time.
class FaceCheck
{
public:
    /// Loads the cascade from `folder`, or from its sibling that holds cascades of that kind. False when it is missing.
    bool load(const std::string& folder);

    /// Whether a face is found where `candidate` has one, in `frame`, a colour picture (blue, green, red) of any size.
    bool confirms(const cv::Mat& frame, const DETECTtag& candidate);

private:
    /// Whether the candidate's eyes and mouth, those it found, lie where they do in a face.
    static bool partsInPlace(const DETECTtag& candidate);
    bool hasSkin(const cv::Mat& frame, const cv::Rect& face) const;

    cv::CascadeClassifier m_faces;
};

} // namespace faceproof
