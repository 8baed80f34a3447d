#pragma once

// The settings of the effect slide show: the effect type, the music with its audition, the framing option and the
// length. OK analyses the slides and builds the scenario. For the user-interface thread.

#include "dialogs/resource_dialog.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;

namespace slidora {

class EffectShow;
class HoverBitmapButton;
class WaveAudition;

class EffectSettingsDialog : public ResourceDialog
{
    Q_OBJECT

public:
    EffectSettingsDialog(EffectShow& show, QWidget* parent);
    ~EffectSettingsDialog() override;

    /// The music of the chosen entry, or of the effect type for the automatic entry.
    QString musicPath() const;

protected:
    void accepting() override;
    void done(int result) override;

private:
    void typeChanged(int row);
    void musicChanged();
    void addMusic();
    void removeMusic();
    void playOrStop();
    void auditionEnded();
    void step(int delta);
    void showPlayImages(bool first);
    bool analyse();
    void buildScenario();
    void saveMusicList() const;

    EffectShow& m_show;
    QListWidget* m_types = nullptr;
    QListWidget* m_music = nullptr;
    QLabel* m_description = nullptr;
    QLineEdit* m_length = nullptr;
    HoverBitmapButton* m_play = nullptr;
    std::unique_ptr<WaveAudition> m_audition;
    bool m_playing = false;
};

} // namespace slidora
