#include "property_page.h"

#include <cmlib/dib.h>
#include <cmlib/messages.h>
#include <cmlib/system_info.h>
#include <cmlib/window_messages.h>
#include <platform/message_port.h>
#include <platform/volumes.h>
#include <property/property_sheet.h>

#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace property {

PropertyPage::PropertyPage(const PageSetup& setup, QWidget* parent) : QWidget(parent), m_setup(setup) {}

bool PropertyPage::commit()
{
    return !m_filled || store();
}

void PropertyPage::reportChange()
{
    m_changeFlag = static_cast<uint32_t>(kPropertyDatabaseChanged);
    if (const platform::PortHandle main = platform::MainWindowPort())
        platform::SendMessage(main, {OVM_REFRESH, main, 1});
}

void PropertyPage::showWriteFailure(HRESULT result)
{
    QString text = tr("The media database could not be changed.");
    if (const QString reason = SystemErrorText(result); !reason.isEmpty())
        text += u'\n' + reason;
    ShowMessage(this, text, tr("Properties"), {QMessageBox::Warning, QMessageBox::Ok});
}

QLineEdit* PropertyPage::addField(QFormLayout* form, const QString& label)
{
    auto* field = new QLineEdit(this);
    field->setReadOnly(true);
    field->setFrame(false);
    field->setText(QStringLiteral("-"));
    field->setMinimumWidth(220);
    form->addRow(label, field);
    return field;
}

QString PropertyPage::fileName() const
{
    return QFileInfo(m_setup.path).fileName();
}

void PropertyPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_filled) {
        m_filled = true;
        fill();
    }
}

bool IsOnFixedDisk(const QString& path)
{
    return platform::VolumeOf(path).kind == platform::VolumeKind::Fixed;
}

bool IsShowable(const QString& path)
{
    BITMAPINFOHEADER header{};
    QString description;
    if (FAILED(CCMDIB().GetInfo(path, &header, description)))
        return false;
    return int64_t(header.biWidth) * std::abs(header.biHeight) <= int64_t(CMTLGetMaxDecodeSize());
}

} // namespace property
