#include "settings_window.h"
#include "texts.h"

#include <burnlink/burnlink.h>

#include <platform/language.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QComboBox>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using support::TestPath;

/// Keeps what a writing reports.
class Recorded : public burnlink::Report
{
public:
    void text(int32_t id, const QString& text) override
    {
        ids.push_back(id);
        texts += text;
    }
    void range(int32_t lower, int32_t upper) override { ranges.push_back({lower, upper}); }
    void position(int32_t position) override { positions.push_back(position); }

    std::vector<int32_t> ids;
    QStringList texts;
    std::vector<std::pair<int32_t, int32_t>> ranges;
    std::vector<int32_t> positions;
};

/// A small site as the homepage creator stages it, with a picture big enough for several progress steps.
QString StageSite()
{
    const QString site = support::MakeFolder(TestPath("staged"));
    support::WriteFile(site + "/index.html", "<html><a href=\"picture/page1.html\">1</a></html>\n");
    support::WriteFile(site + "/autorun.inf", "[autorun]\r\nopen=index.html\r\n");
    support::WriteFile(site + "/picture/page1.html", "<html><img src=\"photo_with_a_long_name_0001.jpg\"></html>\n");
    support::SavePicture(site + "/picture/photo_with_a_long_name_0001.jpg",
                         support::PhotoLikePicture(QSize(1600, 1200)));
    support::WriteFile(site + "/picture/thumbs/旅行.jpg", QByteArray(3 * 1024 * 1024, 'x'));
    return site;
}

/// The volume names of an image as its primary and its Joliet descriptors hold them, blanks at the end dropped.
struct VolumeNames
{
    QString primary;
    QString joliet;
};
VolumeNames ReadVolumeNames(const QString& image)
{
    constexpr int kSector = 2048;
    const QByteArray bytes = support::ReadFile(image);
    VolumeNames names;
    for (qsizetype at = 16 * kSector; at + kSector <= bytes.size() && uchar(bytes[at]) != 255; at += kSector) {
        const QByteArray field = bytes.mid(at + 40, 32);
        if (bytes[at] == 1) {
            names.primary = QString::fromLatin1(field).trimmed();
        } else if (bytes[at] == 2 && bytes.mid(at + 88, 3).startsWith("%/")) {
            QString text;
            for (int i = 0; i + 1 < field.size(); i += 2)
                text += QChar(char16_t(uchar(field[i]) << 8 | uchar(field[i + 1])));
            names.joliet = text.trimmed();
        }
    }
    return names;
}

