#include "preview_model.h"

#include <arcalog/names.h>
#include <cmlib/profile.h>
#include <interfaces/source_plugin.h>
#include <platform/folders.h>
#include <platform/language.h>
#include <platform/module.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <tablink/tablink.h>
#include <tablinkex/classify_tree.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("Cardvane");

platform::Module& Plugin()
{
    static platform::Module module(QStringLiteral("Cardvane.kxf"));
    return module;
}

QString Jpeg(const QString& path, const QString& shot, const QString& model = QStringLiteral("T-1"))
{
    return support::SavePicture(
        path, support::PhotoLikePicture({64, 48}),
        {QStringLiteral("DateTimeOriginal=") + shot, QStringLiteral("Make=Tessera"), QStringLiteral("Model=") + model});
}

/// Every file below `folder` with its checksum and time of last write.
QMap<QString, QPair<QByteArray, qint64>> Contents(const QString& folder)
{
    QMap<QString, QPair<QByteArray, qint64>> contents;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        contents.insert(QDir(folder).relativeFilePath(path),
                        {QCryptographicHash::hash(support::ReadFile(path), QCryptographicHash::Sha256),
                         QFileInfo(path).lastModified().toSecsSinceEpoch()});
    }
    return contents;
}

/// Fills in the dialog and presses OK once the step has returned, so that the dialogs of the acquisition meet the
/// script too.
std::function<void(QWidget&)> FillIn(const QString& folder, const QString& keyword = {},
                                     std::function<void(QWidget&)> more = {})
{
    return [=](QWidget& dialog) {
        dialog.findChild<QLineEdit*>()->setText(folder);
        const QList<QComboBox*> boxes = dialog.findChildren<QComboBox*>();
        for (QComboBox* box : boxes) {
            if (box->isEditable())
                box->setCurrentText(keyword);
        }
        if (more)
            more(dialog);
        dialog.setProperty("filled", true);
        QTimer::singleShot(0, &dialog, [&dialog] { support::FindButton(dialog, QStringLiteral("OK"))->click(); });
    };
}

bool IsCopyWindow(QWidget& dialog)
{
    return dialog.objectName() == QLatin1String("CardvaneCopyDialog");
}

/// The acquire dialog once it is filled in, and the copy window: they close themselves.
bool IsBusy(QWidget& dialog)
{
    return dialog.property("filled").toBool() || IsCopyWindow(dialog);
}

bool IsFilled(QWidget& dialog)
{
    return dialog.property("filled").toBool();
}

TEST(AcquireDialog, WithoutACardSaysSo)
{
    ASSERT_TRUE(Plugin()) << Plugin().errorText().toStdString();
    support::DialogScript script;
    script.answer();
    QString path = QStringLiteral("unchanged");
    EXPECT_EQ(PICTAVO_BIND(Plugin(), OpenWindow)(0, nullptr, &path), kEntryMissing);
    EXPECT_EQ(script.messages(), QStringList{"Check that a memory card is connected."});
}

