// The automatic adjustment tool: its settings dialog, then the run that corrects the pictures, as often as the user
// declines every file and asks again.

#include "adjust_names.h"
#include "adjust_run.h"
#include "adjust_settings_dialog.h"

#include <cmlib/profile.h>
#include <toolentries/tonevane.h>
#include <toolpanel/tool_errors.h>

#include <QFileInfo>

#include <memory>

struct TonevaneResult
{
    QStringList sources;
    QStringList written;
};

namespace {

int32_t Run(const QStringList& files, TonevaneResult** result, bool withReminder)
{
    if (!result)
        return 2;
    *result = nullptr;
    QStringList kept;
    for (QString file : files) {
        while (file.size() > 1 && file.endsWith(u'/'))
            file.chop(1);
        const QFileInfo info(file);
        if (!file.isEmpty() && info.exists() && !info.isDir())
            kept << file;
    }
    auto run = std::make_unique<TonevaneResult>();
    while (!kept.isEmpty()) {
        AdjustSettingsDialog settings(kept, withReminder, ToolOwner());
        if (settings.exec() != QDialog::Accepted)
            break;
        AdjustRunDialog progress(kept, settings.destinations(), ToolOwner());
        const int ending = progress.run();
        run->sources << progress.writtenSources();
        run->written << progress.written();
        // Declining every file brings the choice of destinations back.
        if (ending != AdjustRunDialog::kDeclinedLast || progress.handled() > 0)
            break;
    }
    if (run->written.isEmpty())
        return 2;
    *result = run.release();
    return 1;
}

} // namespace

int32_t Tonevane(const QStringList& files, TonevaneResult** result)
{
    return Run(files, result, false);
}

int32_t TonevaneEx(const QStringList& files, TonevaneResult** result)
{
    return Run(files, result, true);
}

int32_t GetAdjustFileList(TonevaneResult* result, QStringList* written)
{
    if (!result || !written)
        return 0;
    *written = result->written;
    return 1;
}

int32_t GetAdjustFileSources(TonevaneResult* result, QStringList* sources)
{
    if (!result || !sources)
        return 0;
    *sources = result->sources;
    return 1;
}

void CloseAdjustFileList(TonevaneResult* result)
{
    delete result;
}

int32_t GetTonevaneAttentionFlag()
{
    return CMGetProfileInt(kAdjustSection, QStringLiteral("Attention"), 1) != 0 ? 1 : 0;
}

int32_t SetTonevaneAttentionFlag(int32_t flag)
{
    return CMWriteProfileInt(kAdjustSection, QStringLiteral("Attention"), flag != 0 ? 1 : 0) ? 1 : 0;
}

int32_t GetTonevaneOverwriteFlag()
{
    return CMGetProfileInt(kAdjustSection, QStringLiteral("AdjustSaveMode"), kDefaultAdjustSaveMode) == 0 ? 1 : 0;
}
