#pragma once

#include <vexcodec/dvcodec.h>

#include <platform/module.h>
#include <platform/settings.h>

#include <QString>

// Creating a registered object without linking its library: the class is found in the settings store by ProgID
// or CLSID, its library loaded from the path under InprocServer32, and the object made by its class factory.
namespace vexcodec {

/// Where class registrations live in the settings store.
inline QString ClassesKey(const QString& below)
{
    return QStringLiteral("Software\\Classes\\") + below;
}

/// Reads "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; false for anything else.
inline bool ParseGuid(const QString& text, GUID& guid)
{
    const QString t = text.trimmed();
    if (t.size() != 38 || t.front() != u'{' || t.back() != u'}' || t[9] != u'-' || t[14] != u'-' || t[19] != u'-' ||
        t[24] != u'-')
        return false;
    const auto hex = [&](int from, int count, bool& ok) { return t.mid(from, count).toULongLong(&ok, 16); };
    bool ok1, ok2, ok3, ok4, ok5;
    guid.Data1 = static_cast<uint32_t>(hex(1, 8, ok1));
    guid.Data2 = static_cast<uint16_t>(hex(10, 4, ok2));
    guid.Data3 = static_cast<uint16_t>(hex(15, 4, ok3));
    const unsigned long long high = hex(20, 4, ok4), low = hex(25, 12, ok5);
    if (!(ok1 && ok2 && ok3 && ok4 && ok5))
        return false;
    guid.Data4[0] = static_cast<uint8_t>(high >> 8);
    guid.Data4[1] = static_cast<uint8_t>(high);
    for (int i = 0; i < 6; ++i)
        guid.Data4[2 + i] = static_cast<uint8_t>(low >> (8 * (5 - i)));
    return true;
}

/// Creates the object registered as `name`, a ProgID ("Vexcodec.DvCodec") or a CLSID in braces, and asks it for
/// `iid`. REGDB_E_CLASSNOTREG when nothing is registered under that name or its library cannot be loaded.
inline HRESULT CreateRegisteredObject(const QString& name, const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    QString clsidText = name;
    GUID clsid{};
    if (!ParseGuid(name, clsid)) {
        const std::optional<QString> text =
            platform::settings::ReadText(ClassesKey(name + QStringLiteral("\\CLSID")), QStringLiteral(""));
        if (!text || !ParseGuid(*text, clsid))
            return REGDB_E_CLASSNOTREG;
        clsidText = text->trimmed();
    }
    const std::optional<QString> path = platform::settings::ReadText(
        ClassesKey(QStringLiteral("CLSID\\") + clsidText + QStringLiteral("\\InprocServer32")), QStringLiteral(""));
    if (!path || path->isEmpty())
        return REGDB_E_CLASSNOTREG;
    const platform::Module module(*path);
    if (!module)
        return REGDB_E_CLASSNOTREG;
    const auto getClassObject = PICTAVO_BIND(module, DllGetClassObject);
    if (!getClassObject)
        return REGDB_E_CLASSNOTREG;
    IClassFactory* factory = nullptr;
    HRESULT hr = getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(hr))
        return hr;
    hr = factory->CreateInstance(nullptr, iid, object);
    factory->Release();
    return hr;
}

} // namespace vexcodec
