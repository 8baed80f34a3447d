#include <cmlib/paths.h>
#include <cmlibex/support.h>
#include <platform/files.h>

#include <initializer_list>

namespace {

constexpr uint32_t kRefused = kReasonFolder | kReasonSystem;

/// Judges the file by everything but its extension. False, with the reasons, when that already refuses it.
bool PassesAttributes(const QString& path, uint32_t& reasons)
{
    const std::optional<platform::FileFacts> facts = platform::Examine(path);
    if (!facts) {
        reasons = kReasonNotFound;
        return false;
    }
    reasons = 0;
    if (facts->kind == platform::FileKind::Folder)
        reasons |= kReasonFolder;
    else if (facts->kind == platform::FileKind::Special)
        reasons |= kReasonSystem;
    if (platform::IsReadOnly(path))
        reasons |= kReasonReadOnly;
    if (CMTLGetFileName(path).startsWith(u'.'))
        reasons |= kReasonHidden;
    if (reasons & kRefused)
        return false;

    if (CMTLGetExtention(path).isEmpty() && !CMTLGetFileName(path).contains(u'.')) {
        reasons |= kReasonNoExtension;
        return false;
    }
    if (facts->size == 0) {
        reasons |= kReasonEmpty;
        return false;
    }
    return true;
}

bool HasOneOf(const QString& path, std::initializer_list<const char*> extensions)
{
    const QString extension = CMTLGetExtention(path);
    return !extension.isEmpty() && std::any_of(extensions.begin(), extensions.end(), [&](const char* known) {
        return extension.compare(QLatin1String(known), Qt::CaseInsensitive) == 0;
    });
}

bool Judge(const QString& path, uint32_t* reasons, std::initializer_list<const char*> extensions)
{
    uint32_t found = 0;
    bool supported = PassesAttributes(path, found);
    if (supported && !HasOneOf(path, extensions)) {
        found |= kReasonOtherExtension;
        supported = false;
    }
    if (reasons)
        *reasons = found;
    return supported;
}

} // namespace

bool IsSupport(const QString& path, uint32_t* reasons, bool withQrt)
{
    if (withQrt)
        return Judge(path, reasons, {"bmp", "jpg", "jpeg", "jpe", "tif", "tiff", "png", "dvf", "ttl", "qrt"});
    return Judge(path, reasons, {"bmp", "jpg", "jpeg", "jpe", "tif", "tiff", "png", "dvf", "ttl"});
}

bool IsSupportExport(const QString& path, uint32_t* reasons, bool* isMovie)
{
    if (isMovie)
        *isMovie = false;
    uint32_t found = 0;
    const bool supported = Judge(path, &found, {"bmp", "jpg", "jpeg", "jpe", "tif", "tiff", "png"});
    if (isMovie && (found & kReasonOtherExtension) && HasOneOf(path, {"dvf", "ttl"}))
        *isMovie = true;
    if (reasons)
        *reasons = found;
    return supported;
}

bool IsMoveSupport(const QString& path, uint32_t* reasons)
{
    return Judge(path, reasons, {"mov", "asf", "avi", "mpeg", "mpg"});
}

QString CMTLxGetSupportString(SupportKind kind)
{
    switch (kind) {
    case SupportKind::Pictures:
    case SupportKind::Exportable:
        return QStringLiteral("JPG, JPEG, JPE, BMP, TIF, TIFF, PNG");
    case SupportKind::PicturesAndDvStills:
        return QStringLiteral("JPG, JPEG, JPE, BMP, TIF, TIFF, PNG, DVF, TTL");
    case SupportKind::JpegAndDvStills:
        return QStringLiteral("JPG, JPEG, JPE, DVF");
    case SupportKind::ProjectsAndPictures:
        return QStringLiteral("QRT, JPG, JPEG, JPE, BMP, TIF, TIFF, PNG");
    }
    return {};
}
