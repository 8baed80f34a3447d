#include "face_search.h"

#include <facecascades/cascades.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace facescout {
namespace {

/// The shapes of photos as width : height, the frame's own first.
constexpr std::array<std::array<int, 2>, 6> kShapes{{{4, 3}, {3, 2}, {16, 9}, {1, 1}, {3, 4}, {2, 3}}};

/// The smallest face looked for, in pixels of the frame: the faces at the back of a group photo.
constexpr int kSmallestFace = 24;
constexpr double kScaleStep = 1.1;
constexpr int kFaceNeighbours = 3;
/// The side of the square to which a face is brought before its eyes and mouth are looked for.
constexpr int kPartsSide = 144;
constexpr double kPartsScaleStep = 1.05;
constexpr int kEyeNeighbours = 2;
constexpr int kMouthNeighbours = 8;
/// Faces found in two shapes are one when their boxes overlap by this much of their union.
constexpr double kSameFaceOverlap = 0.3;

/// The frame resized to what a photo of one shape would look like. Only one side shrinks, so no detail is invented.
cv::Size ViewSize(const std::array<int, 2>& shape)
{
    const auto [across, down] = shape;
    if (across * kFrameHeight >= down * kFrameWidth)
        return {kFrameWidth, static_cast<int>(std::lround(static_cast<double>(kFrameWidth) * down / across))};
    return {static_cast<int>(std::lround(static_cast<double>(kFrameHeight) * across / down)), kFrameHeight};
}

double Overlap(const cv::Rect& first, const cv::Rect& second)
{
    const double common = (first & second).area();
    const double all = first.area() + second.area() - common;
    return all > 0 ? common / all : 0;
}

bool Contains(const cv::Rect& outer, const cv::Rect& inner)
{
    const cv::Point centre(inner.x + inner.width / 2, inner.y + inner.height / 2);
    return outer.contains(centre);
}

} // namespace

struct FaceSearch::View
{
    cv::Mat grey;
    cv::Mat equalised; ///< for faces
    double toFrameX = 1;
    double toFrameY = 1;

    cv::Rect toFrame(const cv::Rect& rect) const
    {
        const int left = static_cast<int>(std::lround(rect.x * toFrameX));
        const int top = static_cast<int>(std::lround(rect.y * toFrameY));
        const int right = static_cast<int>(std::lround((rect.x + rect.width) * toFrameX));
        const int bottom = static_cast<int>(std::lround((rect.y + rect.height) * toFrameY));
        return {left, top, right - left, bottom - top};
    }
};

/// The face cut out of its view and brought to a square of kPartsSide pixels, unequalised: the part cascades find
/// eyes behind glasses far better in the light as it was.
struct FaceSearch::FaceCrop
{
    cv::Mat grey;
    cv::Rect face;
    const View* view = nullptr;

    FaceCrop(const View& from, const cv::Rect& box) : face(box), view(&from)
    {
        cv::resize(from.grey(box), grey, cv::Size(kPartsSide, kPartsSide), 0, 0, cv::INTER_AREA);
    }

    /// A rectangle of `region` of the crop, in frame coordinates.
    DETECTRECT toFrame(const cv::Rect& found, const cv::Rect& region) const
    {
        const double scaleX = static_cast<double>(face.width) / kPartsSide;
        const double scaleY = static_cast<double>(face.height) / kPartsSide;
        const cv::Rect inCrop = found + region.tl();
        const cv::Rect inView(face.x + static_cast<int>(std::lround(inCrop.x * scaleX)),
                              face.y + static_cast<int>(std::lround(inCrop.y * scaleY)),
                              static_cast<int>(std::lround(inCrop.width * scaleX)),
                              static_cast<int>(std::lround(inCrop.height * scaleY)));
        return facecascades::FromCv(view->toFrame(inView));
    }
};

bool FaceSearch::load(const std::string& folder)
{
    using facecascades::LoadCascade;
    return LoadCascade(m_faces, folder, "haarcascade_frontalface_alt2.xml") &&
           LoadCascade(m_eyes, folder, "haarcascade_eye.xml") &&
           LoadCascade(m_eyesBehindGlasses, folder, "haarcascade_eye_tree_eyeglasses.xml") &&
           LoadCascade(m_mouths, folder, "haarcascade_smile.xml");
}

