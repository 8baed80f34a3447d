#pragma once

// Finds faces, with their eyes and mouths, in a photo, and the main region of a photo. The work is done by the
// face-part engines that lie beside this library: candidate engines (`*.kxg`) propose records and judgement engines
// (`*.kxj`) accept or reject them. Pictures are read through `libcommorawrapper.so` from the same folder.
//
// A detection context lives from InitFacePartsDetection to ExitDetection and is used by one thread at a time;
// different contexts may work side by side. The other two calls stand alone.

#include <platform/export.h>
#include <platform/result.h>

#include <cstddef>
#include <cstdint>

/// A rectangle of a picture. In a DETECTtag, right and bottom lie just outside it.
struct DETECTRECT
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool operator==(const DETECTRECT&) const = default;
};

/// The bits of the `parts` field of a DETECTtag: which of its rectangles were found.
enum DetectedParts : uint32_t {
    DETECT_PART_FACE = 1,
    DETECT_PART_LEFT_EYE = 2,
    DETECT_PART_RIGHT_EYE = 4,
    DETECT_PART_MOUTH = 8,
};

/// One face-part candidate. The candidate engines fill the records; the rectangles are in the coordinates of the
/// picture stretched to 640 x 480, whatever its own size and shape. Records that hold a candidate come first, the
/// best first; the rest have `used` 0.
struct DETECTtag
{
    int32_t used = 0;  ///< 1 when the record holds a candidate
    int32_t score = 0; ///< higher is better
    /// Bit k is set when judgement engine k (counted in name order, skipped ones included) accepted the candidate;
    /// since a judgement replaces the word, at most one bit stays set. 0: rejected, or no judgement engine.
    uint32_t judgement = 0;
    uint32_t parts = 0; ///< DetectedParts
    DETECTRECT face;
    DETECTRECT leftEye;  ///< the eye on the picture's left
    DETECTRECT rightEye; ///< the eye on the picture's right
    DETECTRECT mouth;
    uint8_t reserved[112] = {};
};
static_assert(sizeof(DETECTtag) == 192);
static_assert(offsetof(DETECTtag, judgement) == 8);

/// The flags of InitFacePartsDetection: how DetectFaceParts receives its picture. The first is tested first.
inline constexpr int32_t DETECT_FROM_MEMORY = 0x20000000; ///< the bytes of a picture file
inline constexpr int32_t DETECT_FROM_FILE = 0x10000000;   ///< the path of a picture file (UTF-8)

/// The picture wrapper is missing or has no image for the picture.
inline constexpr HRESULT DETECT_E_NO_IMAGE = MakeResult(0x80040005);

/// A detection context.
struct FacePartsDetection;

/// The capability bits of all installed engines (see <sensorix/engine.h>), ORed. The two texts are not read. 0.
PICTAVO_ENTRY HRESULT GetFacePartsDetectionCapability(int32_t* bits, char* reserved1, char* reserved2);

/// Loads the engines and initialises them with `path`, which they read as a folder of their own data (null or empty:
/// the installed one). `*result` is 0, or the first engine's failure, after which the context must still be ended.
/// Null, with E_OUTOFMEMORY, only when there is no memory.
PICTAVO_ENTRY FacePartsDetection* InitFacePartsDetection(const char* path, int32_t flags, int32_t* result);

/// Runs every candidate engine over the picture and then every judgement engine over the `count` records that they
/// filled. With DETECT_FROM_MEMORY, `data` holds `size` bytes of a picture file whose extension is `type`, letters
/// and digits only; with DETECT_FROM_FILE it is a path, and the picture is turned upright by its Exif orientation.
/// `option` goes to the candidate engines unchanged. 0; E_INVALIDARG for a null context or bad arguments,
/// DETECT_E_NO_IMAGE, or the picture's read error, with the records untouched.
PICTAVO_ENTRY HRESULT DetectFaceParts(FacePartsDetection* context, const unsigned char* data, const char* type,
                                      int32_t size, int32_t option, int32_t count, DETECTtag* records);

/// Ends every engine and frees the context. 0, or E_INVALIDARG for null.
PICTAVO_ENTRY HRESULT ExitDetection(FacePartsDetection* context);

/// The main region of the picture file `path`, in the coordinates of the picture stretched to 640 x 480: left and
/// top are its first column and row, right and bottom twice the last ones of an analysis at 320 x 240. A picture in
/// which nothing stands out gives 640, 480, -2, -2. Without a candidate engine the rectangle is not written. 0,
/// DETECT_E_NO_IMAGE, or the picture's read error.
PICTAVO_ENTRY HRESULT OvDetExtractRect(const char* path, DETECTRECT* rectangle);
