#include <cmlib/messages.h>
#include <cmlib/paths.h>

#include "dialogs_module.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <cerrno>
#include <utility>

namespace {

/// Puts `arguments` in place of %1, %2, ...; a text without such places stays as it is.
QString WithArguments(QString text, const QStringList& arguments)
{
    for (qsizetype index = arguments.size(); index > 0; --index)
        text.replace(u'%' + QString::number(index), arguments[index - 1]);
    return text;
}

/// Runs the box on the user-interface thread; a program without widgets, or without the dialogs library, logs it.
QMessageBox::StandardButton RunMessageBox(QWidget* owner, const QString& text, const QString& caption,
                                          const MessageStyle& style)
{
    const QString title = caption.isEmpty() ? CMTLGetAppName() : caption;
    const cmlib::DialogEntries* dialogs = cmlib::HasWidgets() ? cmlib::Dialogs() : nullptr;
    if (!dialogs) {
        qWarning().noquote() << title << ":" << text;
        return QMessageBox::NoButton;
    }
    return dialogs->messageBox(owner, text, title, style);
}

} // namespace

QMessageBox::StandardButton ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                                        const MessageStyle& style)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!cmlib::HasWidgets() || QThread::currentThread() == application->thread())
        return RunMessageBox(owner, text, caption, style);

    QMessageBox::StandardButton pressed = QMessageBox::NoButton;
    QMetaObject::invokeMethod(
        application, [&] { pressed = RunMessageBox(owner, text, caption, style); }, Qt::BlockingQueuedConnection);
    return pressed;
}

QString MissingPartText(const QString& tool, const QString& part, const QString& loaderText)
{
    if (!loaderText.isEmpty())
        qWarning().noquote() << tool << ":" << loaderText;
    return QCoreApplication::translate("Messages",
                                       "%1 cannot be used, because its part %2 is missing or damaged.\nInstall "
                                       "Pictavo again.")
        .arg(tool, part);
}

void CMTLMessageBox(ModuleInstance module, int id, const MessageStyle& style, int32_t first, int32_t second)
{
    ShowMessage(nullptr, WithArguments(CMTLLoadString(module, id), {QString::number(first), QString::number(second)}),
                {}, style);
}

QMessageBox::StandardButton CMTLMessageBox(ModuleInstance module, int id, const MessageStyle& style,
                                           const QString& argument)
{
    return ShowMessage(nullptr, WithArguments(CMTLLoadString(module, id), {argument}), {}, style);
}

namespace {

/// The system's error number that stands behind one of the suite's error codes; 0 for none.
int ErrnoOfError(int32_t error)
{
    static constexpr std::pair<int32_t, int> kNumbers[] = {
        {ERROR_TOO_MANY_OPEN_FILES, EMFILE},
        {ERROR_INVALID_HANDLE, EBADF},
        {ERROR_INVALID_DATA, EBADMSG},
        {ERROR_NOT_SAME_DEVICE, EXDEV},
        {ERROR_NOT_READY, ENOMEDIUM},
        {ERROR_WRITE_FAULT, EIO},
        {ERROR_READ_FAULT, EIO},
        {ERROR_GEN_FAILURE, EIO},
        {ERROR_SHARING_VIOLATION, EBUSY},
        {ERROR_INVALID_NAME, EILSEQ},
        {ERROR_DIR_NOT_EMPTY, ENOTEMPTY},
        {ERROR_BAD_PATHNAME, ENOENT},
        {ERROR_BAD_EXE_FORMAT, ENOEXEC},
        {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
        {ERROR_MOD_NOT_FOUND, ENOENT},
        {ERROR_IO_DEVICE, EIO},
        {ERROR_CANCELLED, ECANCELED},
        {ERROR_INVALID_DRIVE, ENODEV},
    };
    for (const auto& [code, number] : kNumbers) {
        if (code == error)
            return number;
    }
    return 0;
}

} // namespace

QString SystemErrorText(HRESULT code)
{
    // A bare system code, or one wrapped in a result code of the system's facility.
    const bool wrapped = (static_cast<uint32_t>(code) & 0xFFFF0000u) == 0x80070000u;
    const int32_t error = wrapped ? ErrorFromResult(code) : code;
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
        return QCoreApplication::translate("SystemErrors", "The file could not be found.");
    case ERROR_PATH_NOT_FOUND:
        return QCoreApplication::translate("SystemErrors", "The folder could not be found.");
    case ERROR_ACCESS_DENIED:
        return QCoreApplication::translate("SystemErrors", "Access is denied.");
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return QCoreApplication::translate("SystemErrors", "A file of that name already exists.");
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return QCoreApplication::translate("SystemErrors", "There is not enough space on the disk.");
    case ERROR_WRITE_PROTECT:
        return QCoreApplication::translate("SystemErrors", "The disk is write-protected.");
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return QCoreApplication::translate("SystemErrors", "There is not enough memory to complete this operation.");
    case ERROR_NOT_SUPPORTED:
        return QCoreApplication::translate("SystemErrors", "The request is not supported.");
    case ERROR_INVALID_PARAMETER:
        return QCoreApplication::translate("SystemErrors", "The parameter is incorrect.");
    default:
        break;
    }
    if (code == E_FAIL)
        return QCoreApplication::translate("SystemErrors", "Unspecified error.");
    // Every other system error has the C library's own text, in the user's language where it has one.
    if (const int number = ErrnoOfError(error); number != 0)
        return qt_error_string(number);
    return {};
}

void ShowFileError(const QString& path, HRESULT code)
{
    QString text = SystemErrorText(code);
    if (text.isEmpty())
        text = SystemErrorText(E_FAIL);
    ShowMessage(nullptr, path + QStringLiteral("\n\n") + text, QCoreApplication::translate("SystemErrors", "Error"),
                {QMessageBox::Information, QMessageBox::Ok});
}

QString CMTLErrorMessageBox(bool show, HRESULT code)
{
    const HRESULT meant = code == kThreadLastError ? platform::ResultFromErrno(errno) : code;
    const QString text = SystemErrorText(meant);
    if (show)
        ShowMessage(nullptr, text, QCoreApplication::translate("SystemErrors", "Error"),
                    {QMessageBox::Information, QMessageBox::Ok});
    return text;
}
