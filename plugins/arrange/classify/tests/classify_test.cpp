#include "classify_dialog.h"

#include <classify/drag_payload.h>
#include <classify/name_lists.h>
#include <classify/names.h>
#include <classify/picture_check.h>
#include <classify/registration.h>

#include <arcalog/names.h>
#include <cmlib/progress.h>
#include <platform/folders.h>
#include <platform/sqlite.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>
#include <tablink/tablink.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using arrange::ClassifyDialog;
using arrange::ClassifyEntry;
using arrange::ClassifyKind;
using arrange::ClassifyVariant;
using arrange::PictureListView;

constexpr arrange::ClassifyTexts kTexts{
    .context = nullptr,
    .title = "By Person Name",
    .caption = "Organize by Person Name",
    .hint = "Organize by dragging and dropping into the right-hand window.",
    .createFolder = "Create New Category Folder",
    .ok = "OK",
    .cancel = "Cancel",
    .properties = "Properties",
    .label = "Person Name",
    .deleteButton = "DEL",
    .prompt = "Enter a person's name.",
    .separator = "------------------------------",
    .noPictures = "No pictures.",
    .notOnFixedDisk = "Not on the hard disk.",
    .tooManyPictures = "At most %1.",
    .resourcesShort = "Short of resources.",
    .readingTitle = "Reading",
    .readingText = "Reading(%1/%2)[%3]",
    .copyingTitle = "Copying",
    .copyingText = "Copying(%1/%2)[%3]",
    .markingTitle = "Marking",
    .markingText = "Checking(%1/%2)[%3]",
    .registeringTitle = "Registering",
    .registeringText = "Registering(%1/%2)[%3]",
    .noMoreFolders = "No more folders.",
    .deleteFolder = "Delete the folder?",
    .deletePictures = "Delete the pictures?",
    .cannotDelete = "Can't delete.",
    .nameMissing = "Name missing.",
    .forbidden = "Forbidden:",
    .nameTooLong = "Too long.",
    .emptyFolder = "Empty folder: go on?",
    .tooManyEntries = "10000 entries.",
    .tooManyNames = "1000 names.",
    .notStored = "%1 not stored.",
    .noCity = "no city",
};
constexpr ClassifyVariant kPerson{ClassifyKind::Person, kTexts, 100, 0, true};
constexpr ClassifyVariant kPlace{ClassifyKind::Place, kTexts, 47, 0, false};

/// Progress dialogs come and go on their own.
void IgnoreProgress(support::DialogScript& script)
{
    script.ignore([](QWidget& dialog) { return dialog.property("userData").toInt() == kProgressDialogMark; });
}

QString Stored(const QString& path, const QString& table, const QString& column)
{
    _tagMETATAG tag{column};
    const HRESULT result = OvDBWReadFilePartially(path, table, &tag);
    return SUCCEEDED(result) ? tag.text() : QStringLiteral("(none)");
}

QString Persons(const QString& path)
{
    return Stored(path, ovdb::kKeywordsInfo, ovdb::kPerson);
}

QStringList Pictures(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << support::SavePicture(QStringLiteral("photos/p%1.jpg").arg(i),
                                      support::PhotoLikePicture({160, 120}, i));
    return paths;
}

/// Makes every change of the media database fail, as a full or damaged disk would.
void RefuseWrites()
{
    OvDBWExitDatabase(kEndAllUses);
    platform::sqlite::Database database(platform::DataFolder() + QStringLiteral("/media.db"),
                                        platform::sqlite::Database::Missing::Fail, 0);
    QStringList tables;
    platform::sqlite::Statement list =
        database.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    while (list.step())
        tables << list.text(0);
    for (const QString& table : tables) {
        for (const char* change : {"INSERT", "UPDATE", "DELETE"})
            database.execute(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON \"%1\" BEGIN SELECT RAISE(ABORT, "
                                            "'refused'); END")
                                 .arg(table, QLatin1String(change))
                                 .toUtf8()
                                 .constData());
    }
}

