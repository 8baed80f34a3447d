#pragma once

#include "geovane/geovane.h"
#include "serial_channel.h"

#include <QByteArray>
#include <QFile>

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// One file that a logging device writes. The record operations are where a kind of log formats its records; this
/// one keeps the device's raw answers.
class CLocationLogTarget
{
public:
    CLocationLogTarget(const QString& path, int32_t flags);
    virtual ~CLocationLogTarget();

    virtual HRESULT Begin() { return 0; }
    virtual HRESULT End() { return 0; }
    virtual HRESULT Record(int64_t, const std::array<QString, 3>&) { return 0; }
    virtual HRESULT Notify(int32_t) { return 0; }

    /// Opens the file as the flags say: `E_INVALIDARG` without a mode, `E_FAIL` when it does not open.
    HRESULT OpenFile();
    void CloseFile();
    bool HasFile() const { return file_ != nullptr; }
    /// Writes the record text and forgets it, so that no text reaches the file twice.
    HRESULT Write();

    int32_t flags() const { return flags_; }
    void SetRecordText(const QByteArray& text) { recordText_ = text; }

private:
    std::unique_ptr<QFile> file_;
    QString path_;
    int32_t flags_;
    QByteArray recordText_;
};

/// A signal that stays set until it is reset.
class ManualEvent
{
public:
    void Set();
    void Reset();
    bool Wait(int milliseconds);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool set_ = false;
};

/// A location device on one of the ports 1 to 6.
class CLocationDevice
{
public:
    explicit CLocationDevice(int32_t port);
    CLocationDevice(const CLocationDevice&) = delete;
    CLocationDevice& operator=(const CLocationDevice&) = delete;
    /// Stops the logging and waits for its thread.
    virtual ~CLocationDevice();

    void AddTarget(const QString& path, int32_t flags);
    void StartLogging(GVANLoggingCallback callback);
    void StopLogging(int waitMilliseconds);
    void Join();

    /// Takes received bytes; the result of a complete answer, else 0. Runs on the channel's thread.
    int32_t ParseAnswer(const char* bytes, int32_t count);

    int32_t port() const { return port_; }
    void SetQueryInterval(int milliseconds) { interval_ = milliseconds; }

private:
    static void OnChannelEvent(geovane::CSerialChannel* channel, int32_t event);
    void RunLogging();
    void SendAndWait(const char* text);
    void HandlePosition(const std::array<QString, 3>& values);
    void WriteEveryTarget();
    void RecordEveryTarget(int64_t time, const std::array<QString, 3>& values);

    const int32_t port_;
    std::vector<std::unique_ptr<CLocationLogTarget>> targets_;
    std::unique_ptr<geovane::CSerialChannel> channel_;
    std::thread thread_;
    ManualEvent finished_;
    ManualEvent endAcknowledged_;
    ManualEvent channelEnded_;
    ManualEvent written_;
    std::atomic<bool> stop_{true};
    bool pending_ = false;
    std::array<QString, 3> last_;
    CLocationLogTarget* current_ = nullptr;
    QByteArray received_;
    int64_t lastTime_ = 0;
    std::atomic<int> interval_{10000};
    std::atomic<GVANLoggingCallback> callback_{nullptr};
};

class CLocationDeviceList : public CSortableObList<std::unique_ptr<CLocationDevice>>
{
};

namespace geovane {

/// The path of port `number` (1 to 6), or empty.
QString SerialPortPath(int number);

/// True when `text` holds a whole line "OK" or "ERROR".
bool HoldsFinalLine(const QByteArray& text);

} // namespace geovane
