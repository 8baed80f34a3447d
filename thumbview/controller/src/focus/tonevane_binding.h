#pragma once

// The automatic-adjustment tool as the focus view uses it: loaded through the host's loader for one use at a time,
// and one run of it over a list of pictures. User-interface thread only: the tool shows its own modal dialogs.

#include <controller/adjustment_tool.h>
#include <platform/result.h>

#include <QString>
#include <QStringList>

#include <memory>

namespace trevant {

/// The tool, loaded for as long as the object lives. An entry that the tool lacks answers as if nothing was done.
class COvTonevaneLoader
{
public:
    /// Loads the library that the view's resources name.
    COvTonevaneLoader();
    virtual ~COvTonevaneLoader();
    COvTonevaneLoader(const COvTonevaneLoader&) = delete;
    COvTonevaneLoader& operator=(const COvTonevaneLoader&) = delete;

    /// 1 when the tool adjusted the files; 2 when it was cancelled, failed, is missing, or a result is still held.
    int TonevaneEx(const QStringList& files);
    /// The files that the last run wrote, in the order of their sources; 0 when there is no result.
    int GetAdjustFileList(QStringList& written);
    /// The source of each of those files, at the same place; 0 when there is no result.
    int GetAdjustFileSources(QStringList& sources);
    int GetTonevaneAttentionFlag();
    int SetTonevaneAttentionFlag(int flag);
    int GetTonevaneOverwriteFlag();

private:
    std::unique_ptr<IAdjustmentTool> m_tool;
    TonevaneResult* m_result = nullptr;
};

/// One adjustment of a list of pictures, with the media database brought up to date for the files written.
class COvAdjustRun
{
public:
    virtual ~COvAdjustRun() = default;

    /// 1 when done (also when the tool could not tell what it wrote), 2 when cancelled or failed. Files that no longer
    /// exist are left out before the tool sees the list.
    int Run(const QStringList& files);
    /// The files written; empty before a successful run.
    const QStringList& GetResult() const { return m_result; }
    bool HasResult() const { return m_hasResult; }
    /// Whether the tool wrote over the originals.
    bool GetOverwrite() const { return m_overwrite; }
    /// The update-files text that announces the files written; `E_PENDING` before a successful run.
    HRESULT GetUpdateText(QString& text) const;

private:
    QStringList m_result;
    bool m_hasResult = false;
    bool m_overwrite = false;
};

} // namespace trevant
