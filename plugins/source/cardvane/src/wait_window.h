#pragma once

// A small window that asks the user to wait while a long list of files is gathered. It shows while it lives.
// For the user-interface thread.

#include <QDialog>

namespace cardvane {

class WaitWindow : public QDialog
{
public:
    explicit WaitWindow(QWidget* owner);
};

} // namespace cardvane
