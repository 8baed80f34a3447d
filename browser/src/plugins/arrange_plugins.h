#pragma once

#include "plugins/file_scope.h"

#include <platform/module.h>
#include <platform/result.h>

#include <QIcon>
#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace ovidra {

/// One loaded arrange plug-in.
struct ArrangePlugIn
{
    platform::Module module;
    QString path;
    int32_t priority = 0;
};

/// The arrange plug-ins (`.kxa`) of the program folder in ascending priority, and the calls of their entries, each of
/// which answers for a missing entry itself. The tool bar owns one list. User-interface thread only.
class ArrangePlugInList
{
public:
    /// The priority of a plug-in that has none.
    static constexpr int32_t kDefaultPriority = 1000;

    using Record = const ArrangePlugIn*;

    /// Loads the plug-ins of `folder` and orders them. `chooser` asks which files a plug-in takes.
    ArrangePlugInList(const QString& folder, ReadImageChooser chooser);

    const std::vector<std::unique_ptr<ArrangePlugIn>>& records() const { return m_records; }
    int count() const { return int(m_records.size()); }

    int32_t GetPriority(Record record) const;
    QString GetTitle(Record record, int32_t kind, QIcon* icon = nullptr, HRESULT* result = nullptr) const;
    bool HasOpenWindow(Record record) const;
    /// Asks which files, runs the plug-in's dialog over `parent` and then has every pane refresh. Cancelling the
    /// question gives 0 and nothing else happens.
    HRESULT OpenWindow(Record record, int32_t position, QWidget* parent);

private:
    std::vector<std::unique_ptr<ArrangePlugIn>> m_records;
    ReadImageChooser m_chooser;
};

} // namespace ovidra
