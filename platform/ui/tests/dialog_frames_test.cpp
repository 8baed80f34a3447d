// Dialogs under a real window manager: which frames the user can drag, and how dialogs follow their contents.

#include <platform/language.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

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
        // The type of the folder, such as "Verzeichnis", is the longest text of its column.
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
