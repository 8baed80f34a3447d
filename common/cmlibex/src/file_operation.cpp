#include <cmlib/messages.h>
#include <cmlibex/file_operation.h>
#include <platform/module.h>

#include <QCoreApplication>

namespace {

constexpr char kToolName[] = "Fileshift";

QString MissingToolText()
{
    return QCoreApplication::translate("FileOperation", "There is no %1")
        .arg(QStringLiteral("lib%1.so").arg(QLatin1String(kToolName)));
}

} // namespace

HRESULT CMTLxFileOperation(FileOperation* operation)
{
    // Only the program folder is searched, so that no other copy of the tool can be slipped in.
    const platform::Module tool = platform::Module::Library(QLatin1String(kToolName));
    if (!tool) {
        ShowMessage(operation ? operation->owner : nullptr, MissingToolText(), {},
                    {QMessageBox::Warning, QMessageBox::Ok});
        return E_FAIL;
    }
    auto* const entry = PICTAVO_BIND(tool, Fileshift);
    if (!entry) {
        ShowMessage(operation ? operation->owner : nullptr, MissingToolText(), {},
                    {QMessageBox::NoIcon, QMessageBox::Ok});
        return E_FAIL;
    }
    return entry(operation);
}
