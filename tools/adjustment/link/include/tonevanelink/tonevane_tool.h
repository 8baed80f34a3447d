#pragma once

// Headers alone, so that the browser and the thumbnail view's tests each link the view as they do.

#include <controller/adjustment_tool.h>
#include <platform/module.h>
#include <toolentries/tonevane.h>

#include <QString>

#include <memory>
#include <utility>

namespace tonevanelink {

namespace detail {

// The member functions bear the entries' names, so the entries are bound by their global declarations.
class TonevaneTool final : public trevant::IAdjustmentTool
{
public:
    explicit TonevaneTool(platform::Module module) : m_module(std::move(module)) {}

    int32_t TonevaneEx(const QStringList& files, TonevaneResult** result) override
    {
        auto* run = m_module.entry<decltype(::TonevaneEx)>("TonevaneEx");
        return run ? run(files, result) : 2;
    }
    int32_t GetAdjustFileList(TonevaneResult* result, QStringList* written) override
    {
        auto* list = m_module.entry<decltype(::GetAdjustFileList)>("GetAdjustFileList");
        return list ? list(result, written) : 0;
    }
    int32_t GetAdjustFileSources(TonevaneResult* result, QStringList* sources) override
    {
        auto* list = m_module.entry<decltype(::GetAdjustFileSources)>("GetAdjustFileSources");
        return list ? list(result, sources) : 0;
    }
    void CloseAdjustFileList(TonevaneResult* result) override
    {
        if (auto* close = m_module.entry<decltype(::CloseAdjustFileList)>("CloseAdjustFileList"))
            close(result);
    }
    int32_t GetTonevaneAttentionFlag() override
    {
        auto* get = m_module.entry<decltype(::GetTonevaneAttentionFlag)>("GetTonevaneAttentionFlag");
        return get ? get() : 0;
    }
    int32_t SetTonevaneAttentionFlag(int32_t flag) override
    {
        auto* set = m_module.entry<decltype(::SetTonevaneAttentionFlag)>("SetTonevaneAttentionFlag");
        return set ? set(flag) : 0;
    }
    int32_t GetTonevaneOverwriteFlag() override
    {
        auto* get = m_module.entry<decltype(::GetTonevaneOverwriteFlag)>("GetTonevaneOverwriteFlag");
        return get ? get() : 0;
    }

private:
    platform::Module m_module;
};

} // namespace detail

/// Loads the adjustment tool `library` ("Tonevane") from the program folder for the thumbnail view's focus windows,
/// which take it through `trevant::SetAdjustmentToolLoader`; null when the library cannot be loaded. An entry that
/// the library lacks answers as if nothing was done.
inline std::unique_ptr<trevant::IAdjustmentTool> LoadTonevane(const QString& library)
{
    platform::Module module = platform::Module::Library(library);
    if (!module)
        return nullptr;
    return std::make_unique<detail::TonevaneTool>(std::move(module));
}

} // namespace tonevanelink
