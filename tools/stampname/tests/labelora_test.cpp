#include <cmlib/profile.h>
#include <platform/module.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <toolentries/labelora.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

const QString kSection = QString::fromLatin1(kStampNameSection);

decltype(&Labelora) BindTool()
{
    static const platform::Module module(QCoreApplication::applicationDirPath() + "/libLabelora.so");
    return PICTAVO_BIND(module, Labelora);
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

} // namespace

TEST(Labelora, AsksOncePerRunAndNamesEveryFile)
{
    const auto tool = BindTool();
    ASSERT_TRUE(tool);
    const QString folder = support::MakeFolder("dated");
    QStringList sources;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        sources << support::WriteFile(name, "picture");
    support::WriteFile("dated/a.jpg", "taken");

    QStringList outputs;
    {
        support::DialogScript script;
        script.then([&](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Insert date");
            support::KeepScreenshot(dialog, "labelora-dialog");
            EXPECT_TRUE(support::ClippedTexts(dialog).isEmpty())
                << support::ClippedTexts(dialog).join('|').toStdString();
            Choice(dialog, "Save in the folder below, under the same name.")->setChecked(true);
            dialog.findChild<QLineEdit*>("folder")->setText(folder);
            support::FindButton(dialog, "OK")->click();
        });
        for (const QString& source : sources) {
            QString output;
            ASSERT_EQ(tool(source, &output, "Insert date", 1), kToolDone);
            outputs << output;
        }
        EXPECT_TRUE(script.isDone());
    }
    EXPECT_EQ(outputs, (QStringList{folder + "/a(1).jpg", folder + "/b.jpg", folder + "/c.jpg"}));
    EXPECT_EQ(CMGetProfileInt(kSection, "SaveMode", 1), 4u);
    EXPECT_EQ(CMGetProfileString(kSection, "FolderPath"), folder);

    // The next run asks again, once its caller has cleared the mark; cancel stops it.
    CMWriteProfileInt(kSection, kStampNameAsked, 0);
    support::DialogScript again;
    again.press("Cancel");
    QString output = "stale";
    EXPECT_EQ(tool(sources[0], &output, "Insert date", 1), kToolStopped);
    EXPECT_TRUE(output.isEmpty());
}

TEST(Labelora, OverwritingAsksForReadOnlyFilesAndDvStillsCannotBeOverwritten)
{
    const auto tool = BindTool();
    const QString still = support::WriteFile("a.dvf", "frame");
    CMWriteProfileInt(kSection, "Single", 1);
    CMWriteProfileInt(kSection, "SaveMode", 0);
    {
        support::DialogScript script;
        script.then([](QWidget& dialog) {
            EXPECT_FALSE(Choice(dialog, "Overwrite original picture.")->isEnabled());
            EXPECT_TRUE(Choice(dialog, "Save as a new file in the same folder, numbered as \"name(1)\".")->isChecked());
            support::FindButton(dialog, "OK")->click();
        });
        QString output;
        EXPECT_EQ(tool(still, &output, "Insert date", 1), kToolDone);
        EXPECT_EQ(output, support::TestPath("a(1).dvf"));
    }

    const QString locked = support::WriteFile("b.jpg", "picture");
    QFile::setPermissions(locked, QFile::ReadOwner);
    CMWriteProfileInt(kSection, "Single", 0);
    CMWriteProfileInt(kSection, "ReadOnly", 3);
    CMWriteProfileInt(kSection, kStampNameAsked, 0);
    support::DialogScript script;
    script
        .then([](QWidget& dialog) {
            Choice(dialog, "Overwrite original picture.")->setChecked(true);
            support::FindButton(dialog, "OK")->click();
        })
        .answer(QMessageBox::No);
    QString output = "stale";
    EXPECT_EQ(tool(locked, &output, "Insert date", 1), kToolDone);
    EXPECT_TRUE(output.isEmpty());
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].contains("b.jpg"));
}
