#include "serial_channel.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace geovane {
namespace {

// Ring and carrier are polled, since a port cannot wait for them.
constexpr int kLinePollMs = 100;

speed_t Speed(int32_t baudRate)
{
    switch (baudRate) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    case 230400:
        return B230400;
    default:
        return B0;
    }
}

tcflag_t ByteSize(int32_t byteSize)
{
    switch (byteSize) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}

} // namespace

CSerialChannel::CSerialChannel()
{
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        wake_[0] = wake_[1] = -1;
}

CSerialChannel::~CSerialChannel()
{
    Release();
}

int32_t CSerialChannel::Open(const QString& port, int32_t baudRate, int32_t parity, int32_t byteSize, bool lineEvents)
{
    Stop();
    ClosePort();
    if (port.isEmpty())
        return kNoPortName;

    port_ = ::open(port.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (port_ < 0)
        return kNotOpened;
    portName_ = port;
    lineEvents_ = lineEvents;

    int32_t result = kOpened;
    // Not shared with another program.
    if (ioctl(port_, TIOCEXCL) != 0)
        result = kNotOpened;

    termios state{};
    const speed_t speed = Speed(baudRate);
    if (tcgetattr(port_, &state) != 0 || speed == B0) {
        result = kNoPortState;
    } else {
        cfmakeraw(&state);
        state.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CRTSCTS);
        state.c_cflag |= ByteSize(byteSize) | CREAD | CLOCAL;
        state.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
        if (parity == kOddParity || parity == kEvenParity) {
            state.c_cflag |= PARENB | (parity == kOddParity ? PARODD : 0);
            state.c_iflag |= INPCK;
        }
        // Reads end when the bytes are there, never by a time-out.
        state.c_cc[VMIN] = 0;
        state.c_cc[VTIME] = 0;
        if (cfsetispeed(&state, speed) != 0 || cfsetospeed(&state, speed) != 0 ||
            tcsetattr(port_, TCSANOW, &state) != 0)
            result = kNoPortState;
    }
    if (wake_[0] < 0)
        result = kNoEvents;
    if (result != kOpened) {
        ClosePort();
        return result;
    }

    {
        std::lock_guard lock(mutex_);
        stopping_ = readRequested_ = readPending_ = writeBusy_ = writeRequested_ = false;
        collected_ = 0;
    }
    running_ = true;
    worker_ = std::thread([this] { Run(); });
    return kOpened;
}

void CSerialChannel::Send(const char* bytes, int32_t length)
{
    if (bytes == nullptr || length < 0 || length >= kBufferSize)
        return;
    {
        std::lock_guard lock(mutex_);
        if (writeBusy_)
            return;
        std::memcpy(sendBuffer_, bytes, static_cast<std::size_t>(length));
        sendLength_ = length;
        sent_ = 0;
        writeBusy_ = true;
        writeRequested_ = true;
    }
    Wake();
}

void CSerialChannel::SetReadSize(int32_t size)
{
    std::lock_guard lock(mutex_);
    readSize_ = std::clamp(size, 1, kBufferSize);
}

int32_t CSerialChannel::ReadSize() const
{
    std::lock_guard lock(mutex_);
    return readSize_;
}

void CSerialChannel::RequestRead()
{
    {
        std::lock_guard lock(mutex_);
        readRequested_ = true;
    }
    Wake();
}

int32_t CSerialChannel::ReceivedCount() const
{
    return receivedCount_;
}

const char* CSerialChannel::ReceiveBuffer() const
{
    return receiveBuffer_;
}

void CSerialChannel::SetCallback(Callback callback)
{
    callback_ = callback;
}

void CSerialChannel::SetOwner(void* owner)
{
    owner_ = owner;
}

void* CSerialChannel::Owner() const
{
    return owner_;
}

bool CSerialChannel::IsRunning() const
{
    return running_;
}

void CSerialChannel::Stop()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    Wake();
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id())
        worker_.join();
}

