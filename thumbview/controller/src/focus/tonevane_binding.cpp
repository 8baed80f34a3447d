#include "focus/tonevane_binding.h"

#include "support/resources.h"

#include <pagemodel/cubevault.h>
#include <platform/field_escape.h>

#include <QFileInfo>

namespace trevant {

namespace {

inline constexpr uint32_t kTonevaneLibrary = 7004;

} // namespace

COvTonevaneLoader::COvTonevaneLoader() : m_tool(LoadAdjustmentTool(LoadResString(kTonevaneLibrary))) {}

COvTonevaneLoader::~COvTonevaneLoader()
{
    if (m_result)
        m_tool->CloseAdjustFileList(m_result);
}

int COvTonevaneLoader::TonevaneEx(const QStringList& files)
{
    if (!m_tool || m_result)
        return 2;
    TonevaneResult* result = nullptr;
    const int answer = m_tool->TonevaneEx(files, &result);
    m_result = result;
    return answer;
}

int COvTonevaneLoader::GetAdjustFileList(QStringList& written)
{
    return m_tool && m_result ? m_tool->GetAdjustFileList(m_result, &written) : 0;
}

int COvTonevaneLoader::GetAdjustFileSources(QStringList& sources)
{
    return m_tool && m_result ? m_tool->GetAdjustFileSources(m_result, &sources) : 0;
}

int COvTonevaneLoader::GetTonevaneAttentionFlag()
{
    return m_tool ? m_tool->GetTonevaneAttentionFlag() : 0;
}

int COvTonevaneLoader::SetTonevaneAttentionFlag(int flag)
{
    return m_tool ? m_tool->SetTonevaneAttentionFlag(flag) : 0;
}

int COvTonevaneLoader::GetTonevaneOverwriteFlag()
{
    return m_tool ? m_tool->GetTonevaneOverwriteFlag() : 0;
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
