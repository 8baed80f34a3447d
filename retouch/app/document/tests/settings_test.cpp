#include <retouchdoc/settings.h>

#include <support/home.h>
#include <support/programs.h>

#include <platform/dialog_folder.h>
#include <platform/folders.h>
#include <platform/settings.h>

#include <QDir>

#include <gtest/gtest.h>

using namespace basisel;
using namespace letterel;
using namespace sketchel;
using namespace retouch;

namespace {

const QString kBase = QStringLiteral("SOFTWARE\\Tessavo\\Ovidra2\\Retouchio\\");

} // namespace

TEST(RetouchSettings, EveryValueHasItsDefaultInAnEmptyStore)
{
    LoadSettings();
    EXPECT_EQ(RegistryBase(), kBase);
    EXPECT_EQ(GetLayoutDir(), QString());
    EXPECT_EQ(GetPhotoDir(), QString());
    EXPECT_EQ(GetTextureDir(), QString());
    EXPECT_EQ(GetTextStyleDir(), QString());
    EXPECT_EQ(GetCmdLineArgs(), QString());
    EXPECT_EQ(GetQrtFileName(), QString());
    EXPECT_TRUE(GetBackgroundPhotos().isEmpty());
    EXPECT_EQ(GetLastDir(FileDialog::Open), platform::DialogStartFolder());
    EXPECT_EQ(GetLastDir(FileDialog::Save), platform::DialogStartFolder());

    const AttributeSets& sets = Attributes();
    const ATR_TXT_2D& t = sets.defaultTextAttr;
    EXPECT_EQ(t.FontName(), ATR_TXT_2D().FontName());
    EXPECT_EQ(std::vector<int>({t.sizeX,          t.sizeY,     t.bold,
                                t.italic,         t.fillType,  int(t.fillColour),
                                t.fillOpacity,    t.shadow,    int(t.shadowColour),
                                t.shadowOpacity,  t.shadowX,   t.shadowY,
                                t.shadowSoftness, t.edge,      int(t.edgeColour),
                                t.edgeOpacity,    t.edgeWidth, t.edgeSoftness,
                                t.align,          t.orient}),
              std::vector<int>({20, 20, 0, 0, 0, 0, 100, 0, 0, 100, 5, 5, 0, 0, 0, 100, 1, 0, 0, 0}));
    const CLR_GRAD& g = t.fillGradient;
    EXPECT_EQ(std::vector<int>({g.colourSpace, g.interpolation, g.shadeDirection, int(g.colour1), int(g.colour2)}),
              std::vector<int>({0, 0, 0, 0, 0xFFFFFF}));
    EXPECT_EQ(t.fillTexture, QString());
    const VECSHAPE& s = sets.defaultTextShape;
    EXPECT_EQ(s.shape, 0);
    EXPECT_EQ(s.options, 0u);
    EXPECT_EQ(s.attributes, (SHPATR{1, 1, 0, 0, 100, 0xFFFFFF, 100}));
    EXPECT_EQ(sets.defaultDrawAttr, (SHPATR{1, 1, 0, 0, 100, 0xFFFFFF, 100}));
    EXPECT_EQ(sets.currentDrawAttr, sets.defaultDrawAttr);
    EXPECT_TRUE(sets.currentTextAttr == sets.defaultTextAttr);
    EXPECT_EQ(sets.currentTextShape, sets.defaultTextShape);
    EXPECT_EQ(ScreenMarginX(), 3);
    EXPECT_EQ(ScreenMarginY(), 3);
    EXPECT_GT(GetPixelLimit(), int64_t{1} << 28);
}

