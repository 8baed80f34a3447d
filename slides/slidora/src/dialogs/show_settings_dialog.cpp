#include "show_settings_dialog.h"

#include "files/resource_files.h"
#include "files/wave_file.h"

#include <platform/dialog_folder.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <optional>

namespace slidora {
namespace {

QList<QRadioButton*> SizeChoices(const ResourceDialog& dialog)
{
    QWidget* group = dialog.control(4506);
    return group ? group->findChildren<QRadioButton*>() : QList<QRadioButton*>();
}

} // namespace

ShowSettingsDialog::ShowSettingsDialog(const ShowSettings& settings, QWidget* parent)
    : ResourceDialog(kShowSettingsDialog, parent)
{
    const QList<QRadioButton*> sizes = SizeChoices(*this);
    if (settings.size >= 0 && settings.size < sizes.size())
        sizes[settings.size]->setChecked(true);
    control<QCheckBox>(4502)->setChecked(settings.time == 1);
    control<QCheckBox>(4503)->setChecked(settings.click == 1);
    control<QCheckBox>(4505)->setChecked(settings.repeat == 1);
    control<QCheckBox>(4501)->setChecked(settings.allApply == 1);
    control<QSpinBox>(4201)->setValue(std::clamp(settings.playTime, 0, 99));
    control<QComboBox>(4510)->setCurrentIndex(std::clamp(settings.background, 0, 3));
    control<QLineEdit>(4511)->setText(settings.sound);
    if (DpofFileNameType() == 0)
        control<QLabel>(4507)->setText(Text(kCardShowFileName));
    else
        control<QLabel>(4507)->hide();

    connect(control<QCheckBox>(4501), &QCheckBox::clicked, this, [this] { updateEnabled(); });
    connect(control<QCheckBox>(4502), &QCheckBox::clicked, this, [this] { updateEnabled(); });
    connect(control<QCheckBox>(4503), &QCheckBox::clicked, this, [this](bool checked) {
        // Without click stepping the show must go on by itself.
        if (!checked)
            control<QCheckBox>(4502)->setChecked(true);
        updateEnabled();
    });
    connect(control<QPushButton>(4512), &QPushButton::clicked, this, [this] { browse(); });
    updateEnabled();
}

void ShowSettingsDialog::updateEnabled()
{
    const bool byTime = control<QCheckBox>(4502)->isChecked();
    control(4505)->setEnabled(byTime);
    control(4501)->setEnabled(byTime);
    control(4201)->setEnabled(byTime && control<QCheckBox>(4501)->isChecked());
}

ShowSettings ShowSettingsDialog::settings() const
{
    ShowSettings settings;
    const QList<QRadioButton*> sizes = SizeChoices(*this);
    for (int i = 0; i < sizes.size(); ++i)
        if (sizes[i]->isChecked())
            settings.size = i;
    settings.time = control<QCheckBox>(4502)->isChecked() ? 1 : 0;
    settings.click = control<QCheckBox>(4503)->isChecked() ? 1 : 0;
    settings.repeat = control<QCheckBox>(4505)->isChecked() ? 1 : 0;
    settings.allApply = control<QCheckBox>(4501)->isChecked() ? 1 : 0;
    settings.playTime = control<QSpinBox>(4201)->value();
    settings.background = control<QComboBox>(4510)->currentIndex();
    settings.sound = control<QLineEdit>(4511)->text();
    return settings;
}

bool ShowSettingsDialog::checkSoundPath(const QString& path)
{
    std::optional<TextId> problem;
    if (path.size() >= kPathLimit)
        problem = kPathTooLong;
    else if (!QFileInfo(path).isFile())
        problem = kSoundFileMissing;
    else if (!IsPcmWaveFile(path))
        problem = kSoundNotPcmWave;
    if (!problem)
        return true;
    Warn(this, Text(*problem));
    control(4511)->setFocus();
    return false;
}

void ShowSettingsDialog::browse()
{
    const QString sound = control<QLineEdit>(4511)->text();
    const QString chosen =
        QFileDialog::getOpenFileName(this, QString(), sound.isEmpty() ? platform::DialogStartFolder() : sound,
                                     Text(kWaveFilter), nullptr, QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty())
        return;
    if (chosen.size() >= kPathLimit) {
        Warn(this, Text(kPathTooLong));
        control(4511)->setFocus();
        return;
    }
    control<QLineEdit>(4511)->setText(IsPcmWaveFile(chosen) ? chosen : QString());
}

void ShowSettingsDialog::accepting()
{
    const QString sound = control<QLineEdit>(4511)->text();
    if (!sound.isEmpty() && !checkSoundPath(sound))
        return;
    accept();
}

} // namespace slidora