TEST(StoredNames, SplittingCountingAndAdding)
{
    struct Case
    {
        QString value;
        QStringList names;
        int count;
    };
    for (const Case& c : {Case{"|A||B|", {"A", "B"}, 2}, Case{"A|", {"A"}, 0}, Case{"|A", {}, 0}, Case{"", {}, 0},
                          Case{"|A|B|", {"A", "B"}, 1}, Case{"||", {}, 1}}) {
        EXPECT_EQ(arrange::SplitStoredNames(c.value), c.names) << c.value.toStdString();
        EXPECT_EQ(arrange::CountStoredNames(c.value), c.count) << c.value.toStdString();
    }
    EXPECT_EQ(arrange::AddStoredName("|A|", "B"), "|A||B|");
    EXPECT_EQ(arrange::AddStoredName("|A||B|", "A"), "|A||B|");
    EXPECT_EQ(arrange::AddStoredName("", "B"), "|B|");
    // Only whole names count: "A" is not in "|AB|".
    EXPECT_EQ(arrange::AddStoredName("|AB|", "A"), "|AB||A|");

    EXPECT_TRUE(arrange::HasForbiddenCharacter("B?"));
    EXPECT_TRUE(arrange::HasForbiddenCharacter("a_b"));
    EXPECT_FALSE(arrange::HasForbiddenCharacter("Grand-mère 山田"));
    EXPECT_EQ(arrange::ForbiddenMessage("Not these:"), "Not these:\n\\ ? / \" ; : , < > ! * | ' ^ [ ] % _");
}

TEST(DragPayload, CarriesAnyPathAndRefusesDamagedBlocks)
{
    const QStringList paths{"/photos/a|b\\c.jpg", "/写真/山田.jpg"};
    const QByteArray block = arrange::EncodeDragPaths(paths, {12, -3});
    ASSERT_EQ(block.size(), 20 + 2 * (paths[0].size() + 1 + paths[1].size() + 1 + 1));
    EXPECT_EQ(block.left(4), QByteArray("\x14\0\0\0", 4));
    EXPECT_EQ(block.mid(16, 4), QByteArray("\x01\0\0\0", 4));
    EXPECT_EQ(arrange::DecodeDragPaths(block), paths);
    EXPECT_TRUE(arrange::DecodeDragPaths(block.left(block.size() - 2)).isEmpty());
    EXPECT_TRUE(arrange::DecodeDragPaths(block.left(19)).isEmpty());
    QByteArray outside = block;
    outside[0] = char(0x7F);
    EXPECT_TRUE(arrange::DecodeDragPaths(outside).isEmpty());
    EXPECT_TRUE(arrange::DecodeDragPaths(arrange::EncodeDragPaths({}, {})).isEmpty());
}

TEST(PictureCheck, OtherKindsLeaveSilentlyAndCardsStopTheCheck)
{
    QStringList paths;
    for (int i = 0; i < 12; ++i)
        paths << support::TestPath(QStringLiteral("p%1.%2").arg(i).arg(i % 4 == 0   ? "gif"
                                                                       : i % 4 == 1 ? "JPG"
                                                                                    : "tiff"));
    arrange::PictureCheck check = arrange::CheckPictures(&paths, 9);
    EXPECT_TRUE(check.ready());
    EXPECT_EQ(paths.size(), 9);
    QStringList one = paths.mid(0, 1);
    EXPECT_TRUE(arrange::CheckPictures(&one, 9).ready());
    paths << support::TestPath("p.png");
    check = arrange::CheckPictures(&paths, 9);
    EXPECT_TRUE(check.tooMany);
    EXPECT_EQ(check.limit, 9u);

    const QString card = support::MakeCard();
    QStringList onCard{support::TestPath("a.jpg"), card + "/b.jpg", card + "/c.gif"};
    check = arrange::CheckPictures(&onCard);
    EXPECT_TRUE(check.notOnFixedDisk);
    EXPECT_FALSE(check.ready());
    EXPECT_EQ(onCard.size(), 3);
    QStringList none;
    EXPECT_TRUE(arrange::CheckPictures(&none).empty);
    EXPECT_LE(arrange::ClassifyLimit(), 10000u);
}

