#include "plugins/arrange_plugins.h"

#include <cmlib/window_messages.h>
#include <interfaces/arrange_plugin.h>
#include <platform/message_port.h>

// The host's own operations share the entries' names, so each entry is named from the global scope.
#define BIND_ENTRY(module, name) (module).entry<decltype(::name)>(#name)

namespace ovidra {

ArrangePlugInList::ArrangePlugInList(const QString& folder, ReadImageChooser chooser) : m_chooser(std::move(chooser))
{
    for (const QString& path : platform::FindModules(folder, QStringLiteral("kxa"))) {
        auto record = std::make_unique<ArrangePlugIn>();
        record->module = platform::Module(path);
        if (!record->module) {
            qWarning("Skipping the arrange plug-in %s: %s", qPrintable(path), qPrintable(record->module.errorText()));
            continue;
        }
        record->path = path;
        record->priority = GetPriority(record.get());
        m_records.push_back(std::move(record));
    }
    // Equal priorities keep the order in which the folder lists them.
    std::stable_sort(m_records.begin(), m_records.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
}

int32_t ArrangePlugInList::GetPriority(Record record) const
{
    int32_t priority = 0;
    if (record && record->module)
        if (auto* entry = BIND_ENTRY(record->module, GetPriority))
            entry(&priority);
    return priority == 0 ? kDefaultPriority : priority;
}

QString ArrangePlugInList::GetTitle(Record record, int32_t kind, QIcon* icon, HRESULT* result) const
{
    HRESULT hr = arrangeplugin::kModuleNotLoaded;
    QString title;
    if (record && record->module) {
        hr = arrangeplugin::kEntryMissing;
        if (auto* entry = BIND_ENTRY(record->module, GetTitle)) {
            QIcon picture;
            hr = entry(kind, &title, &picture);
            if (FAILED(hr))
                title.clear();
            else if (icon)
                *icon = picture;
        }
    }
    if (result)
        *result = hr;
    return title;
}

bool ArrangePlugInList::HasOpenWindow(Record record) const
{
    return record && record->module && BIND_ENTRY(record->module, OpenWindow);
}

HRESULT ArrangePlugInList::OpenWindow(Record record, int32_t position, QWidget* parent)
{
    if (!record || !record->module)
        return arrangeplugin::kModuleNotLoaded;
    auto* entry = BIND_ENTRY(record->module, OpenWindow);
    if (!entry)
        return arrangeplugin::kEntryMissing;
    const std::optional<int> choice = m_chooser ? m_chooser(parent, 0, 0) : std::optional<int>(0);
    if (!choice)
        return S_OK;
    const HRESULT hr = entry(position, parent, ScopeOfReadImageChoice(*choice));
    // The dialog may have changed the database even when it ended with Cancel.
    const platform::PortHandle main = platform::MainWindowPort();
    platform::PostMessage(main, {OVM_REFRESH, int64_t(main), 4});
    return hr;
}

} // namespace ovidra
