#pragma once

#include <platform/result.h>

#include <QString>

#include <memory>
#include <mutex>

namespace tunebaker {

/// Turns the Windows Media audio of a working .wma file into a 16-bit PCM WAV file, on a decoding thread of its own.
///
/// One thread starts and stops the decoding while another polls it. No call holds the others up while a message waits
/// for the user. The source is read
/// only as a local ASF file: nothing in its data can make it open another file or address.
class AudioGraph
{
public:
    AudioGraph();
    ~AudioGraph();
    Q_DISABLE_COPY_MOVE(AudioGraph)

    /// Opens the source, sets up the decoder and the resampler and creates the WAV file, which must not exist. The WAV
    /// has the source's rate and channels, or 44,100 Hz stereo with `stereo44k`. A failing step shows its message.
    HRESULT start(const QString& wmaPath, const QString& wavPath, bool stereo44k);

    /// Where the decoding is, in seconds; `duration` is 1 where the source does not tell. Gives `E_INVALIDARG` when
    /// nothing was started, 1 once after the WAV is complete, the failure code once the decoding has failed, else 0.
    HRESULT poll(double& position, double& duration);

    /// Ends the decoding and closes the files. `E_FAIL` when nothing was started.
    HRESULT stop();

private:
    class Decoding;

    std::mutex m_mutex;
    std::unique_ptr<Decoding> m_decoding;
};

/// The duration of an ASF file in seconds, or 0 with a failure code where it cannot be read.
HRESULT MeasureDuration(const QString& path, double& seconds);

} // namespace tunebaker
