#include "worker_dialog.h"

namespace fileops {

WorkerDialog::WorkerDialog(QWidget* parent) : QDialog(parent)
{
    setModal(true);
}

WorkerDialog::~WorkerDialog()
{
    // The dialog ends only after its work, so the thread has nothing left to wait for.
    if (m_worker.joinable())
        m_worker.join();
}

void WorkerDialog::startWork(std::function<int()> work)
{
    m_working = true;
    m_worker = std::jthread([this, work = std::move(work)] {
        const int result = work();
        QMetaObject::invokeMethod(
            this,
            [this, result] {
                m_working = false;
                if (m_worker.joinable())
                    m_worker.join();
                workEnded();
                done(result);
            },
            Qt::QueuedConnection);
    });
}

} // namespace fileops