void CSerialChannel::Release()
{
    Stop();
    ClosePort();
    for (int& end : wake_) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void CSerialChannel::Wake()
{
    if (wake_[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake_[1], &byte, 1);
    }
}

void CSerialChannel::Notify(int32_t event)
{
    if (const Callback callback = callback_)
        callback(this, event);
}

void CSerialChannel::ClosePort()
{
    if (port_ >= 0) {
        ioctl(port_, TIOCNXCL);
        ::close(port_);
    }
    port_ = -1;
}

// Gathers bytes until the read size has arrived. False on an error of the port.
bool CSerialChannel::ReadSome()
{
    int32_t wanted;
    {
        std::lock_guard lock(mutex_);
        wanted = readSize_ - collected_;
    }
    if (wanted <= 0)
        wanted = 1;
    const ssize_t got = ::read(port_, collecting_ + collected_, static_cast<std::size_t>(wanted));
    if (got < 0)
        return errno == EAGAIN || errno == EINTR;
    if (got == 0)
        return false;
    bool complete;
    {
        std::lock_guard lock(mutex_);
        collected_ += static_cast<int32_t>(got);
        complete = collected_ >= readSize_;
        if (complete) {
            std::memcpy(receiveBuffer_, collecting_, static_cast<std::size_t>(collected_));
            receiveBuffer_[collected_] = '\0';
            receivedCount_ = collected_;
            collected_ = 0;
            readPending_ = false;
        }
    }
    if (complete)
        Notify(kReceived);
    return true;
}

bool CSerialChannel::WriteSome()
{
    std::unique_lock lock(mutex_);
    const ssize_t written = ::write(port_, sendBuffer_ + sent_, static_cast<std::size_t>(sendLength_ - sent_));
    if (written < 0)
        return errno == EAGAIN || errno == EINTR;
    sent_ += static_cast<int32_t>(written);
    if (sent_ < sendLength_)
        return true;
    writeBusy_ = false;
    lock.unlock();
    Notify(kWriteDone);
    return true;
}

void CSerialChannel::PollLines(int& lastLines, bool& linesKnown)
{
    int lines = 0;
    if (ioctl(port_, TIOCMGET, &lines) != 0) {
        // A port without modem lines (a pseudo-terminal, many USB devices) has no line events.
        lineEvents_ = false;
        return;
    }
    if (linesKnown) {
        if ((lines & TIOCM_RI) && !(lastLines & TIOCM_RI))
            Notify(kRing);
        if ((lines & TIOCM_CD) != (lastLines & TIOCM_CD))
            Notify((lines & TIOCM_CD) ? kCarrierOn : kCarrierOff);
    }
    lastLines = lines;
    linesKnown = true;
}

void CSerialChannel::Run()
{
    Notify(kStarted);
    {
        std::lock_guard lock(mutex_);
        readRequested_ = true;
    }
    int lastLines = 0;
    bool linesKnown = false;
    bool healthy = true;
    while (healthy) {
        bool reading;
        bool writing;
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                break;
            if (readRequested_ && !readPending_)
                readPending_ = true;
            readRequested_ = false;
            if (writeRequested_)
                writeRequested_ = false;
            reading = readPending_;
            writing = writeBusy_;
        }
        pollfd fds[2] = {{wake_[0], POLLIN, 0},
                         {port_, static_cast<short>((reading ? POLLIN : 0) | (writing ? POLLOUT : 0)), 0}};
        const int ready = ::poll(fds, 2, lineEvents_ ? kLinePollMs : -1);
        if (ready < 0) {
            healthy = errno == EINTR;
            continue;
        }
        if (fds[0].revents & POLLIN) {
            char drain[64];
            while (::read(wake_[0], drain, sizeof drain) > 0) {
            }
        }
        if (fds[1].revents & POLLIN)
            healthy = ReadSome();
        else if (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL))
            healthy = false;
        if (healthy && (fds[1].revents & POLLOUT))
            healthy = WriteSome();
        if (healthy && lineEvents_)
            PollLines(lastLines, linesKnown);
    }
    running_ = false;
    ClosePort();
    Notify(kEnded);
}

} // namespace geovane