TEST(AcquireDialog, CopiesACardWholeAndEnrolsTheCopies)
{
    const QString card = support::MakeCard();
    Jpeg(card + QStringLiteral("/DCIM/100PHOTO/ABCD0001.JPG"), QStringLiteral("2004:06:24 13:05:09"));
    Jpeg(card + QStringLiteral("/DCIM/101PHOTO/ABCD0001.JPG"), QStringLiteral("2005:01:02 03:04:05"), "T-2");
    support::WriteFile(card + QStringLiteral("/DCIM/101PHOTO/notes.txt"), "a text");
    ASSERT_TRUE(QFile::setPermissions(card + QStringLiteral("/DCIM/101PHOTO/notes.txt"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const auto before = Contents(card);
    const QString destination = QDir::homePath() + QStringLiteral("/Pictures/from card");

    QString shown;
    {
        support::DialogScript script;
        script.ignore(IsBusy);
        script.then(FillIn(destination, QStringLiteral("sea")));
        script.answer(QMessageBox::Yes); // make the folder
        script.answer();                 // complete
        ASSERT_EQ(PICTAVO_BIND(Plugin(), OpenWindow)(0, nullptr, &shown), S_OK);
        EXPECT_TRUE(script.isDone());
        EXPECT_EQ(script.messages().value(1), QStringLiteral("Acquire is complete."));
    }
    EXPECT_EQ(shown, destination);
    EXPECT_EQ(Contents(card), before);

    const auto copies = Contents(destination);
    EXPECT_EQ(copies.keys(), (QStringList{"ABCD0001(1).JPG", "ABCD0001.JPG", "notes.txt"}));
    EXPECT_EQ(copies.value("ABCD0001.JPG"), before.value("DCIM/100PHOTO/ABCD0001.JPG"));
    EXPECT_EQ(copies.value("ABCD0001(1).JPG"), before.value("DCIM/101PHOTO/ABCD0001.JPG"));
    EXPECT_FALSE(QFileInfo(destination + QStringLiteral("/notes.txt")).permissions() & QFile::ExeOwner);
    // The settings are kept for the next time; the installed default numbers clashing names.
    EXPECT_EQ(CMGetProfileString(kSection, QStringLiteral("BackupFolder")), destination);
    EXPECT_EQ(CMGetProfileInt(kSection, QStringLiteral("CopyMode"), 0), 2u);

    QList<int64_t> shots;
    for (const char* name : {"ABCD0001.JPG", "ABCD0001(1).JPG"}) {
        MetaDataList records;
        ASSERT_EQ(OvDBWReadFile(destination + u'/' + QLatin1String(name), &records), S_OK) << name;
        const _tagMETADATA* keywords = FindMetaData(records, ovdb::kKeywordsInfo);
        ASSERT_TRUE(keywords);
        EXPECT_EQ(FindMetaTag(keywords->TagList, ovdb::kKeywords)->text(), QStringLiteral("|sea|"));
        const _tagMETADATA* camera = FindMetaData(records, ovdb::kCameraInfo);
        ASSERT_TRUE(camera) << name;
        EXPECT_EQ(FindMetaTag(camera->TagList, ovdb::kMake)->text(), QStringLiteral("Tessera"));
        const _tagMETADATA* times = FindMetaData(records, ovdb::kDateTimeInfo);
        ASSERT_TRUE(times);
        shots.append(FindMetaTag(times->TagList, ovdb::kRecordedTime)->integer());
    }
    EXPECT_EQ(shots, (QList<int64_t>{QDateTime(QDate(2004, 6, 24), QTime(13, 5, 9)).toSecsSinceEpoch(),
                                     QDateTime(QDate(2005, 1, 2), QTime(3, 4, 5)).toSecsSinceEpoch()}));
    MetaDataList none;
    EXPECT_EQ(OvDBWReadFile(destination + QStringLiteral("/notes.txt"), &none), OVDB_E_NOT_FOUND);
    // The category tree finds them by keyword and by camera.
    CClassifyTag root;
    OvDBWxCreateClassifyTree(&root);
    QStringList titles;
    const std::function<void(const CClassifyTag&)> collect = [&](const CClassifyTag& node) {
        titles.append(node.m_strTitle);
        for (const auto& child : node.m_listChild)
            collect(*child);
    };
    collect(root);
    EXPECT_TRUE(titles.contains(QStringLiteral("sea"))) << titles.join(u',').toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("T-2"))) << titles.join(u',').toStdString();

    // Again, with skipping: nothing is copied and nothing reported as complete.
    CMWriteProfileInt(kSection, QStringLiteral("CopyMode"), 1);
    support::DialogScript again;
    again.ignore(IsBusy);
    again.then(FillIn(destination));
    ASSERT_EQ(PICTAVO_BIND(Plugin(), OpenWindow)(0, nullptr, &shown), S_OK);
    EXPECT_TRUE(again.isDone());
    EXPECT_EQ(Contents(destination), copies);
}

TEST(AcquireDialog, RefusesBadKeywordsAndDestinationsOnACard)
{
    const QString card = support::MakeCard();
    Jpeg(card + QStringLiteral("/DCIM/100PHOTO/ABCD0001.JPG"), QStringLiteral("2004:06:24 13:05:09"));
    support::DialogScript script;
    script.then([&](QWidget& dialog) {
        auto* acquire = static_cast<QDialog*>(&dialog);
        EXPECT_EQ(dialog.findChild<QListView*>(QStringLiteral("pictures"))->model()->rowCount(), 1);
        dialog.findChild<QLineEdit*>()->setText(QDir::homePath() + QStringLiteral("/out"));
        for (QComboBox* box : dialog.findChildren<QComboBox*>()) {
            if (box->isEditable())
                box->setCurrentText(QStringLiteral("a%b"));
        }
        {
            support::DialogScript inner;
            inner.answer();
            acquire->accept();
            EXPECT_TRUE(
                inner.messages().value(0).startsWith(QStringLiteral("The following characters cannot be used.")));
        }
        for (QComboBox* box : dialog.findChildren<QComboBox*>()) {
            if (box->isEditable())
                box->setCurrentText(QString());
        }
        dialog.findChild<QLineEdit*>()->setText(card + QStringLiteral("/DCIM/100PHOTO"));
        support::DialogScript onCard;
        onCard.answer();
        acquire->accept();
        EXPECT_TRUE(onCard.messages().value(0).startsWith(
            QStringLiteral("Acquiring to the selected acquire destination drive is not possible.")));
        dialog.show();
        support::KeepScreenshot(dialog, QStringLiteral("cardvane-acquire"));
        support::FindButton(dialog, QStringLiteral("Details >>"))->click();
        support::KeepScreenshot(dialog, QStringLiteral("cardvane-acquire-details"));
        EXPECT_EQ(support::ClippedTexts(dialog), QStringList{});
        acquire->reject();
    });
    QString shown = QStringLiteral("x");
    ASSERT_EQ(PICTAVO_BIND(Plugin(), OpenWindow)(0, nullptr, &shown), S_OK);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(support::ListFolder(card + QStringLiteral("/DCIM/100PHOTO")), QStringList{"ABCD0001.JPG"});
}

TEST(AcquireDialog, ShowsWholeCameraNamesAndTheTypesIconWhereThereIsNoPicture)
{
    const QString card = support::MakeCard();
    Jpeg(card + QStringLiteral("/DCIM/100PHOTO/IMGA0001.JPG"), QStringLiteral("2004:06:24 13:05:09"));
    const QString broken = support::WriteFile(card + QStringLiteral("/DCIM/100PHOTO/IMGA0002.JPG"), "no picture");
    support::WriteFile(card + QStringLiteral("/DCIM/100PHOTO/MVIW0003.AVI"), "no movie");
    Jpeg(card + QStringLiteral("/DCIM/100PHOTO/WMMW0004.JPG"), QStringLiteral("2004:06:24 13:05:10"));
    EXPECT_FALSE(cardvane::MakeThumbnail(broken).isNull());

    // A user's desktop font may well be larger than the test's.
    const QFont font = QApplication::font();
    QFont larger = font;
    larger.setPointSizeF(font.pointSizeF() * 1.3);
    QApplication::setFont(larger);
    support::DialogScript script;
    script.then([](QWidget& dialog) {
        auto* list = dialog.findChild<QListView*>(QStringLiteral("pictures"));
        auto* model = static_cast<cardvane::PreviewModel*>(list->model());
        ASSERT_EQ(model->rowCount(), 4);
        // What the delegate needs to show each name on one line, against the tile that it gets.
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.font = list->font();
        option.decorationSize = list->iconSize();
        option.decorationPosition = QStyleOptionViewItem::Top;
        option.displayAlignment = Qt::AlignCenter;
        option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row);
            EXPECT_LE(list->itemDelegate()->sizeHint(option, index).width(), list->gridSize().width())
                << index.data().toString().toStdString();
        }
        // Every tile gets a picture: the two files without one get the icon of their type.
        EXPECT_TRUE(support::WaitFor([&] { return model->thumbnailCount() == 4; })) << model->thumbnailCount();
        support::KeepScreenshot(dialog, QStringLiteral("cardvane-acquire-names"));
        static_cast<QDialog&>(dialog).reject();
    });
    QString shown;
    const HRESULT opened = PICTAVO_BIND(Plugin(), OpenWindow)(0, nullptr, &shown);
    QApplication::setFont(font);
    ASSERT_EQ(opened, S_OK);
    EXPECT_TRUE(script.isDone());
}

