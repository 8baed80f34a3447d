#include "widgets/preset_fonts.h"

#include <cubelume/resources.h>

namespace cubelume {

namespace {

constexpr uint32_t kHeightString = 9029;
constexpr uint32_t kBoldString = 9033;
constexpr uint32_t kRegularString = 9034;

} // namespace

CPresetFont::CPresetFont(const char* className, uint32_t weightString) : m_weightString(weightString)
{
    SetClassName(QString::fromLatin1(className));
}

HRESULT CPresetFont::LoadSettings()
{
    if (m_weightString) {
        bool ok = false;
        const int weight = trevantres::String(m_weightString).toInt(&ok);
        if (ok && weight > 0)
            m_weight = weight;
    }
    if (m_height == 0) {
        bool ok = false;
        const int height = trevantres::String(kHeightString).toInt(&ok);
        if (!ok)
            return E_FAIL;
        m_height = height;
    }
    return S_OK;
}

HRESULT CPresetFont::Create()
{
    LoadSettings();
    if (m_height == 0)
        m_height = -ApplicationFontHeight();
    return CQBFont::Create();
}

CQBFont& FocusFileNameFont()
{
    static CPresetFont font("CFocusFileNameFont", 0);
    return font;
}

CQBFont& PageFont()
{
    static CPresetFont font("CPageFont", kBoldString);
    return font;
}

CQBFont& TitleFont()
{
    static CPresetFont font("CTitleFont", kBoldString);
    return font;
}

CQBFont& ItemFont()
{
    static CPresetFont font("CItemFont", kRegularString);
    return font;
}

} // namespace cubelume
