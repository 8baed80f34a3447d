// The component as a client sees it: registration, creation through the settings store, late binding, unloading.

#include <vexcodec/create.h>

#include "streams.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace dvtest;

template <class Function>
Function* Entry(const platform::Module& module, const char* name)
{
    return module.entry<Function>(name);
}

TEST(DvCodecServer, RegistersCreatesDecodesThroughInvokeAndUnloads)
{
    const platform::Module library = platform::Module::Library("Vexcodec");
    ASSERT_TRUE(library) << library.errorText().toStdString();
    const auto registerServer = PICTAVO_BIND(library, DllRegisterServer);
    const auto unregisterServer = PICTAVO_BIND(library, DllUnregisterServer);
    const auto canUnload = PICTAVO_BIND(library, DllCanUnloadNow);
    ASSERT_TRUE(registerServer && unregisterServer && canUnload);

    IDvCodec* codec = nullptr;
    EXPECT_EQ(vexcodec::CreateRegisteredObject("Vexcodec.DvCodec", IID_IDvCodec, reinterpret_cast<void**>(&codec)),
              REGDB_E_CLASSNOTREG);
    ASSERT_EQ(registerServer(), S_OK);
    EXPECT_EQ(platform::settings::ReadText("Software\\Classes\\Vexcodec.DvCodec\\CurVer", ""), "Vexcodec.DvCodec.1");
    EXPECT_EQ(platform::settings::ReadText(
                  "Software\\Classes\\CLSID\\{0F1AAC3A-124E-4C4A-A05E-DEB8742761C6}\\InprocServer32", "ThreadingModel"),
              "Free");

    ASSERT_EQ(vexcodec::CreateRegisteredObject("Vexcodec.DvCodec", IID_IDvCodec, reinterpret_cast<void**>(&codec)),
              S_OK);
    ASSERT_NE(codec, nullptr);
    EXPECT_EQ(canUnload(), S_FALSE);

    IUnknown* marshal = nullptr;
    EXPECT_EQ(codec->QueryInterface(IID_IMarshal, reinterpret_cast<void**>(&marshal)), E_NOINTERFACE);
    IDispatch* dispatch = nullptr;
    ASSERT_EQ(codec->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);

    const QByteArray dv = EncodeWithFfmpeg("T", Format::Ntsc411, 1);
    ASSERT_EQ(dv.size(), 120000);
    std::vector<uint8_t> direct(720 * 2 * 480), late(720 * 2 * 480, 0x55);
    DvVideoInfo info;
    info.pitch = 1440;
    const uint32_t request = 0x41 | 0x10 | 0x20000;
    ASSERT_EQ(codec->DvVideoDecodeAFrame(reinterpret_cast<const uint8_t*>(dv.data()), direct.data(), request, &info),
              S_OK);

    const char* name = "DvVideoDecodeAFrame";
    DISPID id = 0;
    ASSERT_EQ(dispatch->GetIDsOfNames(&name, 1, 0x409, &id), S_OK);
    EXPECT_EQ(id, DISPID_DvVideoDecodeAFrame);
    VARIANT arguments[4]; // last parameter first
    arguments[3].vt = VARIANT::VT_PTR, arguments[3].pointer = const_cast<char*>(dv.data());
    arguments[2].vt = VARIANT::VT_PTR, arguments[2].pointer = late.data();
    arguments[1].vt = VARIANT::VT_UI4, arguments[1].ulVal = request;
    arguments[0].vt = VARIANT::VT_PTR, arguments[0].pointer = &info;
    DISPPARAMS params{arguments, 4};
    VARIANT result;
    ASSERT_EQ(dispatch->Invoke(id, &params, &result), S_OK);
    EXPECT_EQ(result.lVal, S_OK);
    EXPECT_EQ(late, direct);
    params.cArgs = 3;
    EXPECT_EQ(dispatch->Invoke(id, &params, &result), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(dispatch->Invoke(14, nullptr, &result), DISP_E_MEMBERNOTFOUND);

    dispatch->Release();
    codec->Release();
    EXPECT_EQ(canUnload(), S_OK);

    ASSERT_EQ(unregisterServer(), S_OK);
    codec = nullptr;
    EXPECT_EQ(vexcodec::CreateRegisteredObject("{0F1AAC3A-124E-4C4A-A05E-DEB8742761C6}", IID_IDvCodec,
                                               reinterpret_cast<void**>(&codec)),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(codec, nullptr);
}

} // namespace
