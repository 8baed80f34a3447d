// Every dialog of the slide show in the four languages: no text cut off, and a picture of each to look at.

#include "dialogs/card_dialogs.h"
#include "dialogs/list_choice_dialog.h"
#include "dialogs/progress_dialogs.h"
#include "dialogs/show_settings_dialog.h"
#include "dialogs/small_dialogs.h"
#include "files/resource_files.h"

#include <cmlib/profile.h>
#include <platform/language.h>
#include <support/pictures.h>

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace slidora;

TEST(Dialogs, EveryDialogFitsItsTextsInEveryLanguage)
{
    ASSERT_TRUE(ResourceFiles::Load());
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"},
                                                                    {platform::Language::Japanese, "ja"}};
    CMWriteProfileInt(kSlidoraVersionSection, "SaveDpofFileNameType", 0);
    for (const auto& [language, code] : languages) {
        platform::SetLanguage(language);
        std::vector<std::pair<std::unique_ptr<QDialog>, QString>> dialogs;
        auto list = std::make_unique<ListProgressDialog>(nullptr);
        list->setMessage(Text(kReadingPictures));
        list->setPercent(35);
        dialogs.emplace_back(std::move(list), "list-progress");
        auto bar = std::make_unique<ProgressBarDialog>(nullptr);
        bar->setText(kReadingPictures);
        bar->setPos(7, 20);
        dialogs.emplace_back(std::move(bar), "progress");
        dialogs.emplace_back(std::make_unique<ShowSettingsDialog>(ShowSettings(), nullptr), "settings");
        dialogs.emplace_back(std::make_unique<SecondsDialog>(5, nullptr), "seconds");
        dialogs.emplace_back(std::make_unique<AboutDialog>(nullptr), "about");
        dialogs.emplace_back(std::make_unique<SaveOptionsDialog>(3, 7, SaveOptionsDialog::kAll, nullptr),
                             "save-options");
        dialogs.emplace_back(std::make_unique<CardChoiceDialog>(QStringList({"/media/card", "/media/second"}), nullptr),
                             "card-choice");
        for (auto& [dialog, name] : dialogs) {
            SCOPED_TRACE((name + "-" + code).toStdString());
            ASSERT_TRUE(static_cast<ResourceDialog*>(dialog.get())->isLaidOut());
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            EXPECT_TRUE(support::ClippedTexts(*dialog).isEmpty())
                << support::ClippedTexts(*dialog).join(", ").toStdString();
            support::KeepScreenshot(*dialog, QStringLiteral("slidora-%1-%2").arg(name, code));
        }
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(Dialogs, TheSettingsDialogEnablesWhatTheAdvanceAllows)
{
    ASSERT_TRUE(ResourceFiles::Load());
    ShowSettings stored;
    stored.time = 0;
    ShowSettingsDialog dialog(stored, nullptr);
    for (const int id : {4505, 4501, 4201})
        EXPECT_FALSE(dialog.control(id)->isEnabled()) << id;
    // Leaving click stepping turns the automatic advance back on.
    dialog.control<QCheckBox>(4503)->setChecked(true);
    dialog.control<QCheckBox>(4503)->click();
    EXPECT_TRUE(dialog.control<QCheckBox>(4502)->isChecked());
    EXPECT_TRUE(dialog.control(4505)->isEnabled());
    EXPECT_FALSE(dialog.control(4201)->isEnabled());
    dialog.control<QCheckBox>(4501)->click();
    EXPECT_TRUE(dialog.control(4201)->isEnabled());
    EXPECT_EQ(dialog.control<QSpinBox>(4201)->maximum(), 99);
}

} // namespace
