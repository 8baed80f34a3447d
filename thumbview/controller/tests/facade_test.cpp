#include <controller/trevant.h>
#include <controller/view_commands.h>

#include <cmlib/window_messages.h>
#include <platform/field_escape.h>
#include <platform/folders.h>
#include <platform/message_port.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QMenu>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Facade, TheNewestControllerAnswersForTheProcess)
{
    EXPECT_EQ(GetCGBrowser(), nullptr);
    {
        CTrevant view;
        EXPECT_EQ(GetCGBrowser(), &view);
        EXPECT_EQ(view.GetFileData(nullptr, FILEDATA_ALL), E_INVALIDARG);
        uint32_t count = 7;
        EXPECT_EQ(view.QuerySelectCount(QUERYSELECT_ALL, &count), E_NOINTERFACE);
        EXPECT_EQ(count, 0U);
        EXPECT_FALSE(view.Initialize()); // no pane yet
        view.SetWindow(nullptr, 0);
        EXPECT_EQ(view.GetSafeHwnd(), 0U);
    }
    EXPECT_EQ(GetCGBrowser(), nullptr);
}

TEST(Facade, AHostShowsAFolderThroughThePublicInterface)
{
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    for (int i = 0; i < 3; ++i)
        support::SavePicture(folder + QStringLiteral("/p%1.jpg").arg(i), support::FlatPicture({64, 48}, Qt::red));

    std::vector<platform::Message> received;
    platform::MessagePort main([&](const platform::Message& message) {
        received.push_back(message);
        return int64_t{0};
    });
    QWidget pane;
    pane.resize(800, 600);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    CTrevant view;
    platform::MessagePort port([&](const platform::Message& message) {
        int64_t result = 0;
        view.OnTransfer(message, &result);
        return result;
    });
    view.SetManager(main.handle());
    view.SetWindow(&pane, port.handle());
    ASSERT_TRUE(view.Initialize());
    ASSERT_TRUE(support::WaitFor([&] { return view.IsCG(); }));

    platform::SendMessage(
        port.handle(), platform::TextBlock(main.handle(), OVCD_CHANGE_FOLDER,
                                           QStringLiteral("0|Explorer|1|%1|1||").arg(platform::EscapeField(folder))));
    QList<CGFILEINFO> files;
    ASSERT_TRUE(support::WaitFor([&] {
        view.GetFileData(&files, FILEDATA_ALL);
        return files.size() == 3 && !view.IsCGLock();
    }));
    EXPECT_EQ(files.front(), (CGFILEINFO{folder + "/p0.jpg", 0}));
    EXPECT_TRUE(view.OnCommand(ViewCommand::kSelectAll));
    uint32_t count = 0;
    EXPECT_EQ(view.QuerySelectCount(QUERYSELECT_ALL, &count), S_OK);
    EXPECT_EQ(count, 3U);
    EXPECT_EQ(view.GetFocusCount(&count), S_FALSE);

    // While the main program manages the processes, closing the pane only hides it.
    const platform::Message close{platform::WM_CLOSE};
    int64_t closed = 0;
    EXPECT_FALSE(view.OnTransfer(close, &closed));
    EXPECT_TRUE(pane.isVisible());
    support::WriteFile(platform::RuntimeFolder() + QStringLiteral("/") + QLatin1String(kProcessLockFileName), "me");
    EXPECT_TRUE(view.OnTransfer(close, &closed));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(pane.isVisible());
    pane.show();

    QMenu menu;
    QAction* deselect = menu.addAction(QStringLiteral("Deselect"));
    deselect->setData(ViewCommand::kDeselectAll);
    QAction* previous = menu.addAction(QStringLiteral("Previous page"));
    previous->setData(ViewCommand::kPreviousPage);
    view.OnInitMenuPopup(menu);
    EXPECT_TRUE(deselect->isEnabled());
    EXPECT_FALSE(previous->isEnabled());
    view.OnDestroy();
}

} // namespace
