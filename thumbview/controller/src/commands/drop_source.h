#pragma once

// Runs one drag of the view's files to another program or back onto the view. The files travel as `text/uri-list`
// with the folders they come from; a small picture of the file under the cursor follows the pointer. The view never
// deletes a dragged file itself, whatever the target answers: a file manager that moves the files does so on its own.
// One drag runs at a time in the process. For the user-interface thread.

#include "commands/drag_data.h"

#include <QImage>

class QWidget;

namespace trevant {

/// What a drag came to.
struct DragOutcome
{
    bool started = false;
    Qt::DropAction action = Qt::IgnoreAction;
    /// A target asked for the files before the drop returned. Another program's target may ask only afterwards.
    bool rendered = false;
};

class CDropSource
{
public:
    /// Whether a drag of the view's files runs now.
    static bool IsDragging();

    /// Drags `lists` from `source` with `picture` under the cursor, and returns when the drop or the cancel is done.
    /// Nothing starts without files or a picture, or while another drag runs.
    DragOutcome Run(QWidget* source, DragLists lists, const QImage& picture);
};

} // namespace trevant
