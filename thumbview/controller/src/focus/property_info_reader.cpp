#include "focus/property_info_reader.h"

#include "support/resources.h"

#include <cmlib/paths.h>
#include <platform/files.h>
#include <property/property_strings.h>

#include <QFileInfo>
#include <QMimeDatabase>

namespace trevant {
namespace {

/// The attribute words of the file block.
namespace attribute_text {
inline constexpr uint32_t kReadOnly = 6041;
inline constexpr uint32_t kHidden = 6042;
} // namespace attribute_text

QString TextOf(const CPropertyStrings* reading, int32_t id)
{
    const QString text = PrGetPropertyString(reading, id);
    return text.isEmpty() ? QString(kNoProperty) : text;
}

SYSTEMTIME ShootingTimeOf(const CPropertyStrings* reading)
{
    SYSTEMTIME time;
    PrGetPropertySysTime(reading, time);
    return time;
}

QString AttributesOf(const QString& path)
{
    QString words;
    if (platform::IsReadOnly(path))
        words += LoadResString(attribute_text::kReadOnly) + u' ';
    if (CMTLGetFileName(path).startsWith(u'.'))
        words += LoadResString(attribute_text::kHidden) + u' ';
    return words.isEmpty() ? QString(kNoProperty) : words;
}

HRESULT FillFileBlock(const QString& path, GeneralProperties& block)
{
    block.fileName = CMTLGetFileName(path);
    block.typeName = QMimeDatabase().mimeTypeForFile(path).comment();
    block.location = CMTLGetDirectory(path);
    HRESULT result = S_OK;
    if (const std::optional<platform::FileFacts> facts = platform::Examine(path)) {
        block.fileSize = static_cast<uint64_t>(facts->size);
        block.created = SYSTEMTIME::FromDateTime(facts->created());
        block.modified = SYSTEMTIME::FromDateTime(facts->modified());
    } else {
        result = platform::ResultFromErrno();
    }
    block.attributes = AttributesOf(path);
    return result;
}

} // namespace

HRESULT CPropertyInfoReader::GetPropertyInfo(const QString& path, GeneralProperties* file, PictureProperties* camera,
                                             CommentProperties* format, MovieProperties* movie) const
{
    std::unique_ptr<CPropertyStrings> reading;
    if (camera || format) {
        reading = PrInitGetPropertyString(path, kReadAllProperties);
        if (!reading)
            return E_HANDLE;
    }

    HRESULT result = S_OK;
    if (file)
        result = path.isEmpty() ? E_INVALIDARG : FillFileBlock(path, *file);

    if (camera) {
        const CPropertyStrings* r = reading.get();
        camera->maker = TextOf(r, kPropertyMaker);
        camera->model = TextOf(r, kPropertyModel);
        camera->shotDate = TextOf(r, kPropertyShotDateTime);
        camera->shotTime = ShootingTimeOf(r);
        camera->shutterSpeed = TextOf(r, kPropertyExposureTime);
        camera->aperture = TextOf(r, kPropertyFNumber);
        camera->isoSpeed = TextOf(r, kPropertyIsoSpeed);
        camera->exposureBias = TextOf(r, kPropertyExposureBias);
        camera->whiteBalance = TextOf(r, kPropertyWhiteBalance);
        camera->flash = TextOf(r, kPropertyFlash);
    }

    if (movie) {
        if (const CPropertyStrings* r = reading.get()) {
            movie->shotDate = TextOf(r, kPropertyShotDateTime);
            movie->shotTime = ShootingTimeOf(r);
            movie->exposureMode = TextOf(r, kPropertyDvExposureMode);
            movie->aperture = TextOf(r, kPropertyDvIris);
            movie->gain = TextOf(r, kPropertyDvGain);
            movie->shutterSpeed = TextOf(r, kPropertyDvShutterSpeed);
            movie->whiteBalanceMode = TextOf(r, kPropertyDvWhiteBalanceMode);
            movie->remark = TextOf(r, kPropertyDvWhiteBalancePreset);
        } else {
            result = E_FAIL;
        }
    }

    if (format) {
        const CPropertyStrings* r = reading.get();
        format->typeName = TextOf(r, kPropertyFormat);
        format->pixelSize = TextOf(r, kPropertyPixelSize);
        format->colorDepth = TextOf(r, kPropertyColorDepth);
    }
    return result;
}

} // namespace trevant
