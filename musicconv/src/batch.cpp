#include "batch.h"

#include "conversion.h"
#include "error_message.h"

#include <platform/files.h>
#include <platform/process.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <thread>

namespace tunebaker {
namespace {

using Clock = std::chrono::steady_clock;

/// A batch gives up on children that have not ended this long after the last one started.
constexpr auto kPatience = std::chrono::seconds(600);
constexpr auto kSweep = std::chrono::milliseconds(50);

struct Child
{
    platform::ChildProcess process;
    QString input;
};

} // namespace

BatchRun::BatchRun(const CommandLine& line)
    : m_line(line), m_program(QCoreApplication::applicationFilePath()),
      m_mostAtOnce(std::max(1, QThread::idealThreadCount()))
{
    m_line.batchFolder = QFileInfo(line.batchFolder).absoluteFilePath();
    m_line.outputFolder = QFileInfo(line.outputFolder).absoluteFilePath();
}

BatchRun::Inputs BatchRun::FindInputs(const QString& folder)
{
    Inputs found;
    const QByteArray native = QFile::encodeName(folder);
    DIR* listing = ::opendir(native.constData());
    if (!listing)
        return found;
    found.folderFound = true;
    // Listed by the names' own bytes: a name that is not text is still found, and then said to fail.
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name.size() < 4 || name.right(4).toLower() != ".zwc")
            continue;
        const QByteArray path = native + '/' + name;
        const std::optional<platform::FileFacts> facts =
            platform::Examine(platform::NativePath(path), platform::Links::DoNotFollow);
        if (!facts || facts->kind != platform::FileKind::Regular)
            continue;
        const QString text = QString::fromUtf8(path);
        (text.toUtf8() == path ? found.paths : found.unnamable) << text;
    }
    ::closedir(listing);
    std::sort(found.paths.begin(), found.paths.end());
    std::sort(found.unnamable.begin(), found.unnamable.end());
    return found;
}

int BatchRun::run(const std::function<void(uint32_t)>& report, std::stop_token stop)
{
    if (m_line.refuse)
        return 1;

    const Inputs found = FindInputs(m_line.batchFolder);
    if (!found.folderFound) {
        ShowError(messages::kConvertFailed, m_line.batchFolder, E_PATH_NOT_FOUND);
        return 1;
    }
    const QStringList& inputs = found.paths;
    const auto total = static_cast<uint32_t>(inputs.size() + found.unnamable.size());
    uint32_t done = 0;
    bool failed = false;
    const auto finishOne = [&](bool succeeded) {
        failed = failed || !succeeded;
        ++done;
        report(80 + 20 * done / total);
    };

    // Two inputs that differ only in the case of their extension would write one .zwv: the first in name order wins.
    // A name that is not text cannot reach a child intact.
    for (const QString& input : found.unnamable) {
        ShowError(messages::kConvertFailed, input, ResultFromError(ERROR_INVALID_NAME));
        finishOne(false);
    }
    QStringList queue;
    QSet<QString> outputs;
    for (const QString& input : inputs) {
        const QString output = ZwvPath(input, m_line.outputFolder);
        if (outputs.contains(output)) {
            ShowError(messages::kConvertFailed, input, ResultFromError(ERROR_FILE_EXISTS));
            finishOne(false);
            continue;
        }
        outputs.insert(output);
        queue << input;
    }

    std::list<Child> running;
    auto lastStart = Clock::now();
    while (!stop.stop_requested()) {
        while (static_cast<int>(running.size()) < m_mostAtOnce && !queue.isEmpty()) {
            const QString input = queue.takeFirst();
            QStringList arguments{QLatin1String("-i") + input, QLatin1String("-o") + m_line.outputFolder};
            if (m_line.stereo44k)
                arguments << QStringLiteral("-2");
            Child child{{}, input};
            const HRESULT started = child.process.start({m_program, arguments, m_line.batchFolder});
            if (FAILED(started)) {
                ShowError(messages::kConvertFailed, input, started);
                finishOne(false);
                continue;
            }
            running.push_back(std::move(child));
            lastStart = Clock::now();
        }
        if (running.empty() && queue.isEmpty())
            return failed ? 1 : 0;

        std::this_thread::sleep_for(kSweep);
        for (auto child = running.begin(); child != running.end();) {
            if (child->process.isRunning()) {
                ++child;
                continue;
            }
            const int exitCode = child->process.wait();
            child = running.erase(child);
            finishOne(exitCode == 0);
        }
        // Children that hang are no longer watched; they are reaped whenever they end.
        if (!running.empty() && Clock::now() - lastStart > kPatience)
            return 1;
    }
    return 1;
}

} // namespace tunebaker
