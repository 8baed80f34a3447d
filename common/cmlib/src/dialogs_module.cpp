#include "dialogs_module.h"

#include <platform/module.h>

#include <QCoreApplication>
#include <QDebug>

#include <optional>

namespace cmlib {

const DialogEntries* Dialogs()
{
    static const std::optional<DialogEntries> bound = []() -> std::optional<DialogEntries> {
        const platform::Module module =
            platform::Module::Beside(reinterpret_cast<const void*>(&Dialogs), QStringLiteral("libCommora2Ui.so"));
        DialogEntries entries;
        entries.messageBox = PICTAVO_BIND(module, CMUIMessageBox);
        entries.progressBar = PICTAVO_BIND(module, CMUIProgressBar);
        entries.reportProgress = PICTAVO_BIND(module, CMUIReportProgress);
        entries.browseForFolder = PICTAVO_BIND(module, CMUIBrowseForFolder);
        entries.showProperties = PICTAVO_BIND(module, CMUIShowProperties);
        if (!entries.messageBox || !entries.progressBar || !entries.reportProgress || !entries.browseForFolder ||
            !entries.showProperties) {
            qWarning().noquote() << "the dialogs cannot be shown:"
                                 << (module ? QStringLiteral("an entry is missing") : module.errorText());
            return std::nullopt;
        }
        return entries;
    }();
    return bound ? &*bound : nullptr;
}

bool HasWidgets()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && application->inherits("QApplication");
}

} // namespace cmlib
