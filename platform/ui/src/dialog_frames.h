#pragma once

// Dialogs have fixed frames: the user cannot drag their edges, so the window manager draws no resize handle under
// them, while their programs still grow and shrink them with their contents. Lives on the user-interface thread.

#include <QObject>

namespace platform {

/// Watches every dialog as it is shown. A dialog keeps a frame that the user can drag when its program gave it a size
/// grip, when it is the file chooser, and when it is a program's own main window (shown without a parent and not
/// modal).
class DialogFrames : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
