#include "card_dialogs.h"

#include "files/resource_files.h"

#include <cmlib/messages.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace slidora {

CardChoiceDialog::CardChoiceDialog(const QStringList& cards, QWidget* parent)
    : ResourceDialog(kCardChoiceDialog, parent)
{
    auto* list = control<QComboBox>(4302);
    list->clear();
    list->addItems(cards);
    list->setCurrentIndex(0);
}

void CardChoiceDialog::setTexts(const QString& title, const QString& prompt)
{
    setWindowTitle(title);
    control<QLabel>(4301)->setText(prompt);
}

QString CardChoiceDialog::chosen() const
{
    return control<QComboBox>(4302)->currentText();
}

SaveOptionsDialog::SaveOptionsDialog(int option, int minutes, int offerType, QWidget* parent)
    : ResourceDialog(kSaveOptionsDialog, parent), m_systemMinutes(std::clamp(minutes, 1, kMaximumMinutes))
{
    const int offer = offerType == kWithoutCopies || offerType == kComputerOnly ? offerType
                      : offerType == kAll                                       ? kAll
                                                                                : 0;
    auto* spin = control<QSpinBox>(4405);
    spin->setRange(0, kMaximumMinutes);
    spin->setValue(m_systemMinutes);
    if (offer == kWithoutCopies) {
        control(4401)->hide();
    } else if (offer == kComputerOnly) {
        control(4401)->hide();
        control(4402)->hide();
    }
    const int first = offer == kWithoutCopies ? kCardAutoPlay : offer == kComputerOnly ? kShowProgram : kCardShow;
    const int chosen = option >= first && option <= kScreenSaver ? option : first;
    control<QRadioButton>(4401 + chosen)->setChecked(true);
    for (int id = 4401; id <= 4404; ++id)
        connect(control<QRadioButton>(id), &QRadioButton::toggled, this, [this] { update(); });
    update();
    adjustSize();
}

int SaveOptionsDialog::option() const
{
    for (int i = 0; i < 4; ++i)
        if (control<QRadioButton>(4401 + i)->isChecked())
            return i;
    return -1;
}

int SaveOptionsDialog::minutes() const
{
    return control<QSpinBox>(4405)->value();
}

void SaveOptionsDialog::update()
{
    control(4405)->setEnabled(option() == kScreenSaver);
}

void SaveOptionsDialog::accepting()
{
    auto* spin = control<QSpinBox>(4405);
    if (spin->value() < 1 || spin->value() > kMaximumMinutes) {
        if (option() == kScreenSaver) {
            Warn(this, Text(kEnterNumberInRange).arg(1).arg(kMaximumMinutes));
            spin->setFocus();
            return;
        }
        spin->setValue(m_systemMinutes);
    }
    accept();
}

} // namespace slidora
