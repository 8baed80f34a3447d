// The component as a client sees it that does not link it: registration, creation through the settings store,
// late binding, unloading, and the object's interfaces.

#include "codec.h"
#include "streams.h"

#include <support/home.h>

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace dvtest;

TEST(DvCodecServer, ClientRegistersCreatesDecodesAndUnregisters)
{
    const QByteArray dv = EncodeWithFfmpeg("T", Format::Ntsc411, 1);
    ASSERT_EQ(dv.size(), 120000);
    const QString output = support::TestPath("bitmap.raw");
    QProcess client;
    client.start(support::TestOnlyFile("dvcodec_client"),
                 {QCoreApplication::applicationDirPath() + "/libVexcodec.so", Keep(dv, "frame.dv"), output});
    ASSERT_TRUE(client.waitForFinished(60000));
    EXPECT_EQ(client.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(client.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              QStringList({"before=80040154", "register=00000000", "create=00000000", "loaded=00000001",
                           "marshal=80004002", "names=00000000", "invoke=00000000", "decode=00000000", "short=8002000E",
                           "unload=00000000", "unregister=00000000", "after=80040154"}));

    Codec codec = MakeCodec();
    const auto direct = Decode(*codec, FrameAt(dv, 0, 120000), 0x41 | 0x10 | 0x20000, 1440, 1440 * 480);
    const QByteArray late = support::ReadFile(output);
    EXPECT_TRUE(late.size() == 1440 * 480 &&
                std::equal(direct.begin(), direct.end(), late.begin(),
                           [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); }));
}

// An aggregated object answers through its outer object, and refuses to be made for any interface but IUnknown.
TEST(DvCodecServer, Aggregation)
{
    struct Outer : IUnknown
    {
        IUnknown* inner = nullptr;
        int references = 1;
        HRESULT QueryInterface(const IID& iid, void** object) override { return inner->QueryInterface(iid, object); }
        uint32_t AddRef() override { return ++references; }
        uint32_t Release() override { return --references; }
    } outer;
    IClassFactory* factory = nullptr;
    ASSERT_EQ(DllGetClassObject(CLSID_DvCodec, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    void* refused = nullptr;
    EXPECT_EQ(factory->CreateInstance(&outer, IID_IDvCodec, &refused), CLASS_E_NOAGGREGATION);
    ASSERT_EQ(factory->CreateInstance(&outer, IID_IUnknown, reinterpret_cast<void**>(&outer.inner)), S_OK);
    IDvCodec* codec = nullptr;
    ASSERT_EQ(outer.QueryInterface(IID_IDvCodec, reinterpret_cast<void**>(&codec)), S_OK);
    EXPECT_EQ(outer.references, 2); // the interface counts on the outer object
    codec->Release();
    EXPECT_EQ(outer.references, 1);
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    outer.inner->Release();
    factory->Release();
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
    IUnknown* none = nullptr;
    EXPECT_EQ(DllGetClassObject(IID_IDvCodec, IID_IClassFactory, reinterpret_cast<void**>(&none)),
              CLASS_E_CLASSNOTAVAILABLE);
}

} // namespace
