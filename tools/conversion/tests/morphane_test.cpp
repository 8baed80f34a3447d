#include <cmlib/profile.h>
#include <cmlib/progress.h>
#include <platform/language.h>
#include <platform/module.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <toolentries/morphane.h>

#include "conversion_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("Tool1\\Morphane");

decltype(&Morphane) BindTool()
{
    static const platform::Module module(QCoreApplication::applicationDirPath() + "/libMorphane.so");
    return PICTAVO_BIND(module, Morphane);
}

QRadioButton* Choice(QWidget& dialog, const QString& text)
{
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
        if (button->text() == text)
            return button;
    }
    ADD_FAILURE() << "no choice " << text.toStdString();
    return nullptr;
}

void ConvertToPngIn(QWidget& dialog, const QString& folder, bool deleteSources)
{
    Choice(dialog, "PNG")->setChecked(true);
    Choice(dialog, "Save in the folder below, under the same name.")->setChecked(true);
    dialog.findChild<QLineEdit*>("folder")->setText(folder);
    dialog.findChild<QCheckBox*>()->setChecked(deleteSources);
    support::FindButton(dialog, "OK")->click();
}

bool IsProgressWindow(QWidget& dialog)
{
    return dialog.property("userData").toInt() == kProgressDialogMark;
}

/// Keeps the titles of the progress windows that are shown while it lives.
class ProgressWindows : public QObject
{
public:
    ProgressWindows() { qApp->installEventFilter(this); }

    QStringList titles;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow() &&
            widget->property("userData").toInt() == kProgressDialogMark)
            titles << widget->windowTitle();
        return false;
    }
};

} // namespace

TEST(Morphane, ConvertsBmpFilesToPngInAnotherFolderPixelForPixel)
{
    const auto tool = BindTool();
    ASSERT_TRUE(tool);
    CMWriteProfileInt(kSection, "Single", 2);
    const QString folder = support::MakeFolder("out");
    QStringList sources;
    for (int i = 0; i < 3; ++i)
        sources << support::SavePicture(QStringLiteral("p%1.bmp").arg(i), support::PhotoLikePicture(QSize(50, 30), i));

    support::DialogScript script;
    script.ignore(IsProgressWindow);
    script.then([&](QWidget& dialog) {
        support::KeepScreenshot(dialog, "morphane-dialog");
        EXPECT_TRUE(support::ClippedTexts(dialog).isEmpty()) << support::ClippedTexts(dialog).join('|').toStdString();
        EXPECT_FALSE(Choice(dialog, "BMP")->isEnabled());
        EXPECT_TRUE(Choice(dialog, "JPEG")->isEnabled());
        ConvertToPngIn(dialog, folder, false);
    });
    ProgressWindows progress;
    for (int i = 0; i < 3; ++i) {
        QString output;
        ASSERT_EQ(tool(sources[i], &output, i == 0 ? kToolFirstFile : kToolNextFile), kToolDone);
        // The first picture is converted behind the suite's progress window; the caller shows its own for the rest.
        EXPECT_EQ(progress.titles, QStringList{"Format conversion"}) << i;
        EXPECT_EQ(output, QStringLiteral("%1/p%2.png").arg(folder).arg(i));
        EXPECT_EQ(QImage(output).convertToFormat(QImage::Format_RGB32),
                  QImage(sources[i]).convertToFormat(QImage::Format_RGB32));
        EXPECT_TRUE(QFile::exists(sources[i]));
    }
    EXPECT_TRUE(script.isDone());
    EXPECT_EQ(CMGetProfileInt(kSection, "Format", -1), 6u);
    EXPECT_EQ(CMGetProfileInt(kSection, "SaveMode", 1), 4u);
}

TEST(Morphane, APictureInTheTargetFormatGivesAnEmptyOutput)
{
    CMWriteProfileInt(kSection, "Format", 2);
    CMWriteProfileInt(kSection, "SaveMode", 1);
    const QString source = support::SavePicture("a.JPEG", support::PhotoLikePicture(QSize(40, 30)));
    QString output = "stale";
    EXPECT_EQ(BindTool()(source, &output, kToolNextFile), kToolDone);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_EQ(support::ListFolder(support::TestPath()), QStringList{"a.JPEG"});
}

