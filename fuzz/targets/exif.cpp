// Exif reading from a file of any content under a picture's name, and writing into it.

#include "exif_io.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = ScratchFile(QStringLiteral("input.jpg"), data, size);
    PictureInfoList records;
    framelode::ReadExifRecords(path, kInfoMainIfd | kInfoThumbIfd | kInfoExif | kInfoGps | kInfoThumbnail, records);
    (void)framelode::HasExif(path);
    (void)framelode::ReadOrientation(path);
    (void)framelode::ReadShootingTime(path);
    (void)framelode::ReadThumbnail(path);

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray thumbnail("\xFF\xD8\xFF\xD9", 4);
    framelode::MetadataChange change;
    change.copyFrom = &bytes;
    change.records = &records;
    change.pixelSize = QSize(640, 480);
    change.thumbnail = &thumbnail;
    change.resetOrientation = true;
    QByteArray out;
    (void)framelode::ApplyMetadata(bytes, change, out);
    return 0;
}
