#include "location_device.h"

#include <QDateTime>
#include <QList>
#include <QSerialPortInfo>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace geovane {
namespace {

constexpr int32_t kBaudRate = 115200;
constexpr int32_t kByteSize = 8;
constexpr int kPortCount = 6;
constexpr int kAnswerWaitMs = 3000;
constexpr int kWriteWaitMs = 1000;
constexpr int kStepMs = 100;
constexpr const char* kNotALocationDevice = "QX-T707T";

struct LineRange
{
    qsizetype begin;
    qsizetype end; // after the line feed
};

std::vector<LineRange> Lines(const QByteArray& text)
{
    std::vector<LineRange> lines;
    qsizetype begin = 0;
    for (qsizetype feed = text.indexOf('\n'); feed >= 0; feed = text.indexOf('\n', begin)) {
        lines.push_back({begin, feed + 1});
        begin = feed + 1;
    }
    return lines;
}

QByteArray Trimmed(const QByteArray& text, const LineRange& line)
{
    QByteArray result = text.mid(line.begin, line.end - line.begin);
    while (result.endsWith('\n') || result.endsWith('\r'))
        result.chop(1);
    return result;
}

bool IsFinal(const QByteArray& line)
{
    return line.startsWith("OK") || line.startsWith("ERROR");
}

// Where the last whole "OK" or "ERROR" line ends, or -1.
qsizetype FinalLineEnd(const QByteArray& text)
{
    qsizetype end = -1;
    for (const LineRange& line : Lines(text)) {
        if (IsFinal(Trimmed(text, line)))
            end = line.end;
    }
    return end;
}

void Send(CSerialChannel& channel, const char* text)
{
    channel.Send(text, static_cast<int32_t>(std::strlen(text)));
}

// Each probe collects its own answer.
struct Probe
{
    ManualEvent answered;
    std::mutex mutex;
    QByteArray answer;
};

void OnProbeEvent(CSerialChannel* channel, int32_t event)
{
    auto* probe = static_cast<Probe*>(channel->Owner());
    if (event == CSerialChannel::kStarted) {
        std::lock_guard lock(probe->mutex);
        probe->answer.clear();
    } else if (event == CSerialChannel::kReceived) {
        {
            std::lock_guard lock(probe->mutex);
            probe->answer.append(channel->ReceiveBuffer(), channel->ReceivedCount());
            if (HoldsFinalLine(probe->answer))
                probe->answered.Set();
        }
        channel->RequestRead();
    }
}

bool ProbePort(const QString& path)
{
    Probe probe;
    CSerialChannel channel;
    channel.SetCallback(&OnProbeEvent);
    channel.SetOwner(&probe);
    channel.SetReadSize(1);
    if (channel.Open(path, kBaudRate, CSerialChannel::kNoParity, kByteSize, true) != CSerialChannel::kOpened)
        return false;
    Send(channel, "ATI4\r");
    const bool answered = probe.answered.Wait(kAnswerWaitMs);
    channel.Release();
    std::lock_guard lock(probe.mutex);
    return answered && !probe.answer.left(255).contains(kNotALocationDevice);
}

} // namespace

bool HoldsFinalLine(const QByteArray& text)
{
    return FinalLineEnd(text) >= 0;
}

QString SerialPortPath(int number)
{
    if (number < 1 || number > kPortCount)
        return {};
    QStringList paths;
    if (const char* configured = std::getenv("PICTAVO_SERIAL_PORTS"); configured != nullptr && *configured != '\0') {
        paths = QString::fromLocal8Bit(configured).split(u':', Qt::SkipEmptyParts);
    } else {
        QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
        std::stable_partition(ports.begin(), ports.end(),
                              [](const QSerialPortInfo& port) { return port.hasVendorIdentifier(); });
        for (const QSerialPortInfo& port : ports)
            paths.append(port.systemLocation());
    }
    return number <= paths.size() ? paths[number - 1] : QString();
}

} // namespace geovane

using geovane::CSerialChannel;

// Log targets

CLocationLogTarget::CLocationLogTarget(const QString& path, int32_t flags) : path_(path), flags_(flags) {}

CLocationLogTarget::~CLocationLogTarget() = default;

