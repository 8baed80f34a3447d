// The design dialog: the markup of the texts and back, the page kinds, the pictures' size and quality, and what OK
// leaves as it was.

#include <webalbum/design_dialog.h>

#include <webalbum/page_kinds.h>

#include <platform/language.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace pagorna;

namespace {

Album DatedAlbum()
{
    Album album;
    for (int i = 0; i < 3; ++i) {
        PictureRecord picture;
        picture.path = QStringLiteral("/photos/p%1.jpg").arg(i);
        picture.sequence = i + 1;
        picture.info.date = QStringLiteral("2004/6/%1").arg(i + 1);
        picture.info.keywords = QStringLiteral("|sea|");
        album.pictures.push_back(picture);
    }
    album.settings.templateKind = kGroupTemplate;
    for (PageGroup& group : album.groups)
        group.enabled = true;
    BuildPageKinds(album);
    return album;
}

} // namespace

TEST(DesignDialog, FragmentsGoBackAndForthBetweenMarkupAndControls)
{
    struct Case
    {
        FragmentStyle style;
        QString fragment;
    };
    const Case cases[] = {
        {{{}, true, false, false, false, false, 0}, "<b>~</b>"},
        {{"Arial", true, false, true, false, true, 0x0000FF},
         "<font color=\"#ff0000\" face=\"Arial\"><b><u>~</u></b></font>"},
        {{{}, false, true, false, true, true, 0x0AFF00}, "<font color=\"#00ff0a\" ><i><s>~</s></i></font>"},
        {{}, "~"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildFragment(c.style), c.fragment);
        const FragmentStyle back = ParseFragment(c.fragment);
        EXPECT_EQ(BuildFragment(back), c.fragment);
        EXPECT_EQ(back.colour, c.style.colour) << c.fragment.toStdString();
    }
}

TEST(DesignDialog, OkKeepsWhatItDoesNotShowAndAsksForAKind)
{
    Album album = DatedAlbum();
    album.settings.quality = 75;
    album.settings.mapSelect = 2; // the place kind has no list here, so its choice stays
    album.settings.dateSelect = 3;
    album.settings.imageSize = 2;
    CAdvancedSettingsDlg dialog(album, support::MakeFolder("preview") + "/");
    dialog.show();
    QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    QCheckBox* bold = nullptr;
    QCheckBox* keyword = nullptr;
    for (QCheckBox* box : boxes) {
        if (box->text() == "Bold")
            bold = box;
        if (box->text() == "Keyword")
            keyword = box;
    }
    ASSERT_TRUE(bold && keyword);
    EXPECT_TRUE(bold->isChecked()) << "the title's own markup is bold";
    bold->setChecked(false);
    keyword->setChecked(false);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(album.settings.fontFormats[0], "~");
    EXPECT_EQ(dialog.changes(), CAdvancedSettingsDlg::kTitle | CAdvancedSettingsDlg::kKindOff);
    EXPECT_FALSE(album.groups[kGroupKeyword].enabled);
    EXPECT_EQ(album.settings.quality, 75) << "a quality that the list does not hold stays";
    EXPECT_EQ(dialog.mapSelection(), 2);
    EXPECT_EQ(dialog.dateSelection(), 3);
    EXPECT_EQ(album.settings.imageSize, 2);
    EXPECT_EQ(album.settings.imageBoxWidth, 812);

    // Every kind off: the dialog says so and stays.
    CAdvancedSettingsDlg again(album, support::TestPath("preview") + "/");
    again.show();
    for (QCheckBox* box : again.findChildren<QCheckBox*>())
        if (box->text() == "List" || box->text() == "Date" || box->text() == "Keyword")
            box->setChecked(false);
    support::DialogScript script;
    script.answer();
    again.accept();
    EXPECT_EQ(script.messages(), QStringList{"No sort keywords have been selected. Select at least one."});
    EXPECT_TRUE(again.isVisible());
}

TEST(DesignDialog, LooksRightInEveryLanguage)
{
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::Japanese, "ja"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"}};
    for (const auto& [language, code] : languages) {
        platform::SetLanguage(language);
        Album album = DatedAlbum();
        CAdvancedSettingsDlg dialog(album, support::MakeFolder("preview") + "/");
        dialog.show();
        QTest::qWait(200);
        const QString shot = QStringLiteral("pagorna-design-%1").arg(QLatin1String(code));
        support::KeepScreenshot(dialog, shot);
        EXPECT_EQ(support::ClippedTexts(dialog), QStringList()) << shot.toStdString();
    }
    platform::SetLanguage(platform::Language::English);
}
