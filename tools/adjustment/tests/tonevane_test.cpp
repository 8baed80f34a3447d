#include "adjust_names.h"
#include "adjust_run.h"
#include "adjust_settings_dialog.h"

#include <arcalog/names.h>
#include <cmlib/profile.h>
#include <cmlibex/image_tools.h>
#include <platform/folders.h>
#include <platform/language.h>
#include <platform/module.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <tablink/tablink.h>
#include <toolentries/tonevane.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

namespace {

/// The tool as the browser binds it: by its full path and its entries' names.
const platform::Module& Tool()
{
    static const platform::Module module(QCoreApplication::applicationDirPath() + "/libTonevane.so");
    return module;
}

/// The run's own window comes and goes by itself.
void IgnoreRunWindow(support::DialogScript& script)
{
    script.ignore([](QWidget& dialog) { return dialog.objectName() == "adjustRun"; });
}

/// Presses the visible button with this text, mnemonic or not.
void Press(QWidget& dialog, const QString& text)
{
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text().remove(u'&') == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

int VisibleButtons(QWidget& dialog)
{
    int count = 0;
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        count += button->isVisible() ? 1 : 0;
    return count;
}

/// The spread of the grey levels: what a dull photo lacks.
double Spread(const QString& path)
{
    const QImage picture = QImage(path).convertToFormat(QImage::Format_Grayscale8);
    double sum = 0, squares = 0;
    const double count = double(picture.width()) * picture.height();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const double level = picture.constScanLine(y)[x];
            sum += level;
            squares += level * level;
        }
    }
    return std::sqrt(squares / count - (sum / count) * (sum / count));
}

/// A photo with little contrast, as taken on a grey day.
QImage DullPhoto(int seed)
{
    QImage picture = support::PhotoLikePicture({640, 480}, seed).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgb(100 + qRed(row[x]) / 5, 100 + qGreen(row[x]) / 5, 100 + qBlue(row[x]) / 5);
    }
    return picture;
}

TEST(AdjustNames, NumberedBmpAndCameraNames)
{
    const QString folder = support::MakeFolder("photos");
    const QString source = support::SavePicture("photos/a.jpg", support::FlatPicture({8, 8}, Qt::gray));
    const int numbered = kAdjustSameFolder | kAdjustSameName;
    EXPECT_EQ(MakeAdjustDestination(source, kAdjustOverwrite, {}, {}), source);
    EXPECT_EQ(MakeAdjustDestination(source, numbered, {}, {}), folder + "/a(1).jpg");
    EXPECT_EQ(MakeAdjustDestination(source, numbered, {}, {folder + "/a(1).jpg"}), folder + "/a(2).jpg");
    support::WriteFile("photos/a(1).jpg", "taken");
    EXPECT_EQ(MakeAdjustDestination(source, numbered, {}, {}), folder + "/a(2).jpg");
    EXPECT_EQ(MakeAdjustDestination(source, kAdjustSameFolder | kAdjustBmpName, {}, {}), folder + "/a.bmp");
    const QString other = support::MakeFolder("other");
    EXPECT_EQ(MakeAdjustDestination(source, kAdjustOtherFolder | kAdjustSameName, other, {}), other + "/a.jpg");
    const int camera = kAdjustSameFolder | kAdjustCameraName;
    const QString first = MakeAdjustDestination(source, camera, {}, {});
    EXPECT_EQ(first, folder + "/IMGA0001.jpg");
    EXPECT_EQ(MakeAdjustDestination(source, camera, {}, {first}), folder + "/IMGA0002.jpg");
    EXPECT_TRUE(IsCameraName("/x/imgb1234.JPG"));
    EXPECT_FALSE(IsCameraName("/x/IMGA12345.jpg"));
    EXPECT_TRUE(IsJpegLike("/x/a.TIFF"));
    EXPECT_FALSE(IsJpegLike("/x/a.png"));
}

