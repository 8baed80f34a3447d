#include "classify_dialog.h"
#include "variant.h"

#include <arcalog/names.h>
#include <cmlib/progress.h>
#include <interfaces/arrange_plugin.h>
#include <platform/language.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <tablink/tablink.h>

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

QString Keywords(const QString& path)
{
    _tagMETATAG tag{ovdb::kKeywords};
    return SUCCEEDED(OvDBWReadFilePartially(path, ovdb::kKeywordsInfo, &tag)) ? tag.text() : QStringLiteral("(none)");
}

TEST(Handpile, KeywordsStayOfferedWhileThePlugInIsLoaded)
{
    int32_t priority = 0;
    ASSERT_EQ(GetPriority(&priority), S_OK);
    EXPECT_EQ(priority, 140);
    QString title;
    ASSERT_EQ(GetTitle(0, &title, nullptr), S_OK);
    EXPECT_EQ(title, "By Keyword");

    const QString photo = support::SavePicture("photo.jpg", support::PhotoLikePicture({160, 120}));
    const QString other = support::SavePicture("other.jpg", support::PhotoLikePicture({160, 120}, 1));
    support::DialogScript script;
    script.ignore([](QWidget& dialog) { return dialog.property("userData").toInt() == kProgressDialogMark; });
    {
        // Without stored keywords the box offers none.
        arrange::ClassifyDialog dialog(handpile::kVariant, {photo});
        dialog.start();
        EXPECT_TRUE(dialog.names().isEmpty());
        EXPECT_EQ(dialog.nameBox(0)->currentText(), "Enter a keyword.");
        emit dialog.folderList(0)->picturesDropped(dialog.fileList(), {photo}, Qt::CopyAction);
        dialog.endDrag(dialog.fileList(), Qt::CopyAction);
        dialog.nameBox(0)->setEditText("sea");
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Keywords(photo), "|sea|");
    const MetaDataList records{{ovdb::kKeywordsInfo, {{ovdb::kKeywords, QString("|beach|")}}}};
    ASSERT_EQ(OvDBWEnrollFile(other, &records), S_OK);
    const QStringList offered = arrange::ClassifyDialog(handpile::kVariant, {photo}).names();
    EXPECT_EQ(QSet<QString>(offered.begin(), offered.end()), (QSet<QString>{"sea", "beach"}));
    // The list only grows: a keyword whose pictures are gone is still offered.
    ASSERT_EQ(OvDBWDeleteFile(photo), S_OK);
    EXPECT_EQ(arrange::ClassifyDialog(handpile::kVariant, {photo}).names(), offered);
    EXPECT_TRUE(script.isDone());
}

TEST(Handpile, TheDialogShowsItsTextsWholeInEveryLanguage)
{
    const QString photo = support::SavePicture("photo.jpg", support::PhotoLikePicture({320, 240}));
    const QString names[] = {"en", "ja", "de", "fr"};
    for (const platform::Language language : {platform::Language::English, platform::Language::German,
                                              platform::Language::French, platform::Language::Japanese}) {
        platform::SetLanguage(language);
        support::DialogScript script;
        script.ignore([](QWidget& dialog) { return dialog.property("userData").toInt() == kProgressDialogMark; });
        arrange::ClassifyDialog dialog(handpile::kVariant, {photo});
        dialog.show();
        dialog.start();
        dialog.fileList()->selectAll();
        emit dialog.folderList(0)->picturesDropped(dialog.fileList(), {photo}, Qt::CopyAction);
        dialog.endDrag(dialog.fileList(), Qt::CopyAction);
        ASSERT_TRUE(support::WaitFor([&] { return dialog.isVisible() && dialog.width() > 800; }));
        EXPECT_EQ(support::ClippedTexts(dialog), QStringList());
        support::KeepScreenshot(dialog, "handpile-" + names[int(language)]);
    }
    platform::SetLanguage(platform::Language::English);
}

} // namespace
