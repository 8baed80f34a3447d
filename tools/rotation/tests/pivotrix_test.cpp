#include <cmlib/profile.h>
#include <platform/language.h>
#include <platform/module.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <toolentries/pivotrix.h>

#include "rotation_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QRadioButton>

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("Tool1\\Pivotrix");

/// The tool as the browser binds it: by its full path and its entry's name.
decltype(&Pivotrix) BindTool()
{
    static const platform::Module module(QCoreApplication::applicationDirPath() + "/libPivotrix.so");
    return PICTAVO_BIND(module, Pivotrix);
}

QSize SizeOf(const QString& path)
{
    QImageReader reader(path);
    return reader.size();
}

void Choose(QWidget& dialog, const QString& text)
{
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
        if (button->text() == text) {
            button->setChecked(true);
            return;
        }
    }
    ADD_FAILURE() << "no choice " << text.toStdString();
}

void MakeReadOnly(const QString& path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
}

} // namespace

TEST(Pivotrix, DefaultsWriteATurnedNumberedCopy)
{
    const auto tool = BindTool();
    ASSERT_TRUE(tool);
    const QString source = support::SavePicture("a.jpg", support::PhotoLikePicture(QSize(600, 400)));
    const QByteArray before = support::ReadFile(source);

    // By default the run asks nothing.
    QString output;
    EXPECT_EQ(tool(source, &output, kToolFirstFile), kToolDone);
    EXPECT_EQ(output, support::TestPath("a(1).jpg"));
    EXPECT_EQ(SizeOf(output), QSize(400, 600));
    EXPECT_EQ(support::ReadFile(source), before);

    // With its panel on, the first file shows the dialog.
    CMWriteProfileInt(kSection, "PanelON/OFF", 1);
    support::DialogScript script;
    script.then([](QWidget& dialog) {
        support::KeepScreenshot(dialog, "pivotrix-dialog");
        EXPECT_TRUE(support::ClippedTexts(dialog).isEmpty()) << support::ClippedTexts(dialog).join('|').toStdString();
        support::FindButton(dialog, "OK")->click();
    });
    EXPECT_EQ(tool(source, &output, kToolFirstFile), kToolDone);
    EXPECT_TRUE(script.isDone());
    EXPECT_EQ(output, support::TestPath("a(2).jpg"));

    // The next file of the run shows no dialog.
    const QString second = support::SavePicture("b.png", support::QuarterPicture(QSize(40, 20)));
    EXPECT_EQ(tool(second, &output, kToolNextFile), kToolDone);
    EXPECT_EQ(output, support::TestPath("b(1).png"));
    EXPECT_EQ(SizeOf(output), QSize(20, 40));
}

TEST(Pivotrix, ExifRotationInPlaceChangesOnlyTheOrientation)
{
    const QString source =
        support::SavePicture("c.jpg", support::PhotoLikePicture(QSize(64, 48)), {"Orientation#=1", "Artist=Someone"});
    QImage pixels(source);
    CMWriteProfileInt(kSection, "PanelON/OFF", 1);
    support::DialogScript script;
    script.then([](QWidget& dialog) {
        Choose(dialog, "Rotate Exif information.");
        Choose(dialog, "Overwrite original picture.");
        support::FindButton(dialog, "OK")->click();
    });
    QString output;
    EXPECT_EQ(BindTool()(source, &output, kToolFirstFile), kToolDone);
    EXPECT_EQ(output, source);
    EXPECT_EQ(support::ExifTag(source, "Orientation#"), "6");
    EXPECT_EQ(support::ExifTag(source, "Artist"), "Someone");
    EXPECT_EQ(QImage(source), pixels);
    EXPECT_EQ(CMGetProfileInt(kSection, "Exif", 1), 0u);
    EXPECT_EQ(CMGetProfileInt(kSection, "SaveMode", 1), 0u);
}

TEST(Pivotrix, CancelAndAMissingFolderWriteNothing)
{
    const QString source = support::SavePicture("d.png", support::QuarterPicture(QSize(40, 20)));
    CMWriteProfileInt(kSection, "PanelON/OFF", 1);
    support::DialogScript script;
    script
        .then([](QWidget& dialog) {
            Choose(dialog, "Save in the folder below, under the same name.");
            dialog.findChild<QLineEdit*>("folder")->setText(support::TestPath("nowhere"));
            // Pressed from the event loop, so that the script can answer the warning that follows.
            QMetaObject::invokeMethod(support::FindButton(dialog, "OK"), "click", Qt::QueuedConnection);
        })
        .answer()
        .then([](QWidget& dialog) { support::FindButton(dialog, "Cancel")->click(); });
    QString output = "stale";
    EXPECT_EQ(BindTool()(source, &output, kToolFirstFile), kToolStopped);
    EXPECT_TRUE(output.isEmpty());
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].startsWith("The specified folder does not exist."));
    EXPECT_EQ(support::ListFolder(support::TestPath()), QStringList{"d.png"});
}

