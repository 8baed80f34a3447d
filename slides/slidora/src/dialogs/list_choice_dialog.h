#pragma once

// The choice at start: which of the browser's pictures the slide show takes, and which kind of show it is.

#include "resource_dialog.h"

#include <QTimer>

namespace slidora {

/// The list modes: which entries of the browser's list are imported, or which auto-play file of the card is read.
enum ListMode : int { kListAll = 0, kListSelected = 1, kListCardFile0 = 2, kListCardFile1 = 3, kListFocus = 4 };

/// The kinds of show.
enum ShowKind : int { kKindNone = -1, kKindPlain = 0, kKindEffect = 1 };

class ListChoiceDialog : public ResourceDialog
{
public:
    /// Option bits.
    enum Option : uint32_t { kNoSelection = 0x2 }; ///< the choice of the selected files is unavailable

    explicit ListChoiceDialog(QWidget* parent);

    bool visibleFlag = true;
    bool selectedPreset = false;
    uint32_t options = 0;

    /// Results of OK.
    int listMode() const { return m_listMode; }
    int kind() const { return m_kind; }

    int exec() override;

protected:
    void accepting() override;

private:
    void prepare();
    void hideChoice(int id);

    QTimer m_activate;
    int m_listMode = kListAll;
    int m_kind = kKindNone;
};

} // namespace slidora
