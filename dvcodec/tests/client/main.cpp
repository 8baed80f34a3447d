// A client of the codec that does not link it: registers the library, creates the codec through the settings
// store, decodes one frame by late binding, and unregisters it again.
//
//   dvcodec_client LIBRARY FRAME OUTPUT      prints one "step=result" line a step

#include <vexcodec/create.h>

#include <QFile>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const platform::Module library(QString::fromUtf8(argv[1]));
    const auto registerServer = PICTAVO_BIND(library, DllRegisterServer);
    const auto unregisterServer = PICTAVO_BIND(library, DllUnregisterServer);
    const auto canUnload = PICTAVO_BIND(library, DllCanUnloadNow);
    if (!registerServer || !unregisterServer || !canUnload)
        return 3;
    const auto report = [](const char* step, HRESULT hr) { std::printf("%s=%08X\n", step, static_cast<uint32_t>(hr)); };

    IDispatch* codec = nullptr;
    report("before",
           vexcodec::CreateRegisteredObject("Vexcodec.DvCodec", IID_IDispatch, reinterpret_cast<void**>(&codec)));
    report("register", registerServer());
    report("create",
           vexcodec::CreateRegisteredObject("Vexcodec.DvCodec", IID_IDispatch, reinterpret_cast<void**>(&codec)));
    if (!codec)
        return 4;
    report("loaded", canUnload());
    IUnknown* marshal = nullptr;
    report("marshal", codec->QueryInterface(IID_IMarshal, reinterpret_cast<void**>(&marshal)));

    QFile in(QString::fromUtf8(argv[2]));
    in.open(QIODevice::ReadOnly);
    QByteArray frame = in.readAll();
    std::vector<uint8_t> bitmap(1440 * 480);
    DvVideoInfo info;
    info.pitch = 1440;
    const char* name = "dvvideodecodeaframe";
    DISPID id = 0;
    report("names", codec->GetIDsOfNames(&name, 1, 0x409, &id));
    VARIANT arguments[4]; // the last parameter first
    arguments[3].vt = VARIANT::VT_PTR, arguments[3].pointer = frame.data();
    arguments[2].vt = VARIANT::VT_PTR, arguments[2].pointer = bitmap.data();
    arguments[1].vt = VARIANT::VT_UI4, arguments[1].ulVal = 0x41 | 0x10 | 0x20000;
    arguments[0].vt = VARIANT::VT_PTR, arguments[0].pointer = &info;
    DISPPARAMS params{arguments, 4};
    VARIANT result;
    report("invoke", codec->Invoke(id, &params, &result));
    report("decode", result.lVal);
    params.cArgs = 3;
    report("short", codec->Invoke(id, &params, &result));

    QFile out(QString::fromUtf8(argv[3]));
    out.open(QIODevice::WriteOnly);
    out.write(reinterpret_cast<const char*>(bitmap.data()), static_cast<qint64>(bitmap.size()));
    out.close();

    codec->Release();
    report("unload", canUnload());
    report("unregister", unregisterServer());
    codec = nullptr;
    report("after", vexcodec::CreateRegisteredObject("{0F1AAC3A-124E-4C4A-A05E-DEB8742761C6}", IID_IDispatch,
                                                     reinterpret_cast<void**>(&codec)));
    return 0;
}