TEST(Morphane, FailuresKeepEverySourceAlsoWithDelete)
{
    CMWriteProfileInt(kSection, "Format", 6);
    CMWriteProfileInt(kSection, "Delete", 1);
    const auto tool = BindTool();

    // A damaged picture.
    const QString damaged = support::WriteFile("bad.bmp", "BM this is no bitmap");
    support::DialogScript script;
    script.answer().answer();
    QString output;
    EXPECT_EQ(tool(damaged, &output, kToolNextFile), kToolStopped);
    EXPECT_TRUE(QFile::exists(damaged));

    // A folder that may not be written.
    const QString locked = support::MakeFolder("locked");
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    CMWriteProfileInt(kSection, "SaveMode", 4);
    CMWriteProfileString(kSection, "FolderPath", locked);
    const QString good = support::SavePicture("good.bmp", support::PhotoLikePicture(QSize(20, 20)));
    EXPECT_EQ(tool(good, &output, kToolNextFile), kToolStopped);
    EXPECT_TRUE(QFile::exists(good));
    EXPECT_TRUE(support::ListFolder(locked).isEmpty());
    ASSERT_EQ(script.messages().size(), 2);
    EXPECT_TRUE(script.messages()[0].contains("bad.bmp"));
    EXPECT_TRUE(script.messages()[1].contains("good.bmp"));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Morphane, DeletesConvertedSourcesAndAsksForReadOnlyOnes)
{
    const QString sourceA = support::SavePicture("a.bmp", support::PhotoLikePicture(QSize(20, 20)));
    const QString sourceB = support::SavePicture("b.bmp", support::PhotoLikePicture(QSize(20, 20)));
    QFile::setPermissions(sourceB, QFile::ReadOwner);
    CMWriteProfileInt(kSection, "ReadOnly", 3);
    const QString folder = support::MakeFolder("out");
    const auto tool = BindTool();

    support::DialogScript script;
    script.ignore(IsProgressWindow);
    script.then([&](QWidget& dialog) { ConvertToPngIn(dialog, folder, true); }).answer(QMessageBox::No);
    QString output;
    EXPECT_EQ(tool(sourceA, &output, kToolFirstFile), kToolDone);
    EXPECT_FALSE(QFile::exists(sourceA));
    EXPECT_EQ(tool(sourceB, &output, kToolNextFile), kToolDone);
    EXPECT_TRUE(QFile::exists(sourceB));
    EXPECT_EQ(support::ListFolder(folder), (QStringList{"a.png", "b.png"}));
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].contains("b.bmp"));
}

TEST(Morphane, ADamagedPictureIsSkippedByDefaultAndNeverDeleted)
{
    const QString damaged = support::CutShort(support::SavePicture("d.jpg", support::PhotoLikePicture({640, 480})));
    const QString whole = support::SavePicture("w.jpg", support::PhotoLikePicture({640, 480}, 1));
    const QString folder = support::MakeFolder("out");
    const auto tool = BindTool();
    support::DialogScript script;
    script.ignore(IsProgressWindow);
    // Converted and then deleted: a damaged picture is only told about and stays.
    script.then([&](QWidget& dialog) { ConvertToPngIn(dialog, folder, true); }).answer();
    QString output;
    EXPECT_EQ(tool(damaged, &output, kToolFirstFile), kToolDone);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_TRUE(QFile::exists(damaged));
    EXPECT_TRUE(support::ListFolder(folder).isEmpty());
    EXPECT_EQ(tool(whole, &output, kToolNextFile), kToolDone);
    EXPECT_EQ(support::ListFolder(folder), QStringList{"w.png"});
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].contains(damaged));

    // Kept: asked, and Enter skips it.
    script.then([&](QWidget& dialog) { ConvertToPngIn(dialog, folder, false); }).then([](QWidget& box) {
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(tool(damaged, &output, kToolFirstFile), kToolDone);
    EXPECT_TRUE(script.isDone());
    EXPECT_EQ(support::ListFolder(folder), QStringList{"w.png"});
}

TEST(Morphane, NoTextOfTheDialogIsCutInAnyLanguage)
{
    using platform::Language;
    for (const Language language : {Language::Japanese, Language::German, Language::French}) {
        platform::SetLanguage(language);
        ConversionDialog dialog(1);
        dialog.show();
        EXPECT_TRUE(support::ClippedTexts(dialog).isEmpty())
            << int(language) << ": " << support::ClippedTexts(dialog).join('|').toStdString();
        if (language == Language::German)
            support::KeepScreenshot(dialog, "morphane-dialog-de");
    }
}
