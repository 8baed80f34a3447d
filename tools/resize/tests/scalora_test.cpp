#include "resize_dialog.h"
#include "resize_settings.h"

#include <cmlib/profile.h>
#include <platform/folders.h>
#include <platform/language.h>
#include <platform/module.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <toolentries/scalora.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("Tool1\\Scalora");

/// The tool as the browser binds it: by its full path and its entry's name.
decltype(&Scalora) BindTool()
{
    static const platform::Module module(QCoreApplication::applicationDirPath() + "/libScalora.so");
    return PICTAVO_BIND(module, Scalora);
}

QSize SizeOf(const QString& path)
{
    QImageReader reader(path);
    return reader.size();
}

QStringList TrialFiles()
{
    QStringList files;
    for (const QFileInfo& folder : QDir(platform::PrivateTempFolder()).entryInfoList({"resize-*"}, QDir::Dirs))
        files << QDir(folder.filePath()).entryList(QDir::Files);
    return files;
}

/// Waits until the dialog's trial has ended.
void WaitForTrial(const ResizeDialog& dialog)
{
    ASSERT_TRUE(support::WaitFor([&] { return !dialog.isComputing(); }));
}

void Type(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

TEST(ResizeSizes, ProportionsLimitsAndPercentages)
{
    const QSize landscape(4000, 3000);
    struct Case
    {
        QSize source;
        int width;
        bool fixed;
        int limit;
        QSize expected;
    };
    for (const Case& c :
         {Case{landscape, 1024, true, 16384, {1024, 768}}, Case{landscape, 0, true, 16384, {1, 1}},
          Case{{3000, 4000}, 0, true, 16384, {1, 1}}, Case{landscape, 9000, true, 5000, {5000, 3750}},
          Case{{3000, 9000}, 4000, true, 5000, {1666, 5000}}, Case{landscape, 800, false, 16384, {800, -1}}})
        EXPECT_EQ(FollowWidth(c.source, c.width, c.fixed, c.limit), c.expected) << c.width;
    EXPECT_EQ(FollowHeight(landscape, 600, true, 16384), QSize(800, 600));
    EXPECT_EQ(FollowHeight(landscape, 7, true, 16384), QSize(9, 7));
    EXPECT_EQ(FitPercentage(landscape, 250, 16384), 200);
    EXPECT_EQ(FitPercentage(landscape, 0, 16384), 1);
    EXPECT_EQ(FitPercentage(landscape, 200, 6000), 150);
    EXPECT_EQ(ScaledSize(landscape, 50), QSize(2000, 1500));
    EXPECT_EQ(ScaledSize({3, 1}, 10), QSize(1, 1));
    EXPECT_EQ(BmpFileSize({10, 10}, 24), 54 + 32 * 10);
    EXPECT_EQ(BmpFileSize({10, 10}, 8), 54 + 1024 + 12 * 10);
    EXPECT_EQ(Kilobytes(999), 1);
    EXPECT_EQ(Kilobytes(12345), 12);
}

TEST(Scalora, OneDialogResizesARunAndTheEstimateIsTheFirstFile)
{
    const auto tool = BindTool();
    ASSERT_TRUE(tool);
    QStringList sources;
    for (int i = 0; i < 3; ++i)
        sources << support::SavePicture(QStringLiteral("p%1.jpg").arg(i), support::PhotoLikePicture({1600, 1200}, i),
                                        {"Make=Tessera", "Model=T1"});
    CMWriteProfileInt(kSection, "Slider", 1);
    CMWriteProfileInt(kSection, "ReadOnly", 1);
    qint64 estimate = 0;
    support::DialogScript script;
    script.then([&](QWidget& window) {
        auto& dialog = static_cast<ResizeDialog&>(window);
        WaitForTrial(dialog);
        Type(dialog.widthEdit(), "400");
        EXPECT_EQ(dialog.heightEdit()->text(), "300");
        WaitForTrial(dialog);
        EXPECT_EQ(dialog.resultSize(), QSize(400, 300));
        estimate = dialog.resultKilobytes();
        EXPECT_FALSE(TrialFiles().isEmpty());
        dialog.accept();
    });
    QString written;
    ASSERT_EQ(tool(sources[0], &written, kToolFirstFile), kToolDone);
    EXPECT_TRUE(script.isDone());
    EXPECT_EQ(written, support::TestPath("p0(1).jpg"));
    EXPECT_EQ(estimate, QFileInfo(written).size() / 1000);
    for (int i = 1; i < 3; ++i) {
        ASSERT_EQ(tool(sources[i], &written, kToolNextFile), kToolDone);
        EXPECT_EQ(written, support::TestPath(QStringLiteral("p%1(1).jpg").arg(i)));
        EXPECT_EQ(SizeOf(written), QSize(400, 300));
        EXPECT_EQ(support::ExifTag(written, "Model"), "T1");
    }
    EXPECT_TRUE(TrialFiles().isEmpty());
}

TEST(Scalora, OkRightAfterTypingUsesTheNewSize)
{
    const QString source = support::SavePicture("turned.jpg", support::QuarterPicture({1200, 900}), {"Orientation#=6"});
    support::DialogScript script;
    script.then([&](QWidget& window) {
        auto& dialog = static_cast<ResizeDialog&>(window);
        WaitForTrial(dialog);
        // Shown upright: as wide as the picture is stored high.
        EXPECT_EQ(dialog.widthEdit()->text(), "900");
        Type(dialog.widthEdit(), "450");
        dialog.accept();
    });
    QString written;
    ASSERT_EQ(BindTool()(source, &written, kToolFirstFile), kToolDone);
    EXPECT_EQ(support::ExifTag(written, "Orientation#"), "6");
    EXPECT_EQ(SizeOf(written), QSize(600, 450));
    QImageReader upright(written);
    upright.setAutoTransform(true);
    EXPECT_EQ(upright.read().size(), QSize(450, 600));
    EXPECT_TRUE(TrialFiles().isEmpty());
}

TEST(Scalora, ReadOnlyPicturesAreAskedAboutAndCancelKeepsTheSettings)
{
    QStringList sources;
    QList<QByteArray> before;
    for (int i = 0; i < 3; ++i) {
        sources << support::SavePicture(QStringLiteral("r%1.jpg").arg(i), support::PhotoLikePicture({320, 240}, i));
        QFile::setPermissions(sources.back(), QFile::ReadOwner | QFile::ReadGroup);
        before << support::ReadFile(sources.back());
    }
    CMWriteProfileInt(kSection, "SaveMode", 0);
    CMWriteProfileInt(kSection, "ResizeMode", 2);
    CMWriteProfileInt(kSection, "Percentage", 50);
    CMWriteProfileInt(kSection, "ReadOnly", 1);
    CMWriteProfileInt(kSection, "PanelON/OFF", 0);
    support::DialogScript script;
    script.then([](QWidget& box) {
        auto* message = qobject_cast<QMessageBox*>(&box);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->buttons().size(), 5);
        message->button(QMessageBox::NoToAll)->click();
    });
    const auto tool = BindTool();
    QString written = "x";
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(tool(sources[i], &written, i == 0 ? kToolFirstFile : kToolNextFile), kToolDone);
        EXPECT_TRUE(written.isEmpty());
        EXPECT_EQ(support::ReadFile(sources[i]), before[i]);
    }
    EXPECT_TRUE(script.isDone());

    // Cancel writes nothing and leaves no trial behind.
    CMWriteProfileInt(kSection, "PanelON/OFF", 1);
    CMWriteProfileInt(kSection, "SaveMode", 4);
    script.then([](QWidget& window) {
        auto& dialog = static_cast<ResizeDialog&>(window);
        WaitForTrial(dialog);
        Type(dialog.widthEdit(), "100");
        dialog.percentageBox()->setValue(20);
        WaitForTrial(dialog);
        dialog.reject();
    });
    EXPECT_EQ(tool(sources[0], &written, kToolFirstFile), kToolStopped);
    EXPECT_EQ(CMGetProfileInt(kSection, "SaveMode", -1), 4u);
    EXPECT_EQ(CMGetProfileInt(kSection, "Percentage", -1), 50u);
    EXPECT_EQ(CMGetProfileString(kSection, "SrcWidth", "none"), "none");
    EXPECT_TRUE(TrialFiles().isEmpty());
}

