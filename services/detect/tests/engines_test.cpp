// The detector with stand-in engines (tests/probe_engine), which show what they are given. Each test loads a copy of
// the detector from a program folder of its own, since the detector takes its components from beside itself.

#include <sensorix/engine.h>
#include <sensorix/sensorix.h>

#include <platform/folders.h>
#include <platform/module.h>
#include <support/home.h>
#include <support/pictures.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ranges>
#include <vector>

namespace {

constexpr int kWidth = 8;
constexpr int kHeight = 6;
constexpr int kRgbStride = 24;

/// A copy of the detector in a program folder with the given engines, and with or without the picture wrapper.
class Detector
{
public:
    explicit Detector(const QStringList& engines, bool withWrapper = true)
    {
        QStringList without{"libSensorix.so", "*.kxg", "*.kxj"};
        if (!withWrapper)
            without.append("libcommorawrapper.so");
        m_folder = support::MakeProgramFolder(engines, without);
        // A copy, not a link: the loader would take a link to the loaded detector for that detector.
        const QString real = platform::ModulePathOf(reinterpret_cast<const void*>(&DetectFaceParts));
        EXPECT_TRUE(QFile::copy(real, m_folder + QStringLiteral("/libSensorix.so")));
        m_module = platform::Module(m_folder + QStringLiteral("/libSensorix.so"));
        EXPECT_TRUE(m_module) << m_module.errorText().toStdString();
        init = PICTAVO_BIND(m_module, InitFacePartsDetection);
        detect = PICTAVO_BIND(m_module, DetectFaceParts);
        exit = PICTAVO_BIND(m_module, ExitDetection);
        extractRect = PICTAVO_BIND(m_module, OvDetExtractRect);
        capability = PICTAVO_BIND(m_module, GetFacePartsDetectionCapability);
        qputenv("PROBE_LOG_FOLDER", QFile::encodeName(support::MakeFolder("logs")));
    }

    const QString& folder() const { return m_folder; }

    /// Runs one detection over a picture file with four records, and gives them back.
    std::vector<DETECTtag> detectFile(const QString& path, HRESULT expected = S_OK)
    {
        int32_t result = E_FAIL;
        FacePartsDetection* context = init("cascades", DETECT_FROM_FILE, &result);
        EXPECT_EQ(result, S_OK);
        std::vector<DETECTtag> records(4);
        for (DETECTtag& record : records)
            record.judgement = 77;
        const QByteArray name = QFile::encodeName(path);
        EXPECT_EQ(
            detect(context, reinterpret_cast<const unsigned char*>(name.constData()), nullptr, 0, 0, 4, records.data()),
            expected);
        EXPECT_EQ(exit(context), S_OK);
        return records;
    }

    decltype(&InitFacePartsDetection) init = nullptr;
    decltype(&DetectFaceParts) detect = nullptr;
    decltype(&ExitDetection) exit = nullptr;
    decltype(&OvDetExtractRect) extractRect = nullptr;
    decltype(&GetFacePartsDetectionCapability) capability = nullptr;

private:
    QString m_folder;
    platform::Module m_module;
};

QStringList Log(const char* probe)
{
    const QString text =
        QString::fromUtf8(support::ReadFile(support::TestPath(QStringLiteral("logs/%1.log").arg(probe))));
    return text.split(u'\n', Qt::SkipEmptyParts);
}

/// The bytes that a probe was last given.
QByteArray Picture(const char* probe)
{
    for (const QString& line : Log(probe) | std::views::reverse) {
        if (line.startsWith(QLatin1String("picture ")))
            return QByteArray::fromHex(line.mid(8).toLatin1());
    }
    return {};
}

QString QuarterFile()
{
    return support::SavePicture(QStringLiteral("quarters.bmp"), support::QuarterPicture(QSize(80, 60)));
}

std::vector<uint32_t> Words(const std::vector<DETECTtag>& records)
{
    std::vector<uint32_t> words;
    for (const DETECTtag& record : records)
        words.push_back(record.judgement);
    return words;
}

uint8_t Byte(const QByteArray& bytes, qsizetype at)
{
    return static_cast<uint8_t>(bytes.at(at));
}

} // namespace

TEST(Engines, GetThePictureInEachFormatTheyAskFor)
{
    Detector detector({"probe_image.kxg", "probe_grey.kxg", "probe_pgm.kxj", "probe_bitmap.kxj"});
    // A file that is no library, beside them, is passed over.
    support::WriteFile(detector.folder() + QStringLiteral("/broken.kxg"), "not a library");
    detector.detectFile(QuarterFile());

    // Blue, green and red from the top row down: red at the top left, blue at the bottom left.
    const QByteArray image = Picture("image");
    ASSERT_EQ(image.size(), kRgbStride * kHeight);
    EXPECT_GT(Byte(image, 2), 200);
    EXPECT_LT(Byte(image, 0), 60);
    EXPECT_GT(Byte(image, (kHeight - 1) * kRgbStride), 200);

    // Grey is 0.30 R + 0.59 G + 0.11 B of the same pixels, truncated.
    const QByteArray grey = Picture("grey");
    ASSERT_EQ(grey.size(), kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const qsizetype at = y * kRgbStride + 3 * x;
            const double expected = 0.30 * Byte(image, at + 2) + 0.59 * Byte(image, at + 1) + 0.11 * Byte(image, at);
            EXPECT_EQ(Byte(grey, y * kWidth + x), static_cast<int>(expected)) << x << ',' << y;
        }
    }

    // The PGM picture is the grey one behind its header.
    EXPECT_EQ(Picture("pgm"), QByteArray("P5\n8 6\n255\n") + grey);

    // The packed bitmap is a header and the same rows from the bottom up.
    const QByteArray bitmap = Picture("bitmap");
    ASSERT_EQ(bitmap.size(), 40 + kRgbStride * kHeight);
    BITMAPINFOHEADER header;
    std::memcpy(&header, bitmap.constData(), sizeof header);
    EXPECT_EQ(header.biWidth, kWidth);
    EXPECT_EQ(header.biHeight, kHeight);
    EXPECT_EQ(header.biBitCount, 24);
    for (int y = 0; y < kHeight; ++y)
        EXPECT_EQ(bitmap.mid(40 + y * kRgbStride, kRgbStride), image.mid((kHeight - 1 - y) * kRgbStride, kRgbStride));

    int32_t bits = 0;
    EXPECT_EQ(detector.capability(&bits, nullptr, nullptr), S_OK);
    EXPECT_EQ(bits, 0x210);
}

