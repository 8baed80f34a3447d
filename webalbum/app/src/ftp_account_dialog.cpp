#include <webalbum/ftp_account_dialog.h>

#include <platform/folders.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtEndian>

namespace pagorna {
namespace {

constexpr int kRecordSize = 1120;
constexpr int kMostEntries = 99;
constexpr int kServerOffset = 260;
constexpr int kUserOffset = 520;
constexpr int kTextSize = 260;

/// A text field: it ends at its zero byte, or at the field's end when it has none.
QString FieldText(const QByteArray& record, int offset)
{
    QByteArray bytes = record.mid(offset, kTextSize);
    if (const qsizetype end = bytes.indexOf('\0'); end >= 0)
        bytes.truncate(end);
    return QString::fromUtf8(bytes).trimmed();
}

} // namespace

QString AccountFilePath()
{
    return platform::DataFolder() + QStringLiteral("/HPTemplate/FtpSetting.dat");
}

QStringList AccountEntries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray count = file.read(4);
    if (count.size() != 4)
        return {};
    const int32_t records = qFromLittleEndian<int32_t>(count.constData());
    if (records < 1 || records > 999)
        return {};
    QStringList entries;
    for (int32_t index = 0; index < std::min(records, kMostEntries); ++index) {
        const QByteArray record = file.read(kRecordSize);
        if (record.size() != kRecordSize)
            return {};
        const QString entry = FieldText(record, kServerOffset) + QStringLiteral(" - ") + FieldText(record, kUserOffset);
        if (!entries.contains(entry))
            entries << entry;
    }
    return entries;
}

CFtpAccountDlg::CFtpAccountDlg(QWidget* parent, const QString& path)
    : QDialog(parent), m_list(new QComboBox), m_entries(AccountEntries(path))
{
    setWindowTitle(tr("Home Page Information Display"));
    for (const QString& entry : m_entries)
        m_list->insertItem(0, entry);
    m_list->setCurrentIndex(0);
    m_list->setMinimumWidth(320);
    m_list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("Select an FTP server name and FTP user name to be displayed."));
    text->setWordWrap(false);
    layout->addWidget(text);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

bool CFtpAccountDlg::run()
{
    // A missing or damaged file leaves the choice empty, which finds no home page.
    if (exec() != QDialog::Accepted)
        return false;
    const QString chosen = m_list->currentText();
    const qsizetype cut = chosen.indexOf(QStringLiteral(" - "));
    m_server = cut < 0 ? chosen : chosen.left(cut);
    m_user = cut < 0 ? QString() : chosen.mid(cut + 3);
    return true;
}

} // namespace pagorna