TEST(Registration, NamesJoinThoseStoredAndAFailedReadLeavesThemAlone)
{
    const QStringList paths = Pictures(3);
    const MetaDataList had{
        {ovdb::kKeywordsInfo, {{ovdb::kPerson, QString("|A|")}, {ovdb::kKeywords, QString("|sea|")}}}};
    ASSERT_EQ(OvDBWEnrollFile(paths[0], &had), S_OK);
    ASSERT_EQ(OvDBWUpdateComment(paths[0], "at the sea"), S_OK);
    const QString kanji32 = QString(32, QChar(0x5C71));
    std::vector<ClassifyEntry> entries;
    for (const QString& path : paths)
        entries.push_back({path, "B", {}, {}});
    entries.push_back({paths[0], "A", {}, {}});
    entries.push_back({paths[2], kanji32, {}, {}});
    const arrange::RegisterOutcome outcome =
        arrange::RegisterEntries(ClassifyKind::Person, entries, {}, "%1%2%3", nullptr);
    EXPECT_EQ(outcome.notStored, 0);
    EXPECT_EQ(Persons(paths[0]), "|A||B|");
    EXPECT_EQ(Persons(paths[1]), "|B|");
    EXPECT_EQ(Persons(paths[2]), "|B||" + kanji32 + "|");
    EXPECT_EQ(Stored(paths[0], ovdb::kKeywordsInfo, ovdb::kKeywords), "|sea|");
    QString comment;
    ASSERT_EQ(OvDBWReadComment(paths[0], &comment), S_OK);
    EXPECT_EQ(comment, "at the sea");

    // Keywords are read with the whole record, and stored alike.
    const arrange::RegisterOutcome keywords = arrange::RegisterEntries(
        ClassifyKind::Keyword, {{paths[0], "sun", {}, {}}, {paths[1], "sun", {}, {}}}, {}, "%1%2%3", nullptr);
    EXPECT_EQ(keywords.notStored, 0);
    EXPECT_EQ(Stored(paths[0], ovdb::kKeywordsInfo, ovdb::kKeywords), "|sea||sun|");
    EXPECT_EQ(Stored(paths[1], ovdb::kKeywordsInfo, ovdb::kKeywords), "|sun|");
    EXPECT_EQ(Persons(paths[0]), "|A||B|");

    // A picture with the most names takes no more, and the pass ends there.
    QString full;
    for (int i = 0; i < arrange::kMostNamesPerPicture; ++i)
        full += QStringLiteral("|n%1|").arg(i);
    const _tagMETATAG many{ovdb::kPerson, full};
    ASSERT_EQ(OvDBWUpdateFilePartially(paths[1], ovdb::kKeywordsInfo, &many), S_OK);
    const arrange::RegisterOutcome limited = arrange::RegisterEntries(
        ClassifyKind::Person, {{paths[1], "C", {}, {}}, {paths[2], "C", {}, {}}}, {}, "%1%2%3", nullptr);
    EXPECT_TRUE(limited.nameLimit);
    EXPECT_EQ(Persons(paths[1]), full);
    EXPECT_FALSE(Persons(paths[2]).contains("|C|"));

    RefuseWrites();
    const arrange::RegisterOutcome refused = arrange::RegisterEntries(
        ClassifyKind::Person, {{paths[0], "D", {}, {}}, {paths[2], "D", {}, {}}}, {}, "%1%2%3", nullptr);
    EXPECT_EQ(refused.notStored, 2);
    EXPECT_EQ(Persons(paths[0]), "|A||B|");
}

