#pragma once
// The main window's workers: a thread that runs on a copy of the album, and how the window waits for its end.

#include <webalbum/main_dialog.h>

#include <QCoreApplication>

#include <atomic>
#include <thread>

namespace pagorna {

/// A worker thread and whether it has ended, so that the window can wait for it while it keeps serving its events.
struct WorkerState
{
    std::atomic<bool> finished = false;
};

struct CPagornaDlg::Worker
{
    WorkerState state;
    std::jthread thread;

    /// Asks the worker to stop and waits for it, serving the events that it waits for meanwhile.
    ~Worker()
    {
        thread.request_stop();
        while (!state.finished)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

} // namespace pagorna
