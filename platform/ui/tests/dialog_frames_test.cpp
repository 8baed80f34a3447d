// Dialogs under a real window manager: which frames the user can drag, and how dialogs follow their contents.

#include <platform/language.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// What the window manager adds around the window: left, right, top and bottom.
QList<int> FrameExtents(const QWidget& window)
{
    const QString line =
        support::RunTool("xprop", {"-id", QString::number(window.winId()), "_NET_FRAME_EXTENTS"}).text();
    QList<int> extents;
    for (const QString& number : line.section(u'=', 1).split(u',', Qt::SkipEmptyParts))
        extents.append(number.trimmed().toInt());
    return extents;
}

/// Whether the frame has more below the window than at its sides: the handle for dragging its size.
bool HasResizeHandle(const QWidget& window)
{
    QList<int> extents;
    EXPECT_TRUE(support::WaitFor([&] { return (extents = FrameExtents(window)).size() == 4; }));
    return extents.size() == 4 && extents[3] > extents[0];
}

/// The size of the window as the X server has it.
QSize ServerSize(const QWidget& window)
{
    const QString info = support::RunTool("xwininfo", {"-id", QString::number(window.winId())}).text();
    const auto number = [&](const char* name) {
        return QRegularExpression(QStringLiteral("%1: *(\\d+)").arg(QLatin1String(name)))
            .match(info)
            .captured(1)
            .toInt();
    };
    return QSize(number("Width"), number("Height"));
}

} // namespace

TEST(DialogFrames, ADialogHasAFixedFrameAndFollowsItsContentsUnlessItHasASizeGrip)
{
    for (const bool grip : {false, true}) {
        QDialog dialog;
        dialog.setWindowTitle("Details");
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel("Some text"));
        auto* details = new QLabel("Details that take\nthree lines\nof room");
        details->hide();
        layout->addWidget(details);
        dialog.setSizeGripEnabled(grip);
        support::DialogScript script;
        script.then([&](QWidget&) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            EXPECT_EQ(HasResizeHandle(dialog), grip) << grip;
            if (!grip) {
                const QSize small = dialog.size();
                // Shown details make the dialog grow, for the server too, and hidden ones let it shrink back.
                details->show();
                EXPECT_TRUE(support::WaitFor([&] {
                    return dialog.height() > small.height() && ServerSize(dialog) == dialog.size();
                })) << dialog.height();
                EXPECT_GE(dialog.height(), dialog.sizeHint().height());
                details->hide();
                EXPECT_TRUE(support::WaitFor([&] { return dialog.size() == small && ServerSize(dialog) == small; }))
                    << dialog.height();
                EXPECT_FALSE(HasResizeHandle(dialog));
            }
            dialog.close();
        });
        dialog.exec();
        EXPECT_TRUE(script.isDone());
    }
}

TEST(DialogFrames, ADialogSizedByItsProgramKeepsThatSizeAndGrowsWhereItsContentsNeedIt)
{
    QDialog dialog;
    dialog.setWindowTitle("Sized");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("Short"));
    auto* wide = new QLabel(QString(200, u'W'));
    wide->hide();
    layout->addWidget(wide);
    dialog.resize(dialog.sizeHint() + QSize(150, 100));
    const QSize chosen = dialog.size();
    support::DialogScript script;
    script.then([&](QWidget&) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_FALSE(HasResizeHandle(dialog));
        EXPECT_EQ(dialog.size(), chosen);
        wide->show();
        EXPECT_TRUE(support::WaitFor([&] { return dialog.width() >= wide->sizeHint().width(); })) << dialog.width();
        EXPECT_EQ(dialog.height(), chosen.height());
        EXPECT_FALSE(HasResizeHandle(dialog));
        dialog.close();
    });
    dialog.exec();
    EXPECT_TRUE(script.isDone());

    // A dialog that stands alone as a program's main window keeps a frame that the user can drag.
    QDialog main;
    main.setWindowTitle("Main");
    main.setLayout(new QVBoxLayout);
    main.layout()->addWidget(new QLabel("A program of its own"));
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    EXPECT_TRUE(HasResizeHandle(main));
}

