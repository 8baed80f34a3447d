#include <platform/message_port.h>

#include "ports/hub.h"
#include "ports/mailbox.h"

#include <platform/folders.h>
#include <platform/replacing_file.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <atomic>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace platform {
namespace {

using ports::Hub;
using ports::Mailbox;

std::atomic<PortHandle> mainWindowPort = 0;

// Properties lie in files "<port>-<name>", so that any process can read them while the port's thread is busy.
QString PropertyFolder()
{
    const QString folder = RuntimeFolder() + QStringLiteral("/ports");
    mkdir(QFile::encodeName(folder).constData(), 0700);
    return folder;
}

QString HandleText(PortHandle port)
{
    return QStringLiteral("%1").arg(port, 8, 16, QLatin1Char('0'));
}

QString NameText(const QString& name)
{
    const QByteArray bytes = name.toUtf8();
    if (bytes.size() <= 100)
        return QString::fromLatin1(bytes.toHex());
    return QStringLiteral("h") + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

QString PropertyFile(PortHandle port, const QString& name)
{
    return PropertyFolder() + u'/' + HandleText(port) + u'-' + NameText(name);
}

/// A port that a killed program left behind may have had this handle.
void RemovePropertyFiles(PortHandle port)
{
    QDir folder(PropertyFolder());
    for (const QString& file : folder.entryList({HandleText(port) + QStringLiteral("-*")}, QDir::Files))
        folder.remove(file);
}

std::optional<int64_t> ReadPropertyFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const qlonglong value = file.readAll().trimmed().toLongLong(&ok);
    return ok ? std::optional<int64_t>(value) : std::nullopt;
}

} // namespace

Message TextBlock(PortHandle sender, uint32_t code, const QString& text)
{
    QByteArray data = text.toUtf8();
    data.resize((data.size() + 5) & ~qsizetype(3), '\0');
    return {WM_COPYDATA, sender, 0, code, data};
}

MessagePort::MessagePort(Handler handler)
{
    auto state = std::make_shared<ports::PortState>();
    state->handler = std::move(handler);
    state->mailbox = Mailbox::current();
    m_handle = Hub::instance().open(state);
    RemovePropertyFiles(m_handle);
}

MessagePort::~MessagePort()
{
    if (const auto state = Hub::instance().local(m_handle))
        state->alive = false;
    Hub::instance().close(m_handle);
    RemovePropertyFiles(m_handle);
    PortHandle expected = m_handle;
    mainWindowPort.compare_exchange_strong(expected, 0);
}

void MessagePort::setProperty(const QString& name, int64_t value)
{
    const auto state = Hub::instance().local(m_handle);
    {
        const std::lock_guard lock(state->propertiesMutex);
        state->properties[name] = value;
    }
    ReplacingOptions options;
    options.flush = false; // the runtime folder does not outlive the session
    if (FAILED(WriteWholeFile(PropertyFile(m_handle, name), QByteArray::number(qlonglong(value)), options)))
        qWarning("Cannot publish the property %s of a message port", qPrintable(name));
}

void MessagePort::removeProperty(const QString& name)
{
    const auto state = Hub::instance().local(m_handle);
    {
        const std::lock_guard lock(state->propertiesMutex);
        state->properties.erase(name);
    }
    QFile::remove(PropertyFile(m_handle, name));
}

bool IsPortAlive(PortHandle port)
{
    if (port == 0)
        return false;
    if (const auto state = Hub::instance().local(port))
        return state->alive;
    return Hub::instance().isRemoteAlive(port);
}

std::optional<int64_t> SendMessage(PortHandle port, const Message& message)
{
    if (port == 0)
        return std::nullopt;
    const auto state = Hub::instance().local(port);
    if (!state)
        return Hub::instance().send(port, message);
    if (!state->alive)
        return std::nullopt;

    const std::shared_ptr<Mailbox>& mailbox = Mailbox::current();
    if (state->mailbox == mailbox)
        return state->handler(message);
    const auto pending = std::make_shared<ports::Pending>(mailbox);
    if (!state->mailbox->push({ports::FrameKind::Send, state, message, pending}))
        return std::nullopt;
    return mailbox->wait(*pending);
}

bool PostMessage(PortHandle port, const Message& message)
{
    if (port == 0)
        return false;
    const auto state = Hub::instance().local(port);
    if (!state)
        return Hub::instance().post(port, message);
    return state->alive && state->mailbox->push({ports::FrameKind::Post, state, message});
}

uint32_t RegisterMessage(const QString& name)
{
    static std::mutex mutex;
    static std::map<QString, uint32_t> known;
    const QString key = name.toCaseFolded();
    const std::lock_guard lock(mutex);
    if (const auto found = known.find(key); found != known.end())
        return found->second;

    // One line per name, in the order in which they were first registered; the line number gives the message.
    const QByteArray path = QFile::encodeName(RuntimeFolder() + QStringLiteral("/messages"));
    const int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QFile table;
    if (fd < 0 || !table.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        qWarning("Cannot open the table of registered messages");
        return 0;
    }
    flock(fd, LOCK_EX);
    const QByteArray line = key.toUtf8().toHex();
    const QList<QByteArray> lines = table.readAll().split('\n');
    qsizetype index = lines.indexOf(line);
    if (index < 0) {
        index = lines.size() - 1; // the text ends in a newline, or is empty
        table.seek(table.size());
        table.write(line + '\n');
        table.flush();
    }
    flock(fd, LOCK_UN);
    const auto message = uint32_t(0xC000 + index);
    known[key] = message;
    return message;
}

std::optional<int64_t> PortProperty(PortHandle port, const QString& name)
{
    if (const auto state = Hub::instance().local(port)) {
        const std::lock_guard lock(state->propertiesMutex);
        const auto found = state->properties.find(name);
        if (!state->alive || found == state->properties.end())
            return std::nullopt;
        return found->second;
    }
    const auto value = ReadPropertyFile(PropertyFile(port, name));
    return value && IsPortAlive(port) ? value : std::nullopt;
}

PortHandle FindPortWithProperty(const QString& name)
{
    QDir folder(PropertyFolder());
    for (const QString& file : folder.entryList({QStringLiteral("*-") + NameText(name)}, QDir::Files)) {
        bool ok = false;
        const auto port = PortHandle(file.section(u'-', 0, 0).toUInt(&ok, 16));
        if (!ok)
            continue;
        if (IsPortAlive(port))
            return port;
        if (!Hub::instance().local(port))
            folder.remove(file);
    }
    return 0;
}

PortHandle MainWindowPort()
{
    return mainWindowPort;
}

void SetMainWindowPort(PortHandle port)
{
    mainWindowPort = port;
}

} // namespace platform
