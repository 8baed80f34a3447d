// The converter's entries as the file tool and other callers reach them, with the dialog answered by a script.

#include "margin_panel.h"
#include "settings_dialog.h"

#include <cmlib/dib.h>
#include <cmlib/profile.h>
#include <dvframes/dv_frames.h>
#include <fileops/dv_camera_jpeg.h>
#include <platform/color.h>
#include <platform/module.h>
#include <platform/result.h>
#include <support/home.h>
#include <support/orientations.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>

namespace dvstillo {
namespace {

const QString kSection = "OvFolder\\CopyMemoryCard";

/// Runs `answer` on the converter's dialog once it is open, and counts the dialogs.
class DialogScript
{
public:
    explicit DialogScript(std::function<void(CConvertSettingsDlg&)> answer) : m_answer(std::move(answer))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<CConvertSettingsDlg*>(QApplication::activeModalWidget());
            if (!dialog || dialog == m_last)
                return;
            m_last = dialog;
            ++opened;
            m_answer(*dialog);
        });
        m_timer.start();
    }
    int opened = 0;

private:
    std::function<void(CConvertSettingsDlg&)> m_answer;
    QTimer m_timer;
    QPointer<CConvertSettingsDlg> m_last; ///< cleared when it goes, as a new one may take its address
};

void Click(CConvertSettingsDlg& dialog, int id)
{
    QAbstractButton* button = dialog.button(id);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << id;
    button->click();
}

QSize StoredSize(const QString& path)
{
    return QImageReader(path).size();
}

int RedRows(const QString& path)
{
    const QImage image(path);
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        rows += support::IsNear(image.pixelColor(320, y), Qt::red, 40) ? 1 : 0;
    return rows;
}

class Entries : public testing::Test
{
protected:
    void SetUp() override
    {
        CMWriteProfileInt(kSection, "All Aplly", 0);
        CMWriteProfileInt(kSection, "Mode", kModeExif);
        CMWriteProfileInt(kSection, "Color", 0);
    }
};

} // namespace

TEST_F(Entries, OneDialogForAWholeCopyAfterOk)
{
    const QString card = support::MakeFolder("card/DCIM/100TESSA");
    QStringList sources;
    for (int i = 0; i < 3; ++i)
        sources << support::SavePicture(QStringLiteral("from/wide%1.jpg").arg(i),
                                        support::FlatPicture(QSize(1000, 500), Qt::blue));
    DialogScript script([](CConvertSettingsDlg& dialog) {
        Click(dialog, 2010);
        Click(dialog, 2001);
        Click(dialog, 2006);
        dialog.colorPanel()->chooseColor = [](QWidget*) { return QColor(Qt::red); };
        dialog.colorPanel()->changeButton()->click();
        Click(dialog, 2013);
    });
    for (int i = 0; i < 3; ++i) {
        const QString target = card + QStringLiteral("/IMGA000%1.JPG").arg(i + 1);
        platform::SetLastError(1234);
        EXPECT_EQ(ConvertToDVCJpeg(sources[i], target, 0), kDvConverted);
        EXPECT_EQ(platform::LastError(), ERROR_SUCCESS);
        EXPECT_EQ(StoredSize(target), QSize(640, 480));
        EXPECT_NEAR(RedRows(target), 160, 2);
    }
    EXPECT_EQ(script.opened, 1);
    EXPECT_EQ(CMGetProfileInt(kSection, "Mode", -1), uint32_t(kModeKeepRatio));
    EXPECT_EQ(CMGetProfileInt(kSection, "Color", -1), RGB(255, 0, 0));
    EXPECT_EQ(CMGetProfileInt(kSection, "All Aplly", -1), 1u);
    EXPECT_EQ(support::ExifTag(card + "/IMGA0001.JPG", "YCbCrSubSampling"), "YCbCr4:2:2 (2 1)");
}