QStringList RelativeFiles(const QString& root)
{
    QStringList files;
    QDirIterator walk(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files += walk.next().mid(root.size() + 1);
    files.sort();
    return files;
}

QString Xorriso(const QStringList& arguments)
{
    const support::ToolResult result = support::RunTool("xorriso", arguments);
    EXPECT_EQ(result.exitCode, 0) << result.errors.constData();
    return QString::fromUtf8(result.output + result.errors);
}

TEST(Burnlink, WritesTheStagedSiteWithJolietAndRockRidgeNamesOnAFileRecorder)
{
    const QString site = StageSite();
    const QString image = TestPath("disc.iso");
    support::WriteFile(image, QByteArray(4096, 'o')); // an old image is overwritten, as a blank disc would be
    qputenv("PICTAVO_RECORDER", QFile::encodeName("stdio:" + image));
    ASSERT_EQ(CheckRecoder(), 1);
    EXPECT_EQ(DiscUsedBytes(), 0) << "a file recorder is a blank disc";

    Recorded report;
    ASSERT_EQ(CreateCDR(site, "Trip 2004", &report), kBurnlinkWritten) << report.texts.join('\n').toStdString();
    ASSERT_GE(report.ids.size(), 2u);
    EXPECT_EQ(report.ids.front(), 191);
    EXPECT_EQ(report.texts.front(), "Preparing for writing...");
    EXPECT_EQ(report.ids[1], 192);
    EXPECT_EQ(report.ranges, (std::vector<std::pair<int32_t, int32_t>>{{0, 100}}));
    ASSERT_FALSE(report.positions.empty());
    EXPECT_EQ(report.positions.back(), 100);
    EXPECT_TRUE(std::is_sorted(report.positions.begin(), report.positions.end()));

    const VolumeNames names = ReadVolumeNames(image);
    EXPECT_EQ(names.primary, "TRIP_2004");
    EXPECT_EQ(names.joliet, "Trip 2004");

    // Rock Ridge gives the names and the contents back as they were.
    const QString extracted = TestPath("extracted");
    Xorriso({"-osirrox", "on", "-indev", image, "-extract", "/", extracted});
    const QStringList files = RelativeFiles(site);
    EXPECT_EQ(RelativeFiles(extracted), files);
    for (const QString& file : files)
        EXPECT_EQ(support::ReadFile(extracted + '/' + file), support::ReadFile(site + '/' + file))
            << file.toStdString();

    // So does Joliet, which other systems read.
    const QString joliet = Xorriso({"-rockridge", "off", "-joliet", "on", "-indev", image, "-find", "/", "-type", "f"});
    for (const QString& file : files)
        EXPECT_TRUE(joliet.contains("'/" + file + "'")) << file.toStdString() << "\n" << joliet.toStdString();
}

TEST(Burnlink, TheVolumeNameIsCutBetweenCharactersAndPrimaryInISO9660Characters)
{
    const QString site = support::MakeFolder(TestPath("site"));
    support::WriteFile(site + "/index.html", "<html></html>");
    // The name is cut at 32 bytes between characters; Joliet keeps 16 of them, the primary descriptor 32 capitals,
    // digits and "_".
    const struct
    {
        QString given;
        QString primary;
        QString joliet;
    } cases[] = {
        {QString(40, 'a'), QString(32, 'A'), QString(16, 'a')},
        {"Trip " + QString(14, u'旅'), "TRIP_" + QString(9, '_'), "Trip " + QString(9, u'旅')},
        {"Mai/Juni 2004: Sée", "MAI_JUNI_2004__S_E", "Mai/Juni 2004: S"},
    };
    for (const auto& test : cases) {
        const QString image = TestPath("name.iso");
        qputenv("PICTAVO_RECORDER", QFile::encodeName("stdio:" + image));
        ASSERT_EQ(CreateCDR(site, test.given, nullptr), kBurnlinkWritten);
        const VolumeNames names = ReadVolumeNames(image);
        EXPECT_EQ(names.primary, test.primary) << test.given.toStdString();
        EXPECT_EQ(names.joliet, test.joliet) << test.given.toStdString();
    }
}

TEST(Burnlink, WithoutARecorderNothingIsWrittenAndTheReasonIsTold)
{
    const QString site = support::MakeFolder(TestPath("site"));
    support::WriteFile(site + "/index.html", "<html></html>");
    const QString readOnly = support::WriteFile(TestPath("read-only.iso"), "");
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    for (const QString& recorder :
         {"stdio:" + TestPath() + "/no/such/folder/disc.iso", "stdio:" + TestPath(), "stdio:" + readOnly}) {
        qputenv("PICTAVO_RECORDER", QFile::encodeName(recorder));
        EXPECT_EQ(CheckRecoder(), 0) << recorder.toStdString();
        EXPECT_EQ(DiscUsedBytes(), -1) << recorder.toStdString();
        Recorded report;
        EXPECT_EQ(CreateCDR(site, "Trip", &report), 169);
        EXPECT_EQ(report.texts.last(), "Could not find a drive that can write onto a CD.");
    }

    // A staged folder that went away fails the writing; it is not reported as written.
    qputenv("PICTAVO_RECORDER", QFile::encodeName("stdio:" + TestPath("gone.iso")));
    Recorded report;
    EXPECT_EQ(CreateCDR(TestPath("gone"), "Trip", &report), 179);
    EXPECT_EQ(report.texts.last(), "Could not add a folder to the ISO9660/UDF tree.");
}

TEST(Burnlink, TheTextsAreThoseOfTheirIds)
{
    EXPECT_EQ(burnlink::Text(159), "Cannot find ASPI.");
    EXPECT_EQ(burnlink::Text(192), "Writing...");
    EXPECT_EQ(burnlink::Text(200), "Session has not been closed.");
    EXPECT_TRUE(burnlink::Text(158).isEmpty());
    EXPECT_TRUE(burnlink::Text(201).isEmpty());
}

TEST(Burnlink, TheSettingsWindowStoresRecorderAndSpeed)
{
    const QString image = TestPath("disc.iso");
    qputenv("PICTAVO_RECORDER", QFile::encodeName("stdio:" + image));
    support::DialogScript script;
    script.then([](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Settings for Writing on CD-R");
        auto boxes = window.findChildren<QComboBox*>();
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_EQ(boxes[1]->currentText(), "Maximum");
        boxes[1]->setCurrentIndex(boxes[1]->findData(16));
        support::FindButton(window, "OK")->click();
    });
    script.then([&](QWidget& window) {
        auto boxes = window.findChildren<QComboBox*>();
        EXPECT_EQ(boxes[0]->currentData().toString(), "stdio:" + image);
        EXPECT_EQ(boxes[1]->currentText(), "16x");
        support::FindButton(window, "Cancel")->click();
    });
    OpenWnd(1);
    OpenWnd(1);
    EXPECT_TRUE(script.isDone());

    Recorded report;
    const QString site = support::MakeFolder(TestPath("site"));
    support::WriteFile(site + "/index.html", "<html></html>");
    EXPECT_EQ(CreateCDR(site, "Trip", &report), kBurnlinkWritten); // a file takes any speed
}

TEST(Burnlink, TheSettingsWindowShowsItsTextsWholeInEachLanguage)
{
    qputenv("PICTAVO_RECORDER", QFile::encodeName("stdio:" + TestPath("disc.iso")));
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::Japanese, "ja"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"}};
    for (const auto& [language, code] : languages) {
        platform::SetLanguage(language);
        burnlink::SettingsWindow window({{"/dev/sr0", "HL-DT-ST DVDRAM GH24NSD1 (/dev/sr0)"}}, nullptr);
        window.show();
        ASSERT_TRUE(support::WaitFor([&] { return window.isVisible(); }));
        EXPECT_TRUE(support::ClippedTexts(window).isEmpty())
            << code << support::ClippedTexts(window).join(", ").toStdString();
        support::KeepScreenshot(window, QStringLiteral("burnlink-settings-%1").arg(code));
        EXPECT_FALSE(burnlink::Text(187).isEmpty());
    }
    platform::SetLanguage(platform::Language::English);
}

} // namespace
