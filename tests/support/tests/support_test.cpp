#include <support/home.h>
#include <support/pictures.h>
#include <support/small_volume.h>
#include <support/wait.h>

#include <platform/settings.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QVBoxLayout>

#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace support {
namespace {

bool IsTmpfs(const QString& folder)
{
    struct statfs info
    {
    };
    return ::statfs(QFile::encodeName(folder).constData(), &info) == 0 && info.f_type == 0x01021994;
}

/// Fails a fatal assertion while a volume is mounted.
void FailWithAVolumeMounted()
{
    const SmallVolume volume(TestPath("disk"), 64 << 10);
    ASSERT_TRUE(volume.mounted()) << volume.error();
    ASSERT_TRUE(IsTmpfs(volume.folder()));
    FAIL() << "on purpose";
}

TEST(SupportTest, ASmallVolumeIsUnmountedOnEveryWayOut)
{
    const QString folder = MakeFolder("disk");
    EXPECT_FATAL_FAILURE(FailWithAVolumeMounted(), "on purpose");
    EXPECT_FALSE(IsTmpfs(folder));

    SmallVolume volume(folder, 64 << 10);
    ASSERT_TRUE(volume.mounted()) << volume.error();
    WriteFile(folder + "/kept.txt", "x");
    ASSERT_TRUE(volume.remountReadOnly()) << volume.error();
    EXPECT_FALSE(QFile(folder + "/new.txt").open(QIODevice::WriteOnly));
    EXPECT_EQ(ReadFile(folder + "/kept.txt"), QByteArray("x"));
    volume.unmount();
    EXPECT_FALSE(IsTmpfs(folder));
    EXPECT_TRUE(ListFolder(folder).isEmpty());
}

TEST(SupportTest, EachTestHasAnEmptyHomeOfItsOwn)
{
    EXPECT_TRUE(qEnvironmentVariable("LANG").isEmpty());
    const QString home = qEnvironmentVariable("PICTAVO_HOME");
    EXPECT_TRUE(QFileInfo(home).isDir());
    EXPECT_TRUE(ListFolder(TestPath()).isEmpty());
    EXPECT_TRUE(ListFolder(QDir::homePath()).isEmpty());
    EXPECT_FALSE(home.startsWith(QDir::homePath()));
    EXPECT_EQ(WriteFile("a/b/c.txt", "x"), TestPath("a/b/c.txt"));
    EXPECT_EQ(ReadFile(TestPath("a/b/c.txt")), QByteArray("x"));
}

/// Two cases that each find nothing of the other, whichever runs first in the process.
class FreshHomeTest : public testing::TestWithParam<int>
{
};

TEST_P(FreshHomeTest, NoCaseSeesWhatAnotherLeft)
{
    const QString key = QStringLiteral("Software\\Tessavo\\SupportTest");
    EXPECT_TRUE(ListFolder(TestPath()).isEmpty());
    EXPECT_TRUE(ListFolder(QDir::homePath()).isEmpty());
    EXPECT_EQ(platform::settings::ReadNumber(key, "Left"), std::nullopt);
    EXPECT_TRUE(qEnvironmentVariable("PICTAVO_CARDS").isEmpty());
    WriteFile("left.txt", "x");
    WriteFile(QDir::homePath() + "/left.txt", "x");
    MakeCard();
    EXPECT_TRUE(platform::settings::WriteNumber(key, "Left", uint32_t(GetParam())));
    qputenv("LANG", "de_DE.UTF-8");
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, FreshHomeTest, testing::Values(1, 2));

TEST(SupportTest, ACaseRunsInAProcessOfItsOwn)
{
    const QByteArray record = qgetenv("SUPPORT_TEST_RECORD");
    if (record.isEmpty())
        qputenv("SUPPORT_TEST_RECORD", QFile::encodeName(TestPath("pid")));
    if (RunInOwnProcess()) {
        const QByteArray child = ReadFile(TestPath("pid"));
        EXPECT_FALSE(child.isEmpty());
        EXPECT_NE(child.toInt(), ::getpid());
        return;
    }
    WriteFile(QFile::decodeName(record), QByteArray::number(::getpid()));
}

TEST(SupportTest, FilePermissionsBindEvenRoot)
{
    const QString file = WriteFile("locked.txt", "secret");
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
    QFile writer(file);
    EXPECT_FALSE(writer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::setPermissions(file, {}));
    EXPECT_TRUE(ReadFile(file).isEmpty());
    // Programs that the test starts are bound as well.
    QProcess reader;
    reader.start("cat", {file});
    ASSERT_TRUE(reader.waitForFinished());
    EXPECT_NE(reader.exitCode(), 0);
    EXPECT_TRUE(reader.readAllStandardOutput().isEmpty());
}

TEST(SupportTest, CardsJoinTheCardList)
{
    const QString first = MakeCard("one");
    const QString second = MakeCard("two");
    EXPECT_EQ(qEnvironmentVariable("PICTAVO_CARDS"), first + u':' + second);
    EXPECT_TRUE(QFileInfo(second).isDir());
}

TEST(SupportTest, AProgramFolderOfItsOwnLoadsFromItself)
{
    const QString folder = MakeProgramFolder({"settings_writer"}, {"libPlatformUi*"});
    const QStringList names = ListFolder(folder);
    EXPECT_TRUE(names.contains("libPlatform.so"));
    EXPECT_TRUE(names.contains("settings_writer"));
    EXPECT_FALSE(names.contains("libPlatformUi.so"));
    EXPECT_FALSE(std::ranges::any_of(names, [](const QString& name) { return name.startsWith("test_"); }));
    // A copy, never a link: what a test writes there does not reach the build's own file.
    const QString copy = folder + "/libPlatform.so";
    const QString built = QCoreApplication::applicationDirPath() + "/libPlatform.so";
    struct stat copyFacts
    {
    }, builtFacts{};
    ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &copyFacts), 0);
    ASSERT_EQ(::stat(QFile::encodeName(built).constData(), &builtFacts), 0);
    EXPECT_NE(copyFacts.st_ino, builtFacts.st_ino);
    EXPECT_EQ(ReadFile(copy), ReadFile(built));

    QProcess loader;
    loader.start("ldd", {folder + "/settings_writer"});
    ASSERT_TRUE(loader.waitForFinished());
    EXPECT_TRUE(loader.readAllStandardOutput().contains(QFile::encodeName(folder + "/libPlatform.so")));
}

