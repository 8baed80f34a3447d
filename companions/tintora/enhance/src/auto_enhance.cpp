#include <autoenhance/auto_enhance.h>

#include <tintora/tintora.h>

#include <new>
#include <vector>

CAutoEnhanceLib::CAutoEnhanceLib() : m_module(platform::Module::Library(QStringLiteral("Tintora"))) {}

CAutoEnhanceLib::CAutoEnhanceLib(const QString& file) : m_module(file) {}

const CAutoEnhanceLib& CAutoEnhanceLib::Shared()
{
    static const CAutoEnhanceLib library;
    return library;
}

void* CAutoEnhanceLib::GetProc(const char* name) const
{
    return m_module ? m_module.entry<void>(name) : nullptr;
}

HRESULT CAutoEnhanceLib::AutoGainControl(const void* source, void* destination, size_t size) const
{
    const auto entry = m_module.entry<decltype(::AutoGainControl)>("AutoGainControl");
    return m_module && entry ? entry(source, destination, size, 0) : E_PENDING;
}

HRESULT CAutoEnhanceLib::AutoContrastTrans(const void* source, void* destination, size_t size,
                                           const TintoraToneParameters& parameters) const
{
    const auto entry = m_module.entry<decltype(::AutoContrastTrans)>("AutoContrastTrans");
    return m_module && entry ? entry(source, destination, size, &parameters) : E_PENDING;
}

HRESULT CAutoEnhanceLib::RegulateColor(const void* source, void* destination, size_t size) const
{
    const auto entry = m_module.entry<decltype(::RegulateColor)>("RegulateColor");
    return m_module && entry ? entry(source, destination, size, 0, 0, 0, 0, 0) : E_PENDING;
}

HRESULT CAutoEnhanceLib::Sharpness(const void* source, void* destination, size_t size) const
{
    const auto entry = m_module.entry<decltype(::Sharpness)>("Sharpness");
    return m_module && entry ? entry(source, destination, size, 0) : E_PENDING;
}

HRESULT CAutoEnhance::Apply(const BITMAPINFOHEADER* source, BITMAPINFOHEADER* destination, size_t size) const
{
    if (!source || !destination || size == 0)
        return E_INVALIDARG;
    std::vector<uint8_t> work;
    try {
        work.resize(size);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    if (!m_library.IsLoaded())
        return E_OUTOFMEMORY;

    TintoraToneParameters parameters;
    parameters.strength = m_strength;
    const HRESULT gain = m_library.AutoGainControl(source, work.data(), size);
    const HRESULT contrast = m_library.AutoContrastTrans(work.data(), destination, size, parameters);
    const HRESULT color = m_library.RegulateColor(destination, work.data(), size);
    const HRESULT sharpness = m_library.Sharpness(work.data(), destination, size);
    for (const HRESULT result : {sharpness, color, contrast, gain}) {
        if (FAILED(result))
            return result;
    }
    return S_OK;
}
