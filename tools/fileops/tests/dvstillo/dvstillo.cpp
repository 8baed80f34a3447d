// Stands in for the DV-camera converter: what it does depends on the picture's name, and a converted file records
// the filter that it was given.

#include <fileops/dv_camera_jpeg.h>
#include <platform/result.h>

#include <QFile>

namespace {

QByteArray filter = "no filter";

} // namespace

void SetDvFilter(int32_t mode, int32_t option, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    filter = QByteArray::number(mode) + ',' + QByteArray::number(option) + ',' + QByteArray::number(left) + ',' +
             QByteArray::number(top) + ',' + QByteArray::number(right) + ',' + QByteArray::number(bottom);
}

int32_t ConvertToDVCJpeg(const QString& source, const QString& destination, int32_t)
{
    if (source.contains(QLatin1String("cancel")))
        return kDvCancelled;
    if (source.contains(QLatin1String("plain")))
        return kDvNotConverted;
    if (source.contains(QLatin1String("fail"))) {
        platform::SetLastError(ERROR_ACCESS_DENIED);
        return kDvFailed;
    }
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly) || out.write("converted with " + filter) < 0)
        return kDvFailed;
    return kDvConverted;
}