struct JudgementCase
{
    QStringList judges;
    std::vector<uint32_t> expected;
};

class Judgements : public testing::TestWithParam<JudgementCase>
{
};

// The probe candidates have scores 0 to 3; "bitmap" accepts scores with bit 1, "pgm" those with bit 2, "other" asks
// for a format that does not exist and is skipped, and "incomplete" lacks an entry and is left out.
INSTANTIATE_TEST_SUITE_P(
    Engines, Judgements,
    testing::Values(JudgementCase{{}, {0, 0, 0, 0}}, JudgementCase{{"probe_bitmap.kxj"}, {0, 1, 0, 1}},
                    // What the first accepts reaches the second with the word 1, which that leaves in place.
                    JudgementCase{{"probe_bitmap.kxj", "probe_pgm.kxj"}, {0, 2, 2, 2}},
                    JudgementCase{{"probe_bitmap.kxj", "probe_other.kxj", "probe_pgm.kxj"}, {0, 4, 4, 4}},
                    JudgementCase{{"probe_bitmap.kxj", "probe_incomplete.kxj", "probe_pgm.kxj"}, {0, 2, 2, 2}}));

TEST_P(Judgements, SetTheBitOfTheLastEngineThatAccepted)
{
    QStringList engines = GetParam().judges;
    engines.prepend("probe_grey.kxg");
    Detector detector(engines);
    const std::vector<DETECTtag> records = detector.detectFile(QuarterFile());
    EXPECT_EQ(Words(records), GetParam().expected);
    if (GetParam().judges.contains("probe_pgm.kxj")) {
        EXPECT_TRUE(Log("pgm").contains("flags 0 1 0 1")) << Log("pgm").join('|').toStdString();
    }
    EXPECT_TRUE(Log("other").filter("picture").isEmpty());
    EXPECT_TRUE(Log("incomplete").isEmpty());
}

TEST(Engines, AFailedInitialisationStopsTheRestAndExitReachesEveryEngine)
{
    Detector detector({"probe_image.kxg", "probe_grey.kxg", "probe_pgm.kxj"});
    // In name order, "grey" comes first and "image" fails.
    support::WriteFile(QStringLiteral("logs/fail-image"), "");
    int32_t result = S_OK;
    FacePartsDetection* context = detector.init("cascade folder", DETECT_FROM_FILE, &result);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(result, E_FAIL);
    EXPECT_EQ(detector.exit(context), S_OK);
    EXPECT_EQ(Log("grey"), (QStringList{"init cascade folder", "exit"}));
    EXPECT_EQ(Log("image"), (QStringList{"init failed", "exit null"}));
    EXPECT_EQ(Log("pgm"), (QStringList{"exit null"}));
}

TEST(Engines, WithoutEnginesTheWordsAreClearedAndTheRegionIsNotWritten)
{
    Detector detector({});
    EXPECT_EQ(Words(detector.detectFile(QuarterFile())), (std::vector<uint32_t>{0, 0, 0, 0}));
    DETECTRECT region{1, 2, 3, 4};
    EXPECT_EQ(detector.extractRect(QFile::encodeName(QuarterFile()).constData(), &region), S_OK);
    EXPECT_EQ(region, (DETECTRECT{1, 2, 3, 4}));
}

TEST(Engines, TheRegionNeedsACandidateEngineButCallsNone)
{
    Detector detector({"probe_grey.kxg"});
    DETECTRECT region{1, 2, 3, 4};
    const QString plain = support::SavePicture(QStringLiteral("plain.bmp"), support::FlatPicture({64, 48}, Qt::gray));
    EXPECT_EQ(detector.extractRect(QFile::encodeName(plain).constData(), &region), S_OK);
    EXPECT_EQ(region, (DETECTRECT{640, 480, -2, -2}));
    EXPECT_TRUE(Log("grey").isEmpty());
}

TEST(Engines, WithoutThePictureWrapperNothingIsRead)
{
    // Plug-ins that an earlier case loaded stay loaded, so the case runs where none has been.
    if (support::RunInOwnProcess())
        return;
    Detector detector({"probe_grey.kxg"}, false);
    std::vector<DETECTtag> records = detector.detectFile(QuarterFile(), DETECT_E_NO_IMAGE);
    EXPECT_EQ(Words(records), (std::vector<uint32_t>{77, 77, 77, 77}));
    EXPECT_EQ(DETECT_E_NO_IMAGE, static_cast<HRESULT>(0x80040005));
    DETECTRECT region{1, 2, 3, 4};
    EXPECT_EQ(detector.extractRect(QFile::encodeName(QuarterFile()).constData(), &region), DETECT_E_NO_IMAGE);
    EXPECT_EQ(region, (DETECTRECT{1, 2, 3, 4}));
}
