#include "face_check.h"

#include <facecascades/cascades.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

namespace faceproof {
namespace {

/// The size to which the candidate's face is brought.
constexpr int kFaceSide = 96;
/// How much of the face's size is looked at around it, on each side.
constexpr double kMargin = 0.35;
constexpr double kScaleStep = 1.05;
constexpr int kNeighbours = 3;
/// How far the confirming face's centre may lie from the candidate's, as a part of the face's side.
constexpr double kLargestShift = 0.3;

/// The skin of every people lies in one band of the red and blue differences, whatever its lightness.
constexpr int kSkinRedLow = 133;
constexpr int kSkinRedHigh = 180;
constexpr int kSkinBlueLow = 77;
constexpr int kSkinBlueHigh = 135;
/// The share of the face's middle that must be skin.
constexpr double kSkinShare = 0.3;
/// Below this mean distance from grey, a picture is black and white and its skin says nothing.
constexpr double kColourless = 6.0;

/// The rectangle, as a part of the face box, in which the cheeks, nose and mouth lie.
cv::Rect Middle(const cv::Rect& face)
{
    return {face.x + face.width / 4, face.y + face.height * 3 / 10, face.width / 2, face.height / 2};
}

} // namespace

bool FaceCheck::load(const std::string& folder)
{
    constexpr const char* kName = "lbpcascade_frontalface_improved.xml";
    // Debian keeps the cascades of this kind in a folder beside the Haar ones.
    return facecascades::LoadCascade(m_faces, folder, kName) ||
           facecascades::LoadCascade(m_faces, folder + "/../lbpcascades", kName);
}

bool FaceCheck::hasSkin(const cv::Mat& frame, const cv::Rect& face) const
{
    const cv::Rect middle = Middle(face) & cv::Rect(0, 0, frame.cols, frame.rows);
    if (middle.empty())
        return false;
    cv::Mat ycrcb;
    cv::cvtColor(frame(middle), ycrcb, cv::COLOR_BGR2YCrCb);
    int skin = 0;
    double colour = 0;
    for (int y = 0; y < ycrcb.rows; ++y) {
        const auto* row = ycrcb.ptr<cv::Vec3b>(y);
        for (int x = 0; x < ycrcb.cols; ++x) {
            const int red = row[x][1];
            const int blue = row[x][2];
            colour += std::abs(red - 128) + std::abs(blue - 128);
            skin += red >= kSkinRedLow && red <= kSkinRedHigh && blue >= kSkinBlueLow && blue <= kSkinBlueHigh;
        }
    }
    const double pixels = double(middle.area());
    return colour / pixels < kColourless || skin >= kSkinShare * pixels;
}

bool FaceCheck::partsInPlace(const DETECTtag& candidate)
{
    const cv::Rect face = facecascades::ToCv(candidate.face);
    const auto centre = [](const DETECTRECT& r) {
        return cv::Point2d((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    };
    const bool left = candidate.parts & DETECT_PART_LEFT_EYE;
    const bool right = candidate.parts & DETECT_PART_RIGHT_EYE;
    // Eyes lie in the upper part of a face, on either side of its middle and nearly level; the mouth below them.
    const double middle = face.x + face.width / 2.0;
    const double eyeLine = face.y + face.height * 0.6;
    if (left && (centre(candidate.leftEye).x > middle || centre(candidate.leftEye).y > eyeLine))
        return false;
    if (right && (centre(candidate.rightEye).x < middle || centre(candidate.rightEye).y > eyeLine))
        return false;
    if (left && right) {
        const double apart = centre(candidate.rightEye).x - centre(candidate.leftEye).x;
        if (std::abs(centre(candidate.rightEye).y - centre(candidate.leftEye).y) > 0.2 * face.height ||
            apart < 0.2 * face.width)
            return false;
    }
    if (candidate.parts & DETECT_PART_MOUTH) {
        const cv::Point2d mouth = centre(candidate.mouth);
        if (mouth.y < face.y + face.height * 0.55 || std::abs(mouth.x - middle) > 0.25 * face.width)
            return false;
        if ((left && mouth.y <= centre(candidate.leftEye).y) || (right && mouth.y <= centre(candidate.rightEye).y))
            return false;
    }
    return true;
}

bool FaceCheck::confirms(const cv::Mat& frame, const DETECTtag& candidate)
{
    const cv::Rect face = facecascades::ToCv(candidate.face);
    if (face.width <= 0 || face.height <= 0 || !partsInPlace(candidate) || !hasSkin(frame, face))
        return false;
    // Two parts of a face where a face has them are evidence enough; with fewer, another cascade must agree.
    const int parts =
        std::popcount(candidate.parts & uint32_t(DETECT_PART_LEFT_EYE | DETECT_PART_RIGHT_EYE | DETECT_PART_MOUTH));
    if (parts >= 2)
        return true;
    const int marginX = static_cast<int>(std::lround(face.width * kMargin));
    const int marginY = static_cast<int>(std::lround(face.height * kMargin));
    const cv::Rect around =
        cv::Rect(face.x - marginX, face.y - marginY, face.width + 2 * marginX, face.height + 2 * marginY) &
        cv::Rect(0, 0, frame.cols, frame.rows);
    if (around.empty() || !around.contains(cv::Point(face.x + face.width / 2, face.y + face.height / 2)))
        return false;

    const double scaleX = static_cast<double>(kFaceSide) / face.width;
    const double scaleY = static_cast<double>(kFaceSide) / face.height;
    cv::Mat grey;
    cv::cvtColor(frame(around), grey, cv::COLOR_BGR2GRAY);
    cv::Mat square;
    cv::resize(grey, square,
               cv::Size(std::max(1, static_cast<int>(std::lround(around.width * scaleX))),
                        std::max(1, static_cast<int>(std::lround(around.height * scaleY)))),
               0, 0, cv::INTER_LINEAR);
    cv::equalizeHist(square, square);

    // A cascade of another kind than the candidate's: it looks at local patterns of light, not at sums of boxes, so
    // the two seldom err on the same texture.
    std::vector<cv::Rect> found;
    m_faces.detectMultiScale(square, found, kScaleStep, kNeighbours, 0,
                             cv::Size(kFaceSide * 6 / 10, kFaceSide * 6 / 10),
                             cv::Size(kFaceSide * 16 / 10, kFaceSide * 16 / 10));
    const cv::Point2d expected((face.x + face.width / 2.0 - around.x) * scaleX,
                               (face.y + face.height / 2.0 - around.y) * scaleY);
    return std::ranges::any_of(found, [&](const cv::Rect& hit) {
        const cv::Point2d centre(hit.x + hit.width / 2.0, hit.y + hit.height / 2.0);
        return std::hypot(centre.x - expected.x, centre.y - expected.y) <= kLargestShift * kFaceSide;
    });
}

} // namespace faceproof
