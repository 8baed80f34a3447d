#include <webalbum/read_scope.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pagorna {

CReadScopeDlg::CReadScopeDlg(QWidget* parent)
    : QDialog(parent), m_selected(new QRadioButton(tr("Selected image"))),
      m_folder(new QRadioButton(tr("All images in the folder"))), m_expanded(new QRadioButton(tr("Expanded images")))
{
    setWindowTitle(tr("Read Image Setup"));
    auto* group = new QGroupBox(tr("Select Read Image"));
    auto* choices = new QVBoxLayout(group);
    for (QRadioButton* button : {m_selected, m_folder, m_expanded})
        choices->addWidget(button);
    m_expanded->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CReadScopeDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CReadScopeDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // Wide enough for the window manager to show the whole title beside its buttons.
    setMinimumWidth(QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle()) + 140);
}

void CReadScopeDlg::EnableChoice(int which, bool on)
{
    if (which >= 0 && which < int(m_available.size()))
        m_available[size_t(which)] = on;
}

void CReadScopeDlg::OfferExpanded()
{
    m_offerExpanded = true;
}

int CReadScopeDlg::exec()
{
    m_choice = kSelected;
    if (!m_available[0]) {
        m_selected->setEnabled(false);
        m_choice = kFolder;
    }
    if (!m_available[1]) {
        m_folder->setEnabled(false);
        if (m_choice == kFolder)
            m_choice = kSelected;
    }
    if (!m_available[2]) {
        m_expanded->setEnabled(false);
        if (m_choice == kExpanded)
            m_choice = kFolder;
    }
    if (m_offerExpanded) {
        m_choice = kExpanded;
        m_expanded->show();
    }
    (m_choice == kFolder ? m_folder : m_choice == kExpanded ? m_expanded : m_selected)->setChecked(true);
    adjustSize();
    return QDialog::exec();
}

void CReadScopeDlg::accept()
{
    m_choice = m_folder->isChecked()     ? kFolder
               : m_selected->isChecked() ? kSelected
               : m_expanded->isChecked() ? kExpanded
                                         : kSelected;
    QDialog::accept();
}

} // namespace pagorna
