#include <tablinkex/disk_full.h>

#include <cmlib/messages.h>

#include <QCoreApplication>

#include <atomic>

namespace tablinkex {
namespace {

/// Whether the user has been told since the last write that succeeded.
std::atomic<bool> g_told = false;

} // namespace

void TellWhenDiskFull(HRESULT writeResult)
{
    if (writeResult != E_DISK_FULL) {
        if (SUCCEEDED(writeResult))
            g_told = false;
        return;
    }
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || g_told.exchange(true))
        return;
    QMetaObject::invokeMethod(
        application,
        [] {
            ShowMessage(nullptr,
                        QCoreApplication::translate(
                            "DiskFull", "The disk that holds the media database is full, so the pictures shown now "
                                        "are not enrolled. Everything that the database held before is kept. Make "
                                        "room on the disk, and they are enrolled when they are shown again."),
                        {}, {QMessageBox::Warning});
        },
        Qt::QueuedConnection);
}

} // namespace tablinkex
