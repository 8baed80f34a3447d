#pragma once

// The display time of one slide, and the about box.

#include "resource_dialog.h"

namespace slidora {

class SecondsDialog : public ResourceDialog
{
public:
    SecondsDialog(int seconds, QWidget* parent);

    int seconds() const;
    /// Whether the time goes to every slide.
    bool appliesToAll() const { return m_applyToAll; }

private:
    bool m_applyToAll = false;
};

class AboutDialog : public ResourceDialog
{
public:
    explicit AboutDialog(QWidget* parent);
};

} // namespace slidora
