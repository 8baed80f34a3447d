#include "send_check_dialog.h"

#include <exportcommon/page_look.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

CSendCheckDlg::CSendCheckDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Check Sending"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, exportlook::kPageColour);
    setPalette(colours);
    auto* column = new QVBoxLayout(this);
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    column->addWidget(m_message);
    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(4);
    m_list->setHeaderLabels(
        {tr("Filename"), tr("Image size (length x width)"), tr("File size (KB)"), tr("File size set (KB)")});
    for (int column = 0; column < 4; ++column)
        m_list->setColumnWidth(column, std::max(164, m_list->header()->sectionSizeHint(column)));
    m_list->setMinimumWidth(4 * 164 + 4);
    column->addWidget(m_list, 1);
    auto* totalRow = new QHBoxLayout;
    totalRow->addStretch();
    totalRow->addWidget(new QLabel(tr("Total file size :"), this));
    m_totalBox = new QLineEdit(this);
    m_totalBox->setReadOnly(true);
    m_totalBox->setAlignment(Qt::AlignRight);
    m_totalBox->setFixedWidth(90);
    totalRow->addWidget(m_totalBox);
    totalRow->addWidget(new QLabel(tr("KB"), this));
    column->addLayout(totalRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    CBitmapButtonEX3* yes = exportlook::CreatePushButton(this, tr("Yes"));
    CBitmapButtonEX3* no = exportlook::CreatePushButton(this, tr("No"));
    for (CBitmapButtonEX3* button : {yes, no}) {
        button->setMinimumWidth(std::max(93, button->sizeHint().width()));
        buttons->addWidget(button);
    }
    yes->setDefault(true);
    column->addLayout(buttons);
    connect(yes, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(no, &QAbstractButton::clicked, this, &QDialog::reject);
}

QString CSendCheckDlg::message() const
{
    return m_message->text();
}

void CSendCheckDlg::SetEntries(const QList<SENDCHECKENTRY>& entries)
{
    m_list->clear();
    m_total = 0;
    bool over = false;
    for (const SENDCHECKENTRY& entry : entries) {
        auto* row = new QTreeWidgetItem(m_list);
        row->setText(0, entry.name);
        row->setText(1, QStringLiteral("%1 x %2").arg(entry.width).arg(entry.height));
        row->setText(2, QString::number(entry.sizeKB));
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(3, entry.targetKB < 1 ? tr("Do not specify.") : QString::number(entry.targetKB));
        m_total += entry.sizeKB;
        // A size above what was asked for is red; "Do not specify." asks for nothing.
        if (entry.targetKB >= 1 && entry.sizeKB > entry.targetKB) {
            row->setForeground(2, QColor(255, 0, 0));
            over = true;
        }
    }
    m_totalBox->setText(QString::number(m_total));
    m_message->setText(over ? tr("The sizes of some files after conversion exceed the file size that was set. Do you "
                                 "wish to transmit them as is?\n(The file sizes exceeding the file size that was set "
                                 "are indicated in red.)")
                            : tr("The conversion of the image to be transmitted was successful. The file size after "
                                 "the conversion is less than the file size that was set. Do you wish to transmit "
                                 "this file?"));
}
