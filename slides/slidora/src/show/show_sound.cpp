#include "show_sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace slidora {

ShowSound::ShowSound() = default;

ShowSound::~ShowSound()
{
    stop();
}

bool ShowSound::start(const QString& path)
{
    if (path.isEmpty() || QMediaDevices::audioOutputs().isEmpty())
        return false;
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    m_player->setLoops(QMediaPlayer::Infinite);
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
    return true;
}

void ShowSound::stop()
{
    if (m_player)
        m_player->stop();
    m_player.reset();
    m_output.reset();
}

} // namespace slidora
