#pragma once

// What the printing system made of the documents of a print job: whether their queue took them and prints them. A
// queue can take a job and still print nothing: when it is stopped, the job waits; when it rejects jobs, none arrives;
// a held job waits for a release, and an aborted one is dropped. The watch asks the CUPS scheduler and waits for its
// answers: use it off the user-interface thread, from one thread. It reaches the scheduler through libcups, which the
// first watch of a queue loads.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <chrono>

class PrintQueueWatch
{
    Q_DECLARE_TR_FUNCTIONS(PrintQueueWatch)

public:
    /// Notes the jobs that `queue` already has. Made before the job's first document goes out. A queue that the
    /// scheduler does not know, such as a file's name, is not watched; nor is any where libcups cannot be loaded.
    explicit PrintQueueWatch(const QString& queue);

    /// After the last document of the job went out: empty when the queue has taken every one of `documents` and is
    /// printing them, or when the queue is not watched, else a text for the user that names the queue and its reason.
    /// Waits up to `settle` for jobs that the queue has not begun yet.
    QString Check(const QStringList& documents,
                  std::chrono::milliseconds settle = std::chrono::milliseconds(3000)) const;

private:
    QString m_queue;
    bool m_watched = false;
    int m_lastJob = 0;
};
