// The movie plug-in: AVI, QuickTime, MPEG and ASF files are read, DV movies written.

#include "movie_reader.h"
#include "movie_writer.h"

#include <cmlib/codec_plugin.h>
#include <cmlib/movie.h>

#include <QFileInfo>

#include <cstring>

using namespace reelode;

namespace {

const QString kExtensions[] = {QStringLiteral("avi"),  QStringLiteral("mov"), QStringLiteral("mpg"),
                               QStringLiteral("mpeg"), QStringLiteral("asf"), QStringLiteral("dv")};

bool Claims(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return std::find(std::begin(kExtensions), std::end(kExtensions), suffix) != std::end(kExtensions);
}

MovieReader* Reader(void* movie)
{
    return static_cast<MovieReader*>(movie);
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
        *count = int(std::size(kExtensions));
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetSupportedExtention(int index, QString* extension)
{
    if (index < 0 || index >= int(std::size(kExtensions)) || !extension)
        return E_INVALIDARG;
    *extension = kExtensions[index];
    return S_OK;
}

PICTAVO_ENTRY HRESULT Initialize()
{
    return S_OK;
}

PICTAVO_ENTRY HRESULT Terminate()
{
    return S_OK;
}

PICTAVO_ENTRY HRESULT Decode(const QString& path, int mode, CCMDIB* picture)
{
    if (!picture || !Claims(path))
        return E_INVALIDARG;
    if (mode == kLoadEmbedded)
        return E_FAIL;
    const std::unique_ptr<MovieReader> reader = MovieReader::Open(path);
    if (!reader)
        return E_FAIL;
    return reader->picture(0, *picture);
}

PICTAVO_ENTRY HRESULT GetStillImageInfo(const QString& path, PictureInfoList* records, uint32_t kinds)
{
    if (!records || !Claims(path) || !(kinds & kInfoMainImage))
        return E_FAIL;
    const std::unique_ptr<MovieReader> reader = MovieReader::Open(path);
    if (!reader)
        return E_FAIL;
    ImageFormatInfo info;
    info.width = reader->frameSize().width();
    info.height = reader->frameSize().height();
    info.bitCount = 24;
    const uint32_t fcc = reader->fourCc();
    info.description = reader->isDv() ? QStringLiteral("DV")
                       : QFileInfo(path).suffix().compare(u"asf", Qt::CaseInsensitive) == 0
                           ? QStringLiteral("ASF")
                           : QString::fromLatin1(reinterpret_cast<const char*>(&fcc), fcc ? 4 : 0).trimmed();
    if (info.description.isEmpty())
        info.description = QFileInfo(path).suffix().toUpper();
    records->push_back({kInfoMainImage, info});
    return S_OK;
}

PICTAVO_ENTRY HRESULT IsExifFile(const QString& path, bool* isExif)
{
    if (!isExif || !Claims(path))
        return E_INVALIDARG;
    *isExif = false;
    return QFileInfo(path).isFile() ? S_OK : E_FILE_NOT_FOUND;
}

PICTAVO_ENTRY HRESULT Investigate(const QString& path, bool* readable, uint32_t* kind)
{
    const std::unique_ptr<MovieReader> reader = Claims(path) ? MovieReader::Open(path) : nullptr;
    if (readable)
        *readable = reader != nullptr;
    if (kind)
        *kind = !reader ? kMovieUnknown : reader->isDv() ? kMovieDv : kMovieOther;
    return S_OK;
}

PICTAVO_ENTRY void* OpenR(const QString& path)
{
    return Claims(path) ? MovieReader::Open(path).release() : nullptr;
}

PICTAVO_ENTRY HRESULT CloseR(void* movie)
{
    if (!movie)
        return E_INVALIDARG;
    delete Reader(movie);
    return S_OK;
}

PICTAVO_ENTRY int64_t GetTotalFrames(void* movie)
{
    return movie ? Reader(movie)->frameCount() : -1;
}

PICTAVO_ENTRY int64_t GetTotalSamples(void* movie, int)
{
    return movie ? Reader(movie)->sampleCount() : -1;
}

PICTAVO_ENTRY HRESULT GetVideo(void* movie, int64_t frame, uint32_t, CCMDIB* picture)
{
    if (!movie || !picture)
        return E_INVALIDARG;
    return Reader(movie)->picture(frame, *picture);
}

PICTAVO_ENTRY HRESULT GetAudio(void* movie, int64_t frame, int count, std::span<uint8_t> buffer, size_t* bytes)
{
    if (!movie)
        return E_INVALIDARG;
    std::vector<int16_t> samples;
    if (const HRESULT hr = Reader(movie)->sound(frame, count, samples); FAILED(hr))
        return hr;
    const size_t size = samples.size() * 2;
    if (bytes)
        *bytes = size;
    if (buffer.size() < size)
        return buffer.empty() ? S_OK : E_INVALIDARG;
    std::memcpy(buffer.data(), samples.data(), size);
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetDif(void* movie, int64_t frame, std::span<uint8_t> buffer, int rateCode,
                             std::span<uint8_t> audio, size_t* audioBytes)
{
    if (!movie)
        return E_INVALIDARG;
    std::vector<uint8_t> bytes;
    if (const HRESULT hr = Reader(movie)->dvFrame(frame, bytes); FAILED(hr))
        return hr;
    if (buffer.size() < bytes.size())
        return E_INVALIDARG;
    std::memcpy(buffer.data(), bytes.data(), bytes.size());
    if (audioBytes)
        *audioBytes = 0;
    if (audio.empty() || !Reader(movie)->hasAudio())
        return S_OK;
    std::vector<int16_t> samples;
    if (FAILED(Reader(movie)->sound(frame, 1, samples)))
        return S_OK;
    // To the asked rate: each 4-byte sample frame takes the one that stood at the same moment.
    const int targets[] = {0, 48000, 44100, 32000};
    const int from = Reader(movie)->sampleRate();
    const int to = rateCode >= 1 && rateCode <= 3 ? targets[rateCode] : from;
    const size_t length = samples.size() * 2;
    size_t converted = length;
    if (from > 0 && to != from && Reader(movie)->channels() == 2) {
        converted = size_t(uint64_t(length) * to / from) / 4 * 4;
        std::vector<uint8_t> moved(converted);
        const auto* in = reinterpret_cast<const uint8_t*>(samples.data());
        for (size_t p = 0; p < converted; p += 4)
            std::memcpy(&moved[p], in + std::min(size_t(uint64_t(p) * from / to) / 4 * 4, length - 4), 4);
        if (audio.size() < converted)
            return E_INVALIDARG;
        std::memcpy(audio.data(), moved.data(), converted);
    } else {
        if (audio.size() < length)
            return E_INVALIDARG;
        std::memcpy(audio.data(), samples.data(), length);
    }
    if (audioBytes)
        *audioBytes = converted;
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetFccHeader(void* movie, uint32_t* fcc)
{
    if (!movie || !fcc)
        return E_INVALIDARG;
    *fcc = Reader(movie)->fourCc();
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetVideoRate(void* movie, uint32_t* rate, uint32_t* scale)
{
    if (!movie)
        return E_INVALIDARG;
    Reader(movie)->frameRate(rate, scale);
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetAudioFormat(void* movie, WAVEFORMATEX* format)
{
    if (!movie || !format)
        return E_INVALIDARG;
    const MovieReader* reader = Reader(movie);
    if (!reader->hasAudio())
        return E_FAIL;
    format->wFormatTag = WAVE_FORMAT_PCM;
    format->nChannels = uint16_t(reader->channels());
    format->nSamplesPerSec = uint32_t(reader->sampleRate());
    format->wBitsPerSample = 16;
    format->nBlockAlign = uint16_t(2 * reader->channels());
    format->nAvgBytesPerSec = format->nSamplesPerSec * format->nBlockAlign;
    format->cbSize = 0;
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetVideoFormat(void* movie, BITMAPINFOHEADER* header)
{
    if (!movie || !header)
        return E_INVALIDARG;
    const MovieReader* reader = Reader(movie);
    *header = {};
    header->biWidth = reader->frameSize().width();
    header->biHeight = reader->frameSize().height();
    header->biBitCount = 24;
    header->biCompression = reader->fourCc();
    return S_OK;
}

PICTAVO_ENTRY int64_t GetVideoCompressionRate(void* movie)
{
    return movie ? Reader(movie)->videoBitRate() : 0;
}

PICTAVO_ENTRY int64_t GetAudioCompressionRate(void* movie)
{
    return movie ? Reader(movie)->audioBitRate() : 0;
}

PICTAVO_ENTRY void* OpenW(const QString& path, int)
{
    if (QFileInfo(path).suffix().compare(u"avi", Qt::CaseInsensitive) != 0)
        return nullptr;
    return new MovieWriter(path);
}

PICTAVO_ENTRY HRESULT SetParameters(void* movie, bool pal, int32_t sampleRate, int32_t channels)
{
    return movie ? static_cast<MovieWriter*>(movie)->setParameters(pal, sampleRate, channels) : E_INVALIDARG;
}

PICTAVO_ENTRY HRESULT Write(void* movie, const CCMDIB& video, std::span<const uint8_t> audio)
{
    return movie ? static_cast<MovieWriter*>(movie)->write(video, audio) : E_INVALIDARG;
}

PICTAVO_ENTRY HRESULT WriteDif(void* movie, std::span<const uint8_t> frame, std::span<const uint8_t> audio)
{
    return movie ? static_cast<MovieWriter*>(movie)->writeFrame(frame, audio) : E_INVALIDARG;
}

PICTAVO_ENTRY HRESULT CloseW(void* movie)
{
    if (!movie)
        return E_INVALIDARG;
    auto* writer = static_cast<MovieWriter*>(movie);
    const HRESULT hr = writer->close();
    delete writer;
    return hr;
}
