#include "sheet/entries.h"
#include "sheet/file_pages.h"
#include "sheet/keyword_dialogs.h"
#include "sheet/property_sheet.h"
#include "sheet/record_pages.h"

#include <cmlib/window_messages.h>
#include <platform/folders.h>
#include <platform/language.h>
#include <platform/message_port.h>
#include <platform/sqlite.h>
#include <property/property_sheet.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>
#include <tablink/tablink.h>
#include <tablinkex/metadata.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

QString Photo(const QString& name = "photo.jpg")
{
    return support::SavePicture(name, support::QuarterPicture(QSize(1600, 1200)),
                                {"Orientation#=6", "ExposureTime=1/125", "FNumber=2.8", "ISO=100", "EXIF:Flash#=24",
                                 "Make=Tessavo", "DateTimeOriginal=2024:05:06 07:08:09"});
}

QStringList TabTitles(const property::PropertySheet& sheet)
{
    QStringList titles;
    for (int i = 0; i < sheet.tabs()->count(); ++i)
        titles << sheet.tabs()->tabText(i);
    return titles;
}

/// Counts the refreshes that reach the program's main window.
struct MainWindow
{
    int refreshes = 0;
    platform::MessagePort port{[this](const platform::Message& message) {
        if (message.id == OVM_REFRESH && message.lParam == 1)
            ++refreshes;
        return int64_t(0);
    }};
    MainWindow() { platform::SetMainWindowPort(port.handle()); }
    ~MainWindow() { platform::SetMainWindowPort(0); }
};

/// Plays the user of a sheet: a step that opens a further dialog leaves the sheet alone until that one came.
struct SheetUser
{
    support::DialogScript script;
    bool awaitingDialog = false;

    SheetUser()
    {
        script.ignore([this](QWidget& dialog) { return awaitingDialog && dialog.findChild<QTabWidget*>() != nullptr; });
    }

    /// Clicks `button` once the step has ended, which opens a further dialog.
    void open(QAbstractButton* button)
    {
        ASSERT_TRUE(button);
        awaitingDialog = true;
        QTimer::singleShot(0, button, [button] { button->click(); });
    }

    /// A step for a dialog that `open` brought.
    SheetUser& then(std::function<void(QWidget&)> step)
    {
        script.then([this, step](QWidget& dialog) {
            awaitingDialog = false;
            step(dialog);
        });
        return *this;
    }
    SheetUser& answer(QMessageBox::StandardButton button = QMessageBox::Ok)
    {
        script.then([this, button](QWidget& dialog) {
            awaitingDialog = false;
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_TRUE(box) << dialog.windowTitle().toStdString();
            messages << box->text();
            box->button(button)->click();
        });
        return *this;
    }
    SheetUser& press(const QString& text)
    {
        return then([text](QWidget& dialog) {
            QAbstractButton* button = support::FindButton(dialog, text);
            ASSERT_TRUE(button) << text.toStdString();
            button->click();
        });
    }

    /// The user adds a keyword or name through the two dialogs, typing it.
    SheetUser& newEntry(const QString& text)
    {
        then([this](QWidget& list) {
            QAbstractButton* specify = support::FindButton(list, "Specify a new keyword.");
            if (!specify)
                specify = support::FindButton(list, "Specify New Person Name.");
            open(specify);
        });
        return then([text](QWidget& entry) {
            QLineEdit* edit = entry.findChild<QLineEdit*>();
            ASSERT_TRUE(edit);
            entry.activateWindow();
            edit->setFocus();
            ASSERT_TRUE(support::WaitFor([&] { return edit->hasFocus() && entry.isActiveWindow(); }));
            support::desktop::TypeText(text);
            ASSERT_TRUE(support::WaitFor([&] { return edit->text() == text; }));
            support::desktop::PressKeys("Return");
        });
    }

    QStringList messages;
};

/// The page of the current tab.
QWidget& CurrentPage(QWidget& sheet, int index = -1)
{
    auto* tabs = sheet.findChild<QTabWidget*>();
    if (index >= 0)
        tabs->setCurrentIndex(index);
    return *tabs->currentWidget();
}

QString StoredKeywords(const QString& path)
{
    _tagMETATAG tag{ovdb::kKeywords};
    OvDBWReadFilePartially(path, ovdb::kKeywordsInfo, &tag);
    return tag.text();
}

} // namespace

