#pragma once

#include "recorders.h"

#include <QDialog>

class QComboBox;

namespace burnlink {

/// The window in which the user picks the recorder and the writing speed; OK stores both.
class SettingsWindow : public QDialog
{
    Q_OBJECT

public:
    SettingsWindow(const QList<Recorder>& recorders, QWidget* parent);

    void accept() override;

private:
    QComboBox* m_recorders;
    QComboBox* m_speeds;
};

} // namespace burnlink
