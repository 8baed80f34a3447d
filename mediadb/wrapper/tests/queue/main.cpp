// Queues thumbnails for the media database's writer from two threads, as the threads that decode them do, until it
// has queued COUNT, so that a test can kill it at any moment. Thumbnail I of NAME is "/k/NAME/I.jpg", 16 x 12 pixels of
// the byte I % 251, made of a picture 1000 + I pixels wide; each thread queues every second one, in order.
//
//   tablink_queue_writer NAME COUNT

#include "queued_thumbnail.h"

#include <tablink/database_use.h>

#include <QCoreApplication>

#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    const QString name = QString::fromUtf8(argv[1]);
    const int count = QString::fromUtf8(argv[2]).toInt();
    const tablink::DatabaseUse use;
    if (FAILED(use.result()))
        return 1;
    const auto work = [&](int first) {
        for (int i = first; i < count; i += 2) {
            OvDBWQueueImage(QStringLiteral("/k/%1/%2.jpg").arg(name).arg(i), QueuedThumbnail(i), {});
        }
    };
    std::thread first(work, 0), second(work, 1);
    first.join();
    second.join();
    return 0;
}
