#include "classify_dialog.h"
#include "variant.h"

#include <classify/name_lists.h>

#include <arcalog/names.h>
#include <cmlib/profile.h>
#include <cmlib/progress.h>
#include <interfaces/arrange_plugin.h>
#include <platform/language.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <tablink/tablink.h>

#include <QComboBox>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

TEST(Placepile, EntriesPrefecturesAndTheTextOfNoCity)
{
    int32_t priority = 0;
    ASSERT_EQ(GetPriority(&priority), S_OK);
    EXPECT_EQ(priority, 160);
    QString title;
    QIcon icon;
    platform::SetLanguage(platform::Language::German);
    ASSERT_EQ(GetTitle(0, &title, &icon), S_OK);
    platform::SetLanguage(platform::Language::English);
    EXPECT_EQ(title, "都道府県で");
    EXPECT_FALSE(icon.pixmap(32, 32).isNull());

    const arrange::Prefectures prefectures = arrange::ReadPrefectures(arrange::PrefectureFile());
    EXPECT_EQ(prefectures.names[0], arrange::Text(placepile::kVariant, placepile::kVariant.texts.nameMissing));
    EXPECT_EQ(prefectures.names[1], "北海道");
    EXPECT_EQ(prefectures.names[13], "東京都");
    EXPECT_EQ(prefectures.names[47], "沖縄県");
    const QRegularExpression coordinate("^\\d{3}/\\d{3}/\\d{5}$");
    for (int i = 1; i < arrange::Prefectures::kCount; ++i) {
        EXPECT_FALSE(prefectures.names[i].isEmpty());
        EXPECT_LE(prefectures.names[i].toUtf8().size(), 16) << i;
        EXPECT_TRUE(coordinate.match(prefectures.latitudes[i]).hasMatch()) << i;
        EXPECT_TRUE(coordinate.match(prefectures.longitudes[i]).hasMatch()) << i;
    }
    EXPECT_EQ(CMGetProfileString("Placepile", "NoPrefName"), "市町村名なし");
    EXPECT_EQ(CMGetProfileString("Placepile", "NoPrefName"),
              arrange::Text(placepile::kVariant, placepile::kVariant.texts.noCity));
}

TEST(Placepile, APictureThatHasThePrefectureKeepsItsCity)
{
    const QString kept = support::SavePicture("kept.jpg", support::PhotoLikePicture({160, 120}));
    const QString moved = support::SavePicture("moved.jpg", support::PhotoLikePicture({160, 120}, 1));
    const MetaDataList located{{ovdb::kLocation, {{ovdb::kPref, QString("北海道")}, {ovdb::kCity, QString("札幌市")}}}};
    ASSERT_EQ(OvDBWEnrollFile(kept, &located), S_OK);
    support::DialogScript script;
    script.ignore([](QWidget& dialog) { return dialog.property("userData").toInt() == kProgressDialogMark; });
    const QString names[] = {"en", "ja", "de", "fr"};
    for (const platform::Language language : {platform::Language::German, platform::Language::French,
                                              platform::Language::Japanese, platform::Language::English}) {
        platform::SetLanguage(language);
        arrange::ClassifyDialog dialog(placepile::kVariant, {kept, moved});
        dialog.show();
        dialog.start();
        dialog.createFolder();
        dialog.nameBox(0)->setCurrentIndex(1);
        dialog.nameBox(1)->setCurrentIndex(13);
        dialog.fileList()->selectAll();
        emit dialog.folderList(1)->picturesDropped(dialog.fileList(), {kept, moved}, Qt::CopyAction);
        dialog.endDrag(dialog.fileList(), Qt::CopyAction);
        dialog.folderList(1)->selectAll();
        emit dialog.folderList(0)->picturesDropped(dialog.folderList(1), {kept, moved}, Qt::MoveAction);
        dialog.endDrag(dialog.folderList(1), Qt::MoveAction);
        dialog.tabs()->setCurrentIndex(0);
        ASSERT_TRUE(support::WaitFor([&] { return dialog.isVisible(); }));
        EXPECT_EQ(support::ClippedTexts(dialog), QStringList());
        EXPECT_EQ(dialog.files()->rows()[1].image, dialog.files()->rows()[1].thumbnail + 1);
        support::KeepScreenshot(dialog, "placepile-" + names[int(language)]);
        if (language != platform::Language::English)
            continue;
        script.answer(QMessageBox::Yes);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    platform::SetLanguage(platform::Language::English);
    const auto stored = [](const QString& path, const QString& column) {
        _tagMETATAG tag{column};
        return SUCCEEDED(OvDBWReadFilePartially(path, ovdb::kLocation, &tag)) ? tag.text() : QString("(none)");
    };
    EXPECT_EQ(stored(kept, ovdb::kCity), "札幌市");
    EXPECT_EQ(stored(moved, ovdb::kPref), "北海道");
    EXPECT_EQ(stored(moved, ovdb::kCity), "市町村名なし");
    EXPECT_EQ(stored(moved, ovdb::kLatitude), "043/003/51120");
    EXPECT_TRUE(script.isDone());
}

} // namespace
