#pragma once

// Saving an effect slide show as a video file: the choice of format, the file dialog with the free-space estimate,
// and the progress window while the core writes the file on its worker. For the user-interface thread.

#include "dialogs/progress_dialogs.h"
#include "dialogs/resource_dialog.h"

#include <QTimer>

#include <cstdint>
#include <functional>

namespace slidora {

enum VideoKind : int { kVideoAvi = 10, kVideoMpeg = 11 };

class VideoKindDialog : public ResourceDialog
{
public:
    explicit VideoKindDialog(QWidget* parent);
    int kind() const { return m_kind; }

protected:
    void accepting() override;

private:
    int m_kind = kVideoMpeg;
};

/// The megabytes that a video of `units` (1/30 s) needs, for the core's export `kind` (0 AVI, 1 MPEG).
int64_t VideoMegabytesNeeded(int64_t units, int kind);

/// The progress of an export that it starts itself; it ends with OK once the file is whole.
class VideoExportDialog : public ProgressBarDialog
{
    Q_OBJECT

public:
    VideoExportDialog(const QString& path, int kind, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void begin();
    void poll();
    void finish();
    void failed();
    void cancel();

    QString m_path;
    int m_kind;
    QTimer m_poll;
    bool m_begun = false;
    bool m_ending = false;
};

/// The file dialog, the checks and the export itself; `kind` is the core's (0 AVI, 1 MPEG). `ready`, when given, runs
/// once the target is chosen and before its space is estimated: false ends the export with nothing written.
void ExportVideo(QWidget* owner, int kind, const QString& workedOn = {}, const std::function<bool()>& ready = {});

} // namespace slidora
