#include "components.h"
#include "prepared_picture.h"
#include "region_analysis.h"

#include <platform/folders.h>

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

struct FacePartsDetection
{
    sensorix::Components components;
    int32_t flags = 0;
};

namespace sensorix {
namespace {

/// A wrapper image that is freed with its owner.
class OwnedImage
{
public:
    explicit OwnedImage(const Wrapper& wrapper) : m_wrapper(wrapper), m_image(wrapper.init()) {}
    ~OwnedImage()
    {
        if (m_image)
            m_wrapper.exit(m_image);
    }
    OwnedImage(const OwnedImage&) = delete;
    OwnedImage& operator=(const OwnedImage&) = delete;

    CMDBImage* get() const { return m_image; }

private:
    const Wrapper& m_wrapper;
    CMDBImage* m_image;
};

/// A picture type becomes a file extension, so it may hold nothing that leads elsewhere.
bool IsPlainType(const char* type)
{
    if (!type || !*type)
        return false;
    for (const char* c = type; *c; ++c) {
        if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9')))
            return false;
    }
    return true;
}

/// Reads a picture file held in memory. A BMP file is taken as it is; any other goes through a file of its own in the
/// private temporary folder, which is removed at once.
HRESULT ReadFromMemory(const Wrapper& wrapper, CMDBImage* image, const unsigned char* data, const char* type,
                       int32_t size)
{
    if (std::strcmp(type, "bmp") == 0)
        return wrapper.attachMemory(image, data, size, 0);
    const platform::ScratchFolder scratch;
    if (FAILED(scratch.status()))
        return scratch.status();
    const QString path = scratch.filePath(QStringLiteral("picture.") + QLatin1String(type));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char*>(data), size) != size)
        return platform::ResultFromErrno();
    file.close();
    return wrapper.load(image, QFile::encodeName(path).constData(), 0);
}

/// Reads a picture file and turns it upright.
HRESULT ReadFromFile(const Wrapper& wrapper, CMDBImage* image, const char* path)
{
    if (const HRESULT hr = wrapper.load(image, path, 0); FAILED(hr))
        return hr;
    wrapper.rotate(image, wrapper.orientation(image, path));
    return S_OK;
}

FacePartsDetection* MakeContext(int32_t flags)
{
    auto* context = new (std::nothrow) FacePartsDetection;
    if (!context)
        return nullptr;
    context->flags = flags;
    try {
        context->components = Components::LoadBesideLibrary();
    } catch (const std::bad_alloc&) {
        delete context;
        return nullptr;
    }
    return context;
}

void EndContext(FacePartsDetection* context)
{
    for (const Engine& engine : context->components.candidates)
        engine.exit(engine.handle);
    for (const Engine& engine : context->components.judges)
        engine.exit(engine.handle);
    delete context;
}

void RunCandidates(FacePartsDetection& context, CMDBImage* source, int32_t option, int32_t count, DETECTtag* records)
{
    const Wrapper& wrapper = context.components.wrapper;
    for (const Engine& engine : context.components.candidates) {
        const FACEPARTS_REQUEST request = engine.request();
        if (!IsKnownFormat(request))
            continue;
        const PreparedPicture picture(wrapper, source, request);
        if (picture.data())
            engine.detect(engine.handle, picture.data(), option, count, records);
    }
}

