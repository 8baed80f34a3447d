#include "main_frame.h"

#include <retouchui/hover_bitmap_button.h>

#include <retouchdoc/settings.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace retouch;

TEST(UndoCommand, TheButtonsFollowTheKeptStepWhichGoesWithTheContents)
{
    LoadSettings();
    CMainFrame frame;
    const QString photo = support::SavePicture(QStringLiteral("turn.jpg"), support::PhotoLikePicture({160, 120}));
    ASSERT_TRUE(frame.ProcessCommandLine({photo}, true));
    ASSERT_TRUE(support::WaitFor([&] { return frame.isVisible(); }));
    QWidget* undo = frame.GeneralBar().Button(ToolCommand::Undo);
    QWidget* redo = frame.GeneralBar().Button(ToolCommand::Redo);
    const auto click = [&](ToolCommand command) {
        QTest::mouseClick(frame.GeneralBar().Button(command), Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    const auto buttons = [&] { return std::pair{undo->isEnabled(), redo->isEnabled()}; };
    EXPECT_EQ(buttons(), std::pair(false, false));

    click(ToolCommand::EditMode);
    ASSERT_TRUE(frame.GeneralBar().Button(ToolCommand::RotateRight)->isEnabled());
    click(ToolCommand::RotateRight);
    EXPECT_EQ(frame.Document().m_pageSize, QSize(120, 160));
    EXPECT_EQ(buttons(), std::pair(true, false));
    click(ToolCommand::Undo);
    EXPECT_EQ(frame.Document().m_pageSize, QSize(160, 120));
    EXPECT_EQ(buttons(), std::pair(false, true));
    click(ToolCommand::Redo);
    EXPECT_EQ(frame.Document().m_pageSize, QSize(120, 160));
    EXPECT_EQ(buttons(), std::pair(true, false));

    // A mode switch drops the step.
    click(ToolCommand::LayoutMode);
    EXPECT_EQ(frame.UndoCommand(), nullptr);
    EXPECT_EQ(buttons(), std::pair(false, false));

    // So does a project opened in a way that passes no command: its frames are not the ones the step knew.
    click(ToolCommand::EditMode);
    click(ToolCommand::RotateLeft);
    ASSERT_NE(frame.UndoCommand(), nullptr);
    const QString project = support::TestPath(QStringLiteral("turned.qrt"));
    ASSERT_TRUE(frame.DoSave(project));
    ASSERT_NE(frame.UndoCommand(), nullptr);
    ASSERT_TRUE(frame.OpenDocumentFile(project));
    EXPECT_EQ(frame.UndoCommand(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(buttons(), std::pair(false, false));
}
