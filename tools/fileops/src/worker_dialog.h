#pragma once

#include <QDialog>
#include <QThread>

#include <functional>
#include <future>
#include <thread>
#include <type_traits>

namespace fileops {

/// A modal dialog whose work runs on a thread of its own, so that the window answers while the disk works. The work
/// may ask questions: they run on the dialog's thread while the work waits. The dialog ends when the work does, with
/// its result.
class WorkerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit WorkerDialog(QWidget* parent);
    ~WorkerDialog() override;

    /// Runs `job` on the dialog's thread and gives its result; from the work's thread it waits for it.
    template <class Job>
    std::invoke_result_t<Job> onDialogThread(Job job)
    {
        using Result = std::invoke_result_t<Job>;
        if (QThread::currentThread() == thread())
            return job();
        // Posted rather than sent with Qt's blocking connection, so that the wait is one that race detectors see.
        std::promise<void> finished;
        if constexpr (std::is_void_v<Result>) {
            QMetaObject::invokeMethod(
                this,
                [&] {
                    job();
                    finished.set_value();
                },
                Qt::QueuedConnection);
            finished.get_future().wait();
        } else {
            Result result{};
            QMetaObject::invokeMethod(
                this,
                [&] {
                    result = job();
                    finished.set_value();
                },
                Qt::QueuedConnection);
            finished.get_future().wait();
            return result;
        }
    }

protected:
    /// Starts `work`, whose result ends the dialog.
    void startWork(std::function<int()> work);
    bool isWorking() const { return m_working; }

    /// Called on the dialog's thread just before the dialog ends.
    virtual void workEnded() {}

private:
    std::jthread m_worker;
    bool m_working = false;
};

} // namespace fileops