/// Each engine judges a copy of the records as they stand; a record that it accepts takes the engine's bit in place
/// of what its word held.
HRESULT RunJudges(FacePartsDetection& context, CMDBImage* source, int32_t count, DETECTtag* records)
{
    const Wrapper& wrapper = context.components.wrapper;
    std::vector<DETECTtag> copy;
    try {
        copy.resize(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    const auto& judges = context.components.judges;
    for (size_t k = 0; k < judges.size(); ++k) {
        const Engine& engine = judges[k];
        const FACEPARTS_REQUEST request = engine.request();
        if (!IsKnownFormat(request))
            continue;
        const PreparedPicture picture(wrapper, source, request);
        if (!picture.data())
            continue;
        std::copy(records, records + count, copy.begin());
        engine.judge(engine.handle, picture.data(), count, copy.data());
        for (int32_t i = 0; i < count; ++i) {
            if (copy[static_cast<size_t>(i)].judgement == 1)
                records[i].judgement = k < 32 ? 1u << k : 0u;
        }
    }
    return S_OK;
}

/// The main region, found once for all candidate engines: each would give the same.
HRESULT ExtractRegion(const Components& components, const char* path, DETECTRECT& rectangle)
{
    const Wrapper& wrapper = components.wrapper;
    if (!wrapper.isBound())
        return DETECT_E_NO_IMAGE;
    const OwnedImage image(wrapper);
    if (!image.get())
        return DETECT_E_NO_IMAGE;
    if (const HRESULT hr = ReadFromFile(wrapper, image.get(), path); FAILED(hr))
        return hr;
    if (components.candidates.empty())
        return S_OK;
    FACEPARTS_REQUEST request;
    request.width = kAnalysisWidth;
    request.height = kAnalysisHeight;
    request.format = FACEPARTS_FORMAT_IMAGE;
    const PreparedPicture picture(wrapper, image.get(), request);
    const auto* pixels = static_cast<const uint8_t*>(picture.data());
    if (!pixels)
        return E_OUTOFMEMORY;
    const int64_t stride = DibStride(kAnalysisWidth, 24);
    const Rect region = FindMainRegion({pixels, static_cast<size_t>(stride * kAnalysisHeight)}, stride);
    rectangle = {2 * region.left, 2 * region.top, 2 * region.right, 2 * region.bottom};
    return S_OK;
}

} // namespace
} // namespace sensorix

using namespace sensorix;

HRESULT GetFacePartsDetectionCapability(int32_t* bits, char*, char*)
{
    FacePartsDetection* context = MakeContext(0);
    if (!context)
        return E_OUTOFMEMORY;
    int32_t all = 0;
    for (const auto* engines : {&context->components.candidates, &context->components.judges}) {
        for (const Engine& engine : *engines)
            all |= engine.request().capability;
    }
    EndContext(context);
    if (bits)
        *bits = all;
    return S_OK;
}

FacePartsDetection* InitFacePartsDetection(const char* path, int32_t flags, int32_t* result)
{
    int32_t ignored = 0;
    int32_t& outcome = result ? *result : ignored;
    outcome = S_OK;
    FacePartsDetection* context = MakeContext(flags);
    if (!context) {
        outcome = E_OUTOFMEMORY;
        return nullptr;
    }
    for (auto* engines : {&context->components.candidates, &context->components.judges}) {
        for (Engine& engine : *engines) {
            int32_t initialised = S_OK;
            engine.handle = engine.init(path, &initialised);
            if (FAILED(initialised)) {
                outcome = initialised;
                return context;
            }
        }
    }
    return context;
}

HRESULT DetectFaceParts(FacePartsDetection* context, const unsigned char* data, const char* type, int32_t size,
                        int32_t option, int32_t count, DETECTtag* records)
{
    if (!context || !data || count < 0 || size < 0 || (count > 0 && !records))
        return E_INVALIDARG;
    const bool fromMemory = context->flags & DETECT_FROM_MEMORY;
    if (!fromMemory && !(context->flags & DETECT_FROM_FILE))
        return E_INVALIDARG;
    if (fromMemory && !IsPlainType(type))
        return E_INVALIDARG;

    const Wrapper& wrapper = context->components.wrapper;
    if (!wrapper.isBound())
        return DETECT_E_NO_IMAGE;
    const OwnedImage image(wrapper);
    if (!image.get())
        return DETECT_E_NO_IMAGE;
    const HRESULT read = fromMemory ? ReadFromMemory(wrapper, image.get(), data, type, size)
                                    : ReadFromFile(wrapper, image.get(), reinterpret_cast<const char*>(data));
    if (FAILED(read))
        return read;

    RunCandidates(*context, image.get(), option, count, records);
    for (int32_t i = 0; i < count; ++i)
        records[i].judgement = 0;
    return RunJudges(*context, image.get(), count, records);
}

HRESULT ExitDetection(FacePartsDetection* context)
{
    if (!context)
        return E_INVALIDARG;
    EndContext(context);
    return S_OK;
}

HRESULT OvDetExtractRect(const char* path, DETECTRECT* rectangle)
{
    if (!path || !rectangle)
        return E_INVALIDARG;
    FacePartsDetection* context = MakeContext(0);
    if (!context)
        return E_OUTOFMEMORY;
    const HRESULT hr = ExtractRegion(context->components, path, *rectangle);
    // The engines were never initialised, so none is ended.
    delete context;
    return hr;
}