TEST(AcquireDialog, FitsItsTextsInEveryLanguage)
{
    const QString card = support::MakeCard();
    Jpeg(card + QStringLiteral("/DCIM/100PHOTO/ABCD0001.JPG"), QStringLiteral("2004:06:24 13:05:09"));
    const std::pair<platform::Language, const char*> languages[] = {
        {platform::Language::Japanese, "ja"}, {platform::Language::German, "de"}, {platform::Language::French, "fr"}};
    for (const auto& [language, code] : languages) {
        SCOPED_TRACE(code);
        platform::SetLanguage(language);
        support::DialogScript script;
        script.then([code](QWidget& dialog) {
            EXPECT_EQ(support::ClippedTexts(dialog), QStringList{});
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                if (button->text().contains(QLatin1String(">>")))
                    button->click();
            }
            EXPECT_EQ(support::ClippedTexts(dialog), QStringList{});
            support::KeepScreenshot(dialog, QStringLiteral("cardvane-acquire-%1").arg(QLatin1String(code)));
            static_cast<QDialog&>(dialog).reject();
        });
        QString shown;
        ASSERT_EQ(PICTAVO_BIND(Plugin(), OpenWindow)(0, nullptr, &shown), S_OK);
        EXPECT_TRUE(script.isDone());
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(AcquireDialog, StopLeavesWholeEnrolledFilesAndNoCompletion)
{
    const QString card = support::MakeCard();
    for (int number = 1; number <= 10; ++number) {
        const QString path =
            card +
            QStringLiteral("/DCIM/100PHOTO/ABCD%1.%2").arg(number, 4, 10, QChar(u'0')).arg(number == 3 ? "DAT" : "JPG");
        if (number == 3) {
            // Long enough to be stopped in the middle: a large file of holes, which is quick to read.
            QFile file(support::WriteFile(path, "x"));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.resize(qint64(6) << 30));
        } else {
            Jpeg(path, QStringLiteral("2004:06:24 13:05:09"));
        }
    }
    const QString destination = support::MakeFolder(QDir::homePath() + QStringLiteral("/out"));
    support::DialogScript script;
    script.ignore(IsFilled);
    script.then(FillIn(destination));
    script.then([](QWidget& dialog) {
        EXPECT_TRUE(IsCopyWindow(dialog));
        ASSERT_TRUE(support::WaitFor([&] {
            const QList<QLabel*> lines = dialog.findChildren<QLabel*>();
            return std::any_of(lines.begin(), lines.end(),
                               [](QLabel* line) { return line->text() == QLatin1String("ABCD0003.DAT"); });
        }));
        support::KeepScreenshot(dialog, QStringLiteral("cardvane-copying"));
        support::FindButton(dialog, QStringLiteral("Stop"))->click();
        dialog.setProperty("filled", true);
    });
    QString shown;
    ASSERT_EQ(PICTAVO_BIND(Plugin(), OpenWindow)(0, nullptr, &shown), S_OK);
    EXPECT_TRUE(script.isDone());
    EXPECT_TRUE(script.messages().isEmpty());
    EXPECT_EQ(support::ListFolder(destination), (QStringList{"ABCD0001.JPG", "ABCD0002.JPG"}));
    for (const char* name : {"ABCD0001.JPG", "ABCD0002.JPG"}) {
        MetaDataList records;
        EXPECT_EQ(OvDBWReadFile(destination + u'/' + QLatin1String(name), &records), S_OK);
    }
}

