// The candidate engine: faces, with their eyes and mouths, in the grey frame of a photo.

#include "face_search.h"

#include <facecascades/cascades.h>
#include <sensorix/engine.h>

#include <algorithm>
#include <new>

int32_t GetFacePartsCandidateCapability(FACEPARTS_REQUEST* request)
{
    if (!request)
        return E_INVALIDARG;
    request->capability = FACEPARTS_FINDS_FACES | FACEPARTS_FINDS_EYES | FACEPARTS_FINDS_MOUTHS;
    request->width = facescout::kFrameWidth;
    request->height = facescout::kFrameHeight;
    request->format = FACEPARTS_FORMAT_GREY;
    return S_OK;
}

void* InitFacePartsCandidate(const char* path, int32_t* result)
{
    int32_t ignored = 0;
    int32_t& outcome = result ? *result : ignored;
    auto* search = new (std::nothrow) facescout::FaceSearch;
    if (!search) {
        outcome = E_OUTOFMEMORY;
        return nullptr;
    }
    if (!search->load(facecascades::CascadeFolder(path))) {
        delete search;
        outcome = E_FILE_NOT_FOUND;
        return nullptr;
    }
    outcome = S_OK;
    return search;
}

int32_t DetectFacePartsCandidate(void* engine, const void* picture, int32_t, int32_t count, DETECTtag* records)
{
    if (!engine || !picture || count < 0 || (count > 0 && !records))
        return E_INVALIDARG;
    const cv::Mat frame(facescout::kFrameHeight, facescout::kFrameWidth, CV_8UC1, const_cast<void*>(picture));
    std::vector<DETECTtag> found;
    try {
        found = static_cast<facescout::FaceSearch*>(engine)->find(frame);
    } catch (const std::exception&) {
        return E_FAIL;
    }
    const size_t kept = std::min(found.size(), static_cast<size_t>(count));
    std::copy_n(found.begin(), kept, records);
    std::fill(records + kept, records + count, DETECTtag{});
    return S_OK;
}

int32_t ExitFacePartsCandidate(void* engine)
{
    delete static_cast<facescout::FaceSearch*>(engine);
    return S_OK;
}
