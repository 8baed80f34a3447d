#include "adjust_settings_dialog.h"

#include "adjust_names.h"

#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <cmlib/shell.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

/// The longest file name, in bytes, that the file systems take.
constexpr qsizetype kMostNameBytes = 255;

QString Caption()
{
    return AdjustSettingsDialog::tr("Still Picture Filter");
}

} // namespace

AdjustSettingsDialog::AdjustSettingsDialog(const QStringList& files, bool withReminder, QWidget* parent)
    : QDialog(parent), m_files(files), m_withReminder(withReminder)
{
    setWindowTitle(tr("Save compensated picture"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_allBmp = !files.isEmpty() && std::all_of(files.begin(), files.end(), [](const QString& file) {
        return QFileInfo(file).suffix().compare("bmp", Qt::CaseInsensitive) == 0;
    });

    auto* fileBox = new QGroupBox(tr("File Name"));
    auto* list = new QPlainTextEdit;
    list->setReadOnly(true);
    list->setPlainText(files.join(u'\n'));
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setMinimumHeight(fontMetrics().lineSpacing() * 5);
    (new QVBoxLayout(fileBox))->addWidget(list);

    m_overwrite = new QCheckBox(tr("Overwrite original picture."));
    m_folders = new QButtonGroup(this);
    auto* same = new QRadioButton(tr("Save in the same folder as the original picture."));
    auto* other = new QRadioButton(tr("Save in another folder."));
    m_folders->addButton(same, kAdjustSameFolder);
    m_folders->addButton(other, kAdjustOtherFolder);
    m_folder = new QLineEdit;
    m_folder->setObjectName(QStringLiteral("folder"));
    m_browse = new QPushButton(tr("Browse"));
    m_names = new QButtonGroup(this);
    const struct
    {
        int part;
        QString text;
    } names[] = {
        {kAdjustSameName, tr("Specify the same file name as the original image (same file format as the original "
                             "image).\n(If the image name is a duplicate, then a number is added to the tail of the "
                             "file name.)")},
        {kAdjustBmpName, tr("Specify the same file name as the original image (save in BMP format).\n(If the image "
                            "name is a duplicate, then a number is added to the tail of the file name.)")},
        {kAdjustCameraName, tr("Save the data in the file format which can be displayed on digital cameras or digital "
                               "video cameras.\n(The data will be saved in the JPEG format.)")},
    };
    auto* saveBox = new QGroupBox(tr("Save"));
    auto* saveLayout = new QVBoxLayout(saveBox);
    saveLayout->addWidget(m_overwrite);
    saveLayout->addWidget(same);
    saveLayout->addWidget(other);
    auto* folderRow = new QHBoxLayout;
    folderRow->setContentsMargins(24, 0, 0, 0);
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_browse);
    saveLayout->addLayout(folderRow);
    for (const auto& name : names) {
        // A radio button's text does not wrap: a label beside it does.
        auto* button = new QRadioButton;
        auto* label = new QLabel(name.text);
        label->setBuddy(button);
        label->setWordWrap(false);
        auto* row = new QHBoxLayout;
        row->addWidget(button, 0, Qt::AlignTop);
        row->addWidget(label, 1);
        saveLayout->addLayout(row);
        m_names->addButton(button, name.part);
    }
    m_reminder = new QCheckBox(tr("After compensating the image in focus mode, check whether or not you have save the "
                                  "active file whenever you switch modes."));
    m_reminder->setVisible(withReminder);

    auto* buttons = new QDialogButtonBox;
    m_save = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &AdjustSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AdjustSettingsDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileBox);
    layout->addWidget(saveBox);
    layout->addWidget(m_reminder);
    layout->addWidget(buttons);

    int mode = int(CMGetProfileInt(kAdjustSection, QStringLiteral("AdjustSaveMode"), kDefaultAdjustSaveMode));
    m_storedFolder = CMGetProfileString(kAdjustSection, QStringLiteral("FolderPath"));
    m_folder->setText(m_storedFolder);
    m_overwrite->setChecked(mode == kAdjustOverwrite);
    const int namePart = mode == kAdjustOverwrite ? kAdjustSameName : mode & kAdjustNameMask;
    (m_folders->button(mode & kAdjustOtherFolder ? kAdjustOtherFolder : kAdjustSameFolder))->setChecked(true);
    // A stored BMP choice shows as the source's own format.
    (m_names->button(namePart == kAdjustCameraName ? kAdjustCameraName : kAdjustSameName))->setChecked(true);
    if (withReminder)
        m_reminder->setChecked(CMGetProfileInt(kAdjustSection, QStringLiteral("Attention"), 1) != 0);

    connect(m_overwrite, &QCheckBox::toggled, this, &AdjustSettingsDialog::updateEnabling);
    connect(m_folders, &QButtonGroup::idToggled, this, &AdjustSettingsDialog::updateEnabling);
    connect(m_names, &QButtonGroup::idToggled, this, &AdjustSettingsDialog::updateEnabling);
    connect(m_folder, &QLineEdit::textChanged, this, &AdjustSettingsDialog::updateEnabling);
    connect(m_browse, &QPushButton::clicked, this, [this] {
        const QString chosen = CMTLBrowseForFolder(this, tr("Specify save destination folder."), m_folder->text());
        if (!chosen.isEmpty())
            m_folder->setText(chosen);
    });
    updateEnabling();
}

