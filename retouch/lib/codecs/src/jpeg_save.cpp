// Saving a photo as a JPEG file about as large as the file it came from, with its Exif data when it has them.

#include "codecel/codec_still_image.h"

#include "picture_bridge.h"

#include <cmlib/messages.h>
#include <platform/files.h>
#include <platform/folders.h>
#include <platform/module.h>
#include <platform/replacing_file.h>
#include <thumbexa/thumbexa.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace codecel {

namespace {

enum class Direction { Unknown, Raising, Lowering };

constexpr int kFirstQuality = 80;
constexpr int kMostTries = 8;

/// One write through the Exif writer library.
bool WriteWithExif(type_jpg type, const QString& source, const QString& target, QByteArrayView packedDib, int quality)
{
    const platform::Module library = platform::Module::Library(QStringLiteral("Thumbexa"));
    if (!library) {
        CCodecStImg::SetLastErrorCode(ERROR_MOD_NOT_FOUND);
        return false;
    }
    const auto write =
        type == type_jpg_file ? PICTAVO_BIND(library, Exif_OutputFromFile) : PICTAVO_BIND(library, Exif_OutputFromDate);
    if (!write) {
        CCodecStImg::SetLastErrorCode(ERROR_PROC_NOT_FOUND);
        return false;
    }
    int32_t detail = 0;
    const std::span<const uint8_t> bits(reinterpret_cast<const uint8_t*>(packedDib.data()), size_t(packedDib.size()));
    const int32_t result = write(source, target, bits, &detail, quality);
    if (result == kThumbexaWritten)
        return true;
    QFile::remove(target);
    if (type == type_jpg_file)
        ShowMessage(nullptr, QCoreApplication::translate("CCodecStImg", "save error code %1").arg(result));
    codecel::NoteFailure(detail);
    return false;
}

bool WriteOnce(type_jpg type, const QString& source, const QString& target, QByteArrayView packedDib,
               const basisel::CDib24& image, int quality)
{
    if (type == type_jpg_plain)
        return CCodecStImg().SaveImage(target, &image, quality);
    return WriteWithExif(type, source, target, packedDib, quality);
}

} // namespace

bool CCodecStImg::AdjustJpegFileSize(type_jpg type, const QString& source, const QString& target,
                                     QByteArrayView packedDib, const basisel::CDib24& image)
{
    // A source that is gone (a project reopened later) has no size to aim at.
    const QFileInfo sourceFile(source);
    if (source.isEmpty() || !sourceFile.isFile())
        return WriteOnce(type_jpg_plain, QString(), target, packedDib, image, 100);
    const int64_t sourceSize = sourceFile.size();
    const int64_t smallest = sourceSize * 90 / 100;
    const int64_t largest = sourceSize * 110 / 100;

    int quality = kFirstQuality;
    Direction direction = Direction::Unknown;
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        if (!WriteOnce(type, source, target, packedDib, image, quality))
            return false;
        const int64_t written = QFileInfo(target).size();
        bool done = false;
        if (written < smallest) {
            if (attempt == 0)
                direction = Direction::Raising;
            else if (direction == Direction::Lowering)
                done = true;
            quality = quality < 98 ? quality + (100 - quality) / 2 : 100;
        } else if (written <= largest) {
            done = true;
        } else {
            if (attempt == 0)
                direction = Direction::Lowering;
            else if (direction == Direction::Raising)
                done = true;
            if (quality >= 100)
                done = true;
            quality -= quality / 2;
            if (quality <= 0)
                done = true;
        }
        if (done || attempt == kMostTries - 1)
            return true;
        QFile::remove(target);
    }
    return true;
}

bool CCodecStImg::SaveImage(bool sourceHasExif, bool keepCameraInfo, const QString& source, const QString& target,
                            const basisel::CDib24& image)
{
    type_jpg type = !sourceHasExif ? type_jpg_plain : keepCameraInfo ? type_jpg_file : type_jpg_date;
    if (platform::IsReadOnly(target)) {
        SetLastErrorCode(ERROR_ACCESS_DENIED);
        return false;
    }
    const QByteArray packed = image.CreateHDIB();
    if (packed.isEmpty()) {
        SetLastErrorCode(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }

    // The size search writes and deletes in a folder of its own; only the chosen file goes beside the target, and
    // it takes the target's name once it is complete.
    const platform::ScratchFolder scratch;
    if (FAILED(scratch.status())) {
        codecel::NoteFailure(scratch.status());
        return false;
    }
    const QString work = scratch.filePath(QStringLiteral("picture.jpg"));
    if (!QFileInfo(source).isFile())
        type = type_jpg_plain;
    if (!AdjustJpegFileSize(type, source, work, packed, image))
        return false;

    QByteArray bytes;
    if (const HRESULT hr = platform::ReadWholeFile(work, bytes); FAILED(hr)) {
        codecel::NoteFailure(hr);
        return false;
    }
    if (const HRESULT hr = platform::WriteWholeFile(target, bytes); FAILED(hr)) {
        codecel::NoteFailure(hr);
        return false;
    }
    return true;
}

} // namespace codecel