TEST(Tonevane, ADullPhotoIsCorrectedBesideItWithItsExifDataAndThumbnail)
{
    auto* run = PICTAVO_BIND(Tool(), Tonevane);
    auto* list = PICTAVO_BIND(Tool(), GetAdjustFileList);
    auto* sources = PICTAVO_BIND(Tool(), GetAdjustFileSources);
    auto* close = PICTAVO_BIND(Tool(), CloseAdjustFileList);
    ASSERT_TRUE(run && list && sources && close);
    const QString photo = support::SavePicture("photos/a.jpg", DullPhoto(1),
                                               {"Make=Tessera", "Model=T1", "DateTimeOriginal=2020:01:02 03:04:05"});
    const QString other = support::SavePicture("photos/b.png", DullPhoto(2));
    support::DialogScript script;
    IgnoreRunWindow(script);
    script.then([](QWidget& dialog) { Press(dialog, "Save"); });
    TonevaneResult* result = nullptr;
    ASSERT_EQ(run({photo, support::TestPath("photos"), other, support::TestPath("missing.jpg")}, &result), 1);
    ASSERT_NE(result, nullptr);
    QStringList written, origins;
    ASSERT_EQ(list(result, &written), 1);
    ASSERT_EQ(sources(result, &origins), 1);
    close(result);
    EXPECT_EQ(written, (QStringList{support::TestPath("photos/a(1).jpg"), support::TestPath("photos/b(1).png")}));
    EXPECT_EQ(origins, (QStringList{photo, other}));
    EXPECT_GT(Spread(written[0]), 1.5 * Spread(photo));
    EXPECT_EQ(support::ExifTag(written[0], "Model"), "T1");
    EXPECT_EQ(support::ExifTag(written[0], "DateTimeOriginal"), "2020:01:02 03:04:05");
    const double ratio = double(QFileInfo(photo).size()) / double(QFileInfo(written[0]).size());
    EXPECT_GE(ratio, 0.85);
    EXPECT_LE(ratio, 1.15);
    _tagIMAGEDATA image;
    ASSERT_EQ(OvDBWReadImage(written[0], &image), S_OK);
    EXPECT_TRUE(image.hasThumbnail());
    EXPECT_EQ(image.nThumbnailWidth, 160);
    EXPECT_TRUE(script.isDone());

    // Camera names follow one another within a run.
    CMWriteProfileInt(kAdjustSection, "AdjustSaveMode", kAdjustSameFolder | kAdjustCameraName);
    script.then([](QWidget& dialog) { Press(dialog, "Save"); });
    ASSERT_EQ(run({photo, other}, &result), 1);
    list(result, &written);
    close(result);
    EXPECT_EQ(written,
              (QStringList{support::TestPath("photos/IMGA0001.jpg"), support::TestPath("photos/IMGA0002.jpg")}));
    EXPECT_FALSE(support::ExifTag(written[1], "DateTimeOriginal").isEmpty());
}

TEST(Tonevane, SmallCameraPhotosKeepAQualityThatKeepsThePicture)
{
    // Small files of older cameras, saved at a low quality, with a thumbnail small beside the result's or as large as
    // the picture itself.
    struct Case
    {
        QSize size;
        int quality;
        int thumbnailQuality;
    };
    const Case cases[] = {{{640, 480}, 35, 30}, {{320, 240}, 60, 100}, {{400, 300}, 75, 95}};
    QStringList photos;
    for (const Case& c : cases)
        photos << support::SaveCameraJpeg(QStringLiteral("small%1.jpg").arg(photos.size()),
                                          support::PhotoLikePicture(c.size, int(photos.size())), c.quality,
                                          support::PhotoLikePicture({160, 120}, 9), c.thumbnailQuality);
    support::DialogScript script;
    IgnoreRunWindow(script);
    script.then([](QWidget& dialog) { Press(dialog, "Save"); });
    TonevaneResult* result = nullptr;
    ASSERT_EQ(PICTAVO_BIND(Tool(), Tonevane)(photos, &result), 1);
    QStringList written;
    PICTAVO_BIND(Tool(), GetAdjustFileList)(result, &written);
    PICTAVO_BIND(Tool(), CloseAdjustFileList)(result);
    ASSERT_EQ(written.size(), photos.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        EXPECT_GE(support::JpegQuality(written[i]), kLowestKeepingQuality) << written[i].toStdString();
        EXPECT_EQ(support::ExifTag(written[i], "Model"), "T1");
    }
}

