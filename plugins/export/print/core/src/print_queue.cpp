#include <printcore/print_queue.h>

#include <platform/module.h>

#include <cups/cups.h>

#include <QThread>

#include <algorithm>
#include <memory>

namespace {

/// The libcups entries that the watch uses, one member a function, named as libcups names them.
#define PRINTCORE_CUPS_ENTRIES(X)                                                                                      \
    X(cupsDoRequest)                                                                                                   \
    X(cupsFreeDests)                                                                                                   \
    X(cupsFreeJobs)                                                                                                    \
    X(cupsGetJobs2)                                                                                                    \
    X(cupsGetNamedDest)                                                                                                \
    X(cupsUser)                                                                                                        \
    X(httpAssembleURIf)                                                                                                \
    X(ippAddInteger)                                                                                                   \
    X(ippAddString)                                                                                                    \
    X(ippAddStrings)                                                                                                   \
    X(ippDelete)                                                                                                       \
    X(ippFindAttribute)                                                                                                \
    X(ippGetBoolean)                                                                                                   \
    X(ippGetCount)                                                                                                     \
    X(ippGetInteger)                                                                                                   \
    X(ippGetStatusCode)                                                                                                \
    X(ippGetString)                                                                                                    \
    X(ippNewRequest)

/// libcups, opened when the first print job is watched rather than with the plug-in: the browser loads the plug-in at
/// its start to show its button, and libcups with the libraries that it needs in turn (TLS, Kerberos, service
/// discovery) would hold up that start.
struct Cups
{
    PRINTCORE_CUPS_ENTRIES(PICTAVO_SYSTEM_ENTRY)
};

/// libcups, or null where it cannot be loaded or lacks an entry: then no queue is watched.
const Cups* LoadCups()
{
    return platform::LoadSystemEntries<Cups>(
        {PRINTCORE_CUPS_LIBRARY},
        [](platform::SystemLibraries& libraries, Cups& entries) { PRINTCORE_CUPS_ENTRIES(PICTAVO_BIND_SYSTEM_ENTRY) });
}

/// An IPP message, freed through the library that made it.
struct IppDeleter
{
    const Cups* cups = nullptr;
    void operator()(ipp_t* message) const { cups->ippDelete(message); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;

/// One job of the queue that belongs to the print job.
struct Job
{
    int id = 0;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

/// The attributes that the scheduler answers to `operation` on `uri`.
Ipp Ask(const Cups& cups, ipp_op_t operation, const char* uriTag, const QByteArray& uri, int job,
        std::initializer_list<const char*> names)
{
    Ipp request(cups.ippNewRequest(operation), IppDeleter{&cups});
    cups.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, uriTag, nullptr, uri.constData());
    if (job > 0)
        cups.ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    cups.ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    const std::vector<const char*> wanted(names);
    cups.ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(wanted.size()),
                       nullptr, wanted.data());
    // cupsDoRequest takes the request and frees it.
    Ipp answer(cups.cupsDoRequest(CUPS_HTTP_DEFAULT, request.release(), job > 0 ? "/jobs/" : "/"), IppDeleter{&cups});
    if (!answer || cups.ippGetStatusCode(answer.get()) > IPP_STATUS_OK_CONFLICTING)
        return nullptr;
    return answer;
}

QByteArray PrinterUri(const Cups& cups, const QString& queue)
{
    char uri[1024];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0, "/printers/%s",
                          queue.toUtf8().constData());
    return QByteArray(uri);
}

/// What the scheduler says of the queue or the job: its message, else its reasons.
QString Reason(const Cups& cups, ipp_t* answer, const char* message, const char* reasons)
{
    if (!answer)
        return {};
    if (ipp_attribute_t* text = cups.ippFindAttribute(answer, message, IPP_TAG_TEXT)) {
        const QString said = QString::fromUtf8(cups.ippGetString(text, 0, nullptr)).trimmed();
        if (!said.isEmpty())
            return said;
    }
    QStringList words;
    if (ipp_attribute_t* keywords = cups.ippFindAttribute(answer, reasons, IPP_TAG_KEYWORD)) {
        for (int i = 0; i < cups.ippGetCount(keywords); ++i) {
            const QString word = QString::fromUtf8(cups.ippGetString(keywords, i, nullptr));
            if (word != QLatin1String("none"))
                words << word;
        }
    }
    return words.join(QStringLiteral(", "));
}

int NewestJob(const Cups& cups, const QString& queue)
{
    cups_job_t* jobs = nullptr;
    const int count = cups.cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    int newest = 0;
    for (int i = 0; i < count; ++i)
        newest = std::max(newest, jobs[i].id);
    cups.cupsFreeJobs(count, jobs);
    return newest;
}

/// The jobs after `after` whose titles are among `documents`.
std::vector<Job> JobsOf(const Cups& cups, const QString& queue, int after, const QStringList& documents)
{
    cups_job_t* jobs = nullptr;
    const int count = cups.cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    std::vector<Job> found;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id > after && documents.contains(QString::fromUtf8(jobs[i].title)))
            found.push_back({jobs[i].id, jobs[i].state});
    }
    cups.cupsFreeJobs(count, jobs);
    return found;
}

} // namespace

