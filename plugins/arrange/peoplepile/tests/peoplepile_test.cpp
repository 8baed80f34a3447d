#include "classify_dialog.h"
#include "variant.h"

#include <classify/name_lists.h>
#include <classify/names.h>

#include <cmlib/paths.h>
#include <cmlib/progress.h>
#include <interfaces/arrange_plugin.h>
#include <interfaces/cg_browser.h>
#include <platform/language.h>
#include <platform/text_encoding.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

const QString kLanguageNames[] = {"en", "ja", "de", "fr"};

TEST(Peoplepile, EntriesAndTheListFilesOfEachLanguage)
{
    int32_t priority = 0;
    ASSERT_EQ(GetPriority(&priority), S_OK);
    EXPECT_EQ(priority, 150);
    QString title;
    QIcon icon;
    ASSERT_EQ(GetTitle(0, &title, &icon), S_OK);
    EXPECT_EQ(title, "By Person Name");
    EXPECT_FALSE(icon.pixmap(32, 32).isNull());
    // Without a thumbnail view there are no pictures: the dialog says so and closes.
    support::DialogScript script;
    script.answer();
    EXPECT_EQ(OpenWindow(0, nullptr, FILEDATA_SELECTED), E_FAIL);
    EXPECT_TRUE(script.isDone());

    struct Case
    {
        platform::Language language;
        const char* file;
    };
    for (const Case& c :
         {Case{platform::Language::English, "PeoplepileEu.ini"}, Case{platform::Language::German, "PeoplepileGr.ini"},
          Case{platform::Language::French, "PeoplepileFr.ini"},
          Case{platform::Language::Japanese, "PeoplepileJp.ini"}}) {
        platform::SetLanguage(c.language);
        EXPECT_EQ(arrange::PersonListFile(), JoinPath(CMTLGetExeDir(), c.file));
        const QStringList names = arrange::ReadPersonListFile(arrange::PersonListFile());
        EXPECT_GE(names.size(), 12) << c.file;
        for (const QString& name : names) {
            EXPECT_FALSE(arrange::HasForbiddenCharacter(name)) << name.toStdString();
            EXPECT_LE(platform::TextWidth(name), arrange::kMostNameWidth);
        }
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(Peoplepile, TheDialogShowsItsTextsWholeInEveryLanguage)
{
    QStringList paths;
    for (int i = 0; i < 9; ++i)
        paths << support::SavePicture(QStringLiteral("photos/photo%1.jpg").arg(i),
                                      support::PhotoLikePicture({320, 240}, i));
    for (const platform::Language language : {platform::Language::English, platform::Language::German,
                                              platform::Language::French, platform::Language::Japanese}) {
        platform::SetLanguage(language);
        support::DialogScript script;
        script.ignore([](QWidget& dialog) { return dialog.property("userData").toInt() == kProgressDialogMark; });
        arrange::ClassifyDialog dialog(peoplepile::kVariant, paths);
        dialog.show();
        dialog.start();
        ASSERT_EQ(dialog.files()->rowCount(), 9);
        dialog.createFolder();
        for (const int row : {1, 2, 4})
            dialog.fileList()->selectionModel()->select(dialog.files()->index(row), QItemSelectionModel::Select);
        emit dialog.folderList(1)->picturesDropped(dialog.fileList(), dialog.fileList()->selectedPaths(),
                                                   Qt::CopyAction);
        dialog.endDrag(dialog.fileList(), Qt::CopyAction);
        dialog.nameBox(1)->setEditText(arrange::ReadPersonListFile(arrange::PersonListFile()).value(1));
        // Leaving the tab shows the folder's name in it.
        dialog.tabs()->setCurrentIndex(0);
        dialog.tabs()->setCurrentIndex(1);
        ASSERT_TRUE(support::WaitFor([&] { return dialog.isVisible() && dialog.width() > 800; }));
        EXPECT_EQ(dialog.files()->rows()[2].image, dialog.files()->rows()[2].thumbnail + 1);
        EXPECT_EQ(support::ClippedTexts(dialog), QStringList());
        support::KeepScreenshot(dialog, "peoplepile-" + kLanguageNames[int(language)]);
        EXPECT_TRUE(script.isDone());
    }
    platform::SetLanguage(platform::Language::English);
}

} // namespace
