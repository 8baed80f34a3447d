#pragma once

// A dialog laid out by the resource file: its controls are found by their ids. OK (1) runs `accepting`, Cancel (2)
// rejects. For the user-interface thread.

#include <resvora/ids.h>

#include <QDialog>

namespace slidora {

class ResourceDialog : public QDialog
{
public:
    ResourceDialog(resvora::DialogId id, QWidget* parent);

    /// The control with that id, or null.
    template <class Widget = QWidget>
    Widget* control(int id) const
    {
        return findChild<Widget*>(QString::number(id));
    }

    /// Whether the resource file had the dialog.
    bool isLaidOut() const { return m_laidOut; }

protected:
    /// OK was pressed: accept, or keep the dialog open.
    virtual void accepting() { accept(); }

private:
    bool m_laidOut = false;
};

} // namespace slidora
