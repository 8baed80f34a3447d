#pragma once

// Plays one WAVE file to the end, for the user to hear a piece of music before choosing it. Without a sound device
// nothing plays and the call fails. For the user-interface thread.

#include <QObject>

#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QWidget;

namespace slidora {

class WaveAudition : public QObject
{
    Q_OBJECT

public:
    WaveAudition();
    ~WaveAudition() override;

    /// Plays `path` from its start; a failure is shown to the user over `owner`.
    bool play(const QString& path, QWidget* owner);
    void stop();
    bool isPlaying() const { return m_player != nullptr; }

signals:
    /// The file has played to its end, or broke off.
    void ended();

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};

} // namespace slidora
