#include "plugins/export_plugins.h"

#include <interfaces/export_plugin.h>

#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <cmlibex/support.h>
#include <platform/field_escape.h>

#include <QGuiApplication>

#include <algorithm>

// The host's own operations share the entries' names, so each entry is named from the global scope.
#define BIND_ENTRY(module, name) (module).entry<decltype(::name)>(#name)

namespace ovidra {
namespace {

const QString kSaveFile = QStringLiteral("OvExport\\SaveFile");
const QString kUpdateFile = QStringLiteral("UpdateFile");

} // namespace

HRESULT ExportPlugInList::Load(const QString& folder)
{
    if (folder.isEmpty())
        return E_FAIL;
    const QStringList files = platform::FindModules(folder, QStringLiteral("kxe"));
    if (files.isEmpty())
        return E_FAIL;
    std::vector<ExportPlugIn> found;
    for (const QString& path : files) {
        platform::Module module(path);
        if (!module) {
            qWarning("Skipping the export plug-in %s: %s", qPrintable(path), qPrintable(module.errorText()));
            continue;
        }
        if (!BIND_ENTRY(module, GetInfo))
            continue;
        int32_t count = 0;
        if (FAILED(GetNumOfType(&module, &count)) || count <= 0)
            continue;
        for (int32_t type = 0; type < count; ++type) {
            auto info = std::make_shared<EXPORTINFO>();
            if (FAILED(BIND_ENTRY(module, GetInfo)(type, info.get())))
                continue;
            found.push_back({module, path, type, type == 0, info->priority, info});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.priority < b.priority; });
    m_records.insert(m_records.end(), found.begin(), found.end());
    return S_OK;
}

const ExportPlugIn* ExportPlugInList::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? &m_records[size_t(index)] : nullptr;
}

HRESULT ExportPlugInList::GetNumOfType(const platform::Module* module, int32_t* count)
{
    if (!module || !*module || !count)
        return E_INVALIDARG;
    auto* entry = BIND_ENTRY(*module, GetNumOfType);
    return entry ? entry(count) : exportplugin::kEntryMissing;
}

HRESULT ExportPlugInList::GetInfo(int index, EXPORTINFO* info) const
{
    if (!info)
        return E_INVALIDARG;
    const ExportPlugIn* record = GetAt(index);
    if (!record)
        return E_FAIL;
    auto* entry = BIND_ENTRY(record->module, GetInfo);
    return entry ? entry(record->type, info) : exportplugin::kEntryMissing;
}

HRESULT ExportPlugInList::TakeInfo(int index, EXPORTINFO* info)
{
    if (!info)
        return E_INVALIDARG;
    if (index >= 0 && index < GetCount())
        if (std::shared_ptr<EXPORTINFO> loaded = std::move(m_records[size_t(index)].loaded)) {
            *info = std::move(*loaded);
            return S_OK;
        }
    return GetInfo(index, info);
}

HRESULT ExportPlugInList::GetFileMode(int index, int32_t* mode) const
{
    if (!mode)
        return E_INVALIDARG;
    const ExportPlugIn* record = GetAt(index);
    if (!record)
        return E_FAIL;
    auto* entry = BIND_ENTRY(record->module, GetFileMode);
    return entry ? entry(record->type, mode) : exportplugin::kEntryMissing;
}

HRESULT ExportPlugInList::SetPrintMode(int index, QPrinter* printer) const
{
    if (!printer)
        return E_INVALIDARG;
    const ExportPlugIn* record = GetAt(index);
    if (!record)
        return E_FAIL;
    auto* entry = BIND_ENTRY(record->module, SetPrintMode);
    return entry ? entry(record->type, printer) : exportplugin::kEntryMissing;
}

HRESULT ExportPlugInList::CallExportOpenWindow(int index, platform::PortHandle notify, platform::PortHandle mainWindow,
                                               QList<CGFILEINFO>* files, int32_t mode) const
{
    if (!notify || !mainWindow || !files)
        return E_INVALIDARG;
    const ExportPlugIn* record = GetAt(index);
    if (!record)
        return E_FAIL;
    auto* entry = BIND_ENTRY(record->module, OpenWindow);
    if (!entry)
        return exportplugin::kEntryMissing;

    CMRemoveProfileKey(kSaveFile, kUpdateFile);
    const HRESULT hr = entry(record->type, notify, mainWindow, files, mode);
    const int64_t done = int64_t(uint32_t(index) | (SUCCEEDED(hr) ? 0x80000000u : 0u));
    platform::PostMessage(mainWindow, {OVM_EXPORT_DONE, int64_t(notify), done});
    if (SUCCEEDED(hr)) {
        const QString changed = CMGetProfileString(kSaveFile, kUpdateFile);
        if (!changed.isEmpty())
            SendCopyDataText(notify, mainWindow, OVCD_UPDATE_FILES,
                             QStringLiteral("0|A|2|") + platform::EscapeField(changed) + QStringLiteral("||"));
    }
    CMRemoveProfileKey(kSaveFile, kUpdateFile);
    CMRemoveProfileKey(QStringLiteral("OvExport"), QStringLiteral("MailModal"));
    return hr;
}

bool SendCopyDataText(platform::PortHandle from, platform::PortHandle to, uint32_t code, const QString& text)
{
    if (!from || !to || text.isEmpty())
        return false;
    const bool withCursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (withCursor)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    platform::SendMessage(to, platform::TextBlock(from, code, text));
    if (withCursor)
        QGuiApplication::restoreOverrideCursor();
    return true;
}

ExportCheck CheckExportFiles(QList<CGFILEINFO>& files)
{
    bool movies = false;
    qsizetype removed = 0;
    for (auto file = files.begin(); file != files.end();) {
        bool isMovie = false;
        if (IsSupportExport(file->path, nullptr, &isMovie)) {
            ++file;
            continue;
        }
        movies = movies || isMovie;
        ++removed;
        file = files.erase(file);
    }
    int outcome = movies ? 1 : 0;
    if (files.isEmpty())
        outcome += 2;
    if (outcome == 0 && removed > 0)
        outcome = 4;
    return ExportCheck(outcome);
}

} // namespace ovidra
