#include <webalbum/cd_name_dialog.h>

#include <webalbum/run_observer.h>

#include <cmlib/messages.h>
#include <platform/text_encoding.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pagorna {
namespace {

constexpr int kVolumeNameBytes = 32;
const QString kForbidden = QStringLiteral("\\/:*?<>|;\"");

} // namespace

QString CutToBytes(const QString& text, int bytes)
{
    return QString::fromUtf8(platform::Utf8Prefix(text, bytes));
}

CCdNameDlg::CCdNameDlg(const QString& name, QWidget* parent) : QDialog(parent), m_edit(new QLineEdit)
{
    setWindowTitle(tr("Set CD name"));
    m_edit->setMaxLength(kVolumeNameBytes);
    m_edit->setText(CutToBytes(name, kVolumeNameBytes));
    m_edit->setMinimumWidth(280);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(tr("Start Writing"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_edit, &QLineEdit::textEdited, this, &CCdNameDlg::clean);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Enter a name for the CD.")));
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());
}

QString CCdNameDlg::name() const
{
    return m_edit->text();
}

void CCdNameDlg::clean(const QString& text)
{
    QString cleaned = text;
    for (const QChar c : kForbidden)
        cleaned.remove(c);
    const bool removed = cleaned.size() != text.size();
    cleaned = CutToBytes(cleaned, kVolumeNameBytes);
    if (cleaned == text)
        return;
    m_edit->setText(cleaned);
    if (removed)
        ShowMessage(this, tr("The following characters cannot be used as title:  \n         \\ / : * ? \" < > | ;"),
                    MessageCaption(), {QMessageBox::NoIcon, QMessageBox::Ok});
}

} // namespace pagorna
