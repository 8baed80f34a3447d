// The judgement engine: confirms each face candidate by its parts, its skin and a face cascade of its own.

#include "face_check.h"

#include <facecascades/cascades.h>
#include <sensorix/engine.h>

#include <cstring>
#include <new>
#include <string>

namespace {

/// The engine looks at the photo stretched to this size, in colour: blue, green and red, rows padded to four bytes.
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;
constexpr size_t kStride = (kFrameWidth * 3 + 3) / 4 * 4;

} // namespace

int32_t GetFacePartsJudgementCapability(FACEPARTS_REQUEST* request)
{
    if (!request)
        return E_INVALIDARG;
    request->capability = FACEPARTS_CONFIRMS_FACES;
    request->width = kFrameWidth;
    request->height = kFrameHeight;
    request->format = FACEPARTS_FORMAT_IMAGE;
    return S_OK;
}

void* InitFacePartsJudgement(const char* path, int32_t* result)
{
    int32_t ignored = 0;
    int32_t& outcome = result ? *result : ignored;
    auto* check = new (std::nothrow) faceproof::FaceCheck;
    if (!check) {
        outcome = E_OUTOFMEMORY;
        return nullptr;
    }
    if (!check->load(facecascades::CascadeFolder(path))) {
        delete check;
        outcome = E_FILE_NOT_FOUND;
        return nullptr;
    }
    outcome = S_OK;
    return check;
}

int32_t JudgeFaceParts(void* engine, const void* picture, int32_t count, DETECTtag* records)
{
    if (!engine || !picture || count < 0 || (count > 0 && !records))
        return E_INVALIDARG;
    const cv::Mat frame(kFrameHeight, kFrameWidth, CV_8UC3, const_cast<void*>(picture), kStride);
    auto* check = static_cast<faceproof::FaceCheck*>(engine);
    try {
        for (int32_t i = 0; i < count; ++i)
            records[i].judgement = records[i].used == 1 && check->confirms(frame, records[i]) ? 1 : 0;
    } catch (const std::exception&) {
        return E_FAIL;
    }
    return S_OK;
}

int32_t ExitJudgement(void* engine)
{
    delete static_cast<faceproof::FaceCheck*>(engine);
    return S_OK;
}
