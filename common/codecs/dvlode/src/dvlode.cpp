// DV stills: one raw DV frame from the start of a `.dvf` file, shown as the camera recorded it.

#include <cmlib/codec_plugin.h>
#include <dvframes/dv_frames.h>
#include <platform/files.h>

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

bool Claims(const QString& path)
{
    return QFileInfo(path).suffix().compare(u"dvf", Qt::CaseInsensitive) == 0;
}

/// The frame at the start of the file; empty when it is none.
std::vector<uint8_t> ReadFrame(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(qint64(dvframes::kFrameBytes625));
    std::vector<uint8_t> frame(bytes.begin(), bytes.end());
    return dvframes::IsDvFrame(frame) ? frame : std::vector<uint8_t>();
}

/// The camera's settings, from the consumer camera packs of the video auxiliary blocks.
DvCameraInfo CameraSettings(const std::vector<uint8_t>& frame)
{
    DvCameraInfo info;
    const size_t sequences = frame.size() / 12000;
    for (size_t s = 0; s < sequences; ++s) {
        // Blocks 3 to 5 of each sequence are the video auxiliary ones: 15 packs of 5 bytes after a 3-byte ID.
        for (size_t b = 3; b < 6; ++b) {
            const uint8_t* block = frame.data() + s * 12000 + b * 80;
            if ((block[0] >> 5) != 2)
                continue;
            for (int p = 0; p < 15; ++p) {
                const uint8_t* pack = block + 3 + 5 * p;
                if (pack[0] == 0x70) {
                    const int iris = pack[1] & 0x3F;
                    if (iris < 0x3D)
                        info.iris = float(std::round(std::pow(2.0, iris / 8.0) * 10) / 10);
                    const int exposure = pack[2] >> 4;
                    if (exposure <= 4)
                        info.exposureMode = exposure;
                    const int gain = pack[2] & 0x0F;
                    if (gain != 0x0F)
                        info.gain = gain * 3;
                    const int balance = pack[3] >> 5;
                    if (balance <= 3)
                        info.whiteBalanceMode = balance;
                    const int preset = pack[3] & 0x1F;
                    if (preset <= 6)
                        info.whiteBalancePreset = preset;
                } else if (pack[0] == 0x71) {
                    const int shutter = pack[3] | (pack[4] & 0x7F) << 8;
                    if (shutter != 0x7FFF && shutter != 0)
                        info.shutterDenominator = shutter;
                }
            }
        }
    }
    return info;
}

} // namespace

PICTAVO_ENTRY HRESULT IsSupported(const QString& path, bool* accepted)
{
    if (accepted)
        *accepted = Claims(path);
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetNumOfSupportedExtentions(int* count)
{
    if (count)
        *count = 1;
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetSupportedExtention(int index, QString* extension)
{
    if (index != 0 || !extension)
        return E_INVALIDARG;
    *extension = QStringLiteral("dvf");
    return S_OK;
}

PICTAVO_ENTRY HRESULT Decode(const QString& path, int mode, CCMDIB* picture)
{
    if (!picture || !Claims(path))
        return E_INVALIDARG;
    if (mode == kLoadEmbedded)
        return E_FAIL;
    const std::vector<uint8_t> frame = ReadFrame(path);
    if (frame.empty())
        return E_FAIL;
    return dvframes::DecodeFrame(frame, *picture);
}

PICTAVO_ENTRY HRESULT GetStillImageInfo(const QString& path, PictureInfoList* records, uint32_t kinds)
{
    if (!records || !Claims(path))
        return E_INVALIDARG;
    const std::vector<uint8_t> frame = ReadFrame(path);
    bool pal = false;
    if (frame.empty() || !dvframes::IsDvFrame(frame, &pal))
        return E_FAIL;
    const size_t before = records->size();
    if (kinds & kInfoMainImage)
        records->push_back({kInfoMainImage, ImageFormatInfo{720, pal ? 576 : 480, 24, 0, QStringLiteral("DV")}});
    if (kinds & kInfoDvCamera)
        records->push_back({kInfoDvCamera, CameraSettings(frame)});
    return records->size() > before ? S_OK : E_FAIL;
}

PICTAVO_ENTRY HRESULT IsExifFile(const QString& path, bool* isExif)
{
    if (!isExif || !Claims(path))
        return E_INVALIDARG;
    *isExif = false;
    return QFileInfo(path).isFile() ? S_OK : E_FILE_NOT_FOUND;
}

PICTAVO_ENTRY HRESULT GetDateTimeOriginal(const QString& path, SYSTEMTIME* time)
{
    if (!time || !Claims(path))
        return E_INVALIDARG;
    const std::optional<SYSTEMTIME> recorded = dvframes::RecordingTime(ReadFrame(path));
    if (!recorded)
        return E_FAIL;
    *time = *recorded;
    return S_OK;
}
