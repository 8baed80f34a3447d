#include <cmlib/messages.h>
#include <toolpanel/tool_errors.h>

#include <QApplication>
#include <QWidget>

namespace {} // namespace

void ShowToolError(QWidget* owner, HRESULT code, const QString& path, const QString& generalText,
                   const QString& caption)
{
    QString text;
    switch (uint32_t(code)) {
    case 0x80070008:
    case 0x8007000E:
    case 0x82000001:
    case 0x82000003:
        text = QCoreApplication::translate("ToolErrors",
                                           "There is insufficient free memory. \nThe operation cannot continue.");
        break;
    case 0x80070013:
    case 0x8200000E:
        text = QCoreApplication::translate("ToolErrors", "This disc is write-protected.");
        break;
    case 0x80070070:
    case 0x80070027:
    case 0x82000005:
        text =
            QCoreApplication::translate("ToolErrors", "Disk space is insufficient. \nThe operation cannot continue.");
        break;
    default: {
        text = generalText.arg(path);
        // The system's own reason tells a folder that may not be written from a damaged picture.
        const QString reason = SystemErrorText(code);
        if (!reason.isEmpty())
            text += QStringLiteral("\n\n") + reason;
        break;
    }
    }
    ShowMessage(owner, text, caption, {QMessageBox::Warning, QMessageBox::Ok});
}

QWidget* ToolOwner()
{
    return QApplication::activeWindow();
}
