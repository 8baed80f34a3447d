#pragma once

// The automatic-adjustment tool as the focus view calls it. The view lies below the tools in the suite's order, so it
// does not load the tool itself: the program that hosts the view hands in a loader, and the view asks it for the
// library that its resources name, once for each use. Without a loader the focus view offers no adjustment.

#include <platform/export.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

/// What one run of the tool wrote; the tool owns it until `CloseAdjustFileList`.
struct TonevaneResult;

namespace trevant {

/// One loading of the tool, alive as long as the object. The calls are the tool's entries of the same names, for the
/// user-interface thread: the tool shows its own modal dialogs.
class IAdjustmentTool
{
public:
    virtual ~IAdjustmentTool() = default;

    /// 1 when the tool adjusted `files`, with `*result` set; 2 when it was cancelled or failed.
    virtual int32_t TonevaneEx(const QStringList& files, TonevaneResult** result) = 0;
    /// The files that a run wrote, in the order of their sources.
    virtual int32_t GetAdjustFileList(TonevaneResult* result, QStringList* written) = 0;
    /// The source of each written file, at the same place.
    virtual int32_t GetAdjustFileSources(TonevaneResult* result, QStringList* sources) = 0;
    virtual void CloseAdjustFileList(TonevaneResult* result) = 0;
    virtual int32_t GetTonevaneAttentionFlag() = 0;
    virtual int32_t SetTonevaneAttentionFlag(int32_t flag) = 0;
    virtual int32_t GetTonevaneOverwriteFlag() = 0;
};

/// Loads the tool library named `library` from the program folder; null when it cannot be loaded.
using AdjustmentToolLoader = std::function<std::unique_ptr<IAdjustmentTool>(const QString& library)>;

/// Sets the loader for every thumbnail view of the process; an empty one takes the adjustment away. Call it before
/// the view is initialized, on the user-interface thread.
PICTAVO_API void SetAdjustmentToolLoader(AdjustmentToolLoader loader);

/// The tool from the loader that was handed in; null without a loader or when the library cannot be loaded.
PICTAVO_API std::unique_ptr<IAdjustmentTool> LoadAdjustmentTool(const QString& library);

} // namespace trevant