TEST(Registration, APlaceReplacesTheLocationOnlyForAnotherPrefecture)
{
    const QStringList paths = Pictures(2);
    const MetaDataList located{
        {ovdb::kLocation,
         {{ovdb::kPref, QString("京都府")}, {ovdb::kCity, QString("京都市")}, {ovdb::kZipCode, QString("6008216")}}},
        {ovdb::kKeywordsInfo, {{ovdb::kKeywords, QString("|temple|")}}}};
    for (const QString& path : paths)
        ASSERT_EQ(OvDBWEnrollFile(path, &located), S_OK);
    const arrange::RegisterOutcome outcome =
        arrange::RegisterEntries(ClassifyKind::Place,
                                 {{paths[0], "京都府", "035/001/17040", "135/045/20160"},
                                  {paths[1], "北海道", "043/003/51120", "141/020/48840"}},
                                 "市町村名なし", "%1%2%3", nullptr);
    EXPECT_EQ(outcome.notStored, 0);
    EXPECT_EQ(Stored(paths[0], ovdb::kLocation, ovdb::kCity), "京都市");
    EXPECT_EQ(Stored(paths[1], ovdb::kLocation, ovdb::kPref), "北海道");
    EXPECT_EQ(Stored(paths[1], ovdb::kLocation, ovdb::kCity), "市町村名なし");
    EXPECT_EQ(Stored(paths[1], ovdb::kLocation, ovdb::kLatitude), "043/003/51120");
    EXPECT_EQ(Stored(paths[1], ovdb::kLocation, ovdb::kLongitude), "141/020/48840");
    EXPECT_EQ(Stored(paths[1], ovdb::kLocation, ovdb::kZipCode), "(none)");
    EXPECT_EQ(Stored(paths[1], ovdb::kKeywordsInfo, ovdb::kKeywords), "|temple|");

    // A failed write keeps the old location.
    RefuseWrites();
    const arrange::RegisterOutcome refused = arrange::RegisterEntries(
        ClassifyKind::Place, {{paths[0], "沖縄県", {}, {}}}, "市町村名なし", "%1%2%3", nullptr);
    EXPECT_EQ(refused.notStored, 1);
    EXPECT_EQ(Stored(paths[0], ovdb::kLocation, ovdb::kPref), "京都府");
    EXPECT_EQ(Stored(paths[0], ovdb::kLocation, ovdb::kCity), "京都市");
}

TEST(NameLists, StoredNamesThenTheSeparatorThenTheListFile)
{
    const QString list = support::WriteFile("people.ini", "[Person]\nPerson0=Mother\nPerson1=Father\nPerson3=Aunt\n");
    EXPECT_EQ(arrange::ReadPersonListFile(list), (QStringList{"Mother", "Father"}));
    const QString separator = "---";
    EXPECT_EQ(arrange::BuildPersonNames(list, separator), (QStringList{"Mother", "Father"}));
    const QStringList paths = Pictures(2);
    const MetaDataList first{{ovdb::kKeywordsInfo, {{ovdb::kPerson, QString("|Ann||Father|")}}}};
    const MetaDataList second{{ovdb::kKeywordsInfo, {{ovdb::kPerson, QString("|Bob||Ann|")}}}};
    ASSERT_EQ(OvDBWEnrollFile(paths[0], &first), S_OK);
    ASSERT_EQ(OvDBWEnrollFile(paths[1], &second), S_OK);
    EXPECT_EQ(arrange::BuildPersonNames(list, separator), (QStringList{"Ann", "Bob", "---", "Mother", "Father"}));
    EXPECT_EQ(arrange::BuildPersonNames(support::TestPath("missing.ini"), separator),
              (QStringList{"Ann", "Father", "Bob"}));

    const arrange::Prefectures none = arrange::ReadPrefectures(support::TestPath("missing.ini"));
    EXPECT_EQ(none.names.size(), arrange::Prefectures::kCount);
    EXPECT_TRUE(none.names.join("").isEmpty());
}

/// A classification dialog over pictures whose thumbnails have been read.
struct OpenDialog
{
    explicit OpenDialog(const ClassifyVariant& variant, const QStringList& paths) : dialog(variant, paths)
    {
        IgnoreProgress(script);
        dialog.setWindowState(Qt::WindowNoState);
        dialog.resize(1000, 700);
        dialog.show();
        dialog.start();
    }

