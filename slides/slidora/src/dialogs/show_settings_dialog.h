#pragma once

// The settings of the plain slide show. It edits a copy that its caller takes over on OK.

#include "resource_dialog.h"

#include "slides/show_settings.h"

namespace slidora {

class ShowSettingsDialog : public ResourceDialog
{
public:
    ShowSettingsDialog(const ShowSettings& settings, QWidget* parent);

    /// What the controls hold.
    ShowSettings settings() const;

protected:
    void accepting() override;

private:
    void updateEnabled();
    void browse();
    /// Warns and keeps the focus on the sound path; false then.
    bool checkSoundPath(const QString& path);
};

/// Paths of this length or longer are refused, as the card writer and the self-running shows store them.
inline constexpr int kPathLimit = 256;

} // namespace slidora
