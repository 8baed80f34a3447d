#include "layout_list_pane.h"
#include "main_frame.h"
#include "photo_list_pane.h"
#include <retouchui/icon_list.h>

#include <retouchdoc/settings.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace retouch;

namespace {

QStringList Photos(int count)
{
    QStringList photos;
    for (int i = 0; i < count; ++i)
        photos << support::SavePicture(QStringLiteral("list/p%1.png").arg(i, 2, 10, QLatin1Char('0')),
                                       support::FlatPicture({64, 48}, QColor::fromHsv(i * 15 % 360, 200, 220)));
    return photos;
}

/// The copy of the program's layout files whose names `keep` accepts, in a folder of their own.
QString LayoutFolderWith(const std::function<bool(const QString&)>& keep)
{
    const QString folder = support::MakeFolder(QStringLiteral("layouts"));
    for (const QFileInfo& file : QDir(LayoutFolder()).entryInfoList(QDir::Files)) {
        if (keep(file.fileName()))
            QFile::copy(file.filePath(), folder + u'/' + file.fileName());
    }
    return folder;
}

} // namespace

TEST(IconList, ScrollsByWholeRowsAndDecodesEachIconOnce)
{
    CWndIconLst list(true);
    list.SetLayout(10, 2, 48, 36, 5, 5);
    QStringList files = Photos(20);
    files << support::WriteFile(QStringLiteral("list/broken.jpg"), "no picture");
    list.SetFiles(files);
    list.FitWindowToGrid();
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.repaint();
    list.WaitForDecodes();
    // 21 icons in ten columns are three rows: one row to scroll, the bar enabled.
    QScrollBar* bar = list.verticalScrollBar();
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->maximum(), 41);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(list.IsLoaded(i)) << i;
    EXPECT_FALSE(list.IsLoaded(20)); // out of sight
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar->value(), 41);
    list.repaint();
    list.WaitForDecodes();
    EXPECT_TRUE(list.IsLoaded(20));
    // The unreadable file shows the red cross.
    const QImage shown = list.viewport()->grab().toImage();
    EXPECT_GT(support::CountPixelsNear(shown, Qt::red), 20);
    support::KeepScreenshot(list, QStringLiteral("retouch-icon-list"));

    // A one-row list still steps by a row.
    CWndIconLst row(true);
    row.SetLayout(10, 1, 64, 64, 5, 5);
    row.SetFiles(Photos(12));
    EXPECT_EQ(row.verticalScrollBar()->pageStep(), 69);
    row.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(row.verticalScrollBar()->value(), 69);

    // Presses on icons tell the owner, also for the current icon; a gap tells nothing but a double click.
    QSignalSpy pressed(&list, &CWndIconLst::IconPressed);
    QSignalSpy doubled(&list, &CWndIconLst::DoubleClicked);
    bar->setValue(0);
    const QPoint second = list.IconRect(1).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(list.Selection(), 1);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(doubled.count(), 1);
    list.SetFiles({});
    EXPECT_EQ(list.HitTest(second), -1);
    EXPECT_FALSE(bar->isEnabled());
}

TEST(LayoutPane, ListsTheAcceptedLayoutsAndAsksBeforeChangingAModifiedPage)
{
    LoadSettings();
    const QString folder = LayoutFolderWith([](const QString& name) { return name < QLatin1String("layout-03"); });
    support::WriteFile(QStringLiteral("layouts/layout-00-wrong.def"), "[Header]\nLayDefVer=V0.9\n");
    ASSERT_TRUE(WriteRegString(QStringLiteral("DataDir"), QStringLiteral("LayDir"), folder));
    CMainFrame frame;
    ASSERT_TRUE(frame.ProcessCommandLine({}, true));
    CLayoutListPane& pane = frame.LayoutPane();
    ASSERT_EQ(pane.Layouts().size(), QDir(folder).entryList({QStringLiteral("*.def")}).size() - 1);
    EXPECT_EQ(pane.List().Selection(), 0);
    EXPECT_EQ(frame.Document().FrameCount(), 1);

    // The page's own layout: nothing happens, not even a question.
    {
        support::DialogScript none;
        pane.OnLayoutChosen();
    }
    // Another one on a modified page: Cancel keeps the page.
    frame.Document().SetModifiedFlag(true);
    pane.List().SetSel(1);
    {
        support::DialogScript cancel;
        cancel.answer(QMessageBox::Cancel);
        pane.OnLayoutChosen();
        ASSERT_TRUE(cancel.isDone());
        EXPECT_TRUE(cancel.messages()[0].startsWith(QStringLiteral("Edit information can not be entirely recovered")));
    }
    EXPECT_EQ(frame.Document().FrameCount(), 1);
    // Yes, and then the save is cancelled: the page stays too.
    {
        support::DialogScript yes;
        yes.answer(QMessageBox::Yes)
            .then([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); }, QStringLiteral("Save As"));
        pane.OnLayoutChosen();
        EXPECT_TRUE(yes.isDone());
    }
    EXPECT_EQ(frame.Document().FrameCount(), 1);
    EXPECT_FALSE(frame.Document().m_projectFormat);
    // No: the layout is applied.
    {
        support::DialogScript no;
        no.answer(QMessageBox::No);
        pane.OnLayoutChosen();
    }
    EXPECT_EQ(frame.Document().FrameCount(), pane.Layouts()[1].frameCount);
    EXPECT_TRUE(frame.Document().IsModified());
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Multiple - Retouch"));
    pane.List().WaitForDecodes();
    support::KeepScreenshot(frame, QStringLiteral("retouch-layout-pane"));

    // Closing a modified page asks first; Cancel keeps the window.
    frame.show();
    {
        support::DialogScript close;
        close.answer(QMessageBox::Cancel);
        EXPECT_FALSE(frame.close());
        ASSERT_EQ(close.messages().size(), 1);
        EXPECT_EQ(close.messages()[0], QStringLiteral("Save changes to Multiple?"));
    }
    EXPECT_TRUE(frame.isVisible());
    support::DialogScript discard;
    discard.answer(QMessageBox::No);
    EXPECT_TRUE(frame.close());
}

TEST(PhotoPane, ShowsTheListAndNamesEachPhotoInItsTip)
{
    PhotoList photos;
    CPhotoListPane pane(photos);
    pane.show();
    EXPECT_EQ(pane.List().Count(), 0);
    const QString longName = QString(90, u'x') + QStringLiteral(".png");
    const QStringList files =
        Photos(3) << support::SavePicture(QStringLiteral("list/") + longName, support::FlatPicture({64, 48}, Qt::blue));
    photos.SetStartedByBrowser(true);
    photos.SetPhotoFiles(files);
    EXPECT_EQ(pane.List().Files(), files);
    EXPECT_EQ(pane.List().Selection(), 0);
    EXPECT_EQ(pane.ToolTipAt(pane.List().IconRect(1).center()), files[1]);
    EXPECT_EQ(pane.ToolTipAt(pane.List().IconRect(3).center()), files[3].left(79));
    EXPECT_EQ(pane.ToolTipAt(QPoint(1, 1)), QString());
    EXPECT_EQ(pane.List().DragKindOf(), CWndIconLst::kDragPhoto);
}
