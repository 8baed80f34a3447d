#include "batch.h"
#include "command_line.h"
#include "conversion.h"
#include "progress_value.h"
#include "progress_window.h"

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tunebaker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

QString Program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Tunebaker");
}

struct Outcome
{
    int exitCode = -1;
    QString errors;

    /// The program's own messages, each of which starts with the step that failed.
    int messageCount() const
    {
        static const QRegularExpression start(QStringLiteral("^(ZWC2WMA|WAV_ZWC2ZWV|Start|Convert):|^Invalid Comm"));
        int count = 0;
        for (const QString& line : errors.split(u'\n'))
            count += start.match(line).hasMatch() ? 1 : 0;
        return count;
    }
};

/// A program started by a test ends with it, also when the test is killed for taking too long.
void DieWithTest(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

/// Runs the program to its end. Without `screen` it sees no display at all.
Outcome RunTunebaker(const QStringList& arguments, bool screen = false, const QString& folder = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!screen) {
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    }
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    DieWithTest(process);
    process.start(Program(), arguments);
    if (!process.waitForFinished(120'000))
        process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

/// Runs the program on the screen and, as a user would, presses Return on each message box that it shows.
Outcome RunAnsweringMessages(const QStringList& arguments)
{
    QProcess process;
    DieWithTest(process);
    process.start(Program(), arguments);
    EXPECT_TRUE(support::WaitFor([&] {
        if (process.state() == QProcess::NotRunning)
            return true;
        if (const qulonglong box = support::desktop::FindWindow(QStringLiteral("^Tunebaker$"))) {
            support::desktop::Xdotool({"windowactivate", "--sync", QString::number(box)});
            support::desktop::PressKeys(QStringLiteral("Return"));
        }
        return false;
    }));
    process.waitForFinished(10'000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QByteArray RunFfmpeg(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-nostdin", "-y"} + arguments);
    process.waitForFinished(120'000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QByteArray Header()
{
    QByteArray header(kHeaderSize, Qt::Uninitialized);
    for (char& byte : header)
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return header;
}

/// A tone of `seconds` as Windows Media audio.
QByteArray Tone(double seconds, int rate = 22050, int channels = 1)
{
    static QHash<QString, QByteArray> made;
    const QString key = QStringLiteral("%1/%2/%3").arg(seconds).arg(rate).arg(channels);
    if (!made.contains(key)) {
        const QString wma = support::TestPath(QStringLiteral("tone-%1.wma").arg(made.size()));
        RunFfmpeg({"-f", "lavfi", "-i",
                   QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2").arg(rate).arg(seconds), "-ac",
                   QString::number(channels), "-c:a", "wmav2", wma});
        made[key] = support::ReadFile(wma);
    }
    return made[key];
}

/// A .zwc file: a header of arbitrary bytes, then `payload`.
QString MakeZwc(const QString& path, const QByteArray& payload, const QByteArray& header = Header())
{
    return support::WriteFile(path, header + payload);
}

struct WaveFacts
{
    QString codec;
    int rate = 0;
    int channels = 0;
    double seconds = 0;
};

WaveFacts Probe(const QByteArray& wav)
{
    const QString path = support::WriteFile(QStringLiteral("probe.wav"), wav);
    QProcess process;
    process.start(QStringLiteral("ffprobe"),
                  {"-v", "error", "-show_entries", "stream=codec_name,sample_rate,channels:format=duration", "-of",
                   "default=noprint_wrappers=1", path});
    process.waitForFinished(60'000);
    WaveFacts facts;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        const QString value = line.section(u'=', 1);
        if (line.startsWith(QLatin1String("codec_name=")))
            facts.codec = value;
        else if (line.startsWith(QLatin1String("sample_rate=")))
            facts.rate = value.toInt();
        else if (line.startsWith(QLatin1String("channels=")))
            facts.channels = value.toInt();
        else if (line.startsWith(QLatin1String("duration=")))
            facts.seconds = value.toDouble();
    }
    return facts;
}

/// The samples of a WAV file's data chunk.
QByteArray WaveData(const QByteArray& wav)
{
    if (wav.size() < 44 || !wav.startsWith("RIFF"))
        return {};
    EXPECT_EQ(qFromLittleEndian<uint32_t>(wav.constData() + 4), static_cast<uint32_t>(wav.size() - 8));
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(qFromLittleEndian<uint32_t>(wav.constData() + 40), static_cast<uint32_t>(wav.size() - 44));
    return wav.mid(44);
}

int LargestDifference(const QByteArray& first, const QByteArray& second)
{
    EXPECT_EQ(first.size(), second.size());
    int largest = 0;
    const qsizetype samples = std::min(first.size(), second.size()) / 2;
    for (qsizetype i = 0; i < samples; ++i) {
        const int a = qFromLittleEndian<int16_t>(first.constData() + 2 * i);
        const int b = qFromLittleEndian<int16_t>(second.constData() + 2 * i);
        largest = std::max(largest, std::abs(a - b));
    }
    return largest;
}

QStringList WorkingFilesIn(const QString& folder)
{
    return QDir(folder).entryList({"tZWV*", ".*"}, QDir::Files | QDir::Hidden);
}

TEST(TunebakerCommandLine, ReadsLettersWithTheirValuesJoined)
{
    const CommandLine line = ParseCommandLine(
        {"-i/music/a b.zwc", "o/out", "-m\"My\" Song\"", "-d", "-2", "-pX", "-p", "-wanything", "-q", "-"});
    EXPECT_EQ(line.input, "/music/a b.zwc");
    EXPECT_EQ(line.outputFolder, "/out");
    EXPECT_EQ(line.title, "My Song");
    EXPECT_TRUE(line.dialog);
    EXPECT_TRUE(line.stereo44k);
    EXPECT_TRUE(line.refuse);
    EXPECT_EQ(line.batchFolder, "") << "a later -p replaces the earlier one, and an empty one is no batch";

    // A slash starts a path, never a switch: "/out" is no folder "ut", "/photos" no batch.
    const CommandLine paths = ParseCommandLine({"-o/out", "/photos", "/oC"});
    EXPECT_EQ(paths.outputFolder, "/out");
    EXPECT_TRUE(paths.batchFolder.isEmpty());
}

TEST(Tunebaker, ConvertsATonePlayably)
{
    const QByteArray header = Header();
    const QByteArray wma = Tone(10);
    const QString input = MakeZwc(QStringLiteral("in/tone.zwc"), wma, header);
    const QString output = support::MakeFolder(QStringLiteral("out"));

    const Outcome run = RunTunebaker({"-i" + input, "-o" + output});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();

    const QByteArray zwv = support::ReadFile(output + "/tone.zwv");
    ASSERT_GT(zwv.size(), kHeaderSize);
    EXPECT_EQ(zwv.left(kHeaderSize), header);
    const WaveFacts facts = Probe(zwv.mid(kHeaderSize));
    EXPECT_EQ(facts.codec, "pcm_s16le");
    EXPECT_EQ(facts.rate, 22050);
    EXPECT_EQ(facts.channels, 1);
    EXPECT_NEAR(facts.seconds, 10, 0.2);

    const QString wmaFile = support::WriteFile(QStringLiteral("plain.wma"), wma);
    const QByteArray theirs = RunFfmpeg({"-i", wmaFile, "-f", "s16le", "-c:a", "pcm_s16le", "-"});
    EXPECT_LE(LargestDifference(WaveData(zwv.mid(kHeaderSize)), theirs), 1);
    EXPECT_THAT(WorkingFilesIn(output), testing::IsEmpty());

    const Outcome stereo = RunTunebaker({"-i" + input, "-o" + output, "-2"});
    ASSERT_EQ(stereo.exitCode, 0) << stereo.errors.toStdString();
    const WaveFacts wide = Probe(support::ReadFile(output + "/tone.zwv").mid(kHeaderSize));
    EXPECT_EQ(wide.rate, 44100);
    EXPECT_EQ(wide.channels, 2);
    EXPECT_NEAR(wide.seconds, 10, 0.2);
}

TEST(Tunebaker, TakesAnyNameAndFolderSpelling)
{
    const QByteArray wma = Tone(1);
    const QString folder = support::MakeFolder(QStringLiteral("mixed 'folder'"));
    for (const QString& name : {QStringLiteral("a \"quoted\" back\\slash 写真.zwc"), QStringLiteral("my.song.zwc")}) {
        const QString input = MakeZwc(folder + u'/' + name, wma);
        for (const QString& output : {folder, folder + u'/'}) {
            const Outcome run = RunTunebaker({"-i" + input, "-o" + output});
            EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        }
    }
    EXPECT_THAT(QDir(folder).entryList({"*.zwv"}),
                testing::UnorderedElementsAre("a \"quoted\" back\\slash 写真.zwv", "my.song.zwv"));
    EXPECT_THAT(WorkingFilesIn(folder), testing::IsEmpty());
}

struct Failure
{
    const char* what;
    QByteArray contents; // null: no input at all
    const char* message;
    const char* code;
};

TEST(Tunebaker, EachFailureSaysWhyOnceAndHarmsNothing)
{
    const QByteArray wma = Tone(10);
    const std::vector<Failure> failures{
        {"missing input", {}, "ZWC2WMA:Can't open file", "(80070002)"},
        {"100 bytes", QByteArray(100, 'x'), "ZWC2WMA:Can't open file", "(8007000D)"},
        {"text", Header() + "just some text, no music\r\n", "Start:Failed to add source filter", "(8007000D)"},
        {"playlist", Header() + "<ASX version=\"3.0\"><Entry><Ref href=\"/etc/passwd\"/></Entry></ASX>",
         "Start:Failed to add source filter", "(8007000D)"},
        {"cut in a packet", Header() + wma.left(wma.size() / 2 + 17), "Convert:Failed to convert", "(8007000D)"},
    };
    const QString output = support::MakeFolder(QStringLiteral("out"));
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.what);
        const QString input = support::TestPath(QStringLiteral("bad.zwc"));
        QFile::remove(input);
        if (!failure.contents.isNull())
            support::WriteFile(input, failure.contents);
        const QByteArray older = "an older file that must stay";
        support::WriteFile(output + "/bad.zwv", older);

        for (const bool window : {false, true}) {
            const QStringList arguments{"-i" + input, "-o" + output};
            const Outcome run = window ? RunAnsweringMessages(arguments + QStringList{"-d"}) : RunTunebaker(arguments);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.messageCount(), 1) << run.errors.toStdString();
            EXPECT_THAT(run.errors.toStdString(), HasSubstr(failure.message));
            EXPECT_THAT(run.errors.toStdString(), HasSubstr(failure.code));
            EXPECT_EQ(support::ReadFile(output + "/bad.zwv"), older);
            EXPECT_THAT(WorkingFilesIn(output), testing::IsEmpty());
        }
    }
}

TEST(Tunebaker, AnOutputThatCannotBeWrittenKeepsTheOlderFile)
{
    const QString input = MakeZwc(QStringLiteral("song.zwc"), Tone(1));
    const QString output = support::MakeFolder(QStringLiteral("locked"));
    const QByteArray older = "older";
    support::WriteFile(output + "/song.zwv", older);
    ASSERT_EQ(::chmod(QFile::encodeName(output).constData(), 0500), 0);

    const Outcome run = RunTunebaker({"-i" + input, "-o" + output});
    ::chmod(QFile::encodeName(output).constData(), 0700);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.messageCount(), 1) << run.errors.toStdString();
    EXPECT_THAT(run.errors.toStdString(), HasSubstr("(80070005)"));
    EXPECT_EQ(support::ReadFile(output + "/song.zwv"), older);
    EXPECT_THAT(WorkingFilesIn(output), testing::IsEmpty());
}

TEST(Tunebaker, ReplacesAReadOnlyOlderFile)
{
    const QString input = MakeZwc(QStringLiteral("song.zwc"), Tone(1));
    const QString output = support::MakeFolder(QStringLiteral("out"));
    const QString zwv = support::WriteFile(output + "/song.zwv", "older");
    ::chmod(QFile::encodeName(zwv).constData(), 0444);

    const Outcome run = RunTunebaker({"-i" + input, "-o" + output});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_GT(support::ReadFile(zwv).size(), kHeaderSize);
}

TEST(Tunebaker, ASilentRunWithoutAnOutputFolderOnlySaysSo)
{
    const Outcome run = RunTunebaker({"-i/nothing.zwc", "-d", "-p/somewhere"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.trimmed(), "Invalid Commandline Argument.\nSpecify input/output filename.");
}

TEST(Tunebaker, RefusingConvertsNothing)
{
    const QString input = MakeZwc(QStringLiteral("in/song.zwc"), Tone(1));
    const QString output = support::MakeFolder(QStringLiteral("out"));
    EXPECT_EQ(RunTunebaker({"-i" + input, "-o" + output, "-w"}).exitCode, 1);
    EXPECT_EQ(RunTunebaker({"-p" + support::TestPath("in"), "-o" + output, "-w"}).exitCode, 1);
    EXPECT_THAT(QDir(output).entryList(QDir::Files | QDir::Hidden), testing::IsEmpty());
    EXPECT_FALSE(progress::Read());
}

TEST(Tunebaker, WithoutAScreenQtsPlatformOptionAndItsValueAreNoLettersOfOurs)
{
    const QString input = MakeZwc(QStringLiteral("in/song.zwc"), Tone(1));
    const QString output = support::MakeFolder(QStringLiteral("out"));
    for (const char* option : {"-platform", "--platform"}) {
        QFile::remove(output + "/song.zwv");
        const Outcome run = RunTunebaker({QString::fromLatin1(option), "offscreen", "-i" + input, "-o" + output});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_GT(support::ReadFile(output + "/song.zwv").size(), kHeaderSize) << option;
    }
}

TEST(TunebakerBatch, AMissingFolderAndANameThatIsNoTextFailAloud)
{
    const QString output = support::MakeFolder(QStringLiteral("out"));
    const QString missing = support::TestPath(QStringLiteral("no such folder"));
    const Outcome none = RunTunebaker({"-p" + missing, "-o" + output});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.messageCount(), 1) << none.errors.toStdString();
    EXPECT_THAT(none.errors.toStdString(), HasSubstr("Convert:Failed to convert " + missing.toStdString()));
    EXPECT_THAT(none.errors.toStdString(), HasSubstr("(80070003)"));

    // Beside a good file, one whose name is Latin-1: the good one is converted, the other is said to fail.
    const QString batch = support::MakeFolder(QStringLiteral("batch"));
    MakeZwc(batch + "/good.zwc", Tone(1));
    const QByteArray latin = QFile::encodeName(batch) + "/caf\xe9.zwc";
    {
        const int descriptor = ::open(latin.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(descriptor, 0);
        const QByteArray contents = Header() + Tone(1);
        ASSERT_EQ(::write(descriptor, contents.constData(), size_t(contents.size())), contents.size());
        ::close(descriptor);
    }
    const Outcome run = RunTunebaker({"-p" + batch, "-o" + output});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.messageCount(), 1) << run.errors.toStdString();
    EXPECT_THAT(run.errors.toStdString(), HasSubstr("Convert:Failed to convert " + batch.toStdString() + "/caf"));
    EXPECT_THAT(run.errors.toStdString(), HasSubstr("(8007007B)"));
    EXPECT_THAT(QDir(output).entryList(QDir::Files), testing::ElementsAre("good.zwv"));
}

TEST(TunebakerBatch, ConvertsAFolderFromRelativePaths)
{
    const QByteArray wma = Tone(1);
    const QString batch = support::MakeFolder(QStringLiteral("work/batch"));
    support::MakeFolder(QStringLiteral("work/out"));
    for (const char* name : {"a.zwc", "B.ZWC", "c d.zwc", "e.Zwc"})
        MakeZwc(batch + u'/' + QString::fromUtf8(name), wma);
    support::WriteFile(batch + "/notes.txt", "not music");
    support::MakeFolder(batch + "/folder.zwc");

    // Relative to where it is started, not to the batch folder where the children run.
    const Outcome run = RunTunebaker({"-pbatch", "-oout"}, false, support::TestPath("work"));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_THAT(QDir(support::TestPath("work/out")).entryList(QDir::Files),
                testing::UnorderedElementsAre("B.zwv", "a.zwv", "c d.zwv", "e.zwv"));
    EXPECT_FALSE(progress::Read()) << "the parent removes the key at the end";
}

TEST(TunebakerBatch, ReportsEachEndAndSkipsANameTakenTwice)
{
    const QByteArray wma = Tone(1);
    const QString batch = support::MakeFolder(QStringLiteral("batch"));
    for (const char* name : {"a.zwc", "a.ZWC", "b.zwc", "c.zwc"})
        MakeZwc(batch + u'/' + QString::fromUtf8(name), wma);
    const QString output = support::MakeFolder(QStringLiteral("out"));
    support::WriteFile(batch + "/d.zwc", "short");

    CommandLine line;
    line.batchFolder = batch;
    line.outputFolder = output;
    std::vector<uint32_t> reported;
    BatchRun run(line);
    run.setProgram(Program());
    // The children would otherwise wait on a message box of their own; this process shows the one for the name.
    qunsetenv("DISPLAY");
    support::DialogScript script;
    script.answer();
    const int exitCode = run.run([&](uint32_t percent) { reported.push_back(percent); });
    EXPECT_EQ(exitCode, 1) << "one name was taken twice and one file was bad";
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_THAT(script.messages().front().toStdString(), HasSubstr("a.zwc\n(80070050)"));
    EXPECT_THAT(reported, ElementsAre(84, 88, 92, 96, 100));
    EXPECT_THAT(QDir(output).entryList(QDir::Files), testing::UnorderedElementsAre("a.zwv", "b.zwv", "c.zwv"));
}

TEST(TunebakerBatch, RunsNoMoreChildrenThanAllowed)
{
    const QString batch = support::MakeFolder(QStringLiteral("many"));
    for (int i = 0; i < 200; ++i)
        support::WriteFile(batch + QStringLiteral("/%1.zwc").arg(i, 3, 10, QChar(u'0')), "x");
    const QString log = support::TestPath(QStringLiteral("children.log"));
    const QString child =
        support::WriteFile(QStringLiteral("child.sh"),
                           QStringLiteral("#!/bin/sh\necho + >> '%1'\nsleep 0.02\necho - >> '%1'\n").arg(log).toUtf8());
    ::chmod(QFile::encodeName(child).constData(), 0700);

    CommandLine line;
    line.batchFolder = batch;
    line.outputFolder = support::MakeFolder(QStringLiteral("out"));
    BatchRun run(line);
    run.setProgram(child);
    run.setMostAtOnce(4);
    int reports = 0;
    EXPECT_EQ(run.run([&](uint32_t) { ++reports; }), 0);
    EXPECT_EQ(reports, 200);

    int running = 0;
    int most = 0;
    for (const QByteArray& mark : support::ReadFile(log).split('\n')) {
        running += mark == "+" ? 1 : mark == "-" ? -1 : 0;
        most = std::max(most, running);
    }
    EXPECT_EQ(running, 0);
    EXPECT_GE(most, 2);
    EXPECT_LE(most, 4);
}

TEST(TunebakerBatch, AnEmptyFolderEndsAtOnce)
{
    CommandLine line;
    line.batchFolder = support::MakeFolder(QStringLiteral("empty"));
    line.outputFolder = support::MakeFolder(QStringLiteral("out"));
    int reports = 0;
    EXPECT_EQ(BatchRun(line).run([&](uint32_t) { ++reports; }), 0);
    EXPECT_EQ(reports, 0);
}

TEST(TunebakerWindow, ShowsTheBarUntilTheConversionEnds)
{
    const QString input = MakeZwc(QStringLiteral("long.zwc"), Tone(1200));
    const QString output = support::MakeFolder(QStringLiteral("out"));
    CommandLine line;
    line.input = input;
    line.outputFolder = output;
    line.title = "My Song";

    WorkingFiles files;
    ASSERT_EQ(files.create(output), S_OK);
    ASSERT_EQ(StripHeader(input, files.wmaPath()), S_OK);
    ProgressWindow window(line, ProgressWindow::Mode::SingleFile, files.wmaPath(), files.wavPath());
    window.show();
    EXPECT_EQ(window.windowTitle(), "My Song");
    QTest::keyClick(&window, Qt::Key_Escape);
    window.close();
    EXPECT_TRUE(window.isVisible()) << "neither Esc nor the close box ends a conversion";

    auto* bar = window.findChild<QProgressBar*>();
    ASSERT_TRUE(bar);
    std::set<int> values;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] { values.insert(bar->value()); });
    sampler.start(20);
    bool shot = false;
    ASSERT_TRUE(support::WaitFor([&] {
        if (!shot && bar->value() > 0) {
            support::KeepScreenshot(window, QStringLiteral("tunebaker-progress"));
            shot = true;
        }
        return !window.isVisible();
    }));
    EXPECT_EQ(window.result(), S_OK);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_GT(std::ranges::count_if(values, [](int value) { return value > 0 && value < 100; }), 0)
        << "the bar rises while the file is converted";

    ASSERT_EQ(WriteZwv(input, files.wavPath(), output), S_OK);
    const QString silent = support::MakeFolder(QStringLiteral("silent"));
    ASSERT_EQ(RunTunebaker({"-i" + input, "-o" + silent}).exitCode, 0);
    EXPECT_EQ(support::ReadFile(output + "/long.zwv"), support::ReadFile(silent + "/long.zwv"));
}

TEST(TunebakerWindow, ARealWindowTakesItsTitleAndClosesByItself)
{
    const QString input = MakeZwc(QStringLiteral("song.zwc"), Tone(60));
    const QString output = support::MakeFolder(QStringLiteral("out"));
    const Outcome run = RunTunebaker({"-i" + input, "-o" + output, "-d", "-mMy \"Song\""}, true);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_GT(support::ReadFile(output + "/song.zwv").size(), kHeaderSize);
    EXPECT_THAT(WorkingFilesIn(output), testing::IsEmpty());
}

} // namespace
} // namespace tunebaker