TEST_F(Entries, RunOneAsksAgainAndCancelKeepsTheEarlierFiles)
{
    const QString card = support::MakeFolder("card/DCIM/100TESSA");
    const QString source = support::SavePicture("from/a.jpg", support::PhotoLikePicture(QSize(800, 600)));
    int answers = 0;
    DialogScript script([&](CConvertSettingsDlg& dialog) {
        ++answers;
        if (answers == 1) {
            Click(dialog, 2010);
            Click(dialog, 2001);
            Click(dialog, 2005);
            Click(dialog, 1);
        } else {
            // The stored choice comes back checked.
            EXPECT_TRUE(dialog.button(2005)->isChecked());
            EXPECT_TRUE(dialog.button(2010)->isChecked());
            Click(dialog, answers == 2 ? 1 : 2);
        }
    });
    EXPECT_EQ(ConvertToDVCJpeg(source, card + "/IMGA0001.JPG", 0), kDvConverted);
    EXPECT_EQ(ConvertToDVCJpeg(source, card + "/IMGA0002.JPG", 0), kDvConverted);
    EXPECT_EQ(ConvertToDVCJpeg(source, card + "/IMGA0003.JPG", 0), kDvCancelled);
    EXPECT_EQ(script.opened, 3);
    EXPECT_EQ(support::ListFolder(card), QStringList({"IMGA0001.JPG", "IMGA0002.JPG"}));
    EXPECT_EQ(CMGetProfileInt(kSection, "All Aplly", -1), 0u);
}

