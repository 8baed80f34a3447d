#include "date_dialog.h"

#include <arcalog/names.h>
#include <cmlib/progress.h>
#include <interfaces/arrange_plugin.h>
#include <platform/language.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <tablink/tablink.h>

#include <QDateTime>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using datepile::DateModel;

int32_t StoredShot(const QString& path)
{
    _tagMETATAG tag{ovdb::kRecordedTime};
    return SUCCEEDED(OvDBWReadFilePartially(path, ovdb::kDateTimeInfo, &tag)) ? tag.integer() : -1;
}

TEST(Datepile, DatesShowAsReadAndOnlyCheckedPicturesAreStored)
{
    int32_t priority = 0;
    ASSERT_EQ(GetPriority(&priority), S_OK);
    EXPECT_EQ(priority, 100);
    QString title;
    QIcon icon;
    ASSERT_EQ(GetTitle(0, &title, &icon), S_OK);
    EXPECT_EQ(title, "By Date");
    EXPECT_FALSE(icon.pixmap(32, 32).isNull());
    EXPECT_EQ(DateModel::TimeText(0), "-");
    EXPECT_EQ(DateModel::TimeText(-1), "-");

    const QString shot = support::SavePicture("shot.jpg", support::PhotoLikePicture({160, 120}),
                                              {"DateTimeOriginal=2021:05:06 07:08:09"});
    const QString plain = support::SavePicture("plain.png", support::PhotoLikePicture({160, 120}, 1));
    const QString broken = support::WriteFile("broken.jpg", "no picture");
    ASSERT_EQ(support::ExifTag(shot, "DateTimeOriginal"), "2021:05:06 07:08:09");
    support::DialogScript script;
    script.ignore([](QWidget& dialog) { return dialog.property("userData").toInt() == kProgressDialogMark; });
    datepile::DateDialog dialog({shot, broken, plain});
    dialog.show();
    dialog.start();
    DateModel& model = *dialog.model();
    ASSERT_EQ(model.rowCount(), 2);
    const time_t taken = QDateTime(QDate(2021, 5, 6), QTime(7, 8, 9)).toSecsSinceEpoch();
    EXPECT_EQ(model.data(model.index(0, DateModel::kShot), Qt::DisplayRole).toString(), DateModel::TimeText(taken));
    EXPECT_EQ(model.data(model.index(0, DateModel::kShot), Qt::BackgroundRole).value<QColor>(), QColor(195, 211, 215));
    const time_t written = QFileInfo(plain).lastModified().toSecsSinceEpoch();
    EXPECT_EQ(model.data(model.index(1, DateModel::kShot), Qt::DisplayRole).toString(), DateModel::TimeText(written));
    EXPECT_EQ(model.data(model.index(1, DateModel::kShot), Qt::BackgroundRole).value<QColor>(), QColor(215, 211, 195));
    EXPECT_EQ(model.data(model.index(1, DateModel::kName), Qt::CheckStateRole), Qt::Checked);

    // A check mark set on a selected picture goes to every selected one.
    dialog.list()->selectAll();
    model.setData(model.index(0, DateModel::kName), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_FALSE(model.items()[1].checked);
    dialog.list()->clearSelection();
    model.setData(model.index(1, DateModel::kName), Qt::Checked, Qt::CheckStateRole);
    EXPECT_FALSE(model.items()[0].checked);
    EXPECT_TRUE(model.items()[1].checked);

    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(StoredShot(shot), -1);
    EXPECT_EQ(StoredShot(plain), int32_t(written));
    EXPECT_TRUE(script.isDone());
}

TEST(Datepile, TheDialogShowsItsTextsWholeInEveryLanguage)
{
    QStringList paths;
    for (int i = 0; i < 4; ++i)
        paths << support::SavePicture(QStringLiteral("photo%1.%2").arg(i).arg(i % 2 ? "png" : "jpg"),
                                      support::PhotoLikePicture({320, 240}, i),
                                      {"DateTimeOriginal=2020:01:02 03:04:05"});
    const QString names[] = {"en", "ja", "de", "fr"};
    for (const platform::Language language : {platform::Language::English, platform::Language::German,
                                              platform::Language::French, platform::Language::Japanese}) {
        platform::SetLanguage(language);
        // The dates follow the locale, as the language does outside tests.
        const char* locales[] = {"en_GB", "ja_JP", "de_DE", "fr_FR"};
        QLocale::setDefault(QLocale(QString::fromLatin1(locales[int(language)])));
        support::DialogScript script;
        script.ignore([](QWidget& dialog) { return dialog.property("userData").toInt() == kProgressDialogMark; });
        datepile::DateDialog dialog(paths);
        dialog.show();
        dialog.start();
        ASSERT_TRUE(support::WaitFor([&] { return dialog.isVisible() && dialog.width() > 800; }));
        EXPECT_EQ(support::ClippedTexts(dialog), QStringList());
        support::KeepScreenshot(dialog, "datepile-" + names[int(language)]);
    }
    platform::SetLanguage(platform::Language::English);
    QLocale::setDefault(QLocale::system());
}

} // namespace
