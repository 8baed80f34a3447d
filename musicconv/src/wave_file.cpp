#include "wave_file.h"

#include <QtEndian>

#include <cerrno>
#include <unistd.h>

namespace tunebaker {
namespace {

constexpr qsizetype kBlock = 256 * 1024;
constexpr int32_t kErrorFileTooLarge = 223;

void Append32(QByteArray& bytes, uint32_t value)
{
    char field[4];
    qToLittleEndian(value, field);
    bytes.append(field, 4);
}

void Append16(QByteArray& bytes, uint16_t value)
{
    char field[2];
    qToLittleEndian(value, field);
    bytes.append(field, 2);
}

} // namespace

QByteArray WaveHeader(int sampleRate, int channels, uint32_t dataBytes)
{
    const uint16_t blockAlign = static_cast<uint16_t>(channels * 2);
    QByteArray header;
    header.append("RIFF", 4);
    Append32(header, dataBytes + 36);
    header.append("WAVEfmt ", 8);
    Append32(header, 16);
    Append16(header, 1); // PCM
    Append16(header, static_cast<uint16_t>(channels));
    Append32(header, static_cast<uint32_t>(sampleRate));
    Append32(header, static_cast<uint32_t>(sampleRate) * blockAlign);
    Append16(header, blockAlign);
    Append16(header, 16);
    header.append("data", 4);
    Append32(header, dataBytes);
    return header;
}

HRESULT WriteAll(int descriptor, const char* bytes, int64_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, bytes, static_cast<size_t>(std::min<int64_t>(size, 1 << 30)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return platform::ResultFromErrno();
        }
        bytes += written;
        size -= written;
    }
    return S_OK;
}

WaveFile::WaveFile(platform::FileDescriptor file, int sampleRate, int channels) : m_file(std::move(file))
{
    m_buffer = WaveHeader(sampleRate, channels, 0);
    m_buffer.reserve(kBlock + 64);
}

void WaveFile::write(const uint8_t* samples, int64_t bytes)
{
    if (FAILED(m_status))
        return;
    if (m_dataBytes + bytes > kMaximumData) {
        m_status = ResultFromError(kErrorFileTooLarge);
        return;
    }
    m_dataBytes += bytes;
    m_buffer.append(reinterpret_cast<const char*>(samples), static_cast<qsizetype>(bytes));
    if (m_buffer.size() >= kBlock)
        flush();
}

void WaveFile::flush()
{
    if (SUCCEEDED(m_status))
        m_status = WriteAll(m_file.get(), m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
}

HRESULT WaveFile::finish()
{
    flush();
    if (FAILED(m_status))
        return m_status;
    // The header's fields lie at fixed places: the RIFF size at 4, the data size at 40.
    const QByteArray header = WaveHeader(0, 0, static_cast<uint32_t>(m_dataBytes));
    if (::pwrite(m_file.get(), header.constData() + 4, 4, 4) != 4 ||
        ::pwrite(m_file.get(), header.constData() + 40, 4, 40) != 4 || ::fsync(m_file.get()) != 0)
        m_status = platform::ResultFromErrno();
    return m_status;
}

} // namespace tunebaker