    /// Drags rows of the file list into folder `index`, as the user would.
    void dragFiles(const QList<int>& rows, int index)
    {
        dialog.fileList()->clearSelection();
        for (const int row : rows)
            dialog.fileList()->selectionModel()->select(dialog.files()->index(row), QItemSelectionModel::Select);
        emit dialog.folderList(index)->picturesDropped(dialog.fileList(), dialog.fileList()->selectedPaths(),
                                                       Qt::CopyAction);
        dialog.endDrag(dialog.fileList(), Qt::CopyAction);
    }

    QStringList folderPaths(int index) const
    {
        QStringList paths;
        for (const arrange::PictureRow& row : dialog.folderList(index)->pictures()->rows())
            paths << row.path;
        return paths;
    }

    int shownImage(int row) const { return dialog.files()->rows()[row].image; }
    int plainImage(int row) const { return dialog.files()->rows()[row].thumbnail; }

    support::DialogScript script;
    ClassifyDialog dialog;
};

TEST(ClassifyDialog, DroppedPicturesAreMarkedAndStoredWithTheirFolderName)
{
    const QStringList paths = Pictures(3)
                              << support::SavePicture("photos/a|b\\c.jpg", support::QuarterPicture({64, 48}))
                              << support::WriteFile("photos/broken.jpg", "not a picture")
                              << support::WriteFile("photos/other.gif", "GIF89a");
    const MetaDataList had{{ovdb::kKeywordsInfo, {{ovdb::kPerson, QString("|A|")}, {ovdb::kKeywords, QString("|k|")}}}};
    ASSERT_EQ(OvDBWEnrollFile(paths[1], &had), S_OK);
    OpenDialog open(kPerson, paths);
    ASSERT_EQ(open.dialog.files()->rowCount(), 4);
    // The stored names come first, then those of the list file beside the program.
    ASSERT_GT(open.dialog.names().size(), 3);
    EXPECT_EQ(open.dialog.names().mid(0, 3), (QStringList{"A", "------------------------------", "Father"}));
    EXPECT_EQ(open.dialog.nameBox(0)->currentText(), "Enter a person's name.");

    open.dragFiles({0, 1, 3}, 0);
    EXPECT_EQ(open.folderPaths(0), (QStringList{paths[0], paths[1], paths[3]}));
    EXPECT_EQ(open.shownImage(1), open.plainImage(1) + 1);
    EXPECT_EQ(open.shownImage(2), open.plainImage(2));
    EXPECT_EQ(open.dialog.files()->rows()[1].folders, 1);
    // The same pictures again add nothing and count nothing.
    open.dragFiles({0, 1}, 0);
    EXPECT_EQ(open.folderPaths(0).size(), 3);
    EXPECT_EQ(open.dialog.files()->rows()[1].folders, 1);

    open.dialog.nameBox(0)->setEditText("B");
    open.dialog.accept();
    EXPECT_EQ(open.dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(open.script.isDone());
    EXPECT_EQ(Persons(paths[0]), "|B|");
    EXPECT_EQ(Persons(paths[1]), "|A||B|");
    EXPECT_EQ(Persons(paths[3]), "|B|");
    EXPECT_EQ(Persons(paths[2]), "(none)");
    EXPECT_EQ(Stored(paths[1], ovdb::kKeywordsInfo, ovdb::kKeywords), "|k|");

    // The next dialog offers both names.
    OpenDialog next(kPerson, paths);
    const QStringList stored = next.dialog.names().mid(0, 3);
    EXPECT_TRUE(stored.contains("A") && stored.contains("B") && stored[2].startsWith("---"));
}

TEST(ClassifyDialog, ReturnInANameBoxTakesTheNameAndMakesNoFolder)
{
    const QStringList paths = Pictures(1);
    OpenDialog open(kPerson, paths);
    open.dragFiles({0}, 0);
    QLineEdit* edit = open.dialog.nameBox(0)->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, "B");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(open.dialog.folderCount(), 1);
    EXPECT_EQ(open.dialog.tabs()->tabText(0), "1: B");
    EXPECT_TRUE(open.dialog.isVisible());
    open.dialog.accept();
    EXPECT_EQ(open.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Persons(paths[0]), "|B|");
}