TEST(Sheet, PagesByKindDiskAndRecords)
{
    const QString photo = Photo();
    {
        const property::PropertySheet sheet(photo, property::PageMaskOf(photo, kPropertyModeNormal), {}, nullptr);
        EXPECT_EQ(TabTitles(sheet), QStringList({"File Information", "Camera Information", "Image Information",
                                                 "Keyword and Comment", "Person"}));
    }
    const QString onCard = support::MakeCard() + "/DCIM/card.jpg";
    QDir().mkpath(QFileInfo(onCard).path());
    QFile::copy(photo, onCard);
    {
        const property::PropertySheet sheet(onCard, property::PageMaskOf(onCard, kPropertyModeNormal), {}, nullptr);
        EXPECT_EQ(TabTitles(sheet), QStringList({"File Information", "Camera Information", "Image Information"}));
    }
    {
        const QString folder = support::MakeFolder("folder");
        const property::PropertySheet sheet(folder, property::PageMaskOf(folder, 0x10000000), {}, nullptr);
        EXPECT_EQ(TabTitles(sheet), QStringList({"Folder Information"}));
    }

    // A location record brings its page; a face record without a scene brings none.
    MetaDataList records;
    OvDBWxCreateLocationList(&records, 0, "Tokyo", "", "", {35, 39, 29157}, {139, 46, 1000}, 0);
    records.push_back({ovdb::kFaceDetection, {{ovdb::kFace, QString("1 10 10 5 5|")}}});
    OvDBWxCreateKeywordList(&records, "sea");
    ASSERT_EQ(OvDBWEnrollFile(photo, &records), S_OK);
    const uint32_t mask = property::PageMaskOf(photo, kPropertyModeNormal);
    EXPECT_TRUE(mask & kPropertyPageLocation);
    EXPECT_FALSE(mask & kPropertyPageScene);

    // Any other mode names the pages itself: here the records alone, each titled by its table.
    MetaDataList stored;
    ASSERT_EQ(OvDBWReadFile(photo, &stored), S_OK);
    const property::PropertySheet sheet(photo, property::PageMaskOf(photo, 0x5), stored, nullptr);
    EXPECT_EQ(TabTitles(sheet), QStringList({stored[0].szTableName, stored[2].szTableName}));
}

TEST(Sheet, MissingPathOpensNothing)
{
    EXPECT_EQ(PrOpenProperty(support::TestPath("missing.jpg"), nullptr, kPropertyModeNormal), E_FAIL);
}

TEST(Sheet, KeywordsAreAddedAndDeletedAtOnce)
{
    const QString photo = Photo();
    MainWindow main;
    {
        SheetUser user;
        user.then([&](QWidget& sheet) { user.open(support::FindButton(CurrentPage(sheet, 3), "Add")); })
            .newEntry("sea");
        user.then([&](QWidget& sheet) { user.open(support::FindButton(CurrentPage(sheet), "Add")); }).newEntry("beach");
        user.press("OK");
        EXPECT_EQ(PrOpenProperty(photo, nullptr, kPropertyModeNormal), kPropertyDatabaseChanged);
    }
    EXPECT_EQ(main.refreshes, 2);
    EXPECT_EQ(StoredKeywords(photo), "|sea||beach|");

    // The list offers both now; a forbidden character and a repeat are refused; sea is deleted.
    SheetUser again;
    again
        .then([&](QWidget& sheet) {
            auto* list = CurrentPage(sheet, 3).findChild<QListWidget*>();
            ASSERT_TRUE(support::WaitFor([&] { return list->count() == 2; }));
            EXPECT_EQ(list->item(0)->text(), "beach");
            again.open(support::FindButton(CurrentPage(sheet), "Add"));
        })
        .then([&](QWidget& list) {
            EXPECT_EQ(list.findChild<QListWidget*>()->count(), 2);
            again.open(support::FindButton(list, "Specify a new keyword."));
        })
        .then([&](QWidget& entry) {
            entry.findChild<QLineEdit*>()->setText("a_b");
            again.open(support::FindButton(entry, "OK"));
        })
        .answer()
        .then([&](QWidget& entry) {
            entry.findChild<QLineEdit*>()->setText("sea");
            again.open(support::FindButton(entry, "OK"));
        })
        .answer()
        .press("Cancel")
        .then([&](QWidget& sheet) {
            auto* list = CurrentPage(sheet).findChild<QListWidget*>();
            list->setCurrentItem(list->findItems("sea", Qt::MatchExactly).front());
            again.open(support::FindButton(CurrentPage(sheet), "Delete"));
        })
        .answer(QMessageBox::Yes)
        .press("Cancel");
    EXPECT_EQ(PrOpenProperty(photo, nullptr, kPropertyModeNormal), kPropertyDatabaseChanged);
    ASSERT_EQ(again.messages.size(), 3);
    EXPECT_TRUE(again.messages[0].startsWith("The following characters can't be used."));
    EXPECT_EQ(again.messages[1], "[sea] is already registered.");
    EXPECT_EQ(StoredKeywords(photo), "|beach|");
}

