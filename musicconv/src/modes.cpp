#include "modes.h"

#include "batch.h"
#include "conversion.h"
#include "error_message.h"
#include "progress_value.h"
#include "progress_window.h"

namespace tunebaker {
namespace {

int RunBatch(const CommandLine& line, bool screen)
{
    progress::Begin();
    int exitCode = 1;
    if (screen) {
        ProgressWindow window(line, ProgressWindow::Mode::Batch);
        window.exec();
        exitCode = window.batchExitCode();
    } else {
        exitCode = BatchRun(line).run([](uint32_t percent) { progress::Write(percent); });
    }
    progress::End();
    return exitCode;
}

int RunWithWindow(const CommandLine& line)
{
    WorkingFiles files;
    HRESULT result = files.create(line.outputFolder);
    if (SUCCEEDED(result))
        result = StripHeader(line.input, files.wmaPath());
    if (FAILED(result))
        return 1;
    ProgressWindow window(line, ProgressWindow::Mode::SingleFile, files.wmaPath(), files.wavPath());
    window.exec();
    result = window.result();
    if (SUCCEEDED(result))
        result = WriteZwv(line.input, files.wavPath(), line.outputFolder);
    return FAILED(result) ? 1 : 0;
}

} // namespace

int Run(const CommandLine& line, bool screen)
{
    if (line.outputFolder.isEmpty()) {
        ShowText(QString::fromLatin1(messages::kInvalidCommandLine));
        return 1;
    }
    if (!line.batchFolder.isEmpty())
        return RunBatch(line, screen);
    if (line.dialog && screen)
        return RunWithWindow(line);
    return FAILED(ConvertSilently(line)) ? 1 : 0;
}

} // namespace tunebaker
