#include "resource_dialog.h"

#include "files/resource_files.h"

#include <QPushButton>

namespace slidora {

ResourceDialog::ResourceDialog(resvora::DialogId id, QWidget* parent) : QDialog(parent)
{
    m_laidOut = ResourceFiles::BuildDialog(id, this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (auto* ok = control<QPushButton>(1))
        connect(ok, &QPushButton::clicked, this, [this] { accepting(); });
    if (auto* cancel = control<QPushButton>(2))
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace slidora