TEST(Scalora, ADamagedPictureIsAskedAboutAndNeverWrittenOverItself)
{
    const QString damaged =
        support::CutShort(support::SavePicture("damaged.jpg", support::PhotoLikePicture({320, 240})));
    const QByteArray before = support::ReadFile(damaged);
    CMWriteProfileInt(kSection, "ResizeMode", 2);
    CMWriteProfileInt(kSection, "Percentage", 50);
    CMWriteProfileInt(kSection, "PanelON/OFF", 0);
    const auto tool = BindTool();
    QString written;
    struct Case
    {
        int saveMode;
        QMessageBox::StandardButton answer;
        bool writes;
    };
    // Beside it: Enter skips it, Yes resizes it. Over itself: told, and left alone. Each box shows its text whole.
    const std::pair<platform::Language, const char*> languages[] = {
        {platform::Language::English, "en"}, {platform::Language::German, "de"}, {platform::Language::Japanese, "ja"}};
    for (const auto& [language, code] : languages) {
        platform::SetLanguage(language);
        for (const Case c : {Case{1, QMessageBox::NoButton, false}, Case{1, QMessageBox::Yes, true},
                             Case{0, QMessageBox::Ok, false}}) {
            CMWriteProfileInt(kSection, "SaveMode", c.saveMode);
            support::DialogScript script;
            script.then([&, code = code](QWidget& window) {
                auto& box = static_cast<QMessageBox&>(window);
                EXPECT_TRUE(box.text().contains(damaged));
                if (c.answer != QMessageBox::Yes && QTest::qWaitForWindowExposed(&box, 30000)) {
                    EXPECT_EQ(support::ClippedTexts(box), QStringList());
                    support::KeepScreenshot(box, QStringLiteral("damaged-%1-%2").arg(c.saveMode).arg(code));
                }
                if (c.answer == QMessageBox::NoButton)
                    QTest::keyClick(&box, Qt::Key_Return);
                else
                    box.button(c.answer)->click();
            });
            ASSERT_EQ(tool(damaged, &written, kToolFirstFile), kToolDone);
            EXPECT_TRUE(script.isDone());
            EXPECT_EQ(!written.isEmpty() && written != damaged, c.writes) << written.toStdString();
            EXPECT_EQ(support::ReadFile(damaged), before);
            if (c.writes)
                QFile::remove(written);
        }
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(Scalora, BrokenPicturesAreNamedAndTheDialogShowsItsTextsWhole)
{
    const QString broken = support::WriteFile("broken.jpg", "no picture");
    CMWriteProfileInt(kSection, "PanelON/OFF", 0);
    support::DialogScript script;
    script.answer();
    EXPECT_EQ(BindTool()(broken, nullptr, kToolFirstFile), kToolStopped);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].contains(broken));

    const QString source = support::SavePicture("shown.jpg", support::PhotoLikePicture({640, 480}));
    CMWriteProfileInt(kSection, "Slider", 1);
    const QString names[] = {"en", "ja", "de", "fr"};
    for (const platform::Language language : {platform::Language::English, platform::Language::German,
                                              platform::Language::French, platform::Language::Japanese}) {
        platform::SetLanguage(language);
        ResizeDialog dialog(source);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        WaitForTrial(dialog);
        EXPECT_EQ(support::ClippedTexts(dialog), QStringList());
        support::KeepScreenshot(dialog, "scalora-" + names[int(language)]);
        dialog.reject();
    }
    platform::SetLanguage(platform::Language::English);
}

} // namespace

