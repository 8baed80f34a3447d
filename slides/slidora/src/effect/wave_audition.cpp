#include "wave_audition.h"

#include "files/resource_files.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace slidora {

WaveAudition::WaveAudition() = default;

WaveAudition::~WaveAudition()
{
    stop();
}

bool WaveAudition::play(const QString& path, QWidget* owner)
{
    stop();
    if (QMediaDevices::audioOutputs().isEmpty()) {
        Warn(owner, tr("There is no sound device to play the music on."));
        return false;
    }
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            QTimer::singleShot(0, this, [this] {
                stop();
                emit ended();
            });
    });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
            [this, owner](QMediaPlayer::Error, const QString& text) { Warn(owner, text); });
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->setPosition(0);
    m_player->play();
    return true;
}

void WaveAudition::stop()
{
    if (m_player)
        m_player->stop();
    m_player.reset();
    m_output.reset();
}

} // namespace slidora
