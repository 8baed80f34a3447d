#pragma once

// What a face-part engine exports, for the detector that loads it. A candidate engine (`*.kxg`) fills records with
// candidates; a judgement engine (`*.kxj`) sets the `judgement` word of each record that it accepts to 1. Each asks
// for the picture at a size and in a form of its own through its capability entry. An engine handle is used by one
// thread at a time.

#include <sensorix/sensorix.h>

#include <platform/bitmap.h>
#include <platform/export.h>

#include <cstdint>

/// What an engine asks for: the detector fills `size`, the engine the rest.
struct FACEPARTS_REQUEST
{
    int32_t size = 20;
    int32_t capability = 0; ///< FacePartsCapability
    int32_t width = 0;
    int32_t height = 0;
    int32_t format = 0; ///< one of FacePartsFormat, in the bits of FACEPARTS_FORMAT_MASK
};
static_assert(sizeof(FACEPARTS_REQUEST) == 20);

/// What engines can do.
enum FacePartsCapability : int32_t {
    FACEPARTS_FINDS_FACES = 1,
    FACEPARTS_FINDS_EYES = 2,
    FACEPARTS_FINDS_MOUTHS = 4,
    FACEPARTS_CONFIRMS_FACES = 0x100,
};

inline constexpr int32_t FACEPARTS_FORMAT_MASK = 0x0FF00000;

/// The forms in which an engine gets the picture, stretched to the width and height that it asked for. An engine
/// that asks for another form is passed over.
enum FacePartsFormat : int32_t {
    /// The picture wrapper's buffer: blue, green and red, the top row first, rows padded to four bytes.
    FACEPARTS_FORMAT_IMAGE = 0x01200000,
    /// Grey bytes, the top row first, rows not padded.
    FACEPARTS_FORMAT_GREY = 0x01400000,
    /// The same grey bytes behind a binary PGM header ("P5\n<width> <height>\n255\n").
    FACEPARTS_FORMAT_PGM = 0x02000000,
    /// A packed bitmap: a BITMAPINFOHEADER, then 24-bit rows from the bottom up.
    FACEPARTS_FORMAT_BITMAP = 0x04000000,
};

// Candidate engines

PICTAVO_ENTRY int32_t GetFacePartsCandidateCapability(FACEPARTS_REQUEST* request);
/// `path` is the detector's initialisation path. A negative `*result` is a failure.
PICTAVO_ENTRY void* InitFacePartsCandidate(const char* path, int32_t* result);
PICTAVO_ENTRY int32_t DetectFacePartsCandidate(void* engine, const void* picture, int32_t option, int32_t count,
                                               DETECTtag* records);
/// Also called with null for an engine whose initialisation was never reached.
PICTAVO_ENTRY int32_t ExitFacePartsCandidate(void* engine);

// Judgement engines

PICTAVO_ENTRY int32_t GetFacePartsJudgementCapability(FACEPARTS_REQUEST* request);
PICTAVO_ENTRY void* InitFacePartsJudgement(const char* path, int32_t* result);
/// `records` is a copy of the detector's records, their judgement words as they stand.
PICTAVO_ENTRY int32_t JudgeFaceParts(void* engine, const void* picture, int32_t count, DETECTtag* records);
PICTAVO_ENTRY int32_t ExitJudgement(void* engine);