TEST(ClassifyDialog, APictureStaysMarkedUntilItLeavesItsLastFolder)
{
    OpenDialog open(kPerson, Pictures(3));
    open.dialog.createFolder();
    open.dragFiles({0, 1}, 0);
    open.dragFiles({1}, 1);
    EXPECT_EQ(open.dialog.files()->rows()[1].folders, 2);
    // From one folder into another copies.
    open.dialog.folderList(1)->selectAll();
    open.dialog.dropPictures(0, open.dialog.folderList(1), open.dialog.folderList(1)->selectedPaths(), Qt::CopyAction);
    EXPECT_EQ(open.folderPaths(1).size(), 1);

    open.dialog.folderList(0)->selectionModel()->select(open.dialog.folderList(0)->pictures()->index(1),
                                                        QItemSelectionModel::Select);
    open.dialog.removeSelected(0);
    EXPECT_EQ(open.folderPaths(0).size(), 1);
    EXPECT_EQ(open.shownImage(1), open.plainImage(1) + 1);
    open.dialog.folderList(1)->selectAll();
    open.dialog.removeSelected(1);
    EXPECT_EQ(open.shownImage(1), open.plainImage(1));
    EXPECT_EQ(open.shownImage(0), open.plainImage(0) + 1);
}

TEST(ClassifyDialog, DeletingAFolderMovesTheLaterOnesUp)
{
    OpenDialog open(kPerson, Pictures(4));
    for (int i = 1; i < 4; ++i)
        open.dialog.createFolder();
    for (int i = 0; i < 4; ++i) {
        open.dragFiles({i}, i);
        open.dialog.nameBox(i)->setEditText(QStringLiteral("N%1").arg(i + 1));
    }
    open.dialog.tabs()->setCurrentIndex(1);
    open.script.answer(QMessageBox::Ok);
    open.dialog.deleteFolder(1);
    ASSERT_EQ(open.dialog.folderCount(), 3);
    EXPECT_EQ(open.dialog.tabs()->count(), 3);
    EXPECT_EQ(open.dialog.tabs()->currentIndex(), 1);
    EXPECT_EQ(open.dialog.nameBox(1)->currentText(), "N3");
    EXPECT_EQ(open.dialog.tabs()->tabText(1), "2: N3");
    EXPECT_EQ(open.dialog.tabs()->tabText(2), "3: N4");
    EXPECT_EQ(open.folderPaths(2), QStringList{open.dialog.files()->rows()[3].path});
    EXPECT_EQ(open.dialog.folderList(2)->pictures()->rows()[0].image, open.plainImage(3));
    EXPECT_EQ(open.shownImage(1), open.plainImage(1));
    // Deleting the last folder shows the one before it; the only one is emptied, never removed.
    open.script.answer(QMessageBox::Ok);
    open.dialog.deleteFolder(2);
    EXPECT_EQ(open.dialog.tabs()->currentIndex(), 1);
    open.script.answer(QMessageBox::Ok).answer(QMessageBox::Ok).answer(QMessageBox::Ok);
    open.dialog.deleteFolder(1);
    open.dialog.deleteFolder(0);
    EXPECT_EQ(open.dialog.folderCount(), 1);
    EXPECT_TRUE(open.folderPaths(0).isEmpty());
    EXPECT_EQ(open.dialog.nameBox(0)->currentText(), "Enter a person's name.");
    open.dialog.deleteFolder(0);
    EXPECT_TRUE(open.script.isDone());
    EXPECT_EQ(open.script.messages().last(), "Can't delete.");
}