TEST(Sheet, AFailedReadNeverOverwritesTheKeywords)
{
    const QString photo = Photo();
    MetaDataList records{{ovdb::kKeywordsInfo, {{ovdb::kKeywords, QString("|sea||sun|")}}}};
    ASSERT_EQ(OvDBWEnrollFile(photo, &records), S_OK);
    OvDBWExitDatabase(kEndAllUses);

    // Another program holds the database locked while the user adds a keyword.
    const QString database = platform::DataFolder() + "/media.db";
    ASSERT_TRUE(QFile::exists(database)) << database.toStdString();
    platform::sqlite::Database locker(database, platform::sqlite::Database::Missing::Fail, 0);
    locker.execute("BEGIN IMMEDIATE");

    MainWindow main;
    const property::PageSetup setup{photo, kPropertyModeNormal};
    property::EntryPage page(property::EntryKind::Keyword, setup);
    page.show();
    support::DialogScript script;
    script.then([](QWidget& list) {
        QAbstractButton* specify = support::FindButton(list, "Specify a new keyword.");
        QTimer::singleShot(0, specify, [specify] { specify->click(); });
    });
    script.then([](QWidget& entry) {
        entry.findChild<QLineEdit*>()->setText("beach");
        support::FindButton(entry, "OK")->click();
    });
    script.answer();
    page.add();
    EXPECT_TRUE(script.isDone());
    EXPECT_EQ(page.changeFlag(), 0u);
    EXPECT_EQ(main.refreshes, 0);
    locker.execute("ROLLBACK");
    EXPECT_EQ(StoredKeywords(photo), "|sea||sun|");
}

TEST(Sheet, CommentIsStoredOnOkAndPastedAsOneLine)
{
    const QString photo = Photo();
    const auto keywordPage = [](QWidget& sheet) {
        auto* tabs = sheet.findChild<QTabWidget*>();
        tabs->setCurrentIndex(3);
        return tabs->currentWidget()->findChild<QPlainTextEdit*>();
    };
    {
        support::DialogScript script;
        script.then([&](QWidget& sheet) {
            QPlainTextEdit* comment = keywordPage(sheet);
            comment->setFocus();
            QApplication::clipboard()->setText("a\r\nb");
            comment->paste();
            EXPECT_EQ(comment->toPlainText(), "ab");
            support::FindButton(sheet, "Cancel")->click();
        });
        PrOpenProperty(photo, nullptr, kPropertyModeNormal);
    }
    QString comment;
    EXPECT_EQ(OvDBWReadComment(photo, &comment), OVDB_E_NOT_FOUND);

    {
        SheetUser stored;
        stored.then([&](QWidget& sheet) {
            keywordPage(sheet)->setPlainText(QString(300, u'x'));
            stored.open(support::FindButton(sheet, "OK"));
        });
        // Too long a comment keeps the sheet open with its text.
        stored.answer();
        stored.then([&](QWidget& sheet) {
            QPlainTextEdit* edit = keywordPage(sheet);
            EXPECT_EQ(edit->toPlainText().size(), 300);
            edit->setPlainText("a day at the sea");
            support::FindButton(sheet, "OK")->click();
        });
        EXPECT_EQ(PrOpenProperty(photo, nullptr, kPropertyModeNormal), S_OK);
    }
    EXPECT_EQ(OvDBWReadComment(photo, &comment), S_OK);
    EXPECT_EQ(comment, "a day at the sea");

    // A long stored comment is shown whole, and OK without an edit leaves it.
    const QString longComment(600, u'y');
    ASSERT_EQ(OvDBWUpdateComment(photo, longComment), S_OK);
    support::DialogScript untouched;
    untouched.then([&](QWidget& sheet) {
        EXPECT_EQ(keywordPage(sheet)->toPlainText(), longComment);
        support::FindButton(sheet, "OK")->click();
    });
    EXPECT_EQ(PrOpenProperty(photo, nullptr, kPropertyModeNormal), S_OK);
    EXPECT_EQ(OvDBWReadComment(photo, &comment), S_OK);
    EXPECT_EQ(comment, longComment);
}

