#pragma once

// The two resource files of the slide show, loaded once from the program folder at start: `Resvora.rcd` with the
// texts and dialogs, `Resource.rcd` with the layout tables. Texts may be read from any thread once they are loaded.

#include <platform/rect.h>
#include <resource/ids.h>
#include <resvora/ids.h>

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>

#include <cstdint>

class QDialog;
class QMenu;
class QWidget;

namespace slidora {

// The program names what its resource files hold directly.
using namespace resource;
using namespace resvora;

class ResourceFiles
{
public:
    /// Loads both files; on failure tells the user which one is missing ("Not Found Resvora.rcd") and gives false.
    static bool Load();

    /// The text with that id, or an empty text.
    static QString Text(TextId id);

    /// Lays out the dialog with that id; false when there is none.
    static bool BuildDialog(DialogId id, QDialog* dialog);

    /// Fills the sub-menu at `position` of the menu with that id; false when there is none.
    static bool BuildMenu(uint32_t id, int position, QMenu* menu);
    /// The text of the item for `command` in any sub-menu of the menu with that id; empty when it has none.
    static QString MenuItemText(uint32_t id, int command);

    /// The program's icon and the cursor of a dragged slide; the system's when the file lacks them.
    static QIcon Icon(uint32_t id);
    static QCursor Cursor(uint32_t id, Qt::CursorShape fallback);

    /// The picture with that id at its own size times `scale`, or an empty one.
    static QImage Bitmap(BitmapId id, qreal scale = 1);

    /// The rectangle at `index` of a layout table; all zero past the table's end or when the table is missing.
    static Rect LayoutRect(LayoutTableId table, int index);
};

/// The resource text `id`.
inline QString Text(TextId id)
{
    return ResourceFiles::Text(id);
}

/// A message about one file: "[ path ]text".
QString FileMessage(const QString& path, TextId id);

/// A text with the path after it on a line of its own: "text\n[ path ]".
QString TextWithPath(TextId id, const QString& path);

/// A warning box with the slide show's caption.
void Warn(QWidget* owner, const QString& text);

/// A yes-or-no question with the slide show's caption; true for yes.
bool Ask(QWidget* owner, const QString& text);

} // namespace slidora
