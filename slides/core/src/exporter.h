#pragma once

// Renders a scenario into a video file on a worker of its own. The file is written beside its target and takes its
// name only when it is whole, so a stop or a failure leaves the target as it was and no other file behind.

#include "scenario.h"
#include "video_writer.h"

#include <QPointer>
#include <QString>

#include <atomic>
#include <thread>

namespace slidecorex {

class Exporter
{
public:
    /// Starts at once; `window` gets SlideCoreNotifyEvent when the work ends.
    Exporter(Scenario scenario, std::vector<int16_t> music, QString path, VideoFormat format, QObject* window);
    /// Stops the work if it still runs and waits for the worker.
    ~Exporter();

    int done() const { return m_done.load(); }
    int total() const { return m_total; }

private:
    void run(std::stop_token stop);
    HRESULT render(std::stop_token stop);

    const Scenario m_scenario;
    const std::vector<int16_t> m_music;
    const QString m_path;
    const VideoFormat m_format;
    QPointer<QObject> m_window;
    const int m_total;
    std::atomic<int> m_done{0};
    std::jthread m_worker;
};

} // namespace slidecorex