HRESULT CLocationLogTarget::OpenFile()
{
    QIODevice::OpenMode mode;
    if (flags_ & GVAN_LOG_OPEN_EXISTING)
        mode = QIODevice::ReadWrite | QIODevice::ExistingOnly;
    else if (flags_ & GVAN_LOG_CREATE)
        mode = QIODevice::WriteOnly | QIODevice::Truncate;
    else
        return E_INVALIDARG;
    auto file = std::make_unique<QFile>(path_);
    if (!file->open(mode))
        return E_FAIL;
    file_ = std::move(file);
    return 0;
}

void CLocationLogTarget::CloseFile()
{
    file_.reset();
}

HRESULT CLocationLogTarget::Write()
{
    const QByteArray text = std::exchange(recordText_, {});
    if (file_ == nullptr)
        return 0;
    if (file_->write(text) != text.size() || !file_->flush())
        return E_FAIL;
    return 0;
}

// Events

void ManualEvent::Set()
{
    std::lock_guard lock(mutex_);
    set_ = true;
    changed_.notify_all();
}

void ManualEvent::Reset()
{
    std::lock_guard lock(mutex_);
    set_ = false;
}

bool ManualEvent::Wait(int milliseconds)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return set_; });
}

// The device

CLocationDevice::CLocationDevice(int32_t port) : port_(port) {}

CLocationDevice::~CLocationDevice()
{
    stop_ = true;
    Join();
}

void CLocationDevice::Join()
{
    if (thread_.joinable())
        thread_.join();
}

void CLocationDevice::AddTarget(const QString& path, int32_t flags)
{
    targets_.push_back(std::make_unique<CLocationLogTarget>(path, flags));
    if (flags & GVAN_LOG_CURRENT)
        current_ = targets_.back().get();
}

void CLocationDevice::StartLogging(GVANLoggingCallback callback)
{
    if (thread_.joinable() && !finished_.Wait(0))
        return;
    Join();
    callback_ = callback;
    stop_ = false;
    finished_.Reset();
    thread_ = std::thread([this] { RunLogging(); });
}

void CLocationDevice::StopLogging(int waitMilliseconds)
{
    stop_ = true;
    if (thread_.joinable())
        finished_.Wait(waitMilliseconds);
}

void CLocationDevice::SendAndWait(const char* text)
{
    // A device that hung up takes nothing more.
    if (!channel_->IsRunning())
        return;
    written_.Reset();
    geovane::Send(*channel_, text);
    written_.Wait(geovane::kWriteWaitMs);
}

void CLocationDevice::OnChannelEvent(CSerialChannel* channel, int32_t event)
{
    auto* device = static_cast<CLocationDevice*>(channel->Owner());
    switch (event) {
    case CSerialChannel::kReceived:
        if (const int32_t result = device->ParseAnswer(channel->ReceiveBuffer(), channel->ReceivedCount());
            result != 0) {
            if (const GVANLoggingCallback callback = device->callback_)
                callback(GVAN_LOCATION_EVENT, result, 0);
        }
        channel->RequestRead();
        return;
    case CSerialChannel::kWriteDone:
        device->written_.Set();
        break;
    case CSerialChannel::kEnded:
        device->channelEnded_.Set();
        break;
    default:
        break;
    }
    for (const auto& target : device->targets_)
        target->Notify(event);
}

void CLocationDevice::RunLogging()
{
    for (const auto& target : targets_) {
        if (FAILED(target->OpenFile()))
            break;
        for (const auto& other : targets_)
            other->Begin();
    }
    pending_ = false;

    endAcknowledged_.Reset();
    channelEnded_.Reset();
    written_.Reset();
    channel_ = std::make_unique<CSerialChannel>();
    channel_->SetCallback(&OnChannelEvent);
    channel_->SetOwner(this);
    channel_->SetReadSize(1);
    if (channel_->Open(geovane::SerialPortPath(port_), geovane::kBaudRate, CSerialChannel::kNoParity,
                       geovane::kByteSize, true) == CSerialChannel::kOpened)
        SendAndWait("AT@LBC1\r");
    else
        channel_.reset();

    while (!stop_) {
        if (channel_)
            SendAndWait("AT@LBC?\r");
        for (int waited = 0; waited < interval_ && !stop_; waited += geovane::kStepMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(geovane::kStepMs));
    }

    if (channel_) {
        if (channel_->IsRunning()) {
            SendAndWait("AT@LBC2\r");
            endAcknowledged_.Wait(geovane::kAnswerWaitMs);
        }
        channel_->Stop();
        channelEnded_.Wait(geovane::kAnswerWaitMs);
        channel_.reset();
        if (pending_)
            WriteEveryTarget();
    }
    for (const auto& target : targets_)
        target->End();
    for (const auto& target : targets_)
        target->CloseFile();
    finished_.Set();
}