std::vector<DETECTtag> FaceSearch::find(const cv::Mat& frame)
{
    struct Hit
    {
        size_t view;
        cv::Rect inView;
        cv::Rect inFrame;
        int neighbours;
    };

    std::vector<View> views;
    std::vector<Hit> hits;
    for (const auto& shape : kShapes) {
        View view;
        const cv::Size size = ViewSize(shape);
        if (size == frame.size())
            view.grey = frame;
        else
            cv::resize(frame, view.grey, size, 0, 0, cv::INTER_AREA);
        cv::equalizeHist(view.grey, view.equalised);
        view.toFrameX = static_cast<double>(kFrameWidth) / size.width;
        view.toFrameY = static_cast<double>(kFrameHeight) / size.height;

        std::vector<cv::Rect> faces;
        std::vector<int> neighbours;
        m_faces.detectMultiScale(view.equalised, faces, neighbours, kScaleStep, kFaceNeighbours, 0,
                                 cv::Size(kSmallestFace, kSmallestFace));
        for (size_t i = 0; i < faces.size(); ++i)
            hits.push_back({views.size(), faces[i], view.toFrame(faces[i]), neighbours[i]});
        views.push_back(std::move(view));
    }

    // The strongest hit of each face stands for it; its weaker copies in other shapes add to its score.
    std::ranges::stable_sort(hits, std::ranges::greater{}, &Hit::neighbours);
    struct Face
    {
        Hit best;
        int score;
    };
    std::vector<Face> faces;
    for (const Hit& hit : hits) {
        const auto same = std::ranges::find_if(faces, [&](const Face& face) {
            return Overlap(face.best.inFrame, hit.inFrame) >= kSameFaceOverlap ||
                   Contains(face.best.inFrame, hit.inFrame) || Contains(hit.inFrame, face.best.inFrame);
        });
        if (same != faces.end())
            same->score += hit.neighbours;
        else
            faces.push_back({hit, hit.neighbours});
    }
    std::ranges::stable_sort(faces, std::ranges::greater{}, &Face::score);

    std::vector<DETECTtag> candidates;
    for (const Face& face : faces) {
        DETECTtag candidate;
        candidate.used = 1;
        candidate.score = face.score;
        candidate.parts = DETECT_PART_FACE;
        candidate.face = facecascades::FromCv(face.best.inFrame);
        const FaceCrop crop(views[face.best.view], face.best.inView);
        findEyes(crop, candidate);
        findMouth(crop, candidate);
        candidates.push_back(candidate);
    }
    return candidates;
}

void FaceSearch::findEyes(const FaceCrop& crop, DETECTtag& candidate)
{
    // The eyes lie in the upper part, below the forehead.
    const cv::Rect band(0, kPartsSide / 8, kPartsSide, kPartsSide / 2);
    const cv::Mat region = crop.grey(band);
    const cv::Size smallest(kPartsSide / 12, kPartsSide / 12);
    const cv::Size largest(kPartsSide / 2, kPartsSide / 2);
    std::vector<cv::Rect> eyes;
    m_eyesBehindGlasses.detectMultiScale(region, eyes, kPartsScaleStep, kEyeNeighbours, 0, smallest, largest);
    if (eyes.size() < 2) {
        std::vector<cv::Rect> more;
        m_eyes.detectMultiScale(region, more, kPartsScaleStep, kEyeNeighbours, 0, smallest, largest);
        eyes.insert(eyes.end(), more.begin(), more.end());
    }

    // The largest eye on each side of the face's middle.
    cv::Rect left, right;
    for (const cv::Rect& eye : eyes) {
        cv::Rect& side = eye.x + eye.width / 2 < kPartsSide / 2 ? left : right;
        if (eye.area() > side.area())
            side = eye;
    }
    if (!left.empty()) {
        candidate.leftEye = crop.toFrame(left, band);
        candidate.parts |= DETECT_PART_LEFT_EYE;
    }
    if (!right.empty()) {
        candidate.rightEye = crop.toFrame(right, band);
        candidate.parts |= DETECT_PART_RIGHT_EYE;
    }
}

void FaceSearch::findMouth(const FaceCrop& crop, DETECTtag& candidate)
{
    // The mouth lies in the lower third, between the cheeks.
    const cv::Rect band(kPartsSide / 5, kPartsSide * 6 / 10, kPartsSide * 6 / 10, kPartsSide * 4 / 10);
    std::vector<cv::Rect> mouths;
    m_mouths.detectMultiScale(crop.grey(band), mouths, kPartsScaleStep, kMouthNeighbours, 0,
                              cv::Size(kPartsSide / 5, kPartsSide / 10));
    if (mouths.empty())
        return;
    // The one nearest to the middle of the face.
    const auto nearest = std::ranges::min_element(
        mouths, {}, [&](const cv::Rect& mouth) { return std::abs(mouth.x + mouth.width / 2 - band.width / 2); });
    candidate.mouth = crop.toFrame(*nearest, band);
    candidate.parts |= DETECT_PART_MOUTH;
}

} // namespace facescout