TEST(DialogFrames, AFileDialogsColumnsShowTheirTextsWholeInEveryLanguage)
{
    const QString folder = support::MakeFolder(support::TestPath("files"));
    support::MakeFolder(folder + "/Urlaub");
    support::WriteFile(folder + "/a.txt", "text");
    for (const platform::Language language :
         {platform::Language::English, platform::Language::German, platform::Language::Japanese}) {
        platform::SetLanguage(language);
        QFileDialog dialog(nullptr, QString(), folder);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.resize(520, 360);
        dialog.show();
        auto* list = dialog.findChild<QTreeView*>("treeView");
        ASSERT_TRUE(list);
        ASSERT_TRUE(support::WaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 2; }));
        QTest::qWait(100);
        // Qt's own catalogs lack the kind of a folder in some languages.
        auto* files = qobject_cast<QFileSystemModel*>(list->model());
        ASSERT_TRUE(files);
        const QModelIndex urlaub = files->index(folder + "/Urlaub", 2);
        EXPECT_EQ(urlaub.data().toString() == "Folder", language == platform::Language::English)
            << int(language) << ": " << urlaub.data().toString().toStdString();
        // The places at the left show their names whole.
        auto* places = dialog.findChild<QListView*>("sidebar");
        ASSERT_TRUE(places);
        for (int row = 0; row < places->model()->rowCount(); ++row) {
            const QModelIndex place = places->model()->index(row, 0);
            EXPECT_LE(places->sizeHintForIndex(place).width(), places->viewport()->width())
                << int(language) << ": " << place.data().toString().toStdString();
        }
        // The type of the folder, such as "Ordner", is the longest text of its column.
        const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        for (int row = 0; row < 2; ++row)
            for (int column = 1; column < list->model()->columnCount(list->rootIndex()); ++column) {
                const QString text = list->model()->index(row, column, list->rootIndex()).data().toString();
                EXPECT_LE(list->fontMetrics().horizontalAdvance(text) + margins, list->header()->sectionSize(column))
                    << int(language) << ": " << text.toStdString();
            }
        support::KeepScreenshot(dialog, QStringLiteral("file-dialog-%1").arg(int(language)));
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(DialogFrames, AFileDialogLeavesTheProgramsLocksOnTheFilesThatItLists)
{
    // Files whose names tell no kind, locked by this program as a database's log and index are.
    const QString folder = support::MakeFolder(support::TestPath("locked"));
    std::vector<int> locked;
    for (const char* name : {"store.db-wal", "store.db-shm", "notes"}) {
        const QString path = support::WriteFile(folder + u'/' + QLatin1String(name), QByteArray(64, 'x'));
        const int file = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(file, 0);
        struct flock lock
        {
        };
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0;
        lock.l_len = 1;
        ASSERT_EQ(::fcntl(file, F_SETLK, &lock), 0);
        locked.push_back(file);
    }
    const auto holdsLock = [](int file) {
        QFile facts(QStringLiteral("/proc/self/fdinfo/%1").arg(file));
        return facts.open(QIODevice::ReadOnly) && facts.readAll().contains("\nlock:");
    };
    for (const int file : locked)
        ASSERT_TRUE(holdsLock(file));

    QFileDialog dialog(nullptr, QString(), folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto* list = dialog.findChild<QTreeView*>("treeView");
    ASSERT_TRUE(list);
    // The kinds are shown once the dialog has learnt them.
    ASSERT_TRUE(support::WaitFor([&] {
        if (list->model()->rowCount(list->rootIndex()) != 3)
            return false;
        for (int row = 0; row < 3; ++row)
            if (list->model()->index(row, 2, list->rootIndex()).data().toString().isEmpty())
                return false;
        return true;
    }));
    for (const int file : locked) {
        EXPECT_TRUE(holdsLock(file)) << file;
        ::close(file);
    }
}
