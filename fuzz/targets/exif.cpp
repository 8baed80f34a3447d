// Exif reading from a file of any content under a picture's name, and writing into it.

#include "scratch_file.h"

#include <framelodeexif/exif_data.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = ScratchFile(QStringLiteral("input.jpg"), data, size);
    PictureInfoList records;
    FLXReadExifRecords(path, kInfoMainIfd | kInfoThumbIfd | kInfoExif | kInfoGps | kInfoThumbnail, records);
    (void)FLXHasExif(path);
    int orientation = 0;
    (void)FLXReadOrientation(path, orientation);
    SYSTEMTIME moment{};
    (void)FLXReadShootingTime(path, moment);
    QByteArray embedded;
    FLXReadThumbnail(path, {}, embedded);

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray thumbnail("\xFF\xD8\xFF\xD9", 4);
    framelode::MetadataChange change;
    change.copyFrom = &bytes;
    change.records = &records;
    change.pixelSize = QSize(640, 480);
    change.thumbnail = &thumbnail;
    change.resetOrientation = true;
    QByteArray out;
    (void)FLXApplyMetadata(bytes, change, out);
    return 0;
}
