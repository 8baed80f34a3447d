#pragma once

// The view's context menu: its own commands and, in place of a placeholder item, one item for each export plug-in
// that the settings name under `ExportMenu`. Items that cannot be used now are greyed, never hidden. For the
// user-interface thread.

#include <QPoint>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QMenu;
class QWidget;

namespace trevant {

/// One item that the controller asks for.
struct CGMenuItem
{
    uint32_t command = 0; ///< 0 is a separator; kExportPlaceholder the export entries
    bool grayed = false;
};

/// Stands for the export entries in an item list.
inline constexpr uint32_t kExportPlaceholder = 0xFFFF0000;
/// The commands of the export entries, in their order.
inline constexpr uint32_t kFirstExportCommand = 29500;
inline constexpr uint32_t kLastExportCommand = 29510;

/// An export plug-in as the export pane names it.
struct ExportEntry
{
    uint32_t index = 0;
    QString name;
};

/// The export entries under `ExportMenu`, by index and then by name.
std::vector<ExportEntry> ReadExportEntries();

class COvCGMenu
{
public:
    COvCGMenu();
    ~COvCGMenu();

    /// The menu for `items` with `exports` in place of the placeholder; the caller owns it.
    std::unique_ptr<QMenu> Build(const std::vector<CGMenuItem>& items, const std::vector<ExportEntry>& exports);

    /// Shows the menu for `items` at `screenPoint` over `owner` and returns the chosen command, 0 for none.
    uint32_t TrackPopup(QWidget* owner, QPoint screenPoint, const std::vector<CGMenuItem>& items);

    /// The caption of a command of the view; empty for any other.
    QString Caption(uint32_t command) const;

private:
    std::map<uint32_t, QString> m_captions;
};

} // namespace trevant
