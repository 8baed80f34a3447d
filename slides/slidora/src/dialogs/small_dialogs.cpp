#include "small_dialogs.h"

#include <cmlib/system_info.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace slidora {

SecondsDialog::SecondsDialog(int seconds, QWidget* parent) : ResourceDialog(resvora::kSecondsDialog, parent)
{
    auto* edit = control<QSpinBox>(4201);
    edit->setValue(std::clamp(seconds, 0, 99));
    edit->setFocus();
    edit->selectAll();
    connect(control<QPushButton>(4203), &QPushButton::clicked, this, [this] {
        m_applyToAll = true;
        accepting();
    });
}

int SecondsDialog::seconds() const
{
    return control<QSpinBox>(4201)->value();
}

AboutDialog::AboutDialog(QWidget* parent) : ResourceDialog(resvora::kAboutDialog, parent)
{
    QString version;
    QString copyright;
    CMTLInspectFile(QCoreApplication::applicationFilePath(), &version, &copyright, nullptr);
    control<QLabel>(4001)->setText(QCoreApplication::translate("Slidora", "Version %1").arg(version));
    control<QLabel>(4002)->setText(copyright);
}

} // namespace slidora
