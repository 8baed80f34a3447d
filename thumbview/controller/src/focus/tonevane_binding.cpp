#include "focus/tonevane_binding.h"

#include "support/resources.h"

#include <pagemodel/cubevault.h>
#include <platform/field_escape.h>
#include <toolentries/tonevane.h>

#include <QFileInfo>

namespace trevant {

namespace {

inline constexpr uint32_t kTonevaneLibrary = 7004;

} // namespace

COvTonevaneLoader::COvTonevaneLoader() : m_module(platform::Module::Library(LoadResString(kTonevaneLibrary))) {}

COvTonevaneLoader::~COvTonevaneLoader()
{
    if (m_result)
        if (auto* close = PICTAVO_BIND(m_module, CloseAdjustFileList))
            close(m_result);
}

int COvTonevaneLoader::TonevaneEx(const QStringList& files)
{
    auto* run = m_module ? m_module.entry<decltype(::TonevaneEx)>("TonevaneEx") : nullptr;
    if (!run || m_result)
        return 2;
    TonevaneResult* result = nullptr;
    const int answer = run(files, &result);
    m_result = result;
    return answer;
}

int COvTonevaneLoader::GetAdjustFileList(QStringList& written)
{
    auto* list = m_module ? m_module.entry<decltype(::GetAdjustFileList)>("GetAdjustFileList") : nullptr;
    if (!list || !m_result)
        return 0;
    return list(m_result, &written);
}

int COvTonevaneLoader::GetAdjustFileSources(QStringList& sources)
{
    auto* list = m_module ? m_module.entry<decltype(::GetAdjustFileSources)>("GetAdjustFileSources") : nullptr;
    if (!list || !m_result)
        return 0;
    return list(m_result, &sources);
}

int COvTonevaneLoader::GetTonevaneAttentionFlag()
{
    auto* get = m_module ? m_module.entry<decltype(::GetTonevaneAttentionFlag)>("GetTonevaneAttentionFlag") : nullptr;
    return get ? get() : 0;
}

int COvTonevaneLoader::SetTonevaneAttentionFlag(int flag)
{
    auto* set = m_module ? m_module.entry<decltype(::SetTonevaneAttentionFlag)>("SetTonevaneAttentionFlag") : nullptr;
    return set ? set(flag) : 0;
}

int COvTonevaneLoader::GetTonevaneOverwriteFlag()
{
    auto* get = m_module ? m_module.entry<decltype(::GetTonevaneOverwriteFlag)>("GetTonevaneOverwriteFlag") : nullptr;
    return get ? get() : 0;
}

int COvAdjustRun::Run(const QStringList& files)
{
    // A source that vanished would shift every later pair by one, so it never reaches the tool.
    QStringList sources;
    for (const QString& file : files)
        if (QFileInfo::exists(file))
            sources << file;
    COvTonevaneLoader tool;
    const int result = tool.TonevaneEx(sources);
    if (result != 1)
        return result;
    m_overwrite = tool.GetTonevaneOverwriteFlag() == 1;
    QStringList written;
    if (!tool.GetAdjustFileList(written))
        return 1;
    m_result = written;
    m_hasResult = true;
    // Each file is paired with the picture that it came from, as the tool tells. Written over its original, a file
    // is its own source; without the tool's pairs a file is renewed as it stands rather than given another record.
    QStringList origins;
    const bool paired = !m_overwrite && tool.GetAdjustFileSources(origins) && origins.size() == written.size();
    for (qsizetype i = 0; i < written.size(); ++i)
        CubevaultUpdate(paired ? origins[i] : written[i], written[i]);
    return 1;
}

HRESULT COvAdjustRun::GetUpdateText(QString& text) const
{
    if (!m_hasResult)
        return E_PENDING;
    text = QStringLiteral("0|*|1|");
    for (const QString& path : m_result)
        text += platform::EscapeField(path) + QStringLiteral("||");
    return S_OK;
}

} // namespace trevant
