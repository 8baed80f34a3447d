// The preview's music: the same sound as in an exported video, started, paused and moved with the preview's clock,
// and a preview that plays on its clock alone where no sound device is.

#include "music.h"
#include "preview.h"
#include "scenario.h"

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace slidecorex;

constexpr int64_t kFramesPerUnit = kSoundRate / kUnitsPerSecond;

/// Three seconds of a rising tone, left and right apart.
std::vector<int16_t> Tone()
{
    std::vector<int16_t> music(size_t(3 * kSoundRate * kSoundChannels));
    for (size_t i = 0; i < music.size() / 2; ++i) {
        music[2 * i] = int16_t(std::lround(9000 * std::sin(double(i) * (0.01 + double(i) * 1e-7))));
        music[2 * i + 1] = int16_t(i % 1000);
    }
    return music;
}

/// A show of two pictures over `seconds`.
Scenario TwoPictures(int seconds)
{
    AnalysisList list;
    for (int i = 0; i < 2; ++i) {
        auto* entry = new ANALYSIS_ENTRY;
        entry->path =
            support::SavePicture(QStringLiteral("show/%1.png").arg(i), support::PhotoLikePicture(QSize(160, 120), i));
        entry->index = i;
        list.push_back(entry);
    }
    Scenario scenario = BuildScenario(kEffectCrossFade, 0, seconds, list);
    AnzrDeleteImageList(&list);
    return scenario;
}

/// A sound server of the test's own with one sound device that plays into nothing; the process's sound goes there.
class SoundServer
{
public:
    SoundServer()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty()) {
            ADD_FAILURE() << "the test needs the sound server pulseaudio, which is not installed";
            return;
        }
        const QString folder = support::MakeFolder(QStringLiteral("sound"));
        m_socket = folder + QStringLiteral("/socket");
        m_server = std::make_unique<support::RunningProgram>(
            program,
            QStringList{QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
                        QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                        QStringLiteral("module-null-sink sink_name=silent rate=48000"), QStringLiteral("-L"),
                        QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + m_socket},
            QStringList{QStringLiteral("XDG_RUNTIME_DIR=") + folder, QStringLiteral("HOME=") + folder});
        if (!support::WaitFor([&] { return QFileInfo::exists(m_socket); }, std::chrono::seconds(10)))
            ADD_FAILURE() << "the sound server did not start";
        qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + m_socket));
    }

private:
    QString m_socket;
    std::unique_ptr<support::RunningProgram> m_server;
};

TEST(PreviewSoundTest, TheStreamIsTheExportsSoundtrackFromAnyFrameOnAndEndsWithTheShow)
{
    const std::vector<int16_t> music = Tone();
    const int64_t total = 10 * kSoundRate;
    SoundtrackStream stream(music, total);
    // Inside the music, past its first repeat, and within the fade at the end.
    for (const int64_t from : {int64_t(0), int64_t(4 * kSoundRate + 17), total - 1000}) {
        stream.setFrame(from);
        const QByteArray bytes = stream.read(4000 * 4);
        const std::vector<int16_t> expected = SoundtrackPart(music, total, from, bytes.size() / 4);
        ASSERT_EQ(bytes.size(), std::min<qint64>(4000 * 4, (total - from) * 4)) << from;
        EXPECT_EQ(std::memcmp(bytes.constData(), expected.data(), size_t(bytes.size())), 0) << from;
        EXPECT_EQ(stream.frame(), from + bytes.size() / 4);
    }
    EXPECT_TRUE(stream.read(100).isEmpty());
    EXPECT_EQ(stream.bytesAvailable(), 0);
    stream.setFrame(total + 100);
    EXPECT_EQ(stream.frame(), total);
}

TEST(PreviewSoundTest, TheMusicStartsPausesAndSeeksWithTheClock)
{
    // The sound devices are looked up once a process.
    if (support::RunInOwnProcess())
        return;
    SoundServer server;
    const std::vector<int16_t> music = Tone();
    const Scenario scenario = TwoPictures(9);
    QWidget window;
    window.resize(320, 240);
    PreviewSurface preview(&window, scenario, music);
    window.show();
    ASSERT_TRUE(preview.sound().audible()) << "the sound device of the test's server is not seen";

    // Started with the picture, the sound flows on with it.
    preview.play();
    EXPECT_TRUE(preview.sound().running());
    QTest::qWait(2500);
    EXPECT_GT(preview.position(), 60);
    // The test's device takes its sound in large late pieces, so only the flow and its direction are sure.
    EXPECT_GT(preview.sound().position(), 0);
    EXPECT_LE(preview.sound().position(), preview.position() + kUnitsPerSecond / 2);

    // Paused, the sound stops where the picture stays.
    ASSERT_TRUE(preview.pause());
    const int held = preview.position();
    EXPECT_FALSE(preview.sound().running());
    QTest::qWait(500);
    EXPECT_EQ(preview.position(), held);

    // Played on, then moved while playing: the sound starts again where the picture is.
    preview.play();
    EXPECT_TRUE(preview.sound().running());
    EXPECT_EQ(preview.sound().position(), held);
    preview.seek(6 * kUnitsPerSecond);
    EXPECT_LE(std::abs(preview.sound().position() - 6 * kUnitsPerSecond), 3);
    EXPECT_TRUE(preview.sound().running());

    // The end of the show ends the sound; a stop ends it at once.
    ASSERT_TRUE(support::WaitFor([&] { return !preview.playing(); }, std::chrono::seconds(5)));
    EXPECT_FALSE(preview.sound().running());
    preview.play();
    EXPECT_TRUE(preview.sound().running());
    preview.stop();
    EXPECT_FALSE(preview.sound().running());
}

TEST(PreviewTest, StoppedAtTheStartThePreviewShowsTheFirstPicture)
{
    const Scenario scenario = TwoPictures(6);
    QWidget window;
    window.resize(320, 240);
    PreviewSurface preview(&window, scenario, {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Not the black that the show comes up from; so again after a stop.
    const auto lit = [&] {
        const QImage shown = preview.grab().toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); y += 4)
            for (int x = 0; x < shown.width(); x += 4)
                count += qGray(shown.pixel(x, y)) > 24 ? 1 : 0;
        return count > (shown.width() / 4) * (shown.height() / 4) / 2;
    };
    EXPECT_TRUE(lit());
    EXPECT_EQ(preview.position(), 0);
    preview.play();
    QTest::qWait(300);
    preview.stop();
    EXPECT_TRUE(lit());
}

TEST(PreviewSoundTest, WithoutASoundDeviceOrMusicThePreviewPlaysOnItsClock)
{
    if (support::RunInOwnProcess())
        return;
    // A server that is not there: no sound device at all.
    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + support::TestPath("no-server")));
    const Scenario scenario = TwoPictures(6);
    const std::vector<int16_t> music = Tone();
    for (const bool withMusic : {true, false}) {
        QWidget window;
        window.resize(320, 240);
        PreviewSurface preview(&window, scenario, withMusic ? music : std::vector<int16_t>());
        window.show();
        EXPECT_FALSE(preview.sound().audible());
        preview.play();
        QTest::qWait(700);
        EXPECT_GT(preview.position(), 10) << withMusic;
        EXPECT_FALSE(preview.sound().running());
        preview.stop();
    }
}

} // namespace