QAbstractButton* AdjustSettingsDialog::modeButton(int mode) const
{
    if (mode == kAdjustOverwrite)
        return m_overwrite;
    return mode >= kAdjustSameFolder ? m_folders->button(mode) : m_names->button(mode);
}

int AdjustSettingsDialog::chosenMode() const
{
    if (m_overwrite->isChecked())
        return kAdjustOverwrite;
    return m_folders->checkedId() + m_names->checkedId();
}

void AdjustSettingsDialog::updateEnabling()
{
    const bool overwrite = m_overwrite->isChecked();
    for (QAbstractButton* button : m_folders->buttons())
        button->setEnabled(!overwrite);
    for (QAbstractButton* button : m_names->buttons())
        button->setEnabled(!overwrite);
    m_names->button(kAdjustBmpName)->setEnabled(!overwrite && !m_allBmp);
    if (m_allBmp && m_names->checkedId() == kAdjustBmpName)
        m_names->button(kAdjustSameName)->setChecked(true);
    const bool other = !overwrite && m_folders->checkedId() == kAdjustOtherFolder;
    m_folder->setEnabled(other);
    m_browse->setEnabled(other);
    const QString folder = m_folder->text().trimmed();
    m_save->setEnabled(!other || QDir::isAbsolutePath(folder));
}

void AdjustSettingsDialog::accept()
{
    const int mode = chosenMode();
    QString folder = m_storedFolder;
    if (mode & kAdjustOtherFolder) {
        folder = m_folder->text().trimmed();
        while (folder.size() > 1 && folder.endsWith(u'/'))
            folder.chop(1);
        if (folder.size() < 2 || !QFileInfo(folder).isDir()) {
            ShowMessage(this, tr("Specified folder does not exist. \nChange the save destination folder."), Caption());
            return;
        }
    }
    CMWriteProfileInt(kAdjustSection, QStringLiteral("AdjustSaveMode"), mode);
    CMWriteProfileString(kAdjustSection, QStringLiteral("FolderPath"), folder);
    QStringList destinations;
    for (const QString& file : m_files) {
        const QString destination = MakeAdjustDestination(file, mode, folder, destinations);
        if (destination.isEmpty() || QFileInfo(destination).fileName().toUtf8().size() > kMostNameBytes) {
            ShowMessage(this, tr("The file name is too long. Cannot save it."), Caption());
            return;
        }
        destinations << destination;
    }
    m_destinations = destinations;
    if (m_withReminder)
        CMWriteProfileInt(kAdjustSection, QStringLiteral("Attention"), m_reminder->isChecked() ? 1 : 0);
    QDialog::accept();
}
