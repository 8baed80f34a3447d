#include <cmlib/messages.h>
#include <cmlib/shell.h>
#include <toolpanel/save_destination.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString ModeText(NewNameMode mode)
{
    switch (mode) {
    case NewNameMode::Overwrite:
        return SaveDestinationBox::tr("Overwrite original picture.");
    case NewNameMode::Numbered:
        return SaveDestinationBox::tr("Save as a new file in the same folder, numbered as \"name(1)\".");
    case NewNameMode::Camera:
        return SaveDestinationBox::tr("Save as a new file in the same folder, with a camera name (\"IMGA0001\").");
    case NewNameMode::NumberedInFolder:
        return SaveDestinationBox::tr("Save in the folder below, under the same name.");
    case NewNameMode::CameraInFolder:
        return SaveDestinationBox::tr("Save in the folder below, with a camera name (\"IMGA0001\").");
    case NewNameMode::Temporary:
        break;
    }
    return {};
}

} // namespace

SaveDestinationBox::SaveDestinationBox(std::span<const NewNameMode> modes, QWidget* parent)
    : QGroupBox(tr("Save"), parent), m_modes(new QButtonGroup(this)), m_folder(new QLineEdit), m_browse(new QPushButton)
{
    auto* layout = new QVBoxLayout(this);
    for (const NewNameMode mode : modes) {
        auto* button = new QRadioButton(ModeText(mode));
        m_modes->addButton(button, int(mode));
        layout->addWidget(button);
    }
    m_folder->setObjectName(QStringLiteral("folder"));
    m_folder->setMinimumWidth(280);
    m_folder->setClearButtonEnabled(true);
    m_browse->setText(tr("Browse..."));
    auto* folderRow = new QHBoxLayout;
    folderRow->setContentsMargins(24, 0, 0, 0);
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_browse);
    layout->addLayout(folderRow);

    connect(m_modes, &QButtonGroup::idToggled, this, [this] { updateFolderState(); });
    connect(m_browse, &QPushButton::clicked, this, [this] {
        const QString chosen = CMTLBrowseForFolder(window(), tr("Specify save destination folder."), m_folder->text());
        if (!chosen.isEmpty())
            m_folder->setText(chosen);
    });
    updateFolderState();
}

void SaveDestinationBox::setMode(int mode)
{
    QAbstractButton* button = m_modes->button(mode);
    if (!button || !button->isEnabled()) {
        button = nullptr;
        for (QAbstractButton* candidate : m_modes->buttons()) {
            if (candidate->isEnabled()) {
                button = candidate;
                break;
            }
        }
    }
    if (button)
        button->setChecked(true);
    updateFolderState();
}

int SaveDestinationBox::mode() const
{
    return m_modes->checkedId();
}

void SaveDestinationBox::setFolder(const QString& folder)
{
    m_folder->setText(folder);
}

QString SaveDestinationBox::folder() const
{
    return m_folder->text().trimmed();
}

void SaveDestinationBox::setModeEnabled(NewNameMode mode, bool enabled)
{
    QAbstractButton* button = m_modes->button(int(mode));
    if (!button)
        return;
    button->setEnabled(enabled);
    if (!enabled && button->isChecked())
        setMode(-1);
}

bool SaveDestinationBox::check(const QString& caption)
{
    if (!UsesFolder(NewNameMode(mode())))
        return true;
    const MessageStyle warning{QMessageBox::Warning, QMessageBox::Ok};
    if (folder().isEmpty()) {
        ShowMessage(window(), tr("Specify save destination folder."), caption, warning);
        m_folder->setFocus();
        return false;
    }
    if (!QFileInfo(folder()).isDir()) {
        ShowMessage(window(), tr("The specified folder does not exist. \n Change the save destination folder."),
                    caption, warning);
        m_folder->setFocus();
        return false;
    }
    return true;
}

void SaveDestinationBox::updateFolderState()
{
    const bool used = UsesFolder(NewNameMode(mode()));
    m_folder->setEnabled(used);
    m_browse->setEnabled(used);
}
