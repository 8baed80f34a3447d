#include "sheet/keyword_dialogs.h"
#include "sheet/preview.h"
#include "sheet/property_sheet.h"

#include <platform/language.h>
#include <property/property_sheet.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <tablink/tablink.h>
#include <tablinkex/metadata.h>

#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

const std::pair<platform::Language, const char*> kLanguages[] = {{platform::Language::English, "en"},
                                                                 {platform::Language::Japanese, "ja"},
                                                                 {platform::Language::German, "de"},
                                                                 {platform::Language::French, "fr"}};

void Look(QWidget& window, const QString& name)
{
    window.show();
    ASSERT_TRUE(support::WaitFor([&] { return window.isVisible(); }));
    support::KeepScreenshot(window, name);
    EXPECT_EQ(support::ClippedTexts(window), QStringList()) << name.toStdString();
}

} // namespace

TEST(Screenshots, EveryPageAndDialogInEveryLanguage)
{
    const QString photo = support::SavePicture("photo.jpg", support::QuarterPicture(QSize(1600, 1200)),
                                               {"Orientation#=6", "ExposureTime=1/125", "FNumber=2.8", "ISO=100",
                                                "EXIF:Flash#=24", "Make=Tessavo", "Model=DV-1",
                                                "DateTimeOriginal=2024:05:06 07:08:09", "EXIF:ExposureProgram#=2"});
    MetaDataList records;
    OvDBWxCreateLocationList(&records, 0, "Tokyo", "Chuo", "Ginza", {35, 39, 29157}, {139, 46, 1650}, 0);
    OvDBWxCreateKeywordList(&records, "sea|beach");
    records.push_back({ovdb::kFaceDetection, {{ovdb::kScene, 1}, {ovdb::kFace, QString("1 400 300 100 100|")}}});
    ASSERT_EQ(OvDBWEnrollFile(photo, &records), S_OK);
    ASSERT_EQ(OvDBWUpdateComment(photo, "A day at the sea"), S_OK);
    const QString folder = support::MakeFolder("album");
    support::WriteFile("album/a.txt", "x");
    const QString clip = support::WriteFile("clip.dvf", "x");

    for (const auto& [language, code] : kLanguages) {
        platform::SetLanguage(language);
        MetaDataList stored;
        ASSERT_EQ(OvDBWReadFile(photo, &stored), S_OK);
        const uint32_t mask = property::PageMaskOf(photo, kPropertyModeNormal) | 0x1;
        property::PropertySheet sheet(photo, mask, stored, nullptr);
        sheet.show();
        for (int i = 0; i < sheet.tabs()->count(); ++i) {
            sheet.tabs()->setCurrentIndex(i);
            QWidget* page = sheet.tabs()->currentWidget();
            if (auto* preview = page->findChild<property::Preview*>()) {
                ASSERT_TRUE(support::WaitFor([&] { return !preview->image().isNull(); })) << i;
            }
            if (auto* preview = page->findChild<property::Preview*>(); preview && i == 2) {
                // The picture stands upright: taller than wide, with the stored bottom left, blue, at its top left.
                EXPECT_GT(preview->image().height(), preview->image().width());
                EXPECT_TRUE(support::IsNear(preview->image().pixelColor(4, 4), QColor(Qt::blue), 60));
            }
            Look(sheet, QString("property-%1-page%2").arg(code).arg(i));
        }
        EXPECT_EQ(sheet.tabs()->count(), 8);

        property::PropertySheet folderSheet(folder, property::PageMaskOf(folder, 0), {}, nullptr);
        Look(folderSheet, QString("property-%1-folder").arg(code));
        property::PropertySheet clipSheet(clip, property::PageMaskOf(clip, 0), {}, nullptr);
        clipSheet.show();
        clipSheet.tabs()->setCurrentIndex(1);
        Look(clipSheet, QString("property-%1-dv").arg(code));

        for (const property::EntryKind kind : {property::EntryKind::Keyword, property::EntryKind::Person}) {
            const QString suffix = kind == property::EntryKind::Keyword ? "keyword" : "person";
            property::AddEntryDialog list(kind);
            Look(list, QString("property-%1-add-%2").arg(code, suffix));
            property::NewEntryDialog entry(kind);
            Look(entry, QString("property-%1-new-%2").arg(code, suffix));
        }
    }
    platform::SetLanguage(platform::Language::English);
}
