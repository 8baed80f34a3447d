#include "settings_window.h"

#include <burnlink/burnlink.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace burnlink {

SettingsWindow::SettingsWindow(const QList<Recorder>& recorders, QWidget* parent)
    : QDialog(parent), m_recorders(new QComboBox), m_speeds(new QComboBox)
{
    setWindowTitle(tr("Settings for Writing on CD-R"));
    const QString chosen = ChosenRecorder(recorders);
    for (const Recorder& recorder : recorders) {
        m_recorders->addItem(recorder.name, recorder.address);
        if (recorder.address == chosen)
            m_recorders->setCurrentIndex(m_recorders->count() - 1);
    }
    const int speed = ChosenSpeed();
    for (const int choice : kSpeeds) {
        m_speeds->addItem(choice == 0 ? tr("Maximum") : tr("%1x").arg(choice), choice);
        if (choice == speed)
            m_speeds->setCurrentIndex(m_speeds->count() - 1);
    }

    auto* form = new QFormLayout;
    form->addRow(tr("Recorder:"), m_recorders);
    form->addRow(tr("Writing speed:"), m_speeds);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    m_recorders->setMinimumContentsLength(32);
    m_recorders->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void SettingsWindow::accept()
{
    StoreChoice(m_recorders->currentData().toString(), m_speeds->currentData().toInt());
    QDialog::accept();
}

} // namespace burnlink

void OpenWnd(int32_t)
{
    QList<burnlink::Recorder> recorders;
    {
        const std::lock_guard lock(burnlink::LibraryLock());
        if (burnlink::StartLibrary())
            recorders = burnlink::FindRecorders();
    }
    burnlink::SettingsWindow window(recorders, QApplication::activeWindow());
    window.exec();
}
