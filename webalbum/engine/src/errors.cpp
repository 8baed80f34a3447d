#include <webalbum/run_observer.h>

#include <cmlib/messages.h>

namespace pagorna {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(pagorna::CPageGenerator)
};

} // namespace

QString MessageCaption()
{
    return Texts::tr("Home Page Creation");
}

QString ErrorMessageText(HRESULT code)
{
    switch (uint32_t(code)) {
    case 0x80070008:
    case 0x8007000E:
    case 0x82000001:
    case 0x82000003:
        return Texts::tr("Could not create a Home Page due to the insufficient memory. \nIf any other applications "
                         "are active, exit from them and try again.");
    case 0x80070013:
    case 0x8200000E:
        return Texts::tr("The save destination drive is write-protected. \nIn order to save onto the disk, remove "
                         "write protection.");
    case 0x80070070:
    case 0x82000005:
        return Texts::tr("The target drive space is insufficient.  \nChange the target drive or increase the "
                         "capacity of the drive, then try again.");
    case uint32_t(kErrorBadTemplate):
        return Texts::tr("The template is damaged and cannot be used. \nChoose another template.");
    case uint32_t(kErrorUnreadablePicture):
        return Texts::tr("A picture could not be read. \nOperation is aborted.");
    case uint32_t(kErrorOwnSource):
        return Texts::tr("A picture of the home page would replace its own original. \nChoose another folder.");
    default:
        return Texts::tr("Could not create a Home Page. \n Operation is aborted.");
    }
}

QString ErrorReportText(const RunError& error)
{
    QString text = ErrorMessageText(error.code);
    if (!error.file.isEmpty())
        text += QStringLiteral("\n\n") + error.file;
    if (error.systemError)
        if (const QString system = SystemErrorText(error.code); !system.isEmpty())
            text += QStringLiteral("\n\n") + system;
    return text;
}

namespace {

void ShowReport(const RunError& error, QWidget* owner)
{
    ShowMessage(owner, ErrorReportText(error), MessageCaption(), {QMessageBox::Warning, QMessageBox::Ok});
}

} // namespace

void ReportError(HRESULT code, QWidget* owner, const QString& file)
{
    ShowReport({code, file, false}, owner);
}

void ReportWin32Error(int32_t error, QWidget* owner, const QString& file)
{
    ShowReport({ResultFromError(error), file, error > 0}, owner);
}

void RunObserver::progressRange(int) {}

void RunObserver::progressPosition(int) {}

void RunObserver::runEnded(OutputMode, RunResult) {}

bool RunObserver::cancelRequested()
{
    return false;
}

void RunObserver::reportError(const RunError& error)
{
    ShowReport(error, nullptr);
}

} // namespace pagorna
