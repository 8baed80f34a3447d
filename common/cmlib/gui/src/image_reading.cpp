// The check before Qt's image readers read a file: its size against the decode budget, and its data against what it
// claims.

#include <cmlib/decode_budget.h>
#include <cmlib/system_info.h>

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <limits>
#include <mutex>

namespace {

/// The bytes that Qt may allocate for one picture: four to a pixel of the budget, in megabytes.
int AllocationLimitMegabytes()
{
    const uint64_t bytes = uint64_t(CMTLGetMaxDecodeSize()) * 4;
    return int(std::clamp<uint64_t>((bytes + (1u << 20) - 1) >> 20, 1, std::numeric_limits<int>::max()));
}

} // namespace

bool CMTLMayReadImage(QImageReader& reader)
{
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(AllocationLimitMegabytes()); });
    const QSize size = reader.size();
    if (size.isValid() && !CMTLFitsDecodeBudget(size.width(), size.height()))
        return false;
    QFile file(reader.fileName());
    if (reader.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const qint64 length = file.size();
    const uchar* mapped = length > 0 ? file.map(0, length) : nullptr;
    if (!mapped)
        return false;
    const QByteArrayView bytes(reinterpret_cast<const char*>(mapped), length);
    // Only the kinds whose data can be judged here reach Qt, whatever the file's name: Qt would otherwise pick a
    // reader by content, such as one for GIF files, which the suite does not read.
    const bool known =
        bytes.startsWith("\xFF\xD8\xFF") || bytes.startsWith("\x89PNG\r\n\x1A\n") || bytes.startsWith("BM");
    const bool covered = known && JpegDataCoverFrame(bytes) && PngDataCoverImage(bytes) && BmpDataCoverImage(bytes);
    file.unmap(const_cast<uchar*>(mapped));
    return covered;
}
