#include "fake_browser.h"

#include <browserdialogs/file_progress_dialog.h>
#include <browserdialogs/options_dialog.h>
#include <browserdialogs/read_image_setup.h>
#include <browserdialogs/version_dialog.h>
#include <cmlib/profile.h>
#include <platform/language.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QAbstractButton>
#include <QFile>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace ovidra;

namespace {

QRadioButton* Choice(QWidget& dialog, const QString& text)
{
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

TEST(OptionsDialog, ShowsTwoTabsAndWritesOnlyOnOk)
{
    CMWriteProfileInt("Tool1\\Pivotrix", "Rotation", 180);
    CMWriteProfileInt("Cubeview", "CenterSheetRate", 75);
    CMWriteProfileInt("Cubeview", "AnimationSpeed", 5);

    {
        COptionsDlg dialog;
        dialog.show();
        auto* tabs = dialog.findChild<QTabWidget*>("tabs");
        ASSERT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->tabText(0), "Browser");
        EXPECT_EQ(tabs->tabText(1), "Rotate");
        support::KeepScreenshot(dialog, "options-browser");
        EXPECT_TRUE(support::ClippedTexts(dialog).isEmpty()) << support::ClippedTexts(dialog).join('|').toStdString();
        tabs->setCurrentIndex(1);
        support::KeepScreenshot(dialog, "options-rotate");
        EXPECT_TRUE(Choice(dialog, "Anticlockwise Rotation.")->isChecked());

        // A slider moved by keyboard; then Cancel.
        auto* speed = dialog.findChild<QSlider*>("animationSpeed");
        tabs->setCurrentIndex(0);
        speed->setFocus();
        QTest::keyClick(speed, Qt::Key_Right);
        dialog.reject();
    }
    EXPECT_EQ(CMGetProfileInt("Tool1\\Pivotrix", "Rotation", 0), 180u);
    EXPECT_EQ(CMGetProfileInt("Cubeview", "AnimationSpeed", 0), 5u);

    COptionsDlg dialog;
    dialog.show();
    auto* speed = dialog.findChild<QSlider*>("animationSpeed");
    speed->setFocus();
    QTest::keyClick(speed, Qt::Key_Right);
    dialog.accept();
    EXPECT_EQ(CMGetProfileInt("Tool1\\Pivotrix", "Rotation", 0), 270u);
    EXPECT_EQ(CMGetProfileInt("Cubeview", "AnimationSpeed", 0), 6u);
    EXPECT_EQ(CMGetProfileInt("Cubeview", "CenterSheetRate", 0), 75u);
    EXPECT_EQ(CMGetProfileInt("Tool1\\Pivotrix", "SaveMode", 9), 1u);
}

TEST(OptionsDialog, EachSettingPanelGetsATab)
{
    const QString folder = support::MakeProgramFolder({"sample_panel.kxs"}, {"*.kxs"});
    QFile::copy(folder + "/framelode.kxc", folder + "/NoPanel.kxs");
    support::WriteFile(folder + "/Broken.kxs", "this is no library");
    support::UseProgramFolder(folder);

    COptionsDlg dialog;
    auto* tabs = dialog.findChild<QTabWidget*>("tabs");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(2), "Sample");
    EXPECT_EQ(tabs->widget(2)->objectName(), "samplePanel");
}

TEST(OptionsDialog, SheetSizeIsForTheListDisplayOnly)
{
    CMWriteProfileInt("Cubeview", "Mode", 4);
    CMWriteProfileInt("Cubeview", "CenterSheetRate", 80);
    COptionsDlg dialog;
    auto* size = dialog.findChild<QSlider*>("sheetSize");
    EXPECT_FALSE(size->isEnabled());
    EXPECT_EQ(size->value(), 2);
    dialog.accept();
    EXPECT_EQ(CMGetProfileInt("Cubeview", "CenterSheetRate", 0), 80u);

    CMWriteProfileInt("Cubeview", "Mode", 1);
    COptionsDlg again;
    auto* enabled = again.findChild<QSlider*>("sheetSize");
    EXPECT_TRUE(enabled->isEnabled());
    enabled->setValue(0);
    again.accept();
    EXPECT_EQ(CMGetProfileInt("Cubeview", "CenterSheetRate", 0), 60u);
}

