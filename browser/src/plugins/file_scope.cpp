#include "plugins/file_scope.h"

#include <cmlibex/support.h>

#include <QFileInfo>

namespace ovidra {

uint32_t FileKindOf(const QString& path)
{
    static const std::pair<const char*, uint32_t> kinds[] = {
        {"bmp", kBmpKind},   {"jpg", kJpegKind}, {"jpeg", kJpegKind}, {"jpe", kJpegKind},  {"tif", kTiffKind},
        {"tiff", kTiffKind}, {"png", kPngKind},  {"dvf", kDvfKind},   {"ttl", kTitleKind}, {"qrt", kQrtKind},
        {"avi", kAviKind},   {"mpg", kMpegKind}, {"mpeg", kMpegKind}, {"mov", kMovKind},   {"asf", kAsfKind},
    };
    const QString extension = QFileInfo(path).suffix();
    for (const auto& [name, kind] : kinds)
        if (extension.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return kind;
    return 0;
}

bool HasFileOfKinds(ICGBrowser* browser, uint32_t mask)
{
    QList<CGFILEINFO> files;
    if (!browser || FAILED(browser->GetFileData(&files, FILEDATA_ALL)))
        return false;
    for (const CGFILEINFO& file : files) {
        if (!IsSupport(file.path, nullptr, true) && !IsMoveSupport(file.path))
            continue;
        if (mask == 0 || (FileKindOf(file.path) & mask))
            return true;
    }
    return false;
}

} // namespace ovidra
