// Writes to the media database from two threads, and prints a line for each call that has returned, so that a test
// can kill it at any moment and know what must have been kept.
//
//   tablink_writer NAME COUNT

#include <tablink/database_use.h>

#include <QCoreApplication>

#include <cstdio>
#include <mutex>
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

    std::mutex output;
    const auto say = [&](const QString& line) {
        const std::lock_guard lock(output);
        std::fputs((line + u'\n').toUtf8().constData(), stdout);
        std::fflush(stdout);
    };
    const auto work = [&](int thread) {
        for (int i = 0; i < count; ++i) {
            const QString path = QStringLiteral("/w/%1/%2/%3.jpg").arg(name).arg(thread).arg(i);
            // Shared by the files of both processes, so that rows are shared and released all the time.
            const MetaDataList records = {
                {ovdb::kKeywordsInfo, {{ovdb::kKeywords, QStringLiteral("|k%1|").arg(i % 5)}}}};
            if (FAILED(OvDBWEnrollFile(path, &records)) || FAILED(OvDBWUpdateComment(path, path)))
                return say(QStringLiteral("failed ") + path);
            if (i % 3 == 2) {
                if (FAILED(OvDBWDeleteFile(path)))
                    return say(QStringLiteral("failed ") + path);
                say(QStringLiteral("gone ") + path);
            } else {
                say(QStringLiteral("kept ") + path);
            }
        }
    };
    std::thread first(work, 1), second(work, 2);
    first.join();
    second.join();
    return 0;
}