TEST(Tonevane, ADamagedPictureIsSkippedUnlessTheUserSaysAndNeverReplacesItsFile)
{
    const QString good = support::SavePicture("good.jpg", DullPhoto(7));
    const QString damaged = support::CutShort(support::SavePicture("damaged.jpg", DullPhoto(8)));
    const QByteArray before = support::ReadFile(damaged);
    const auto run = [&](std::function<void(QMessageBox&)> answer) {
        support::DialogScript script;
        IgnoreRunWindow(script);
        QString asked;
        script.then([](QWidget& dialog) { Press(dialog, "Save"); }).then([&](QWidget& box) {
            asked = static_cast<QMessageBox&>(box).text();
            answer(static_cast<QMessageBox&>(box));
        });
        TonevaneResult* result = nullptr;
        EXPECT_EQ(PICTAVO_BIND(Tool(), Tonevane)({damaged, good}, &result), 1);
        QStringList written;
        PICTAVO_BIND(Tool(), GetAdjustFileList)(result, &written);
        PICTAVO_BIND(Tool(), CloseAdjustFileList)(result);
        EXPECT_TRUE(script.isDone());
        EXPECT_TRUE(asked.contains(damaged)) << asked.toStdString();
        return written;
    };
    // Enter skips it.
    EXPECT_EQ(run([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }),
              QStringList{support::TestPath("good(1).jpg")});
    EXPECT_EQ(run([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }),
              (QStringList{support::TestPath("damaged(1).jpg"), support::TestPath("good(2).jpg")}));

    // Over itself it is only told, and stays as it was.
    CMWriteProfileInt(kAdjustSection, "AdjustSaveMode", kAdjustOverwrite);
    EXPECT_EQ(run([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); }), QStringList{good});
    EXPECT_EQ(support::ReadFile(damaged), before);
}

TEST(Tonevane, ReadOnlyOriginalsAreAskedAboutAndDecliningAllShowsTheSettingsAgain)
{
    QStringList photos;
    QList<QByteArray> before;
    for (int i = 0; i < 3; ++i) {
        photos << support::SavePicture(QStringLiteral("r%1.jpg").arg(i), DullPhoto(i));
        QFile::setPermissions(photos.back(), QFile::ReadOwner | QFile::ReadGroup);
        before << support::ReadFile(photos.back());
    }
    CMWriteProfileInt(kAdjustSection, "AdjustSaveMode", kAdjustOverwrite);
    EXPECT_EQ(PICTAVO_BIND(Tool(), GetTonevaneOverwriteFlag)(), 1);
    support::DialogScript script;
    IgnoreRunWindow(script);
    std::vector<int> offered;
    const auto no = [&](QWidget& box) {
        offered.push_back(VisibleButtons(box));
        Press(box, "No");
    };
    script.then([](QWidget& dialog) { Press(dialog, "Save"); }).then(no).then(no).then(no);
    script.then([](QWidget& dialog) { Press(dialog, "Cancel"); });
    TonevaneResult* result = nullptr;
    EXPECT_EQ(PICTAVO_BIND(Tool(), Tonevane)(photos, &result), 2);
    EXPECT_EQ(result, nullptr);
    EXPECT_TRUE(script.isDone());
    EXPECT_EQ(offered, (std::vector<int>{5, 5, 3}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(support::ReadFile(photos[i]), before[i]);
}

TEST(Tonevane, ABrokenPictureIsNamedAndEarlierResultsStay)
{
    const QString good = support::SavePicture("good.jpg", DullPhoto(3));
    const QString broken = support::WriteFile("broken.jpg", "no picture");
    const QString after = support::SavePicture("after.jpg", DullPhoto(4));
    support::DialogScript script;
    IgnoreRunWindow(script);
    script.then([](QWidget& dialog) { Press(dialog, "Save"); }).answer();
    TonevaneResult* result = nullptr;
    ASSERT_EQ(PICTAVO_BIND(Tool(), Tonevane)({good, broken, after}, &result), 1);
    QStringList written;
    PICTAVO_BIND(Tool(), GetAdjustFileList)(result, &written);
    PICTAVO_BIND(Tool(), CloseAdjustFileList)(result);
    EXPECT_EQ(written, QStringList{support::TestPath("good(1).jpg")});
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].contains(broken));
    EXPECT_FALSE(QFileInfo::exists(support::TestPath("broken(1).jpg")));
    EXPECT_TRUE(QDir(platform::PrivateTempFolder()).entryList({"adjust-*"}, QDir::Dirs).isEmpty());

    // The entries without a list answer as nothing.
    EXPECT_EQ(PICTAVO_BIND(Tool(), Tonevane)({}, &result), 2);
    EXPECT_EQ(PICTAVO_BIND(Tool(), Tonevane)({good}, nullptr), 2);
    EXPECT_EQ(PICTAVO_BIND(Tool(), GetAdjustFileList)(nullptr, &written), 0);
    PICTAVO_BIND(Tool(), CloseAdjustFileList)(nullptr);
    EXPECT_EQ(PICTAVO_BIND(Tool(), SetTonevaneAttentionFlag)(0), 1);
    EXPECT_EQ(PICTAVO_BIND(Tool(), GetTonevaneAttentionFlag)(), 0);
}

