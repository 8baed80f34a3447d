#pragma once

#include <platform/file_descriptor.h>
#include <platform/result.h>

#include <QByteArray>

#include <cstdint>

namespace tunebaker {

/// Writes a RIFF WAV file of 16-bit PCM in blocks, and puts the true sizes into its header at the end.
class WaveFile
{
public:
    /// Takes a new, empty file open for writing, and writes a header with empty sizes.
    WaveFile(platform::FileDescriptor file, int sampleRate, int channels);

    /// The first failure so far.
    HRESULT status() const { return m_status; }

    void write(const uint8_t* samples, int64_t bytes);

    /// Writes what is buffered and the sizes.
    HRESULT finish();

    /// A RIFF size field cannot count past this many bytes of samples.
    static constexpr int64_t kMaximumData = 0xFFFFFFFFLL - 36;

private:
    void flush();

    platform::FileDescriptor m_file;
    QByteArray m_buffer;
    int64_t m_dataBytes = 0;
    HRESULT m_status = S_OK;
};

/// The 44-byte header of such a file.
QByteArray WaveHeader(int sampleRate, int channels, uint32_t dataBytes);

/// Writes all of `bytes` to `descriptor`, or gives the failure.
HRESULT WriteAll(int descriptor, const char* bytes, int64_t size);

} // namespace tunebaker
