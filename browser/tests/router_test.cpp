#include "process_manager.h"

#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/field_escape.h>

#include <support/wait.h>

#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace ovidra {
namespace {

/// A main window of its own, without panes.
class BareFrame : public FrameHost
{
public:
    QWidget* mainWindow() override { return &window; }
    QWidget* paneWidget(int) override { return nullptr; }
    void saveColumnSizes() override {}
    void restoreColumnSizes() override {}
    void openManual() override { ++manualOpened; }

    QWidget window;
    int manualOpened = 0;
};

/// A window of the table that keeps what reaches it.
struct Listener
{
    Listener()
        : port([this](const platform::Message& message) {
              received.push_back(message);
              return int64_t(100 + received.size());
          })
    {}

    int count(uint32_t id, uint32_t code = 0) const
    {
        int found = 0;
        for (const platform::Message& message : received)
            found += message.id == id && message.code == code;
        return found;
    }

    std::vector<platform::Message> received;
    platform::MessagePort port;
};

class RouterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        main = std::make_unique<platform::MessagePort>([](const platform::Message&) { return 0; });
        manager.SetMainWindow(main->handle());
        ASSERT_EQ(manager.Initialize(), S_OK);
        ASSERT_EQ(manager.entryCount(), 8);
        for (int index = 0; index < 5; ++index)
            ASSERT_EQ(manager.SetWindow(index, windows[index].port.handle()), S_OK);
    }

    int64_t Route(uint32_t id, platform::PortHandle sender, int64_t lParam = 0)
    {
        return manager.RouteMessage({id, int64_t(sender), lParam});
    }

    BareFrame frame;
    std::unique_ptr<platform::MessagePort> main;
    ProcessManager manager{frame};
    Listener windows[5];
};

TEST_F(RouterTest, RoutedMessagesReachEveryoneButTheSender)
{
    Route(OVM_REFRESH, windows[1].port.handle());
    for (int index : {0, 2, 3, 4})
        EXPECT_EQ(windows[index].count(OVM_REFRESH), 1) << index;
    EXPECT_EQ(windows[1].count(OVM_REFRESH), 0);
    EXPECT_EQ(windows[0].received.front().wParam, int64_t(windows[1].port.handle()));

    // Posted ones arrive later, in the same way.
    Route(OVM_FOLDER_BACK, windows[0].port.handle());
    EXPECT_EQ(windows[1].count(OVM_FOLDER_BACK), 0);
    ASSERT_TRUE(support::WaitFor([&] { return windows[1].count(OVM_FOLDER_BACK) == 1; }));
    EXPECT_EQ(windows[0].count(OVM_FOLDER_BACK), 0);
}

TEST_F(RouterTest, MessagesWithoutALivingSenderOrOutsideTheRangesGoNowhere)
{
    Route(OVM_REFRESH, 0);
    auto gone = std::make_unique<platform::MessagePort>([](const platform::Message&) { return 0; });
    const platform::PortHandle handle = gone->handle();
    gone.reset();
    Route(OVM_REFRESH, handle);
    Route(OVM_TONEVANE_SAVE, windows[1].port.handle());
    manager.RouteMessage(platform::TextBlock(windows[1].port.handle(), 1800, QStringLiteral("0|A|2|x||")));
    for (const Listener& window : windows)
        EXPECT_TRUE(window.received.empty());
}

TEST_F(RouterTest, TheViewsFileListGoesOnlyToTheOneThatAskedForIt)
{
    ASSERT_EQ(manager.GetState(), S_OK);
    ASSERT_EQ(manager.state(), ProcessManager::kRetouch);
    // The retouch program asks; the view answers through the main window.
    Route(OVM_EXPORT_WND, windows[4].port.handle(), 1);
    EXPECT_EQ(manager.requester(), windows[4].port.handle());
    const platform::Message answer =
        platform::TextBlock(windows[0].port.handle(), OVCD_EXPORT_FILE_LIST, QStringLiteral("0|1|0|/p/a.jpg|1|0||"));
    manager.RouteMessage(answer);
    for (int index : {1, 2, 3})
        EXPECT_EQ(windows[index].count(platform::WM_COPYDATA, OVCD_EXPORT_FILE_LIST), 0) << index;
    EXPECT_EQ(windows[4].count(platform::WM_COPYDATA, OVCD_EXPORT_FILE_LIST), 1);
    EXPECT_EQ(manager.requester(), 0u);

    // Once answered, a later block of that code is an ordinary one.
    manager.RouteMessage(answer);
    for (int index : {1, 2, 3})
        EXPECT_EQ(windows[index].count(platform::WM_COPYDATA, OVCD_EXPORT_FILE_LIST), 1) << index;
}