namespace {

TEST(Scalora, AFullDiskOrAReadOnlyFolderChangesNothing)
{
    const QString folder = support::MakeFolder("photos");
    const QString source = support::SavePicture("photos/a.jpg", support::PhotoLikePicture({800, 600}));
    const QByteArray before = support::ReadFile(source);
    const QFile::Permissions mode = QFile::permissions(source);
    CMWriteProfileInt(kSection, "PanelON/OFF", 0);
    CMWriteProfileInt(kSection, "ReadOnly", 1);
    CMWriteProfileInt(kSection, "ResizeMode", 2);
    CMWriteProfileInt(kSection, "Percentage", 200);
    CMWriteProfileInt(kSection, "SaveMode", 0);
    {
        support::FullDisk full(before.size() + 4096);
        support::DialogScript script;
        script.answer();
        EXPECT_EQ(BindTool()(source, nullptr, kToolFirstFile), kToolStopped);
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_TRUE(script.messages()[0].startsWith("Disk space is insufficient."))
            << script.messages()[0].toStdString();
    }
    EXPECT_EQ(support::ReadFile(source), before);
    EXPECT_EQ(QFile::permissions(source), mode);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"a.jpg"});

    CMWriteProfileInt(kSection, "SaveMode", 1);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    support::DialogScript script;
    script.answer();
    EXPECT_EQ(BindTool()(source, nullptr, kToolFirstFile), kToolStopped);
    EXPECT_EQ(script.messages().size(), 1);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"a.jpg"});
    EXPECT_EQ(support::ReadFile(source), before);
}

} // namespace