TEST(Sheet, ShotDateBoxFilesTheDate)
{
    const QString photo = Photo();
    MainWindow main;
    support::DialogScript script;
    script.then([](QWidget& sheet) {
        auto* tabs = sheet.findChild<QTabWidget*>();
        tabs->setCurrentIndex(1);
        QAbstractButton* box = support::FindButton(*tabs->currentWidget(), "Use shot date for organization");
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->isChecked());
        box->click();
        support::FindButton(sheet, "OK")->click();
    });
    EXPECT_EQ(PrOpenProperty(photo, nullptr, kPropertyModeNormal), kPropertyDatabaseChanged);
    EXPECT_EQ(main.refreshes, 1);
    MetaDataList records;
    ASSERT_EQ(OvDBWReadFile(photo, &records), S_OK);
    EXPECT_TRUE(FindMetaData(records, ovdb::kDateTimeInfo));

    // With the mode of the date arrangement there is no box.
    const property::PropertySheet sheet(photo, property::PageMaskOf(photo, kPropertyModeNoShotDateBox), {}, nullptr);
    auto* camera = sheet.tabs()->widget(1);
    EXPECT_FALSE(support::FindButton(*camera, "Use shot date for organization"));
}

TEST(Sheet, LocationShowsAndIsDeletedAlone)
{
    const QString photo = Photo();
    MetaDataList records;
    OvDBWxCreateLocationList(&records, 0, "Tokyo", "Chuo", "Ginza", {35, 39, 29157}, {139, 46, 1650}, 0);
    OvDBWxCreateKeywordList(&records, "sea");
    ASSERT_EQ(OvDBWEnrollFile(photo, &records), S_OK);

    support::DialogScript script;
    script
        .then([](QWidget& sheet) {
            auto* tabs = sheet.findChild<QTabWidget*>();
            tabs->setCurrentIndex(3);
            const QList<QLineEdit*> fields = tabs->currentWidget()->findChildren<QLineEdit*>();
            QStringList texts;
            for (const QLineEdit* field : fields)
                texts << field->text();
            EXPECT_TRUE(texts.contains("TokyoChuoGinza")) << texts.join('|').toStdString();
            EXPECT_TRUE(texts.contains("N35:39:29")) << texts.join('|').toStdString();
            EXPECT_TRUE(texts.contains("E139:46:1.7")) << texts.join('|').toStdString();
            QAbstractButton* remove = support::FindButton(*tabs->currentWidget(), "Delete location information");
            QTimer::singleShot(0, remove, [remove] { remove->click(); });
        })
        .answer(QMessageBox::Yes)
        .press("Cancel");
    EXPECT_EQ(PrOpenProperty(photo, nullptr, kPropertyModeNormal), kPropertyDatabaseChanged);
    MetaDataList after;
    ASSERT_EQ(OvDBWReadFile(photo, &after), S_OK);
    EXPECT_FALSE(FindMetaData(after, ovdb::kLocation));
    EXPECT_EQ(StoredKeywords(photo), "|sea|");
}

TEST(Sheet, FolderCountAgreesWithFind)
{
    const QString root = support::MakeFolder("tree");
    for (int i = 0; i < 10000; ++i)
        support::WriteFile(QString("tree/%1/%2.txt").arg(i % 37).arg(i), "x");
    QFile sparse(root + "/big.bin");
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sparse.resize(5LL * 1024 * 1024 * 1024));
    sparse.close();
    ASSERT_TRUE(QFile::link(root, root + "/0/loop"));

    property::FolderCount count;
    property::CountFolder(root, count, {});
    const auto find = [&](const QStringList& arguments) {
        return support::RunTool("find", QStringList{root, "-mindepth", "1"} + arguments).text();
    };
    EXPECT_EQ(QString::number(count.files.load()), QString::number(find({"!", "-type", "d"}).split('\n').size()));
    EXPECT_EQ(QString::number(count.folders.load()), QString::number(find({"-type", "d"}).split('\n').size()));
    qulonglong bytes = 0;
    for (const QString& size : find({"!", "-type", "d", "-printf", "%s\\n"}).split('\n'))
        bytes += size.toULongLong();
    EXPECT_EQ(count.bytes.load(), bytes);

    // Cancel while a count runs closes the sheet at once.
    support::DialogScript script;
    QElapsedTimer clock;
    script.then([&](QWidget& sheet) {
        clock.start();
        support::FindButton(sheet, "Cancel")->click();
    });
    PrOpenProperty(root, nullptr, kPropertyModeNormal);
    EXPECT_LT(clock.elapsed(), 2000);
}

