#pragma once

// Work that the user-interface thread must wait for, done on a worker while its events go on: windows repaint and
// a Cancel button can be pressed meanwhile. For the user-interface thread.

#include <QEventLoop>
#include <QTimer>

#include <optional>
#include <thread>
#include <type_traits>

namespace slidora {

/// Runs `work` on a worker and gives its result once it is done, handling events meanwhile.
template <class Work>
auto RunAside(Work&& work) -> std::invoke_result_t<Work>
{
    using Result = std::invoke_result_t<Work>;
    QEventLoop loop;
    std::optional<Result> result;
    std::jthread worker([&] {
        result.emplace(work());
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    return std::move(*result);
}

/// Handles events for `milliseconds`.
inline void Pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace slidora