TEST_F(Entries, ADamagedPictureIsAskedAboutAndSkippedByDefault)
{
    const QString card = support::MakeFolder("card");
    CMWriteProfileInt(kSection, "All Aplly", 1);
    CMWriteProfileInt(kSection, "Mode", kModeCut);
    const QString damaged =
        support::CutShort(support::SavePicture("from/damaged.jpg", support::PhotoLikePicture(QSize(640, 480))));
    support::DialogScript boxes;
    boxes.then([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); }).then([](QWidget& box) {
        static_cast<QMessageBox&>(box).button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(ConvertToDVCJpeg(damaged, card + "/skipped.jpg", 0), kDvSkipped);
    EXPECT_FALSE(QFile::exists(card + "/skipped.jpg"));
    EXPECT_EQ(ConvertToDVCJpeg(damaged, card + "/taken.jpg", 0), kDvConverted);
    EXPECT_TRUE(QFile::exists(card + "/taken.jpg"));
    EXPECT_TRUE(boxes.isDone());
}

TEST_F(Entries, SilentRunsFollowTheStoredChoice)
{
    const QString card = support::MakeFolder("card");
    CMWriteProfileInt(kSection, "All Aplly", 1);
    CMWriteProfileInt(kSection, "Mode", kModeCut);
    CMWriteProfileInt(kSection, "Color", int32_t(RGB(0, 255, 0)));
    DialogScript script([](CConvertSettingsDlg&) {});

    // Cut whatever the size: a small picture lies in the centre of the margin colour.
    const QString small = support::SavePicture("from/small.jpg", support::FlatPicture(QSize(320, 240), Qt::blue));
    EXPECT_EQ(ConvertToDVCJpeg(small, card + "/small.jpg", 0), kDvConverted);
    const QImage cut(card + "/small.jpg");
    ASSERT_EQ(cut.size(), QSize(640, 480));
    EXPECT_TRUE(support::IsNear(cut.pixelColor(20, 20), Qt::green, 40));
    EXPECT_TRUE(support::IsNear(cut.pixelColor(320, 240), Qt::blue, 40));

    // Upright before anything else: a picture stored on its side with orientation 6 is written standing.
    CMWriteProfileInt(kSection, "Mode", kModeNoResizing);
    const QString turned =
        support::SavePicture("from/turned.jpg", support::QuarterPicture(QSize(64, 48)), {"Orientation#=6"});
    EXPECT_EQ(ConvertToDVCJpeg(turned, card + "/turned.jpg", 0), kDvConverted);
    const QImage upright(card + "/turned.jpg");
    EXPECT_EQ(upright.size(), QSize(48, 64));
    EXPECT_TRUE(support::IsNear(upright.pixelColor(40, 8), Qt::red, 40));

    // The Exif choice writes nothing: the caller copies the file with its data.
    CMWriteProfileInt(kSection, "Mode", kModeExif);
    EXPECT_EQ(ConvertToDVCJpeg(small, card + "/exif.jpg", 0), kDvNotConverted);
    EXPECT_FALSE(QFileInfo::exists(card + "/exif.jpg"));
    EXPECT_EQ(script.opened, 0);
}

TEST_F(Entries, FailuresTellTheirLastErrorAndWriteNothing)
{
    const QString card = support::MakeFolder("card");
    const QString text = support::WriteFile("from/notes.jpg", "no picture at all");
    struct Case
    {
        QString source, destination;
        int32_t error;
    };
    const Case cases[] = {
        {text, card + "/a.jpg", ERROR_NOT_SUPPORTED},
        {support::WriteFile("from/notes.txt", "text"), card + "/a.jpg", ERROR_NOT_SUPPORTED},
        {QString(), card + "/a.jpg", ERROR_INVALID_PARAMETER},
        {text, QString(), ERROR_INVALID_PARAMETER},
    };
    for (const Case& test : cases) {
        platform::SetLastError(0);
        EXPECT_EQ(ConvertToDVCJpeg(test.source, test.destination, 0), kDvFailed);
        EXPECT_EQ(platform::LastError(), test.error);
    }
    EXPECT_EQ(support::ListFolder(card), QStringList());
}

TEST_F(Entries, AReadOnlyCardGetsNoFile)
{
    if (support::RunInOwnProcess())
        return;
    const QString card = support::MakeFolder("card");
    const QString source = support::SavePicture("from/a.jpg", support::PhotoLikePicture(QSize(640, 480)));
    // A volume of its own, mounted read-only, in a mount namespace of this process.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", QFile::encodeName(card).constData(), "tmpfs", MS_RDONLY, "size=1m") != 0)
        FAIL() << "a read-only volume could not be mounted in a mount namespace of this process: the test needs root "
                  "or user namespaces";
    CMWriteProfileInt(kSection, "All Aplly", 1);
    CMWriteProfileInt(kSection, "Mode", kModeAlign);
    EXPECT_EQ(ConvertToDVCJpeg(source, card + "/IMGA0001.JPG", 0), kDvFailed);
    EXPECT_EQ(platform::LastError(), ERROR_WRITE_PROTECT);
    EXPECT_EQ(QDir(card).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(Entries, ImageConvertWritesBesideTheSource)
{
    const QString folder = support::MakeFolder("album");
    const QString vga = support::SavePicture("album/vga.jpg", support::PhotoLikePicture(QSize(640, 480)));
    DialogScript script([](CConvertSettingsDlg& dialog) { Click(dialog, 2); });
    QString written = "untouched";
    EXPECT_EQ(_ImageConvert(vga, &written, kImageToDvCameraJpeg), kImageWritten);
    EXPECT_EQ(written, folder + "/IMGA0001.jpg");
    EXPECT_EQ(StoredSize(written), QSize(640, 480));
    EXPECT_EQ(_ImageConvert(vga, &written, kImageToDvCameraJpeg), kImageWritten);
    EXPECT_EQ(written, folder + "/IMGA0002.jpg");
    EXPECT_EQ(script.opened, 0);

    const QString bmp = support::SavePicture("album/picture.bmp", support::QuarterPicture(QSize(30, 20)));
    written = "untouched";
    EXPECT_EQ(_ImageConvert(bmp, &written, kImageToBmp), kImageSameKind);
    EXPECT_EQ(written, "untouched");
    EXPECT_EQ(_ImageConvert(bmp, &written, kImageToExifJpeg), kImageWritten);
    EXPECT_EQ(written, folder + "/picture.jpg");
    EXPECT_EQ(support::ExifTag(written, "ExifVersion"), "0220");
    EXPECT_EQ(_ImageConvert(vga, &written, kImageToBmp), kImageWritten);
    EXPECT_EQ(written, folder + "/vga.bmp");
    EXPECT_EQ(QImage(written).size(), QSize(640, 480));
    EXPECT_EQ(_ImageConvert(vga, &written, kImageToExifJpeg), kImageSameKind);
    EXPECT_EQ(_ImageConvert(support::WriteFile("album/notes.jpg", "text"), &written, kImageToBmp), kImageUnknownFormat);
    EXPECT_EQ(_ImageConvert(support::WriteFile("album/camera.ttl", "TITLE"), &written, kImageToBmp), kImageNotReadable);
    EXPECT_EQ(_ImageConvert(vga, &written, 7), kImageBadKind);

    // Any other size asks first; cancelling writes nothing and empties the path.
    const QString wide = support::SavePicture("album/wide.jpg", support::PhotoLikePicture(QSize(800, 400)));
    written = "untouched";
    EXPECT_EQ(_ImageConvert(wide, &written, kImageToDvCameraJpeg), kImageCancelled);
    EXPECT_EQ(written, QString());
    EXPECT_EQ(script.opened, 1);
    EXPECT_FALSE(QFileInfo::exists(folder + "/IMGA0003.jpg"));
}

TEST_F(Entries, ImageConvertReadsDvFramesTitlesAndTiffFiles)
{
    const QString folder = support::MakeFolder("album");
    std::vector<uint8_t> frame;
    ASSERT_EQ(dvframes::EncodeFrame(CCMDIB::FromImage(support::QuarterPicture(QSize(720, 576))), true, frame), S_OK);
    const QString still = support::WriteFile(
        "album/still.dvf", QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size())));
    SetDvFilter(1, 0, 5, 0, 5, 0);
    QString written;
    EXPECT_EQ(_ImageConvert(still, &written, kImageToBmp), kImageWritten);
    EXPECT_EQ(written, folder + "/still.bmp");
    const QImage decoded(written);
    EXPECT_EQ(decoded.size(), QSize(710, 576));
    EXPECT_TRUE(support::IsNear(decoded.pixelColor(700, 570), Qt::yellow, 48));
    // A damaged frame gives no picture.
    const QString broken =
        support::WriteFile("album/broken.dvf", QByteArray(reinterpret_cast<const char*>(frame.data()), 5000));
    EXPECT_EQ(_ImageConvert(broken, &written, kImageToBmp), kImageUnknownFormat);
    QByteArray damaged(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size()));
    for (qsizetype i = 80; i < damaged.size(); i += 7)
        damaged[i] = char(0xFF);
    const QString garbled = support::WriteFile("album/garbled.dvf", damaged);
    const uint16_t garbledResult = _ImageConvert(garbled, &written, kImageToBmp);
    EXPECT_TRUE(garbledResult == kImageWritten || garbledResult == kImageNotReadable) << garbledResult;

    const QString png = support::SavePicture("album/title.png", support::QuarterPicture(QSize(40, 30)));
    QFile::copy(png, folder + "/title.ttl");
    EXPECT_EQ(_ImageConvert(folder + "/title.ttl", &written, kImageToExifJpeg), kImageWritten);
    EXPECT_EQ(written, folder + "/title.jpg");
    EXPECT_EQ(QImageReader(written).size(), QSize(40, 30));

    // TIFF files are read for their Exif data's sake: a plain one is not converted.
    const QString exifTiff =
        support::SavePicture("album/scan.tif", support::QuarterPicture(QSize(50, 40)), {"ExifVersion=0220"});
    EXPECT_EQ(_ImageConvert(exifTiff, &written, kImageToBmp), kImageWritten);
    EXPECT_EQ(QImage(written).size(), QSize(50, 40));
    const QString plainTiff = support::SavePicture("album/plain.tif", support::QuarterPicture(QSize(50, 40)));
    EXPECT_EQ(_ImageConvert(plainTiff, &written, kImageToBmp), kImageNotReadable);
}

