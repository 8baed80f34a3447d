// Whole shows through the core's calls: the analysis, the scenario, and the video files that other players read.

#include <slidecorex/slidecorex.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString Command(const QStringList& paths)
{
    QString text = QStringLiteral("5|Explorer|1|");
    for (const QString& path : paths)
        text += path + QStringLiteral("|0||");
    return text;
}

/// A mono WAVE file of a sine tone.
QString ToneFile(const QString& path, double hertz, double seconds, int rate = 44100)
{
    const int frames = int(seconds * rate);
    QByteArray data(frames * 2, 0);
    for (int i = 0; i < frames; ++i)
        qToLittleEndian<int16_t>(int16_t(12000 * std::sin(2 * M_PI * hertz * i / rate)), data.data() + 2 * i);
    QByteArray file("RIFF");
    file += QByteArray(4, 0) + "WAVEfmt ";
    auto add32 = [&](uint32_t v) { file += QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto add16 = [&](uint16_t v) { file += QByteArray(reinterpret_cast<const char*>(&v), 2); };
    add32(16), add16(1), add16(1), add32(uint32_t(rate)), add32(uint32_t(rate * 2)), add16(2), add16(16);
    file += "data";
    add32(uint32_t(data.size()));
    file += data;
    qToLittleEndian<uint32_t>(uint32_t(file.size() - 8), file.data() + 4);
    return support::WriteFile(path, file);
}

struct Stream
{
    QString codec;
    int width = 0;
    int height = 0;
    double duration = 0;
};

std::vector<Stream> Probe(const QString& path)
{
    const support::ToolResult probe = support::RunTool(
        QStringLiteral("ffprobe"), {"-v", "error", "-show_streams", "-show_format", "-of", "json", path});
    std::vector<Stream> streams;
    const QJsonObject root = QJsonDocument::fromJson(probe.output).object();
    for (const QJsonValue& value : root.value("streams").toArray()) {
        const QJsonObject s = value.toObject();
        double duration = s.value("duration").toString().toDouble();
        if (duration == 0)
            duration = root.value("format").toObject().value("duration").toString().toDouble();
        streams.push_back(
            {s.value("codec_name").toString(), s.value("width").toInt(), s.value("height").toInt(), duration});
    }
    return streams;
}

class ExportTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        AnzrDeleteImageList(&m_list);
        QMSVExit();
    }

    /// Five pictures, analysed and laid out over `seconds`.
    void MakeShow(int tvSystem, int seconds, const QString& music = {}, int type = 0)
    {
        QStringList paths;
        for (int i = 0; i < 5; ++i)
            paths.append(support::SavePicture(QStringLiteral("show/%1.jpg").arg(i),
                                              support::PhotoLikePicture(QSize(640, 480), i)));
        ASSERT_EQ(QMSVInit(tvSystem), 0);
        ASSERT_EQ(QMSVSimilarImageOnTimeLine(Command(paths), &m_list, {}, 1), 0);
        ASSERT_EQ(m_list.size(), 5u);
        int32_t length = 0, used = 0;
        ASSERT_EQ(QMSVCreateScenario(type, &length, seconds, &used, 0, &m_list, music, {}), 0);
        EXPECT_EQ(length, seconds * kUnitsPerSecond);
        EXPECT_EQ(used, 5);
    }

    /// Exports and waits for the end; the notification code.
    int Export(const QString& path, int kind)
    {
        m_window = std::make_unique<Notified>();
        if (QMSVExport(m_window.get(), path, kind, 0) != 0)
            return -1;
        EXPECT_TRUE(support::WaitFor([&] { return m_window->code != 0; }, std::chrono::minutes(5)));
        QMSVStopExport();
        return m_window->code;
    }

    struct Notified : QObject
    {
        int code = 0;
        bool event(QEvent* event) override
        {
            if (event->type() != SlideCoreNotifyEvent::eventType())
                return QObject::event(event);
            code = static_cast<SlideCoreNotifyEvent*>(event)->code();
            return true;
        }
    };

    AnalysisList m_list;
    std::unique_ptr<Notified> m_window;
};

