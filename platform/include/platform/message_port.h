#pragma once

#include <platform/export.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

/// Names a message port in any of the suite's processes. 0 names none.
using PortHandle = uint32_t;

/// Asks the port's window to close.
inline constexpr uint32_t WM_CLOSE = 0x0010;
/// Carries a block of data: `wParam` is the sender's port, `code` and `data` are the block.
inline constexpr uint32_t WM_COPYDATA = 0x004A;

struct Message
{
    uint32_t id = 0;
    int64_t wParam = 0;
    int64_t lParam = 0;
    uint32_t code = 0;    ///< of `WM_COPYDATA` only
    QByteArray data = {}; ///< of `WM_COPYDATA` only

    /// The text of a block: UTF-8 up to the first NUL.
    QString text() const { return QString::fromUtf8(data.constData()); }
};

/// A block that holds `text`, filled up with two to five NULs to a multiple of four bytes.
PICTAVO_API Message TextBlock(PortHandle sender, uint32_t code, const QString& text);

/// Where a pane or a program receives messages, from any thread and any of the suite's processes.
///
/// The handler runs on the thread that made the port: from its event loop, or while it waits in `SendMessage`. That
/// thread also destroys the port, which its own handler may do.
class PICTAVO_API MessagePort
{
public:
    using Handler = std::function<int64_t(const Message&)>;

    explicit MessagePort(Handler handler);
    ~MessagePort();
    Q_DISABLE_COPY_MOVE(MessagePort)

    PortHandle handle() const { return m_handle; }

    /// Publishes a number that every process can read with `PortProperty`, also while this thread is busy.
    void setProperty(const QString& name, int64_t value);
    void removeProperty(const QString& name);

private:
    PortHandle m_handle;
};

PICTAVO_API bool IsPortAlive(PortHandle port);

/// Delivers `message` and waits for the handler's result; nothing if the port is gone or goes meanwhile.
/// While it waits it handles what is sent to the calling thread's own ports, so two threads may send to each other.
PICTAVO_API std::optional<int64_t> SendMessage(PortHandle port, const Message& message);

/// Queues `message` for the port's event loop; false if the port is gone.
PICTAVO_API bool PostMessage(PortHandle port, const Message& message);

/// The message number, from 0xC000 up, that `name` has in all of the suite's processes.
PICTAVO_API uint32_t RegisterMessage(const QString& name);

PICTAVO_API std::optional<int64_t> PortProperty(PortHandle port, const QString& name);

/// A port, in any process, that has the property `name`; 0 if there is none.
PICTAVO_API PortHandle FindPortWithProperty(const QString& name);

/// The port of this program's main window, for libraries that are not handed one; 0 until the program sets it.
PICTAVO_API PortHandle MainWindowPort();
PICTAVO_API void SetMainWindowPort(PortHandle port);

} // namespace platform