TEST(AcquireDialog, AFailedWriteShowsWhyAndKeepsTheOldFile)
{
    const QString card = support::MakeCard();
    support::WriteFile(card + QStringLiteral("/DCIM/100PHOTO/ABCD0001.JPG"), QByteArray(3 << 20, 'p'));
    const QString destination = support::MakeFolder(QDir::homePath() + QStringLiteral("/out"));
    support::WriteFile(destination + QStringLiteral("/ABCD0001.JPG"), "old");
    CMWriteProfileInt(kSection, QStringLiteral("CopyMode"), 0);
    support::DialogScript script;
    script.ignore(IsBusy);
    script.then(FillIn(destination));
    script.answer();
    QString shown;
    {
        support::FullDisk full(2 << 20);
        ASSERT_EQ(PICTAVO_BIND(Plugin(), OpenWindow)(0, nullptr, &shown), S_OK);
    }
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].startsWith(card + QStringLiteral("/DCIM/100PHOTO/ABCD0001.JPG\n")));
    EXPECT_GT(script.messages()[0].size(), card.size() + 30);
    EXPECT_EQ(support::ListFolder(destination), QStringList{"ABCD0001.JPG"});
    EXPECT_EQ(support::ReadFile(destination + QStringLiteral("/ABCD0001.JPG")), "old");
}