TEST_F(ExportTest, TwentySecondsBecomeDvInAviAndMpegOneOfTheirSizesWithinTheEstimate)
{
    struct Case
    {
        int tvSystem;
        int kind;
        const char* video;
        const char* audio;
        int width;
        int height;
    } cases[] = {{0, kExportAvi, "dvvideo", "pcm_s16le", 720, 480},
                 {0, kExportMpeg, "mpeg1video", "mp2", 352, 240},
                 {1, kExportAvi, "dvvideo", "pcm_s16le", 720, 576},
                 {1, kExportMpeg, "mpeg1video", "mp2", 352, 288}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.video + std::to_string(c.tvSystem));
        MakeShow(c.tvSystem, 20);
        const QString path =
            support::TestPath(QStringLiteral("out/show%1.%2").arg(c.tvSystem).arg(c.kind ? "mpg" : "avi"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_EQ(Export(path, c.kind), kNotifyFinished);
        const std::vector<Stream> streams = Probe(path);
        ASSERT_EQ(streams.size(), 2u);
        EXPECT_EQ(streams[0].codec, c.video);
        EXPECT_EQ(streams[0].width, c.width);
        EXPECT_EQ(streams[0].height, c.height);
        EXPECT_NEAR(streams[0].duration, 20.0, 0.1);
        EXPECT_EQ(streams[1].codec, c.audio);
        EXPECT_NEAR(streams[1].duration, 20.0, 0.1);
        const int32_t units = QMSVGetLength(nullptr);
        const int64_t estimate = c.kind == kExportAvi
                                     ? int64_t(std::llround(double(units) * 126608 + 65548)) / 1048576 + 1
                                     : 1 + int64_t(units * 5.93) / 1024;
        EXPECT_LE(QFileInfo(path).size(), estimate * 1048576);
        AnzrDeleteImageList(&m_list);
        QMSVExit();
    }
}

TEST_F(ExportTest, TheMusicIsInTheSoundTrackAndFadesAtTheEnd)
{
    const QString tone = ToneFile(QStringLiteral("music/tone.wav"), 440, 3.0);
    EXPECT_EQ(QMSVGetPlayMinTimeBGM(tone), 5);
    EXPECT_LT(QMSVGetPlayMinTimeBGM(support::WriteFile(QStringLiteral("music/bad.wav"), "RIFF")), 0);
    MakeShow(0, 8, tone);
    const QString path = support::TestPath(QStringLiteral("tone.avi"));
    ASSERT_EQ(Export(path, kExportAvi), kNotifyFinished);
    const support::ToolResult sound = support::RunTool(
        QStringLiteral("ffmpeg"), {"-v", "error", "-i", path, "-map", "0:a", "-ac", "1", "-f", "s16le", "-"});
    const auto* samples = reinterpret_cast<const int16_t*>(sound.output.constData());
    const qsizetype count = sound.output.size() / 2;
    ASSERT_NEAR(count, 8 * 48000, 2000);
    // The tone repeats past its 3 seconds: count the crossings of the middle of the show.
    int crossings = 0;
    for (qsizetype i = 4 * 48000; i < 5 * 48000; ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    EXPECT_NEAR(crossings / 2.0, 440.0, 5.0);
    int loudest = 0;
    for (qsizetype i = count - 480; i < count; ++i)
        loudest = std::max(loudest, std::abs(int(samples[i])));
    EXPECT_LT(loudest, 400);
}

TEST_F(ExportTest, ACancelOrAFullDiskLeavesTheTargetAsItWasAndNoOtherFile)
{
    MakeShow(0, 30);
    const QString folder = support::MakeFolder(QStringLiteral("kept"));
    const QString path = support::WriteFile(QStringLiteral("kept/show.avi"), "the show of yesterday");
    m_window = std::make_unique<Notified>();
    ASSERT_EQ(QMSVExport(m_window.get(), path, kExportAvi, 0), 0);
    ASSERT_TRUE(support::WaitFor([] {
        int32_t done = 0, total = 0;
        QMSVGetExportProgress(&done, &total);
        return done > 10 && total == 899;
    }));
    QMSVStopExport();
    EXPECT_EQ(support::ReadFile(path), "the show of yesterday");
    EXPECT_EQ(support::ListFolder(folder), QStringList{"show.avi"});
    {
        support::FullDisk full(2 * 1024 * 1024);
        EXPECT_EQ(Export(path, kExportAvi), kNotifyError);
    }
    EXPECT_EQ(support::ReadFile(path), "the show of yesterday");
    EXPECT_EQ(support::ListFolder(folder), QStringList{"show.avi"});
}

TEST_F(ExportTest, TheAnalysisFindsTheFaceOfAPortraitAndNothingInABlankPicture)
{
    const QString portrait = support::TestOnlyFile(QStringLiteral("sensorix/portrait.jpg"));
    const QString blank =
        support::SavePicture(QStringLiteral("blank.png"), support::FlatPicture(QSize(640, 480), Qt::white));
    ASSERT_EQ(QMSVAnalysis(Command({portrait, blank}), &m_list, {}, 0), 0);
    ASSERT_EQ(m_list.size(), 2u);
    const ANALYSIS_ENTRY* face = m_list.front();
    EXPECT_EQ(face->index, 0);
    EXPECT_FALSE(face->detected.isEmpty());
    const QSize size = QImage(portrait).size();
    EXPECT_LT(int64_t(face->detected.width()) * face->detected.height(), int64_t(size.width()) * size.height() * 3 / 4);
    EXPECT_GT(face->detected.center().y(), 0);
    EXPECT_LT(face->detected.center().y(), size.height() / 2 + size.height() / 4);
    EXPECT_TRUE(m_list.back()->detected.isEmpty());
    EXPECT_TRUE(face->region.isEmpty());
}

} // namespace
