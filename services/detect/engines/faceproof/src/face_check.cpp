#include "face_check.h"

#include <facecascades/cascades.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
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

} // namespace

bool FaceCheck::load(const std::string& folder)
{
    return facecascades::LoadCascade(m_faces, folder, "haarcascade_frontalface_default.xml");
}

bool FaceCheck::confirms(const cv::Mat& frame, const DETECTtag& candidate)
{
    const cv::Rect face = facecascades::ToCv(candidate.face);
    if (face.width <= 0 || face.height <= 0)
        return false;
    const int marginX = static_cast<int>(std::lround(face.width * kMargin));
    const int marginY = static_cast<int>(std::lround(face.height * kMargin));
    const cv::Rect around =
        cv::Rect(face.x - marginX, face.y - marginY, face.width + 2 * marginX, face.height + 2 * marginY) &
        cv::Rect(0, 0, frame.cols, frame.rows);
    if (around.empty() || !around.contains(cv::Point(face.x + face.width / 2, face.y + face.height / 2)))
        return false;

    const double scaleX = static_cast<double>(kFaceSide) / face.width;
    const double scaleY = static_cast<double>(kFaceSide) / face.height;
    cv::Mat square;
    cv::resize(frame(around), square,
               cv::Size(std::max(1, static_cast<int>(std::lround(around.width * scaleX))),
                        std::max(1, static_cast<int>(std::lround(around.height * scaleY)))),
               0, 0, cv::INTER_LINEAR);
    cv::equalizeHist(square, square);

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
