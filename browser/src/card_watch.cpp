#include "card_watch.h"

#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/process.h>
#include <platform/volumes.h>

#include <QDir>

namespace ovidra {
namespace {

constexpr std::chrono::milliseconds kStep(50);

bool IsCameraFolderName(const QString& name)
{
    if (name.size() != 8)
        return false;
    bool ok = false;
    const int number = name.left(3).toInt(&ok);
    return ok && name[0].isDigit() && number >= 100 && number <= 999;
}

bool IsEnabled()
{
    return CMGetProfileInt(QString(), QStringLiteral("EnableCardChangeThread"), 1) != 0;
}

} // namespace

bool HoldsCameraPictures(const QString& mountPoint)
{
    const QDir dcim(mountPoint + QStringLiteral("/DCIM"));
    for (const QString& name : dcim.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (IsCameraFolderName(name))
            return true;
    return false;
}

CardWatch::CardWatch(std::chrono::milliseconds interval) : m_interval(interval) {}

CardWatch::~CardWatch()
{
    Stop();
}

void CardWatch::Start(platform::PortHandle mainWindow)
{
    if (m_thread.joinable())
        return;
    m_mainWindow = mainWindow;
    m_alive = true;
    m_thread = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
}

void CardWatch::Stop(std::chrono::milliseconds limit)
{
    if (!m_thread.joinable())
        return;
    m_thread.request_stop();
    for (auto waited = std::chrono::milliseconds(0); m_alive && waited < limit; waited += std::chrono::milliseconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A thread that is stuck on a dead volume is left behind rather than waited for.
    if (m_alive)
        m_thread.detach();
    else
        m_thread.join();
}

bool CardWatch::Poll()
{
    std::set<QString> cards;
    for (const platform::Volume& volume : platform::MountedVolumes())
        if (volume.kind == platform::VolumeKind::Removable && HoldsCameraPictures(volume.mountPoint))
            cards.insert(volume.mountPoint);
    const bool changed = cards != m_cards;
    m_cards = std::move(cards);
    return changed;
}

bool CardWatch::Wait(std::stop_token& stop, std::chrono::milliseconds time)
{
    for (auto waited = std::chrono::milliseconds(0); waited < time && !stop.stop_requested(); waited += kStep)
        std::this_thread::sleep_for(kStep);
    return !stop.stop_requested();
}

void CardWatch::Run(std::stop_token stop)
{
    // The watch looks at the volumes every few seconds in the background: it gives way to everything else.
    platform::RunThisThreadAtLowestPriority();
    do {
        while ((m_paused || !IsEnabled()) && !stop.stop_requested())
            std::this_thread::sleep_for(kStep);
        if (stop.stop_requested())
            break;
        if (Poll() && !stop.stop_requested()) {
            platform::Message refresh{OVM_REFRESH, m_mainWindow, 0};
            platform::PostMessage(m_mainWindow, refresh);
        }
    } while (Wait(stop, m_interval));
    m_alive = false;
}

} // namespace ovidra