TEST(AcquireDialog, SaysHowManyCopiesCouldNotBeEnrolled)
{
    // A media database that cannot be opened.
    support::MakeFolder(platform::DataFolder() + QStringLiteral("/media.db"));
    const QString card = support::MakeCard();
    Jpeg(card + QStringLiteral("/DCIM/100PHOTO/ABCD0001.JPG"), QStringLiteral("2004:06:24 13:05:09"));
    Jpeg(card + QStringLiteral("/DCIM/100PHOTO/ABCD0002.JPG"), QStringLiteral("2004:06:24 13:05:10"));
    const QString destination = support::MakeFolder(QDir::homePath() + QStringLiteral("/out"));
    support::DialogScript script;
    script.ignore(IsBusy);
    script.then(FillIn(destination, QStringLiteral("sea")));
    script.answer();
    script.answer();
    QString shown;
    ASSERT_EQ(PICTAVO_BIND(Plugin(), OpenWindow)(0, nullptr, &shown), S_OK);
    EXPECT_EQ(script.messages(),
              (QStringList{"Copied, but not registered in the media database: 2 files.", "Acquire is complete."}));
    EXPECT_EQ(support::ListFolder(destination), (QStringList{"ABCD0001.JPG", "ABCD0002.JPG"}));
}

TEST(AcquireDialog, AnUnreadableCardFolderIsNamedAndNothingIsComplete)
{
    const QString card = support::MakeCard();
    Jpeg(card + QStringLiteral("/DCIM/100PHOTO/ABCD0001.JPG"), QStringLiteral("2004:06:24 13:05:09"));
    const QString locked = support::MakeFolder(card + QStringLiteral("/DCIM/101PHOTO"));
    support::WriteFile(locked + QStringLiteral("/ABCD0002.JPG"), "x");
    ASSERT_TRUE(QFile::setPermissions(locked, {}));
    const QString destination = support::MakeFolder(QDir::homePath() + QStringLiteral("/out"));
    support::DialogScript script;
    script.ignore(IsBusy);
    script.then(FillIn(destination));
    script.answer();
    QString shown;
    ASSERT_EQ(PICTAVO_BIND(Plugin(), OpenWindow)(0, nullptr, &shown), S_OK);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].contains(locked));
    EXPECT_EQ(support::ListFolder(destination), QStringList{"ABCD0001.JPG"});
}

} // namespace