TEST(VersionDialog, ListsTheInstalledModulesWithTheirVersions)
{
    CVersionInfoDlg dialog;
    dialog.show();
    QStringList names;
    QTreeWidget* list = dialog.moduleList();
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        names << list->topLevelItem(row)->text(0);
    EXPECT_TRUE(names.contains("Ovidra2"));
    EXPECT_TRUE(names.contains("libCommora2.so"));
    EXPECT_TRUE(names.contains("framelode.kxc"));
    EXPECT_FALSE(names.contains("test_BrowserDialogs"));
    // Programs first, then libraries, then plug-ins.
    EXPECT_LT(names.indexOf("Ovidra2"), names.indexOf("libCommora2.so"));
    EXPECT_LT(names.indexOf("libCommora2.so"), names.indexOf("framelode.kxc"));
    const QTreeWidgetItem* commora = list->topLevelItem(int(names.indexOf("libCommora2.so")));
    EXPECT_FALSE(commora->text(1).isEmpty());
    EXPECT_TRUE(commora->text(3).endsWith("KB"));
    EXPECT_FALSE(dialog.findChild<QWidget*>("notices")->property("plainText").toString().isEmpty());
    support::KeepScreenshot(dialog, "version-information");

    EXPECT_EQ(KilobyteText(1023), "   0KB");
    EXPECT_EQ(KilobyteText(1024), "   1KB");
    EXPECT_EQ(KilobyteText(20 * 1024 * 1024), "20480KB");
}

TEST(ReadImageSetup, AnswersAtOnceWhereThereIsNothingToChoose)
{
    FakeBrowser browser;
    CReadImageSetupDlg selectedOnly(&browser);
    selectedOnly.Setup(kChooseSelectedOrExpanded, 0);
    EXPECT_EQ(selectedOnly.exec(), QDialog::Accepted);
    EXPECT_EQ(selectedOnly.GetResult(), kReadSelectedImages);

    CReadImageSetupDlg none(&browser);
    none.Setup(-1, 0);
    EXPECT_EQ(none.exec(), QDialog::Accepted);
    EXPECT_EQ(none.GetResult(), kReadNoChoice);
}

TEST(ReadImageSetup, GreysTheSelectionWhenNothingIsSelected)
{
    FakeBrowser browser;
    for (const uint32_t selected : {0u, 2u}) {
        browser.selected = selected;
        CReadImageSetupDlg dialog(&browser);
        dialog.Setup(kChooseFreely, 0);
        support::DialogScript script;
        script.then([selected](QWidget& shown) {
            if (selected == 0)
                support::KeepScreenshot(shown, "read-image-setup");
            EXPECT_EQ(Choice(shown, "Selected image")->isEnabled(), selected != 0);
            EXPECT_EQ(Choice(shown, "All images in the folder")->isChecked(), selected == 0);
            EXPECT_EQ(Choice(shown, "Expanded images"), nullptr);
            support::FindButton(shown, "OK")->click();
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.GetResult(), selected == 0 ? kReadAllImages : kReadSelectedImages);
    }

    // In the focus view the caller that wants the selection or the expanded pictures is asked.
    CMWriteProfileInt("Cubeview", "Mode", 5);
    browser.selected = 0;
    support::DialogScript script;
    script.then([](QWidget& shown) {
        EXPECT_TRUE(Choice(shown, "Expanded images")->isChecked());
        EXPECT_EQ(Choice(shown, "All images in the folder"), nullptr);
        support::FindButton(shown, "Cancel")->click();
    });
    EXPECT_EQ(ChooseReadImages(&browser, nullptr, kChooseSelectedOrExpanded, 0), std::nullopt);
}

TEST(FileProgress, CountsBeyondItsRangeAndReportsCancel)
{
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    CFileProgressDlg progress;
    ASSERT_TRUE(progress.Create(&owner));
    progress.SetTitle("Rotate");
    progress.SetRange(2);
    progress.SetFileName("a.jpg");
    for (int i = 0; i < 3; ++i)
        progress.Step();
    auto* bar = progress.findChild<QProgressBar*>();
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(progress.position(), 3);
    support::KeepScreenshot(progress, "file-progress");
    EXPECT_FALSE(progress.IsCancelled());
    QTest::mouseClick(progress.findChild<QAbstractButton*>("cancel"), Qt::LeftButton);
    EXPECT_TRUE(progress.IsCancelled());
}

TEST(OptionsDialog, NoTextIsCutInAnyLanguage)
{
    using platform::Language;
    for (const Language language : {Language::Japanese, Language::German, Language::French, Language::English}) {
        platform::SetLanguage(language);
        COptionsDlg dialog;
        dialog.show();
        auto* tabs = dialog.findChild<QTabWidget*>("tabs");
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            EXPECT_TRUE(support::ClippedTexts(dialog).isEmpty())
                << int(language) << ": " << support::ClippedTexts(dialog).join('|').toStdString();
        }
        if (language == Language::German)
            support::KeepScreenshot(dialog, "options-rotate-de");
    }
}