PrintQueueWatch::PrintQueueWatch(const QString& queue) : m_queue(queue)
{
    if (queue.isEmpty())
        return;
    const Cups* cups = LoadCups();
    if (!cups)
        return;
    cups_dest_t* destination = cups->cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
    if (!destination)
        return;
    cups->cupsFreeDests(1, destination);
    m_watched = true;
    m_lastJob = NewestJob(*cups, queue);
}

QString PrintQueueWatch::Check(const QStringList& documents, std::chrono::milliseconds settle) const
{
    const Cups* cups = m_watched ? LoadCups() : nullptr;
    if (!cups || documents.isEmpty())
        return {};
    const QByteArray uri = PrinterUri(*cups, m_queue);
    const auto because = [](const QString& reason) { return reason.isEmpty() ? tr("no reason given") : reason; };
    const auto deadline = std::chrono::steady_clock::now() + settle;
    for (;;) {
        const Ipp printer =
            Ask(*cups, IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", uri, 0,
                {"printer-state", "printer-state-message", "printer-state-reasons", "printer-is-accepting-jobs"});
        const QString queueReason = Reason(*cups, printer.get(), "printer-state-message", "printer-state-reasons");
        const bool accepting =
            !printer ||
            cups->ippGetBoolean(cups->ippFindAttribute(printer.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN), 0);
        const bool stopped =
            printer && cups->ippGetInteger(cups->ippFindAttribute(printer.get(), "printer-state", IPP_TAG_ENUM), 0) ==
                           IPP_PSTATE_STOPPED;
        const std::vector<Job> jobs = JobsOf(*cups, m_queue, m_lastJob, documents);
        if (jobs.empty() && !accepting)
            return tr("The printer %1 does not accept print jobs (%2). Nothing was printed.")
                .arg(m_queue, because(queueReason));
        bool settled = !jobs.empty();
        for (const Job& job : jobs) {
            switch (job.state) {
            case IPP_JSTATE_COMPLETED:
                continue;
            case IPP_JSTATE_PENDING:
            case IPP_JSTATE_PROCESSING:
                settled = false;
                continue;
            default:
                break;
            }
            char jobUri[1024];
            cups->httpAssembleURIf(HTTP_URI_CODING_ALL, jobUri, sizeof(jobUri), "ipp", nullptr, "localhost", 0,
                                   "/jobs/%d", job.id);
            const Ipp facts = Ask(*cups, IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", QByteArray(jobUri), job.id,
                                  {"job-printer-state-message", "job-state-reasons"});
            const QString reason =
                because(Reason(*cups, facts.get(), "job-printer-state-message", "job-state-reasons"));
            if (job.state == IPP_JSTATE_HELD)
                return tr("The print job waits in the queue of the printer %1 (%2). It is printed only when it is "
                          "released.")
                    .arg(m_queue, reason);
            return tr("The printer %1 did not print the job (%2).").arg(m_queue, reason);
        }
        if (stopped)
            return tr("The printer %1 is stopped (%2). The pictures wait in its queue and are printed only when it "
                      "is started again.")
                .arg(m_queue, because(queueReason));
        if (settled)
            return {};
        if (std::chrono::steady_clock::now() >= deadline) {
            if (jobs.empty())
                return tr("The printer %1 did not receive the job. Nothing was printed.").arg(m_queue);
            // Still being printed: a real printer takes its time.
            return {};
        }
        QThread::msleep(200);
    }
}