TEST(SupportTest, PicturesCarryTheirTags)
{
    const QImage quarters = QuarterPicture({64, 48});
    EXPECT_EQ(quarters.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(quarters.pixelColor(63, 0), QColor(Qt::green));
    EXPECT_EQ(quarters.pixelColor(0, 47), QColor(Qt::blue));
    EXPECT_EQ(quarters.pixelColor(63, 47), QColor(Qt::yellow));
    EXPECT_EQ(CountPixelsNear(quarters, Qt::red, 0), 32 * 24);
    EXPECT_NE(PhotoLikePicture({32, 32}, 1), PhotoLikePicture({32, 32}, 2));
    EXPECT_EQ(PhotoLikePicture({32, 32}, 1), PhotoLikePicture({32, 32}, 1));

    const QString path =
        SavePicture("DCIM/100CANON/IMG_0001.JPG", quarters, {"Orientation#=6", "DateTimeOriginal=2024:05:06 07:08:09"});
    EXPECT_EQ(ExifTag(path, "Orientation#"), QStringLiteral("6"));
    EXPECT_EQ(ExifTag(path, "DateTimeOriginal"), QStringLiteral("2024:05:06 07:08:09"));
    EXPECT_EQ(ExifTag(path, "Artist"), QString());
    const QImage read(path);
    EXPECT_EQ(read.size(), QSize(64, 48));
    EXPECT_TRUE(IsNear(read.pixelColor(8, 8), Qt::red));

    const QString tiff = SavePicture("scan.tif", quarters, {"Orientation#=3"});
    EXPECT_EQ(ExifTag(tiff, "ImageWidth"), QStringLiteral("64"));
    EXPECT_EQ(ExifTag(tiff, "Orientation#"), QStringLiteral("3"));
    EXPECT_EQ(ListFolder(TestPath()), (QStringList{"DCIM", "scan.tif"}));
}

TEST(SupportTest, ScreenshotsAreKeptAndClippedTextsFound)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Fits"));
    auto* cut = new QLabel("This text is far too long for the room that it has");
    cut->setFixedWidth(40);
    layout->addWidget(cut);
    window.show();
    EXPECT_EQ(ClippedTexts(window), QStringList{cut->text()});
    KeepScreenshot(window, "support-clipped");
    EXPECT_TRUE(QFileInfo(QCoreApplication::applicationDirPath() + "/../screenshots/support-clipped.png").isFile());
}

TEST(SupportTest, WaitsForConditionsAndAnswersDialogs)
{
    bool fired = false;
    QTimer::singleShot(30, [&] { fired = true; });
    EXPECT_TRUE(WaitFor([&] { return fired; }));
    EXPECT_FALSE(WaitFor([] { return false; }, std::chrono::milliseconds(50)));

    DialogScript script;
    script.answer(QMessageBox::No).press("Later");
    EXPECT_EQ(QMessageBox::question(nullptr, "Pictavo", "Create a new one?"), QMessageBox::No);
    QMessageBox box(QMessageBox::Information, "Pictavo", "Card removed");
    QPushButton* later = box.addButton("&Later", QMessageBox::RejectRole);
    box.addButton(QMessageBox::Ok);
    box.exec();
    EXPECT_EQ(box.clickedButton(), later);
    EXPECT_EQ(script.messages(), QStringList{"Create a new one?"});
    EXPECT_TRUE(script.isDone());
}

TEST(SupportTest, ADialogThatNeverComesFailsInTimeAndFreesWhatWaited)
{
    // Code under test waits for a window that the script does not see as the message box it expects.
    QDialog waiting;
    waiting.setWindowTitle("Not modal");
    QEventLoop loop;
    QObject::connect(&waiting, &QDialog::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    EXPECT_NONFATAL_FAILURE(
        {
            DialogScript script(std::chrono::milliseconds(200));
            script.answer();
            waiting.show();
            loop.exec();
        },
        "waited 200 ms for a message box, which did not come");
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(waiting.isVisible());
}

TEST(SupportTest, ADialogThatItsStepLeftOpenIsClosedInTime)
{
    // As a step does that stops at a failed assertion before it answers.
    QMessageBox box(QMessageBox::Information, "Pictavo", "Printing failed.");
    QElapsedTimer clock;
    clock.start();
    EXPECT_NONFATAL_FAILURE(
        {
            DialogScript script(std::chrono::milliseconds(200));
            script.then([](QWidget&) {}, "the failure box");
            box.exec();
        },
        "step 1 left the failure box open for 200 ms");
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(box.isVisible());
}

TEST(SupportTest, AFullDiskFailsWritesInsteadOfEndingTheProcess)
{
    const QString path = TestPath("big.bin");
    {
        const FullDisk full(1000);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        EXPECT_EQ(file.write(QByteArray(500, 'a')), 500);
        EXPECT_LT(file.write(QByteArray(1000, 'b')), 1000);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    EXPECT_EQ(file.write(QByteArray(2000, 'c')), 2000);
}

} // namespace
} // namespace support
