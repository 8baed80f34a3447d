#include "audio_graph.h"

#include "error_message.h"
#include "wave_file.h"

#include <platform/file_descriptor.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <QtEndian>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace tunebaker {
namespace {

HRESULT ResultFromAv(int error)
{
    // FFmpeg's own codes (bad data, a cut-off file, a missing decoder) are all bad data to the caller.
    if (error < 0 && error > -4096)
        return platform::ResultFromErrno(-error);
    return E_INVALID_DATA;
}

/// An ASF file read through our own input, so that the demuxer can reach no other file.
class AsfSource
{
public:
    AsfSource() = default;
    ~AsfSource()
    {
        avformat_close_input(&m_format);
        if (m_io) {
            av_freep(&m_io->buffer);
            avio_context_free(&m_io);
        }
    }
    Q_DISABLE_COPY_MOVE(AsfSource)

    HRESULT open(const QString& path)
    {
        // What went wrong is told by our own messages.
        av_log_set_level(AV_LOG_QUIET);
        m_file = platform::FileDescriptor(::open(path.toUtf8().constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        struct stat facts
        {
        };
        if (!m_file || ::fstat(m_file.get(), &facts) != 0)
            return platform::ResultFromErrno();
        if (!S_ISREG(facts.st_mode))
            return E_INVALID_DATA;
        m_size = facts.st_size;

        constexpr int kBufferSize = 64 * 1024;
        auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
        m_io = buffer ? avio_alloc_context(buffer, kBufferSize, 0, this, &AsfSource::read, nullptr, &AsfSource::seek)
                      : nullptr;
        if (!m_io) {
            av_free(buffer);
            return E_OUTOFMEMORY;
        }
        m_format = avformat_alloc_context();
        if (!m_format)
            return E_OUTOFMEMORY;
        m_format->pb = m_io;
        m_format->flags |= AVFMT_FLAG_CUSTOM_IO;
        // No probing: only the ASF demuxer may read it. On failure the context is freed and set to null.
        if (const int error = avformat_open_input(&m_format, nullptr, av_find_input_format("asf"), nullptr); error < 0)
            return ResultFromAv(error);
        if (const int error = avformat_find_stream_info(m_format, nullptr); error < 0)
            return ResultFromAv(error);
        return S_OK;
    }

    AVFormatContext* format() const { return m_format; }

    /// Seconds, or 0 where the file does not say.
    double duration() const
    {
        if (m_format->duration != AV_NOPTS_VALUE && m_format->duration > 0)
            return static_cast<double>(m_format->duration) / AV_TIME_BASE;
        for (unsigned i = 0; i < m_format->nb_streams; ++i) {
            const AVStream* stream = m_format->streams[i];
            if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
                return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
        }
        return 0;
    }

    /// Whether the file holds fewer bytes than its header and data objects claim: it was cut off.
    bool isCutOff() const
    {
        static constexpr unsigned char kDataObject[16] = {0x36, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                                          0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
        unsigned char header[24];
        if (::pread(m_file.get(), header, sizeof header, 0) != sizeof header)
            return true;
        const uint64_t headerSize = qFromLittleEndian<uint64_t>(header + 16);
        if (headerSize > static_cast<uint64_t>(m_size) ||
            ::pread(m_file.get(), header, sizeof header, static_cast<off_t>(headerSize)) != sizeof header)
            return true;
        if (std::memcmp(header, kDataObject, sizeof kDataObject) != 0)
            return false;
        const uint64_t dataSize = qFromLittleEndian<uint64_t>(header + 16);
        // A stream written live may leave the size open; then there is nothing to compare.
        if (dataSize < 50)
            return false;
        return headerSize + dataSize > static_cast<uint64_t>(m_size);
    }

private:
    static int read(void* opaque, uint8_t* buffer, int size)
    {
        auto* self = static_cast<AsfSource*>(opaque);
        for (;;) {
            const ssize_t got = ::read(self->m_file.get(), buffer, static_cast<size_t>(size));
            if (got > 0)
                return static_cast<int>(got);
            if (got == 0)
                return AVERROR_EOF;
            if (errno != EINTR)
                return AVERROR(errno);
        }
    }

    static int64_t seek(void* opaque, int64_t offset, int whence)
    {
        auto* self = static_cast<AsfSource*>(opaque);
        if (whence == AVSEEK_SIZE)
            return self->m_size;
        const off_t position = ::lseek(self->m_file.get(), static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
        return position < 0 ? AVERROR(errno) : static_cast<int64_t>(position);
    }

    platform::FileDescriptor m_file;
    int64_t m_size = 0;
    AVIOContext* m_io = nullptr;
    AVFormatContext* m_format = nullptr;
};

} // namespace

/// One running decoding: the source, the decoder, the resampler, the WAV and the thread that moves the samples.
class AudioGraph::Decoding
{
public:
    ~Decoding()
    {
        m_thread = {};
        swr_free(&m_resampler);
        avcodec_free_context(&m_decoder);
    }

    HRESULT open(const QString& wmaPath, const QString& wavPath, bool stereo44k)
    {
        if (const HRESULT result = m_source.open(wmaPath); FAILED(result)) {
            ShowError(messages::kNoSource, {}, result);
            return result;
        }
        m_duration = m_source.duration();

        if (const HRESULT result = openDecoder(); FAILED(result)) {
            ShowError(messages::kNoDecoder, {}, result);
            return result;
        }
        if (const HRESULT result = openResampler(stereo44k); FAILED(result)) {
            ShowError(messages::kNoResampler, {}, result);
            return result;
        }
        // Created exclusively and never through a link: the working names lie in a folder that others may write.
        platform::FileDescriptor wav(
            ::open(wavPath.toUtf8().constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!wav) {
            const HRESULT result = platform::ResultFromErrno();
            ShowError(messages::kNoDestination, wavPath, result);
            return result;
        }
        m_wave.emplace(std::move(wav), m_outputRate, m_outputChannels);
        m_thread = std::jthread([this](std::stop_token stop) { run(stop); });
        return S_OK;
    }

    double position() const { return m_position.load(); }
    double duration() const { return m_duration; }

    /// 1 once the WAV is complete, a failure code once decoding failed, else 0.
    HRESULT takeEvent()
    {
        if (const HRESULT failure = m_failure.load(); FAILED(failure))
            return failure;
        if (m_completed.load() && !m_completionTaken) {
            m_completionTaken = true;
            return 1;
        }
        return 0;
    }

private:
    HRESULT openDecoder()
    {
        AVFormatContext* format = m_source.format();
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
                m_stream = static_cast<int>(i);
                break;
            }
        }
        if (m_stream < 0)
            return E_INVALID_DATA;
        const AVCodecParameters* parameters = format->streams[m_stream]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
        if (!codec)
            return E_NOT_SUPPORTED;
        m_decoder = avcodec_alloc_context3(codec);
        if (!m_decoder)
            return E_OUTOFMEMORY;
        if (const int error = avcodec_parameters_to_context(m_decoder, parameters); error < 0)
            return ResultFromAv(error);
        if (const int error = avcodec_open2(m_decoder, codec, nullptr); error < 0)
            return ResultFromAv(error);
        if (m_decoder->sample_rate <= 0 || m_decoder->ch_layout.nb_channels <= 0)
            return E_INVALID_DATA;
        return S_OK;
    }

    HRESULT openResampler(bool stereo44k)
    {
        AVChannelLayout input{};
        if (m_decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&input, m_decoder->ch_layout.nb_channels);
        else if (av_channel_layout_copy(&input, &m_decoder->ch_layout) < 0)
            return E_OUTOFMEMORY;
        AVChannelLayout output{};
        if (stereo44k)
            output = AV_CHANNEL_LAYOUT_STEREO;
        else if (av_channel_layout_copy(&output, &input) < 0)
            return E_OUTOFMEMORY;
        m_outputRate = stereo44k ? 44100 : m_decoder->sample_rate;
        m_outputChannels = output.nb_channels;

        const int error = swr_alloc_set_opts2(&m_resampler, &output, AV_SAMPLE_FMT_S16, m_outputRate, &input,
                                              m_decoder->sample_fmt, m_decoder->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&input);
        av_channel_layout_uninit(&output);
        if (error < 0)
            return ResultFromAv(error);
        if (const int initError = swr_init(m_resampler); initError < 0)
            return ResultFromAv(initError);
        return S_OK;
    }

    void run(const std::stop_token& stop)
    {
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        const HRESULT result = packet && frame ? decodeAll(stop, packet, frame) : E_OUTOFMEMORY;
        av_frame_free(&frame);
        av_packet_free(&packet);
        if (stop.stop_requested() && SUCCEEDED(result))
            return;
        if (FAILED(result))
            m_failure = result;
        else
            m_completed = true;
    }

    HRESULT decodeAll(const std::stop_token& stop, AVPacket* packet, AVFrame* frame)
    {
        AVFormatContext* format = m_source.format();
        for (;;) {
            if (stop.stop_requested())
                return S_OK;
            const int error = av_read_frame(format, packet);
            if (error == AVERROR_EOF)
                break;
            if (error < 0)
                return ResultFromAv(error);
            const bool ours = packet->stream_index == m_stream;
            const bool corrupt = (packet->flags & AV_PKT_FLAG_CORRUPT) != 0;
            const int sent = ours && !corrupt ? avcodec_send_packet(m_decoder, packet) : 0;
            av_packet_unref(packet);
            if (ours && corrupt)
                return E_INVALID_DATA;
            if (sent < 0)
                return ResultFromAv(sent);
            if (const HRESULT result = receiveFrames(frame); FAILED(result))
                return result;
        }
        if (m_source.isCutOff())
            return E_INVALID_DATA;

        // The decoder and the resampler hold the last samples back until they are flushed.
        if (const int error = avcodec_send_packet(m_decoder, nullptr); error < 0 && error != AVERROR_EOF)
            return ResultFromAv(error);
        if (const HRESULT result = receiveFrames(frame); FAILED(result))
            return result;
        for (;;) {
            const int converted = convert(nullptr, 0);
            if (converted < 0)
                return ResultFromAv(converted);
            if (converted == 0)
                break;
        }
        return m_wave->finish();
    }

    HRESULT receiveFrames(AVFrame* frame)
    {
        for (;;) {
            const int error = avcodec_receive_frame(m_decoder, frame);
            if (error == AVERROR(EAGAIN) || error == AVERROR_EOF)
                return m_wave->status();
            if (error < 0)
                return ResultFromAv(error);
            const int converted = convert(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            m_decodedSamples += frame->nb_samples;
            m_position = static_cast<double>(m_decodedSamples) / m_decoder->sample_rate;
            av_frame_unref(frame);
            if (converted < 0)
                return ResultFromAv(converted);
            if (FAILED(m_wave->status()))
                return m_wave->status();
        }
    }

    /// Resamples and writes; gives the number of samples written, or a failure.
    int convert(const uint8_t** input, int inputSamples)
    {
        const int room = swr_get_out_samples(m_resampler, inputSamples);
        if (room < 0)
            return room;
        if (room == 0)
            return 0;
        const size_t bytesPerSample = static_cast<size_t>(m_outputChannels) * 2;
        m_samples.resize(static_cast<size_t>(room) * bytesPerSample);
        uint8_t* output = m_samples.data();
        const int converted = swr_convert(m_resampler, &output, room, input, inputSamples);
        if (converted > 0)
            m_wave->write(output, static_cast<int64_t>(converted) * static_cast<int64_t>(bytesPerSample));
        return converted;
    }

    AsfSource m_source;
    int m_stream = -1;
    AVCodecContext* m_decoder = nullptr;
    SwrContext* m_resampler = nullptr;
    int m_outputRate = 0;
    int m_outputChannels = 0;
    std::optional<WaveFile> m_wave;
    std::vector<uint8_t> m_samples;
    int64_t m_decodedSamples = 0;
    double m_duration = 0;

    std::atomic<double> m_position = 0;
    std::atomic<HRESULT> m_failure = S_OK;
    std::atomic<bool> m_completed = false;
    bool m_completionTaken = false;
    std::jthread m_thread; // last, so that it ends before the rest goes
};

AudioGraph::AudioGraph() = default;

AudioGraph::~AudioGraph()
{
    stop();
}

HRESULT AudioGraph::start(const QString& wmaPath, const QString& wavPath, bool stereo44k)
{
    // The decoding is set up before the lock is taken: a failing step waits for the user's answer to its message,
    // and the window's thread, which shows that message, polls meanwhile.
    auto decoding = std::make_unique<Decoding>();
    if (const HRESULT result = decoding->open(wmaPath, wavPath, stereo44k); FAILED(result))
        return result;
    const std::lock_guard lock(m_mutex);
    if (m_decoding)
        return E_UNEXPECTED;
    m_decoding = std::move(decoding);
    return S_OK;
}

HRESULT AudioGraph::poll(double& position, double& duration)
{
    const std::lock_guard lock(m_mutex);
    if (!m_decoding)
        return E_INVALIDARG;
    position = m_decoding->position();
    duration = m_decoding->duration() > 0 ? m_decoding->duration() : 1.0;
    return m_decoding->takeEvent();
}

HRESULT AudioGraph::stop()
{
    const std::lock_guard lock(m_mutex);
    if (!m_decoding)
        return E_FAIL;
    m_decoding.reset();
    return S_OK;
}

HRESULT MeasureDuration(const QString& path, double& seconds)
{
    seconds = 0;
    AsfSource source;
    if (const HRESULT result = source.open(path); FAILED(result))
        return result;
    seconds = source.duration();
    return S_OK;
}

} // namespace tunebaker