TEST_F(RouterTest, DuringTheSlideShowTheAnswerGoesToARequesterOutsideTheTable)
{
    manager.SetWindow(kRetouchWindow, 0);
    Listener slideShow;
    Listener outsider;
    manager.SetWindow(kSlideShowWindow, slideShow.port.handle());
    Route(OVM_EXPORT_WND, outsider.port.handle(), 0x80000000);
    manager.RouteMessage(
        platform::TextBlock(windows[0].port.handle(), OVCD_EXPORT_FILE_LIST, QStringLiteral("0|0|0|/p/a.jpg|1|0||")));
    EXPECT_EQ(outsider.count(platform::WM_COPYDATA, OVCD_EXPORT_FILE_LIST), 1);
    EXPECT_EQ(slideShow.count(platform::WM_COPYDATA, OVCD_EXPORT_FILE_LIST), 0);
    for (int index : {1, 2, 3})
        EXPECT_EQ(windows[index].count(platform::WM_COPYDATA, OVCD_EXPORT_FILE_LIST), 0) << index;
}

TEST_F(RouterTest, AChangedFolderBecomesTheRetouchProgramsPhotoFolder)
{
    for (const QString& folder : {QStringLiteral("/photos/a|b/"), QStringLiteral("/photos/写真/")}) {
        const QString text = QStringLiteral("1|Explorer|1|") + platform::EscapeField(folder) + QStringLiteral("||");
        manager.RouteMessage(platform::TextBlock(windows[1].port.handle(), OVCD_CHANGE_FOLDER, text));
        EXPECT_EQ(CMGetProfileString(QStringLiteral("Retouchio\\DataDir"), QStringLiteral("PhotoDir")), folder);
    }
    EXPECT_EQ(windows[0].count(platform::WM_COPYDATA, OVCD_CHANGE_FOLDER), 2);
    EXPECT_EQ(windows[1].count(platform::WM_COPYDATA, OVCD_CHANGE_FOLDER), 0);
}

TEST_F(RouterTest, AStartRequestIsForTheMainWindowAlone)
{
    CMWriteProfileString(QStringLiteral("ExeState0006"), QStringLiteral("ExePath"), QStringLiteral("Pagorna"));
    manager.RouteMessage(
        platform::TextBlock(windows[0].port.handle(), OVCD_START_PROGRAM, QStringLiteral("B|Pagorna|2|")));
    for (const Listener& window : windows)
        EXPECT_EQ(window.count(platform::WM_COPYDATA, OVCD_START_PROGRAM), 0);
    EXPECT_EQ(manager.pendingState(), 0);
}

TEST_F(RouterTest, TheManualOpensAndTheRequestIsPassedOn)
{
    Route(OVM_OPEN_MANUAL, windows[3].port.handle());
    EXPECT_EQ(frame.manualOpened, 1);
    ASSERT_TRUE(support::WaitFor([&] { return windows[0].count(OVM_OPEN_MANUAL) == 1; }));
}

TEST_F(RouterTest, StateFollowsTheRegisteredPrograms)
{
    const struct
    {
        int index;
        int state;
    } cases[] = {{kRetouchWindow, ProcessManager::kRetouch},
                 {kSlideShowWindow, ProcessManager::kSlideShow},
                 {kWebAlbumWindow, ProcessManager::kWebAlbum}};
    manager.SetWindow(kRetouchWindow, 0);
    ASSERT_EQ(manager.GetState(), S_OK);
    EXPECT_EQ(manager.state(), ProcessManager::kAlone);
    Listener program;
    for (const auto& test : cases) {
        manager.SetWindow(test.index, program.port.handle());
        ASSERT_EQ(manager.GetState(), S_OK);
        EXPECT_EQ(manager.state(), test.state);
        manager.SetWindow(test.index, 0);
    }
    // Two programs at once is no state: the last one stays.
    manager.SetWindow(kRetouchWindow, program.port.handle());
    manager.SetWindow(kSlideShowWindow, program.port.handle());
    EXPECT_EQ(manager.GetState(), E_FAIL);
    EXPECT_EQ(manager.SetWindow(8, program.port.handle()), E_FAIL);
}

} // namespace
} // namespace ovidra
