#pragma once

#include <interfaces/cg_browser.h>
#include <platform/message_port.h>
#include <platform/module.h>

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QPrinter;
struct EXPORTINFO;

// The plug-ins' entries are declared in <interfaces/export_plugin.h>, which stays out of this header: other plug-in
// families name some entries alike.

namespace ovidra {

/// One export type of a loaded export plug-in. A plug-in with several types has one record for each.
struct ExportPlugIn
{
    platform::Module module;
    QString path;
    int32_t type = 0;        ///< passed first to every entry
    bool ownsModule = false; ///< set in the record of type 0 alone
    int32_t priority = 0;
    /// What the type's description was at the load, until `TakeInfo` hands it on.
    std::shared_ptr<EXPORTINFO> loaded;
};

/// The export types of the program folder's `.kxe` plug-ins in ascending priority, and the calls of their entries by
/// list index. Each call binds its entry anew and answers for a missing one itself. The export pane owns one list.
/// User-interface thread only.
class ExportPlugInList
{
public:
    /// Loads the plug-ins of `folder` and orders their types; E_FAIL when the folder holds none.
    HRESULT Load(const QString& folder);
    void Free() { m_records.clear(); }

    int GetCount() const { return int(m_records.size()); }
    /// Null for an index outside the list.
    const ExportPlugIn* GetAt(int index) const;

    static HRESULT GetNumOfType(const platform::Module* module, int32_t* count);
    HRESULT GetInfo(int index, EXPORTINFO* info) const;
    /// As `GetInfo`, but the first call for a type hands on the description that the load was given, whose pictures
    /// are drawn already, and lets it go.
    HRESULT TakeInfo(int index, EXPORTINFO* info);
    HRESULT GetFileMode(int index, int32_t* mode) const;
    HRESULT SetPrintMode(int index, QPrinter* printer) const;
    /// Runs the export of `files`, posts `OVM_EXPORT_DONE` to `mainWindow`, and has the thumbnail view renew a file
    /// that the plug-in names as changed.
    HRESULT CallExportOpenWindow(int index, platform::PortHandle notify, platform::PortHandle mainWindow,
                                 QList<CGFILEINFO>* files, int32_t mode) const;

private:
    std::vector<ExportPlugIn> m_records;
};

/// Sends `text` as a block under `code` from `from` to `to`, under the wait cursor. False, and nothing sent, when a
/// port is missing or the text is empty.
bool SendCopyDataText(platform::PortHandle from, platform::PortHandle to, uint32_t code, const QString& text);

/// What the export check of a file list found.
enum class ExportCheck : int {
    AllTaken = 0,
    MoviesLeftOut = 1,      ///< DV stills or titles were taken out; the rest goes on
    NoneLeft = 2,           ///< nothing the plug-ins can take
    OnlyMoviesLeftOut = 3,  ///< DV stills or titles alone, all taken out
    UnsupportedLeftOut = 4, ///< other files were taken out; the rest goes on
};

/// Takes out of `files` what no export plug-in can take.
ExportCheck CheckExportFiles(QList<CGFILEINFO>& files);
/// Whether the export goes on after the check.
constexpr bool ExportGoesOn(ExportCheck check)
{
    return check != ExportCheck::NoneLeft && check != ExportCheck::OnlyMoviesLeftOut;
}

} // namespace ovidra
