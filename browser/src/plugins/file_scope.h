#pragma once

#include <controller/cg_browser.h>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace ovidra {

/// Asks the user which files a command takes, as the read-image setup dialog does: `inputMode` 0 lets the user choose
/// freely, 1 among the selected or expanded files, any other value not at all. Gives the choice (1 selected, 0 all,
/// 2 expanded, -1 no choice), or nothing when the user cancelled.
using ReadImageChooser = std::function<std::optional<int>(QWidget* parent, int inputMode, int defaultChoice)>;

/// The `GetFileData` scope of a choice of the read-image setup dialog.
constexpr uint32_t ScopeOfReadImageChoice(int choice)
{
    switch (choice) {
    case 1:
    case 3:
        return FILEDATA_SELECTED;
    case 2:
        return FILEDATA_EXPANDED;
    default:
        return FILEDATA_ALL;
    }
}

} // namespace ovidra
