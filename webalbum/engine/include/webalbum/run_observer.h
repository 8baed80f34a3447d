#pragma once
// What a run of the site engine tells its owner, and how it learns of a cancel. The run calls from its own thread
// and waits for each call to return, so the owner may show the progress and the errors on its own thread.

#include <webalbum/album.h>
#include <webalbum/template_file.h>

#include <platform/result.h>

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace pagorna {

/// Error codes of the homepage creator's own.
inline constexpr HRESULT kErrorUnreadablePicture = static_cast<HRESULT>(0x82100002);
inline constexpr HRESULT kErrorOwnSource = static_cast<HRESULT>(0x82100003);

/// A failure to tell the user about.
struct RunError
{
    HRESULT code = E_FAIL;
    QString file;             ///< the file that it concerns, if any
    bool systemError = false; ///< the code came from the system, whose own words follow the message
};

/// The message of the error table for a code, in the user's language.
QString ErrorMessageText(HRESULT code);
/// The whole text of a message box: the table's message, the file and the system's words.
QString ErrorReportText(const RunError& error);
/// The caption of the homepage creator's message boxes.
QString MessageCaption();

/// Shows the message of the error table for `code`, owned by `owner`, and returns once the user has read it.
void ReportError(HRESULT code, QWidget* owner = nullptr, const QString& file = {});
/// The same for a system error number, whose own words follow the message.
void ReportWin32Error(int32_t error, QWidget* owner = nullptr, const QString& file = {});

/// How a run ended.
enum class RunResult { Complete, Cancelled, Failed };

class RunObserver
{
public:
    virtual ~RunObserver() = default;
    /// The positions will run from 0 to `last`.
    virtual void progressRange(int last);
    virtual void progressPosition(int position);
    /// The run has ended, well or not; the progress may go.
    virtual void runEnded(OutputMode mode, RunResult result);
    /// Asked between pages and pictures.
    virtual bool cancelRequested();
    /// Shows the error and returns when the user has read it. By default a message box, from any thread.
    virtual void reportError(const RunError& error);
};

} // namespace pagorna