void CLocationDevice::WriteEveryTarget()
{
    for (const auto& target : targets_)
        target->Write();
}

void CLocationDevice::RecordEveryTarget(int64_t time, const std::array<QString, 3>& values)
{
    for (const auto& target : targets_)
        target->Record(time, values);
}

void CLocationDevice::HandlePosition(const std::array<QString, 3>& values)
{
    const bool unknown = std::any_of(values.begin(), values.end(), [](const QString& v) { return v == u"-"; });
    if (unknown || (values[1] == last_[1] && values[2] == last_[2])) {
        lastTime_ = QDateTime::currentSecsSinceEpoch();
        RecordEveryTarget(lastTime_, last_);
        pending_ = true;
        return;
    }
    if (pending_) {
        RecordEveryTarget(lastTime_, last_);
        WriteEveryTarget();
    }
    last_ = values;
    lastTime_ = QDateTime::currentSecsSinceEpoch();
    RecordEveryTarget(lastTime_, last_);
    WriteEveryTarget();
    pending_ = false;
}

int32_t CLocationDevice::ParseAnswer(const char* bytes, int32_t count)
{
    if (bytes == nullptr || count <= 0)
        return E_FAIL;
    received_.append(bytes, count);
    // An answer is handled once its closing "OK" or "ERROR" line is complete, however it was split.
    const qsizetype answerEnd = geovane::FinalLineEnd(received_);
    if (answerEnd < 0)
        return 0;
    const QByteArray answer = received_.left(answerEnd);
    received_.remove(0, answerEnd);

    // An error line or a new position is noted on the way, but a complete answer always gives the same result.
    bool collecting = false;
    std::array<QString, 3> values;
    int held = 0;
    for (const auto& range : geovane::Lines(answer)) {
        const QByteArray line = geovane::Trimmed(answer, range);
        if (line.isEmpty())
            continue;
        if (line.startsWith("AT")) {
            const QByteArray command = line.mid(2, 5);
            if (command == "@LBC?") {
                collecting = true;
                held = 0;
            } else if (command == "@LBC2") {
                endAcknowledged_.Set();
            }
            continue;
        }
        if (line.startsWith("OK"))
            continue;
        if (collecting && held < 3) {
            values[held++] = QString::fromUtf8(line);
            if (held == 3) {
                HandlePosition(values);
                collecting = false;
            }
        }
    }
    if (current_ != nullptr) {
        current_->SetRecordText(answer);
        current_->Write();
    }
    return GVAN_ANSWER_COMPLETE;
}

// Exports

CLocationDeviceList* GVANEnumDevices()
{
    auto* devices = new CLocationDeviceList;
    for (int port = 1; port <= geovane::kPortCount; ++port) {
        const QString path = geovane::SerialPortPath(port);
        if (!path.isEmpty() && geovane::ProbePort(path))
            devices->push_back(std::make_unique<CLocationDevice>(port));
    }
    return devices;
}

int32_t GVANGetNumOfDevices(CLocationDeviceList* devices)
{
    return devices == nullptr ? 0 : static_cast<int32_t>(devices->size());
}

HRESULT GVANDeleteEnumDevices(CLocationDeviceList* devices)
{
    delete devices;
    return 0;
}

CLocationDevice* GVANInitDevice(CLocationDeviceList* devices, int32_t index, int32_t*)
{
    if (devices == nullptr || index < 0 || index >= static_cast<int32_t>(devices->size()))
        return nullptr;
    return (*devices)[static_cast<std::size_t>(index)].get();
}

HRESULT GVANUninitDevice(CLocationDevice* device)
{
    return GVANStopLogging(device);
}

HRESULT GVANStartLogging(CLocationDevice* device, GVANLoggingCallback callback)
{
    if (device == nullptr)
        return E_INVALIDARG;
    device->StartLogging(callback);
    return 0;
}

HRESULT GVANStopLogging(CLocationDevice* device)
{
    if (device == nullptr)
        return E_INVALIDARG;
    device->StopLogging(2000);
    return 0;
}

HRESULT GVANSetLogFilename(CLocationDevice* device, const QString& path, int32_t flags)
{
    if (device == nullptr)
        return E_INVALIDARG;
    device->AddTarget(path, flags);
    return 0;
}
