#include "conversion.h"

#include "audio_graph.h"
#include "error_message.h"
#include "progress_value.h"
#include "wave_file.h"

#include <platform/file_descriptor.h>
#include <platform/replacing_file.h>

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tunebaker {
namespace {

constexpr qsizetype kBlock = 256 * 1024;

/// Opens an existing regular file for reading; a pipe or device is refused without waiting for it.
platform::FileDescriptor OpenForReading(const QString& path, HRESULT& result, int64_t* size = nullptr)
{
    platform::FileDescriptor file(::open(path.toUtf8().constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat facts
    {
    };
    if (!file || ::fstat(file.get(), &facts) != 0) {
        result = platform::ResultFromErrno();
        return {};
    }
    if (!S_ISREG(facts.st_mode)) {
        result = E_INVALID_DATA;
        return {};
    }
    if (size)
        *size = facts.st_size;
    result = S_OK;
    return file;
}

platform::FileDescriptor CreateExclusively(const QString& path)
{
    return platform::FileDescriptor(
        ::open(path.toUtf8().constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
}

/// Reads up to `size` bytes at `offset`; fewer only at the end of the file.
HRESULT ReadAt(int descriptor, char* bytes, int64_t size, int64_t offset, int64_t& got)
{
    got = 0;
    while (got < size) {
        const ssize_t read = ::pread(descriptor, bytes + got, static_cast<size_t>(size - got), offset + got);
        if (read < 0) {
            if (errno == EINTR)
                continue;
            return platform::ResultFromErrno();
        }
        if (read == 0)
            break;
        got += read;
    }
    return S_OK;
}

/// Copies bytes from `offset` to the end of `from` into `write`.
template <typename Write>
HRESULT CopyFrom(int from, int64_t offset, Write&& write)
{
    QByteArray block(kBlock, Qt::Uninitialized);
    for (;;) {
        int64_t got = 0;
        if (const HRESULT result = ReadAt(from, block.data(), block.size(), offset, got); FAILED(result))
            return result;
        if (got == 0)
            return S_OK;
        if (const HRESULT result = write(block.constData(), got); FAILED(result))
            return result;
        offset += got;
    }
}

void RemoveIfThere(const QString& path)
{
    if (!path.isEmpty())
        ::unlink(path.toUtf8().constData());
}

} // namespace

WorkingFiles::~WorkingFiles()
{
    RemoveIfThere(m_wav);
    RemoveIfThere(m_wma);
    RemoveIfThere(m_nameFile);
}

HRESULT WorkingFiles::create(const QString& outputFolder)
{
    QString folder = outputFolder;
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    HRESULT result = S_OK;
    QString name;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString number = QString::number(QRandomGenerator::global()->bounded(0x10000), 16).toUpper();
        name = folder + QLatin1String("/tZWV") + number.rightJustified(4, u'0') + QLatin1String(".tmp");
        if (CreateExclusively(name)) {
            m_nameFile = name;
            m_wma = name + QLatin1String(".wma");
            m_wav = name + QLatin1String(".wav");
            return S_OK;
        }
        result = platform::ResultFromErrno();
        if (errno != EEXIST)
            break;
    }
    ShowError(messages::kCantOpenZwc, name, result);
    return result;
}

QString ZwvPath(const QString& zwcPath, const QString& outputFolder)
{
    QString folder = outputFolder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + QFileInfo(zwcPath).completeBaseName() + QLatin1String(".zwv");
}

HRESULT StripHeader(const QString& zwcPath, const QString& wmaPath)
{
    HRESULT result = S_OK;
    int64_t size = 0;
    const platform::FileDescriptor zwc = OpenForReading(zwcPath, result, &size);
    if (SUCCEEDED(result) && size < kHeaderSize)
        result = E_INVALID_DATA;
    if (FAILED(result)) {
        ShowError(messages::kCantOpenZwc, zwcPath, result);
        return result;
    }
    const platform::FileDescriptor wma = CreateExclusively(wmaPath);
    if (!wma) {
        result = platform::ResultFromErrno();
        ShowError(messages::kCantOpenZwc, wmaPath, result);
        return result;
    }
    result = CopyFrom(zwc.get(), kHeaderSize,
                      [&](const char* bytes, int64_t count) { return WriteAll(wma.get(), bytes, count); });
    if (FAILED(result))
        ShowError(messages::kConvertFailed, zwcPath, result);
    return result;
}

HRESULT ConvertFile(AudioGraph& graph, const QString& zwcPath, const QString& wmaPath, const QString& wavPath,
                    const CommandLine& line)
{
    if (line.refuse)
        return E_INVALIDARG;
    double duration = 0;
    MeasureDuration(wmaPath, duration);
    if (const HRESULT result = graph.start(wmaPath, wavPath, line.stereo44k); FAILED(result))
        return result;

    HRESULT code = 0;
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        double position = 0;
        double ignored = 0;
        code = graph.poll(position, ignored);
        if (duration != 0)
            progress::Raise(static_cast<uint32_t>(std::max(0.0, 100.0 / duration * position)));
    } while (code == 0);

    const HRESULT stopped = graph.stop();
    if (FAILED(code)) {
        ShowError(messages::kConvertFailed, zwcPath, code);
        return code;
    }
    return FAILED(stopped) ? stopped : code;
}

HRESULT WriteZwv(const QString& zwcPath, const QString& wavPath, const QString& outputFolder)
{
    const QString zwvPath = ZwvPath(zwcPath, outputFolder);
    HRESULT result = S_OK;
    const platform::FileDescriptor zwc = OpenForReading(zwcPath, result);
    if (FAILED(result)) {
        ShowError(messages::kCantOpenWav, zwcPath, result);
        return result;
    }
    QByteArray header(kHeaderSize, Qt::Uninitialized);
    int64_t got = 0;
    result = ReadAt(zwc.get(), header.data(), kHeaderSize, 0, got);
    if (SUCCEEDED(result) && got < kHeaderSize)
        result = E_INVALID_DATA;
    if (FAILED(result)) {
        ShowError(messages::kConvertFailed, zwcPath, result);
        return result;
    }

    // An older .zwv, read-only or not, keeps its bytes until the new one is complete.
    platform::ReplacingFile zwv(zwvPath, {.replace = true, .followLink = false, .keepMode = false, .flush = true});
    if (FAILED(zwv.status())) {
        ShowError(messages::kCantOpenWav, zwvPath, zwv.status());
        return zwv.status();
    }
    const platform::FileDescriptor wav = OpenForReading(wavPath, result);
    if (FAILED(result)) {
        ShowError(messages::kCantOpenWav, wavPath, result);
        return result;
    }
    const auto write = [&](const char* bytes, int64_t count) {
        zwv.file().write(bytes, count);
        return zwv.status();
    };
    result = write(header.constData(), header.size());
    if (SUCCEEDED(result))
        result = CopyFrom(wav.get(), 0, write);
    if (SUCCEEDED(result))
        result = zwv.commit();
    if (FAILED(result))
        ShowError(messages::kConvertFailed, zwcPath, result);
    return result;
}

HRESULT ConvertSilently(const CommandLine& line)
{
    WorkingFiles files;
    HRESULT result = files.create(line.outputFolder);
    if (SUCCEEDED(result))
        result = StripHeader(line.input, files.wmaPath());
    if (SUCCEEDED(result)) {
        AudioGraph graph;
        result = ConvertFile(graph, line.input, files.wmaPath(), files.wavPath(), line);
    }
    if (SUCCEEDED(result))
        result = WriteZwv(line.input, files.wavPath(), line.outputFolder);
    return FAILED(result) ? result : S_OK;
}

} // namespace tunebaker