TEST(Sheet, EntriesAndPositions)
{
    using property::EntryProblem;
    EXPECT_EQ(property::WithEntry("", "sea"), "|sea|");
    EXPECT_EQ(property::WithEntry("|a|b|", "c"), "|a||b||c|");
    EXPECT_EQ(property::WithoutEntry("|a|b|", "a"), "|b|");
    EXPECT_EQ(property::WithoutEntry("|sea||beach|", "sea"), "|beach|");
    EXPECT_EQ(property::WithoutEntry("|sea|", "sun"), "|sea|");

    const QString dashes(30, u'-');
    struct Case
    {
        QString entry;
        property::EntryKind kind;
        EntryProblem problem;
    };
    const Case cases[] = {
        {"", property::EntryKind::Keyword, EntryProblem::Empty},
        {"Enter a keyword.", property::EntryKind::Keyword, EntryProblem::Reserved},
        {dashes, property::EntryKind::Person, EntryProblem::ReservedSeparator},
        {dashes, property::EntryKind::Keyword, EntryProblem::None},
        {"a_b", property::EntryKind::Keyword, EntryProblem::ForbiddenCharacter},
        {QString(64, u'x'), property::EntryKind::Keyword, EntryProblem::None},
        {QString(65, u'x'), property::EntryKind::Keyword, EntryProblem::TooLong},
        {QString(32, u'海'), property::EntryKind::Keyword, EntryProblem::None},
        {QString(33, u'海'), property::EntryKind::Keyword, EntryProblem::TooLong},
    };
    for (const Case& c : cases)
        EXPECT_EQ(property::CheckEntry(c.entry, c.kind, "Enter a keyword.", dashes), c.problem)
            << c.entry.toStdString();

    EXPECT_EQ(property::PositionText("35/39/29157", true), "N35:39:29");
    EXPECT_EQ(property::PositionText("139/46/1650", false), "E139:46:1.7");
}

TEST(Sheet, PersonListsByLanguageAndKnownNames)
{
    const QString folder = support::MakeFolder("program");
    support::WriteFile("program/PeoplepileEu.ini", "[Person]\nPerson0=Anna\nPerson2=Carl\n");
    support::WriteFile("program/PeoplepileGr.ini", "[Person]\nPerson0=Jörg\nPerson1=Heike\n");
    platform::SetProgramFolder(folder);
    EXPECT_EQ(property::AddEntryDialog::ListedPersons(), QStringList({"Anna"}));
    platform::SetLanguage(platform::Language::German);
    EXPECT_EQ(property::AddEntryDialog::ListedPersons(), QStringList({"Heike", "Jörg"}));
    platform::SetLanguage(platform::Language::English);

    // Names that files share are offered once, in the order found.
    MetaDataList first{{ovdb::kKeywordsInfo, {{ovdb::kKeywords, QString("|Sea||Sun|")}}}};
    MetaDataList second{
        {ovdb::kKeywordsInfo, {{ovdb::kKeywords, QString("|Sun|")}, {ovdb::kPerson, QString("|Anna|")}}}};
    ASSERT_EQ(OvDBWEnrollFile(support::WriteFile("a.jpg", "x"), &first), S_OK);
    ASSERT_EQ(OvDBWEnrollFile(support::WriteFile("b.jpg", "x"), &second), S_OK);
    EXPECT_EQ(property::AddEntryDialog::EnteredNames(property::EntryKind::Keyword), QStringList({"Sea", "Sun"}));
    EXPECT_EQ(property::AddEntryDialog::EnteredNames(property::EntryKind::Person), QStringList({"Anna"}));
}

TEST(Sheet, RecordPageListsTextsAndNumbers)
{
    const _tagMETADATA record{"CameraInfo",
                              {{"Make", QString("Tessavo")}, {"Blob", QByteArray("\1\2")}, {"Count", 255}}};
    property::MetaPage page({support::WriteFile("r.jpg", "x"), 0x1}, record);
    page.show();
    auto* tags = page.findChild<QTreeWidget*>();
    ASSERT_TRUE(support::WaitFor([&] { return tags->topLevelItemCount() == 2; }));
    EXPECT_EQ(tags->topLevelItem(0)->text(1), "Tessavo");
    EXPECT_EQ(tags->topLevelItem(1)->text(0), "Count");
    EXPECT_EQ(tags->topLevelItem(1)->text(1), "255(000000FF)");
    EXPECT_EQ(page.title(), "CameraInfo");
}
