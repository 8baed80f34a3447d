#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

namespace geovane {

/// Talks to a device on a serial port from a worker thread of its own: sends short commands, hands received bytes to
/// its owner through the callback, and reports ring and carrier changes. The callback runs on the worker thread;
/// `Send` and `RequestRead` may be called from any thread, also from the callback. The callback and the owner are set
/// before `Open` and stay valid until the channel is stopped.
class CSerialChannel
{
public:
    enum Event : int32_t {
        kStarted = 0,
        kEnded = 1,
        kWriteDone = 2,
        kReceived = 3,
        kRing = 4,
        kCarrierOn = 5,
        kCarrierOff = 6,
    };

    /// Results of `Open`.
    enum OpenResult : int32_t {
        kOpened = 0,
        kNoLineEvents = 1,
        kNoTimeouts = 2,
        kNoPortState = 4,
        kNotOpened = 8,
        kNoPortName = 16,
        kNoEvents = 32,
    };

    enum Parity : int32_t { kNoParity = 0, kOddParity = 1, kEvenParity = 2 };

    static constexpr int32_t kBufferSize = 256;

    using Callback = void (*)(CSerialChannel* channel, int32_t event);

    CSerialChannel();
    CSerialChannel(const CSerialChannel&) = delete;
    CSerialChannel& operator=(const CSerialChannel&) = delete;
    /// Stops the worker and closes the port. Not from the callback.
    ~CSerialChannel();

    /// Closes a port that is still open, opens `port` and starts the worker. `kOpened` or the step that failed.
    int32_t Open(const QString& port, int32_t baudRate, int32_t parity, int32_t byteSize, bool lineEvents);

    /// Ignored while a write is in progress, for null bytes and for 256 bytes or more.
    void Send(const char* bytes, int32_t length);

    /// Each read waits for `size` bytes, at most 256.
    void SetReadSize(int32_t size);
    int32_t ReadSize() const;
    /// Starts the next read; the receiver of `kReceived` calls it once it has taken the bytes.
    void RequestRead();
    /// The bytes of the last completed read, followed by a zero byte.
    int32_t ReceivedCount() const;
    const char* ReceiveBuffer() const;

    void SetCallback(Callback callback);
    void SetOwner(void* owner);
    void* Owner() const;

    bool IsRunning() const;

    /// Ends the worker and waits for it. From the callback it only asks the worker to end.
    void Stop();
    /// Stops the worker and closes the port. Not from the callback.
    void Release();

private:
    void Run();
    void Wake();
    void Notify(int32_t event);
    bool ReadSome();
    bool WriteSome();
    void PollLines(int& lastLines, bool& linesKnown);
    void ClosePort();

    std::atomic<bool> running_{false};
    bool lineEvents_ = false;
    QString portName_;
    int port_ = -1;
    int wake_[2] = {-1, -1};
    std::thread worker_;

    mutable std::mutex mutex_;
    bool stopping_ = false;
    bool readRequested_ = false;
    bool readPending_ = false;
    bool writeBusy_ = false;
    bool writeRequested_ = false;
    int32_t readSize_ = 1;
    char sendBuffer_[kBufferSize] = {};
    int32_t sendLength_ = 0;
    int32_t sent_ = 0;

    char receiveBuffer_[kBufferSize + 1] = {};
    char collecting_[kBufferSize] = {};
    int32_t collected_ = 0;
    std::atomic<int32_t> receivedCount_{0};

    std::atomic<Callback> callback_{nullptr};
    std::atomic<void*> owner_{nullptr};
};

} // namespace geovane
