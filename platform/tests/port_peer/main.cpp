#include "peer.h"

#include <platform/message_port.h>
#include <platform/named_lock.h>
#include <platform/process.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <unistd.h>

using platform::Message;
using platform::PortHandle;

namespace {

/// Holds a named lock until it is killed, and says so in `report`.
int HoldLock(const char* name, const char* report)
{
    platform::NamedLock lock(QString::fromUtf8(name));
    lock.lock();
    QFile file(QString::fromUtf8(report));
    if (!file.open(QIODevice::WriteOnly) || file.write("locked\n") != 7)
        return 1;
    file.close();
    std::this_thread::sleep_for(std::chrono::hours(1));
    return 0;
}

/// Writes the placement that this program was started with into `path`.
int WritePlacement(const char* path)
{
    QByteArray text = "none";
    if (const auto placement = platform::StartPlacement()) {
        const Rect& frame = placement->frame;
        text = QByteArray::number(frame.left) + ' ' + QByteArray::number(frame.top) + ' ' +
               QByteArray::number(frame.right) + ' ' + QByteArray::number(frame.bottom) + ' ' +
               QByteArray::number(int(placement->state));
    }
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--lock") == 0)
        return HoldLock(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "--placement") == 0)
        return WritePlacement(argv[2]);

    QCoreApplication application(argc, argv);
    std::vector<int64_t> records;
    bool inOrder = true;

    std::unique_ptr<platform::MessagePort> port;
    port = std::make_unique<platform::MessagePort>([&](const Message& message) -> int64_t {
        const auto sender = PortHandle(message.wParam);
        switch (message.id) {
        case peer::kTwice:
            return message.lParam * 2;
        case peer::kAskBack: {
            const auto answer = platform::SendMessage(sender, {peer::kAsk, port->handle(), message.lParam});
            return answer ? *answer + 100 : -1;
        }
        case peer::kRecord:
            inOrder = inOrder && message.lParam == int64_t(records.size()) + 1;
            records.push_back(message.lParam);
            return 0;
        case peer::kCheckRecords:
            return inOrder ? int64_t(records.size()) : -1;
        case peer::kPostBack:
            for (int64_t i = 1; i <= message.lParam; ++i)
                platform::PostMessage(sender, {peer::kRecord, port->handle(), i});
            return 0;
        case peer::kHang:
            port->setProperty("hanging", 1);
            std::this_thread::sleep_for(std::chrono::hours(1));
            return 0;
        case peer::kRegistered:
            return platform::RegisterMessage("Shared Message");
        case platform::WM_COPYDATA: {
            if (message.code != peer::kBlockBack)
                return -1;
            QByteArray reversed = message.data;
            std::reverse(reversed.begin(), reversed.end());
            const auto answer =
                platform::SendMessage(sender, {platform::WM_COPYDATA, port->handle(), 0, peer::kBlockBack, reversed});
            return answer.value_or(-1);
        }
        case peer::kClosePort:
            QMetaObject::invokeMethod(
                &application, [&] { port.reset(); }, Qt::QueuedConnection);
            return 1;
        case peer::kQuit:
            QCoreApplication::quit();
            return 0;
        default:
            return -1;
        }
    });
    port->setProperty(peer::kMarker, getpid());
    const QByteArray line = "port " + QByteArray::number(port->handle(), 16) + '\n';
    if (argc == 3 && std::strcmp(argv[1], "--report") == 0) {
        QFile report(QString::fromUtf8(argv[2]));
        if (!report.open(QIODevice::WriteOnly) || report.write(line) != line.size())
            return 1;
    }
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    return application.exec();
}
