#include "batch.h"

#include "conversion.h"
#include "error_message.h"

#include <platform/files.h>
#include <platform/process.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>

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

QStringList BatchRun::FindInputs(const QString& folder)
{
    QStringList inputs;
    const QDir directory(folder);
    for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort)) {
        if (QFileInfo(name).suffix().compare(QLatin1String("zwc"), Qt::CaseInsensitive) != 0)
            continue;
        const QString path = directory.filePath(name);
        const std::optional<platform::FileFacts> facts = platform::Examine(path, platform::Links::DoNotFollow);
        if (facts && facts->kind == platform::FileKind::Regular)
            inputs << path;
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

int BatchRun::run(const std::function<void(uint32_t)>& report, std::stop_token stop)
{
    if (m_line.refuse)
        return 1;

    const QStringList inputs = FindInputs(m_line.batchFolder);
    const auto total = static_cast<uint32_t>(inputs.size());
    uint32_t done = 0;
    bool failed = false;
    const auto finishOne = [&](bool succeeded) {
        failed = failed || !succeeded;
        ++done;
        report(80 + 20 * done / total);
    };

    // Two inputs that differ only in the case of their extension would write one .zwv: the first in name order wins.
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