TEST_F(Entries, TheFileToolFindsTheEntriesByName)
{
    const platform::Module library = platform::Module::Library("Dvstillo");
    ASSERT_TRUE(library) << library.errorText().toStdString();
    EXPECT_NE(PICTAVO_BIND(library, ConvertToDVCJpeg), nullptr);
    EXPECT_NE(PICTAVO_BIND(library, SetDvFilter), nullptr);
    EXPECT_NE(PICTAVO_BIND(library, _ImageConvert), nullptr);
}

} // namespace dvstillo

namespace dvstillo {

TEST_F(Entries, EveryOrientationIsConvertedUpright)
{
    CMWriteProfileInt(kSection, "All Aplly", 1);
    CMWriteProfileInt(kSection, "Mode", kModeKeepRatio);
    const QImage scene = support::UprightScene();
    const QString card = support::MakeFolder("card/DCIM/100TESSA");
    for (const support::OrientedPicture& file : support::SaveOrientations("eight", scene)) {
        SCOPED_TRACE(file.orientation);
        const QString target = card + QStringLiteral("/IMGA000%1.JPG").arg(file.orientation);
        ASSERT_EQ(ConvertToDVCJpeg(file.path, target, 0), kDvConverted);
        CCMDIB written;
        ASSERT_EQ(written.Load(target, kLoadMain), S_OK);
        ASSERT_EQ(written.GetDimensions(), QSize(640, 480));
        // Kept in its shape between bars above and below.
        const QImage picture = written.ToImage().copy(0, (480 - 427) / 2, 640, 427);
        EXPECT_LT(support::MeanDifference(picture, scene), 12);
        const QString tag = support::ExifTag(target, "Orientation#");
        EXPECT_TRUE(tag.isEmpty() || tag == "1") << tag.toStdString();
    }
}

} // namespace dvstillo