TEST(ClassifyDialog, BadNamesAreRefusedAndNothingIsStored)
{
    const QStringList paths = Pictures(1);
    OpenDialog open(kPerson, paths);
    open.dragFiles({0}, 0);
    struct Case
    {
        QString name;
        QString message;
        QString left;
    };
    const QString kanji33(33, QChar(0x5C71));
    for (const Case& c : {Case{"B?", arrange::ForbiddenMessage("Forbidden:"), "B?"},
                          Case{"Enter a person's name.", "Name missing.", "Enter a person's name."},
                          Case{"------------------------------", "Name missing.", "------------------------------"},
                          Case{"", "Name missing.", ""}, Case{kanji33, "Too long.", kanji33.left(32)}}) {
        open.dialog.nameBox(0)->setEditText(c.name);
        open.script.answer();
        open.dialog.accept();
        EXPECT_EQ(open.script.messages().last(), c.message) << c.name.toStdString();
        EXPECT_EQ(open.dialog.nameBox(0)->currentText(), c.left);
        EXPECT_EQ(open.dialog.result(), 0);
    }
    EXPECT_EQ(Persons(paths[0]), "(none)");

    // A refusing database keeps the dialog open and says how many pictures were not stored.
    RefuseWrites();
    open.dialog.nameBox(0)->setEditText("C");
    open.script.answer();
    open.dialog.accept();
    EXPECT_EQ(open.script.messages().last(), "1 not stored.");
    EXPECT_EQ(open.dialog.result(), 0);
    EXPECT_TRUE(open.dialog.isVisible());
}