TEST(Tonevane, TheDialogsShowTheirTextsWholeInEveryLanguage)
{
    const QString photo = support::SavePicture("shown.jpg", DullPhoto(5));
    const QString names[] = {"en", "ja", "de", "fr"};
    for (const platform::Language language : {platform::Language::English, platform::Language::German,
                                              platform::Language::French, platform::Language::Japanese}) {
        platform::SetLanguage(language);
        AdjustSettingsDialog settings({photo}, true);
        settings.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings));
        EXPECT_EQ(support::ClippedTexts(settings), QStringList());
        support::KeepScreenshot(settings, "tonevane-settings-" + names[int(language)]);
        AdjustRunDialog progress({photo}, {support::TestPath("shown(1).jpg")});
        progress.showFile(0);
        progress.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
        EXPECT_EQ(support::ClippedTexts(progress), QStringList());
        support::KeepScreenshot(progress, "tonevane-run-" + names[int(language)]);
    }
    platform::SetLanguage(platform::Language::English);
}

} // namespace

namespace {

TEST(Tonevane, AFullDiskOrAReadOnlyFolderChangesNothing)
{
    const QString folder = support::MakeFolder("photos");
    const QString photo = support::SavePicture("photos/a.jpg", DullPhoto(6));
    const QByteArray before = support::ReadFile(photo);
    const QFile::Permissions mode = QFile::permissions(photo);
    CMWriteProfileInt(kAdjustSection, "AdjustSaveMode", kAdjustOverwrite);
    TonevaneResult* result = nullptr;
    {
        support::FullDisk full(before.size() / 4);
        support::DialogScript script;
        IgnoreRunWindow(script);
        script.then([](QWidget& dialog) { Press(dialog, "Save"); }).answer();
        EXPECT_EQ(PICTAVO_BIND(Tool(), Tonevane)({photo}, &result), 2);
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_TRUE(script.messages()[0].contains(photo)) << script.messages()[0].toStdString();
    }
    EXPECT_EQ(support::ReadFile(photo), before);
    EXPECT_EQ(QFile::permissions(photo), mode);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"a.jpg"});

    CMWriteProfileInt(kAdjustSection, "AdjustSaveMode", kDefaultAdjustSaveMode);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    support::DialogScript script;
    IgnoreRunWindow(script);
    script.then([](QWidget& dialog) { Press(dialog, "Save"); }).answer();
    EXPECT_EQ(PICTAVO_BIND(Tool(), Tonevane)({photo}, &result), 2);
    EXPECT_EQ(script.messages().size(), 1);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"a.jpg"});
    EXPECT_EQ(support::ReadFile(photo), before);
}

} // namespace
