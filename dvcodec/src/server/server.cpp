// The library's entries: the class factory, unloading, registration, and the options in the settings store.

#include "server/codec.h"
#include "server/registry_names.h"

#include <platform/module.h>
#include <platform/settings.h>

#include <new>

namespace vexcodec {

namespace {

class ClassFactory final : public IClassFactory
{
public:
    HRESULT QueryInterface(const IID& iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *object = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The factory lives as long as the library; its references only count as server locks.
    uint32_t AddRef() override { return static_cast<uint32_t>(++g_serverLocks); }
    uint32_t Release() override { return static_cast<uint32_t>(--g_serverLocks); }

    HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer && !(iid == IID_IUnknown))
            return CLASS_E_NOAGGREGATION;
        auto* codec = new (std::nothrow) CDvCodec(outer);
        if (!codec)
            return E_OUTOFMEMORY;
        IUnknown* inner = codec->inner();
        const HRESULT hr = inner->QueryInterface(iid, object);
        inner->Release();
        return hr;
    }
    HRESULT LockServer(bool lock) override
    {
        if (lock)
            ++g_serverLocks;
        else
            --g_serverLocks;
        return S_OK;
    }
};

ClassFactory g_factory;

// The last value of the BT.601 option that could be read in this process.
std::atomic<uint32_t> g_lastBt601Bit{0};

bool WriteDefault(const QString& key, const QString& value)
{
    return platform::settings::WriteText(key, QStringLiteral(""), value);
}

} // namespace

QString GuidText(const GUID& g)
{
    return QString::asprintf("{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2, g.Data3,
                             g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6],
                             g.Data4[7]);
}

uint32_t ReadBt601Bit()
{
    const std::optional<QString> text = platform::settings::ReadText(kCommonOptionsKey, kBt601Value);
    if (text) {
        const bool on = text->left(32).compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
        g_lastBt601Bit = on ? dvvideo::kBt601 : 0;
    }
    return g_lastBt601Bit;
}

uint32_t ReadRequestOption(bool encoder)
{
    const std::optional<uint32_t> value =
        platform::settings::ReadNumber(encoder ? kEncoderOptionsKey : kDecoderOptionsKey, kRequestValue);
    return value && *value == dvvideo::kExactConversion ? dvvideo::kExactConversion : 0;
}

HRESULT RegisterServer()
{
    const QString clsid = GuidText(CLSID_DvCodec);
    const QString className = QStringLiteral("DvCodec Class");
    const QString progId = QLatin1String(kDvCodecProgId);
    const QString independent = QLatin1String(kDvCodecVersionIndependentProgId);
    const QString classKey = ClassesKey(QStringLiteral("CLSID\\") + clsid);
    const QString module = platform::ModulePathOf(reinterpret_cast<const void*>(&RegisterServer));
    if (module.isEmpty())
        return E_FAIL;
    using platform::settings::WriteText;
    const bool written = WriteDefault(ClassesKey(progId), className) &&
                         WriteDefault(ClassesKey(progId + QStringLiteral("\\CLSID")), clsid) &&
                         WriteDefault(ClassesKey(independent), className) &&
                         WriteDefault(ClassesKey(independent + QStringLiteral("\\CLSID")), clsid) &&
                         WriteDefault(ClassesKey(independent + QStringLiteral("\\CurVer")), progId) &&
                         WriteDefault(classKey, className) &&
                         WriteDefault(classKey + QStringLiteral("\\ProgID"), progId) &&
                         WriteDefault(classKey + QStringLiteral("\\VersionIndependentProgID"), independent) &&
                         WriteDefault(classKey + QStringLiteral("\\Programmable"), QStringLiteral("")) &&
                         WriteDefault(classKey + QStringLiteral("\\InprocServer32"), module) &&
                         WriteText(classKey + QStringLiteral("\\InprocServer32"), QStringLiteral("ThreadingModel"),
                                   QStringLiteral("Free")) &&
                         WriteDefault(classKey + QStringLiteral("\\TypeLib"), GuidText(LIBID_VEXCODECLib));
    return written ? S_OK : E_FAIL;
}

HRESULT UnregisterServer()
{
    using platform::settings::RemoveKey;
    const bool removed = RemoveKey(ClassesKey(QLatin1String(kDvCodecProgId))) &&
                         RemoveKey(ClassesKey(QLatin1String(kDvCodecVersionIndependentProgId))) &&
                         RemoveKey(ClassesKey(QStringLiteral("CLSID\\") + GuidText(CLSID_DvCodec)));
    return removed ? S_OK : E_FAIL;
}

} // namespace vexcodec

PICTAVO_ENTRY HRESULT DllCanUnloadNow()
{
    return vexcodec::g_liveObjects == 0 && vexcodec::g_serverLocks == 0 ? S_OK : S_FALSE;
}

PICTAVO_ENTRY HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (!(clsid == CLSID_DvCodec))
        return CLASS_E_CLASSNOTAVAILABLE;
    return vexcodec::g_factory.QueryInterface(iid, object);
}

PICTAVO_ENTRY HRESULT DllRegisterServer()
{
    return vexcodec::RegisterServer();
}

PICTAVO_ENTRY HRESULT DllUnregisterServer()
{
    return vexcodec::UnregisterServer();
}