TEST(ClassifyDialog, PicturesOnACardOrTooManyCloseTheDialog)
{
    const QString card = support::MakeCard();
    const QString onCard = support::SavePicture(card + "/DCIM/a.jpg", support::PhotoLikePicture({64, 48}));
    {
        support::DialogScript script;
        script.answer();
        ClassifyDialog dialog(kPerson, QStringList{Pictures(1)[0], onCard});
        dialog.start();
        EXPECT_EQ(script.messages(), QStringList{"Not on the hard disk."});
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    {
        QStringList many;
        for (uint32_t i = 0; i <= arrange::ClassifyLimit(); ++i)
            many << support::TestPath(QStringLiteral("many/%1.jpg").arg(i));
        support::DialogScript script;
        script.answer();
        ClassifyDialog dialog(kPerson, many);
        dialog.start();
        EXPECT_EQ(script.messages(), QStringList{QStringLiteral("At most %1.").arg(arrange::ClassifyLimit())});
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // Pictures that yield no thumbnail leave nothing to classify.
    support::DialogScript script;
    IgnoreProgress(script);
    script.answer();
    ClassifyDialog none(kPerson, {support::WriteFile("broken.jpg", "no picture")});
    none.start();
    EXPECT_EQ(script.messages(), QStringList{"No pictures."});
    EXPECT_EQ(none.result(), QDialog::Rejected);
}

TEST(ClassifyDialog, APlacePictureLiesInOneFolderAndMovesBetweenThem)
{
    const QStringList paths = Pictures(2);
    OpenDialog open(kPlace, paths);
    ASSERT_EQ(open.dialog.nameBox(0)->count(), 48);
    EXPECT_EQ(open.dialog.nameBox(0)->currentIndex(), 0);
    open.dialog.createFolder();
    open.dragFiles({0}, 1);
    // From the file list it does not go into a second folder.
    open.dragFiles({0, 1}, 0);
    EXPECT_EQ(open.folderPaths(0), QStringList{paths[1]});
    // Between folders it moves.
    open.dialog.folderList(1)->selectAll();
    open.dialog.dropPictures(0, open.dialog.folderList(1), {paths[0]}, Qt::MoveAction);
    EXPECT_EQ(open.folderPaths(0), (QStringList{paths[1], paths[0]}));
    EXPECT_TRUE(open.folderPaths(1).isEmpty());
    EXPECT_EQ(open.dialog.files()->rows()[0].folders, 1);

    // Drops come only from the other lists of the same dialog; between place folders they move.
    ClassifyDialog other(kPlace, {});
    struct Case
    {
        PictureListView* target;
        QObject* source;
        bool move;
        Qt::DropAction action;
    };
    PictureListView* files = open.dialog.fileList();
    PictureListView* first = open.dialog.folderList(0);
    PictureListView* second = open.dialog.folderList(1);
    for (const Case& c :
         {Case{first, files, true, Qt::CopyAction}, Case{first, second, true, Qt::MoveAction},
          Case{first, second, false, Qt::CopyAction}, Case{files, first, true, Qt::IgnoreAction},
          Case{first, first, true, Qt::IgnoreAction}, Case{first, nullptr, true, Qt::IgnoreAction},
          Case{first, other.fileList(), true, Qt::IgnoreAction}, Case{first, &open.dialog, true, Qt::IgnoreAction}})
        EXPECT_EQ(PictureListView::DropActionFor(c.target, c.source, c.move), c.action);

    open.script.answer();
    open.dialog.accept();
    EXPECT_EQ(open.script.messages().last(), "Name missing.");
    open.dialog.nameBox(0)->setCurrentIndex(1);
    open.dialog.nameBox(1)->setCurrentIndex(2);
    open.script.answer(QMessageBox::Yes);
    open.dialog.accept();
    EXPECT_EQ(open.script.messages().last(), "Empty folder: go on?");
    EXPECT_EQ(open.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stored(paths[0], ovdb::kLocation, ovdb::kPref), "北海道");
    EXPECT_EQ(Stored(paths[0], ovdb::kLocation, ovdb::kCity), "no city");
    const arrange::Prefectures shipped = arrange::ReadPrefectures(arrange::PrefectureFile());
    EXPECT_EQ(Stored(paths[0], ovdb::kLocation, ovdb::kLatitude), shipped.latitudes[1]);
    EXPECT_EQ(Stored(paths[0], ovdb::kLocation, ovdb::kLongitude), shipped.longitudes[1]);
    EXPECT_EQ(open.dialog.tabs()->tabText(1), "2: ");
    open.dialog.tabs()->setCurrentIndex(1);
    open.dialog.tabs()->setCurrentIndex(0);
    EXPECT_EQ(open.dialog.tabs()->tabText(1), "2: " + shipped.names[2]);

    // One folder for each prefecture at most.
    while (open.dialog.folderCount() < 47)
        open.dialog.createFolder();
    open.script.answer();
    open.dialog.createFolder();
    EXPECT_EQ(open.script.messages().last(), "No more folders.");
    EXPECT_EQ(open.dialog.folderCount(), 47);
}

} // namespace

namespace {

TEST(ClassifyDialogMouse, PicturesAreDraggedWithTheMouse)
{
    const QStringList paths = Pictures(3);
    OpenDialog open(kPerson, paths);
    open.script.ignore([&](QWidget& dialog) {
        return &dialog == &open.dialog || dialog.property("userData").toInt() == kProgressDialogMark;
    });
    open.dialog.hide();
    open.dialog.setWindowModality(Qt::ApplicationModal);
    open.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&open.dialog)) << "the dialog to be shown";
    // The window manager may leave a window that shows again without the focus, as it does for a program that
    // opens a window while the user works in another; the user would click it, on a spot where a click does nothing.
    const QPoint inert = open.dialog.mapToGlobal(QPoint(2, 2));
    ASSERT_TRUE(support::WaitFor([&] {
        if (open.dialog.isActiveWindow())
            return true;
        support::desktop::Xdotool({"windowactivate", QString::number(open.dialog.winId())});
        if (support::WaitFor([&] { return open.dialog.isActiveWindow(); }, std::chrono::milliseconds(500)))
            return true;
        support::desktop::Xdotool({"mousemove", QString::number(inert.x()), QString::number(inert.y()), "click", "1"});
        return support::WaitFor([&] { return open.dialog.isActiveWindow(); }, std::chrono::milliseconds(500));
    })) << "the dialog to become the active window; the active one is "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
    PictureListView* files = open.dialog.fileList();
    const QPoint from = files->viewport()->mapToGlobal(files->visualRect(open.dialog.files()->index(0)).center());
    PictureListView* folder = open.dialog.folderList(0);
    const QPoint to = folder->mapToGlobal(folder->rect().center());
    ASSERT_TRUE(support::desktop::DragWithTheMouse(from, to, *folder->viewport())) << "the drag to reach the folder";
    ASSERT_TRUE(support::WaitFor([&] { return folder->pictures()->rowCount() == 1; }))
        << "the dragged picture to arrive in the folder";
    EXPECT_EQ(open.shownImage(0), open.plainImage(0) + 1);
}

} // namespace