TEST(RetouchSettings, StoredNumbersFillNarrowFieldsByTheirLowBits)
{
    const QString key = kBase + QStringLiteral("DfaTxt");
    platform::settings::WriteNumber(key, QStringLiteral("nSizeX"), 65556);
    platform::settings::WriteNumber(key, QStringLiteral("bBold"), 0x101);
    platform::settings::WriteNumber(key, QStringLiteral("nSdwX"), uint32_t(-3));
    platform::settings::WriteText(key, QStringLiteral("szFont"), QStringLiteral("DejaVu Sans"));
    LoadSettings();
    const ATR_TXT_2D& t = Attributes().defaultTextAttr;
    EXPECT_EQ(t.sizeX, 20);
    EXPECT_EQ(t.bold, 1);
    EXPECT_EQ(t.shadowX, -3);
    EXPECT_EQ(t.FontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(t.charSet, 1);

    // Saving writes a 16-bit field sign-extended.
    Attributes().defaultTextAttr.shadowY = -7;
    ASSERT_TRUE(SaveDefaultTextAttr());
    EXPECT_EQ(platform::settings::ReadNumber(key, QStringLiteral("nSdwY")), uint32_t(-7));
    EXPECT_EQ(platform::settings::ReadNumber(key, QStringLiteral("shpAtr_clrFill")), 0xFFFFFFu);
}

TEST(RetouchSettings, BackgroundPhotosGoAsFarAsTheirCount)
{
    const QString key = kBase + QStringLiteral("IPC");
    struct Case
    {
        uint32_t count;
        QStringList expected;
    };
    platform::settings::WriteText(key, QStringLiteral("BgFileName_01"), QStringLiteral("/p/1.jpg"));
    platform::settings::WriteText(key, QStringLiteral("BgFileName_03"), QStringLiteral("/p/3.jpg"));
    platform::settings::WriteText(key, QStringLiteral("BgFileName_04"), QStringLiteral("/p/4.jpg"));
    for (const Case& c : {Case{3, {"/p/1.jpg", "", "/p/3.jpg"}}, Case{0, {}}, Case{uint32_t(-1), {}},
                          // A count far beyond the names stops at the last one that exists.
                          Case{2000000000, {"/p/1.jpg", "", "/p/3.jpg", "/p/4.jpg"}}}) {
        platform::settings::WriteNumber(key, QStringLiteral("BgFileNum"), c.count);
        EXPECT_EQ(GetBackgroundPhotos(), c.expected) << c.count;
    }
}

TEST(RetouchSettings, ASecondInstanceSeesWhatWasWritten)
{
    LoadSettings();
    ASSERT_TRUE(SetCmdLineArgs(QStringLiteral("-w 12 /p/a b.jpg")));
    Attributes().defaultTextAttr.sizeX = 33;
    Attributes().defaultTextShape.shape = kShapeEllipse;
    ASSERT_TRUE(SaveDefaultTextAttr());
    Attributes().defaultDrawAttr.lineWidth = 7;
    ASSERT_TRUE(SaveDefaultDrawAttr());
    ASSERT_TRUE(SetLastDir(FileDialog::Save, QStringLiteral("/p/saved")));
    ASSERT_TRUE(SetFileSaved(QStringLiteral("/p/page.qrt")));

    const support::ToolResult peer =
        support::RunTool(support::TestOnlyFile(QStringLiteral("retouch_settings_peer")), {});
    ASSERT_EQ(peer.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(peer.output).split(u'\n'), (QStringList{"-w 12 /p/a b.jpg", "33 50", "7", ""}));
    EXPECT_EQ(GetLastDir(FileDialog::Save), QStringLiteral("/p/saved"));
    EXPECT_EQ(platform::settings::ReadText(kBase + QStringLiteral("IPC"), QStringLiteral("FileSaved")),
              QStringLiteral("/p/page.qrt"));
}

TEST(RetouchSettings, TheBrowsersDataFoldersAreSeen)
{
    // The browser writes them through its profile, under the same key in another case.
    platform::settings::WriteText(QStringLiteral("Software\\Tessavo\\Ovidra2\\Retouchio\\DataDir"),
                                  QStringLiteral("LayDir"), QStringLiteral("/share/layouts"));
    EXPECT_EQ(GetLayoutDir(), QStringLiteral("/share/layouts"));
}

TEST(RetouchSettings, TheIniFileMovesTheBaseKey)
{
    // The program folder and the base key hold for the whole process.
    if (support::RunInOwnProcess())
        return;
    const QString folder = support::MakeFolder(QStringLiteral("program"));
    support::WriteFile(folder + QStringLiteral("/retouchio.ini"),
                       "[Registry]\nPosition=SOFTWARE\\Elsewhere\\Retouch\\\n");
    platform::SetProgramFolder(folder);
    EXPECT_EQ(ReadRegistryBase(), QStringLiteral("SOFTWARE\\Elsewhere\\Retouch\\"));
    LoadSettings();
    platform::settings::WriteText(QStringLiteral("SOFTWARE\\Elsewhere\\Retouch\\IPC"), QStringLiteral("QrtFileName"),
                                  QStringLiteral("/p/x.qrt"));
    EXPECT_EQ(GetQrtFileName(), QStringLiteral("/p/x.qrt"));
}

TEST(RetouchSettings, LimitsAndExtensions)
{
    EXPECT_EQ(ScreenMarginFor(96), 3);
    EXPECT_EQ(ScreenMarginFor(120), 4);
    EXPECT_EQ(PixelLimitFor(uint64_t{256} << 20), 44739242);
    EXPECT_EQ(PixelLimitFor(uint64_t{64} << 30), int64_t{11453246122});

    EXPECT_EQ(FileExtensionOf(QStringLiteral("/a.b/Photo.JPG")), QStringLiteral("jpg"));
    EXPECT_EQ(FileExtensionOf(QStringLiteral("/a.b/Photo")), QString());
    EXPECT_TRUE(HasExtension(QStringLiteral("/p/page.QRT"), QStringLiteral("qrt")));
    EXPECT_FALSE(HasExtension(QStringLiteral("/p.qrt/page"), QStringLiteral("qrt")));
    EXPECT_FALSE(HasExtension(QString(), QStringLiteral("qrt")));
}
