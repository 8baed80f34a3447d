#pragma once

// The sound of a slide show: a WAVE file played in a loop while the show runs. Without a path or without a sound
// device the show stays silent. For the user-interface thread.

#include <QString>

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace slidora {

class ShowSound
{
public:
    ShowSound();
    ~ShowSound();

    /// Starts playing `path` in a loop; false when nothing plays.
    bool start(const QString& path);
    void stop();

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};

} // namespace slidora