TEST(Pivotrix, AsksBeforeOverwritingReadOnlyFiles)
{
    CMWriteProfileInt(kSection, "SaveMode", 0);
    CMWriteProfileInt(kSection, "PanelON/OFF", 0);
    const QString first = support::SavePicture("e.png", support::QuarterPicture(QSize(40, 20)));
    const QString second = support::SavePicture("f.png", support::QuarterPicture(QSize(40, 20)));
    const QString third = support::SavePicture("g.png", support::QuarterPicture(QSize(40, 20)));
    for (const QString& path : {first, second})
        MakeReadOnly(path);
    const auto tool = BindTool();

    // One read-only file among several: the five-choice box; "No to All" leaves the later ones alone unasked.
    CMWriteProfileInt(kSection, "ReadOnly", 1);
    QString output;
    {
        support::DialogScript script;
        script.answer(QMessageBox::NoToAll);
        EXPECT_EQ(tool(first, &output, kToolFirstFile), kToolDone);
        EXPECT_TRUE(output.isEmpty());
        EXPECT_EQ(tool(second, &output, kToolNextFile), kToolDone);
        EXPECT_TRUE(output.isEmpty());
        EXPECT_EQ(tool(third, &output, kToolNextFile), kToolDone);
        EXPECT_EQ(output, third);
        EXPECT_EQ(SizeOf(first), QSize(40, 20));
        EXPECT_EQ(SizeOf(second), QSize(40, 20));
        EXPECT_EQ(SizeOf(third), QSize(20, 40));
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_TRUE(script.messages()[0].contains("<No to All>"));
    }

    // A single read-only file: the simple question. Cancel stops, Yes overwrites.
    CMWriteProfileInt(kSection, "ReadOnly", 3);
    support::DialogScript single;
    single.answer(QMessageBox::Cancel).answer(QMessageBox::Yes);
    EXPECT_EQ(tool(first, &output, kToolFirstFile), kToolStopped);
    EXPECT_EQ(SizeOf(first), QSize(40, 20));
    EXPECT_EQ(tool(first, &output, kToolFirstFile), kToolDone);
    EXPECT_EQ(output, first);
    EXPECT_EQ(SizeOf(first), QSize(20, 40));
    EXPECT_FALSE(single.messages()[0].contains("<No to All>"));
}

TEST(Pivotrix, ADamagedPictureIsReportedAndKept)
{
    CMWriteProfileInt(kSection, "PanelON/OFF", 0);
    const QString damaged = support::WriteFile("h.jpg", QByteArray("\xFF\xD8\xFF\xE0 not a picture"));
    support::DialogScript script;
    script.answer();
    QString output;
    EXPECT_EQ(BindTool()(damaged, &output, kToolFirstFile), kToolStopped);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].contains("h.jpg"));
    EXPECT_EQ(support::ListFolder(support::TestPath()), QStringList{"h.jpg"});
}

TEST(Pivotrix, APictureWhoseDataEndEarlyIsNotTurnedOverItself)
{
    CMWriteProfileInt(kSection, "PanelON/OFF", 0);
    const QString damaged = support::CutShort(support::SavePicture("cut.jpg", support::PhotoLikePicture({640, 480})));
    const QByteArray before = support::ReadFile(damaged);
    QString output;
    // In place: told and left alone. Beside it: asked, and Enter skips it.
    CMWriteProfileInt(kSection, "SaveMode", 0);
    support::DialogScript script;
    script.answer().then([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_EQ(BindTool()(damaged, &output, kToolFirstFile), kToolDone);
    CMWriteProfileInt(kSection, "SaveMode", 1);
    EXPECT_EQ(BindTool()(damaged, &output, kToolFirstFile), kToolDone);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_TRUE(script.isDone());
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].contains(damaged));
    EXPECT_EQ(support::ReadFile(damaged), before);
    EXPECT_EQ(support::ListFolder(support::TestPath()), QStringList{"cut.jpg"});
}

TEST(Pivotrix, NoTextOfTheDialogIsCutInAnyLanguage)
{
    using platform::Language;
    const QString source = support::SavePicture("i.png", support::QuarterPicture(QSize(40, 20)));
    for (const Language language : {Language::Japanese, Language::German, Language::French}) {
        platform::SetLanguage(language);
        RotationDialog dialog(source);
        dialog.show();
        EXPECT_TRUE(support::ClippedTexts(dialog).isEmpty())
            << int(language) << ": " << support::ClippedTexts(dialog).join('|').toStdString();
        if (language == Language::French)
            support::KeepScreenshot(dialog, "pivotrix-dialog-fr");
    }
}
