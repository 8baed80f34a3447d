// A setting panel for the tests of the options dialog: a page with one label.

#include <browserdialogs/setting_panel.h>

#include <QLabel>

QWidget* CreatePanel(QWidget* dialog)
{
    auto* panel = new QLabel(QStringLiteral("Sample settings"), dialog);
    panel->setObjectName(QStringLiteral("samplePanel"));
    return panel;
}

int32_t GetTitle(QString* title)
{
    *title = QStringLiteral("Sample");
    return 0;
}
