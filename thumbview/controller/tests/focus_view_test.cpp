#include "test_host.h"

#include "support/registry_key.h"
#include "support/resources.h"
#include "widgets/skin_slider.h"

#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <controller/view_commands.h>
#include <cubelume/hit_ids.h>
#include <platform/folders.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>
#include <tonevanelink/tonevane_tool.h>

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace trevant::test {
namespace {

namespace desktop = support::desktop;

/// Puts the stand-in of the adjustment tool where the view looks for the tool.
void UseStandinAdjuster()
{
    const QString folder = support::MakeProgramFolder({}, {QStringLiteral("libTonevane.so")});
    const QString target = folder + QStringLiteral("/libTonevane.so");
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(support::TestOnlyFile(QStringLiteral("libtonevane_standin.so")), target));
    support::UseProgramFolder(folder);
    SetAdjustmentToolLoader(&tonevanelink::LoadTonevane);
}

const CThumbnail* CentreCopy(View& view, int index)
{
    const CThumbnailPage* centre = view.Book().CentrePage();
    return centre && index < int(centre->Entries().size()) ? centre->Entries()[size_t(index)].get() : nullptr;
}

/// Selects the picture at `index` of the centre page and opens the focus view on it.
void EnterFocusOn(ViewHost& host, int index)
{
    View& view = host.view();
    const CThumbnail* copy = CentreCopy(view, index);
    ASSERT_TRUE(copy);
    ASSERT_TRUE(view.SelectThumbnail(copy->GetUniqueID() | kHitFrame, true));
    ASSERT_EQ(view.SetFocusMode(true), 1);
    ASSERT_TRUE(view.Settings().Is(mode::kFocus));
    ASSERT_TRUE(host.WaitIdle());
}

uint32_t StoredMode()
{
    return CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("Mode"), 0);
}

TEST(FocusView, DoubleClickOpensThePictureAndTheSliderChoosesTheWindows)
{
    const QString folder = support::TestPath(QStringLiteral("focus"));
    MakeColouredPictures(folder, 10, {160, 120});
    ViewHost host({1000, 720});
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();
    const CThumbnail* third = CentreCopy(view, 2);
    ASSERT_TRUE(third);
    const uint32_t thirdFrame = third->GetUniqueID();
    const QPoint point = host.FramePoint(*third);
    ASSERT_FALSE(point.isNull());
    desktop::DoubleClick(host.pane().mapToGlobal(point));
    ASSERT_TRUE(support::WaitFor([&] { return view.Settings().Is(mode::kFocus); }));
    EXPECT_EQ(StoredMode(), 5u);
    ASSERT_TRUE(host.WaitIdle());
    ASSERT_TRUE(view.Focus());
    EXPECT_EQ(view.Focus()->ShownFrames(), std::vector<uint32_t>{thirdFrame});
    uint32_t count = 0;
    EXPECT_EQ(view.GetFocusCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    QList<CGFILEINFO> files;
    view.GetFileData(&files, FILEDATA_EXPANDED);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files.front().state, CGFILEINFO::kSelected | CGFILEINFO::kInFocusWindow);
    support::KeepScreenshot(host.pane(), QStringLiteral("focus-one"));

    // Each slider position has its number of windows, kept full from the picture shown first.
    CGFXManager& engine = *view.Device().Engine();
    CThumbCountSlider* slider = view.ThumbCountSlider();
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->maximum(), 3);
    EXPECT_EQ(slider->value(), 0);
    for (const auto& [position, windows] : std::vector<std::pair<int, int>>{{1, 2}, {2, 4}, {3, 6}, {0, 1}}) {
        slider->setValue(position);
        platform::PostMessage(host.panePort(), {Ov3dMessages::Get().sliderScroll, 0, 0});
        ASSERT_TRUE(support::WaitFor([&, windows = windows] { return view.Settings().focusWindows == windows; }));
        ASSERT_TRUE(host.WaitIdle());
        FOCUS_COUNT shown = 0;
        engine.Focus_GetWindowCount(&shown);
        EXPECT_EQ(shown, windows) << position;
        EXPECT_EQ(int(view.Focus()->ShownFrames().size()), windows) << position;
        if (windows == 6) {
            EXPECT_EQ(view.Focus()->ShownFrames().front(), thirdFrame);
            support::KeepScreenshot(host.pane(), QStringLiteral("focus-six"));
            // The file lists and counts that plug-ins and the main window read tell the windows' files apart.
            QList<CGFILEINFO> list;
            view.GetFileData(&list, FILEDATA_SELECTED | FILEDATA_EXPANDED);
            ASSERT_EQ(list.size(), 1);
            EXPECT_EQ(list.front().path, third->GetFullPath());
            EXPECT_EQ(list.front().state, 3);
            view.GetFileData(&list, FILEDATA_EXPANDED);
            EXPECT_EQ(list.size(), 6);
            view.GetFileData(&list, 0);
            ASSERT_EQ(list.size(), 10);
            std::vector<int> states;
            for (const CGFILEINFO& file : list)
                states.push_back(file.state);
            EXPECT_EQ(states, (std::vector<int>{0, 0, 3, 2, 2, 2, 2, 2, 0, 0}));
            ASSERT_EQ(platform::SendMessage(host.panePort(), {OVM_QUERY_SELECT_COUNT, 0, 0}).value_or(-1), 0);
            const CRegistryKey key(keys::kCubeview);
            EXPECT_EQ(key.GetDword(QStringLiteral("FocusFileCount"), 0), 6u);
            EXPECT_EQ(key.GetDword(QStringLiteral("CenterSelectFileCount"), 0), 1u);
        }
    }
    EXPECT_FALSE(view.OnThumbnailCountSliderPosition(0)) << "the same count changes nothing";

    // A right click returns to the sheets with the selection kept.
    const QPoint anywhere = host.PointWithHit(kHitFocusWindow);
    ASSERT_FALSE(anywhere.isNull());
    desktop::Click(host.pane().mapToGlobal(anywhere), 3);
    ASSERT_TRUE(support::WaitFor([&] { return !view.Settings().Is(mode::kFocus); }));
    EXPECT_EQ(StoredMode(), 1u);
    ASSERT_EQ(view.GetSelection().Records().size(), 1u);
    EXPECT_EQ(view.GetSelection().LastEntry(), RealOf(const_cast<CThumbnail*>(CentreCopy(view, 2))));
    EXPECT_EQ(view.GetFocusCount(&count), S_FALSE);
    EXPECT_EQ(slider->maximum(), 2) << "the slider sizes the thumbnails again";
}

TEST(FocusView, TheEffectButtonPreviewsAndLeavingSavesAfterTheNotice)
{
    UseStandinAdjuster();
    CMWriteProfileInt(QStringLiteral("TonevaneStandin"), QStringLiteral("Attention"), 1);
    const QString folder = support::TestPath(QStringLiteral("focus-effect"));
    MakeColouredPictures(folder, 4, {160, 120});
    ViewHost host({1000, 720});
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();
    const CThumbnail* first = CentreCopy(view, 0);
    ASSERT_TRUE(first);
    const QString path = first->GetFullPath();
    ASSERT_TRUE(view.SelectThumbnail(first->GetUniqueID() | kHitFrame, true));
    ASSERT_TRUE(view.OnCommand(ViewCommand::kFocusMode));
    ASSERT_TRUE(host.WaitIdle());
    ASSERT_TRUE(view.Settings().Is(mode::kFocus));
    const QImage plain = host.pane().grab().toImage();

    const QPoint effect = host.PointWithHit(kHitFocusEffectButton);
    ASSERT_FALSE(effect.isNull()) << "the effect button shows where the tool is at hand";
    desktop::Click(host.pane().mapToGlobal(effect));
    ASSERT_TRUE(support::WaitFor([&] { return !view.Focus()->Pending().isEmpty(); }));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(view.Focus()->Pending(), QStringList{path});
    const QImage adjusted = host.pane().grab().toImage();
    EXPECT_NE(plain, adjusted) << "the preview changed";
    support::KeepScreenshot(adjusted, QStringLiteral("focus-effect"));

    // Leaving asks first; Yes writes the adjusted copy, which the sheets then show.
    support::DialogScript script;
    bool asked = false;
    script.then([&](QWidget& dialog) {
        asked = dialog.inherits("trevant::COvAdjustWarningDlg");
        support::KeepScreenshot(dialog, QStringLiteral("focus-adjust-notice"));
        support::FindButton(dialog, QStringLiteral("Save"))->click();
    });
    ASSERT_TRUE(view.OnCommand(ViewCommand::kThumbnailMode));
    EXPECT_TRUE(script.isDone());
    EXPECT_TRUE(asked);
    EXPECT_FALSE(view.Settings().Is(mode::kFocus));
    const QString written = folder + QStringLiteral("/p000-tone.jpg");
    EXPECT_TRUE(QFileInfo::exists(written));
    ASSERT_TRUE(host.WaitIdle());
    bool listed = false;
    for (const ThumbnailPtr& entry : view.Groups().Page(0)->Entries())
        listed = listed || entry->GetFullPath() == written;
    EXPECT_TRUE(listed);
    EXPECT_FALSE(host.MessagesOf(OVM_REFRESH).empty());
}

TEST(FocusView, AnAdjustmentWaitingToBeSavedOutlivesASortAndANewThumbnailSize)
{
    UseStandinAdjuster();
    CMWriteProfileInt(QStringLiteral("TonevaneStandin"), QStringLiteral("Attention"), 1);
    const struct
    {
        const char* name;
        std::function<void(View&)> rebuild;
    } cases[] = {
        {"sort", [](View& view) { view.Sort(view.GetSortType()); }},
        {"thumbnail size",
         [](View& view) { view.SheetSetting(view.Settings().thumbSize == 2 ? 0 : 2, 255, 255, 255, 255, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = support::TestPath(QStringLiteral("focus-erase-saves-%1").arg(c.name));
        MakeColouredPictures(folder, 4, {160, 120});
        ViewHost host({1000, 720});
        ASSERT_TRUE(host.ShowFolder(folder));
        View& view = host.view();
        ASSERT_NO_FATAL_FAILURE(EnterFocusOn(host, 0));
        const QPoint effect = host.PointWithHit(kHitFocusEffectButton);
        ASSERT_FALSE(effect.isNull());
        desktop::Click(host.pane().mapToGlobal(effect));
        ASSERT_TRUE(support::WaitFor([&] { return !view.Focus()->Pending().isEmpty(); }));
        ASSERT_TRUE(host.WaitIdle());

        int asked = 0;
        support::DialogScript script;
        script.then([&](QWidget& dialog) {
            asked += dialog.inherits("trevant::COvAdjustWarningDlg") ? 1 : 0;
            support::FindButton(dialog, QStringLiteral("Save"))->click();
        });
        c.rebuild(view);
        ASSERT_TRUE(host.WaitIdle());
        EXPECT_TRUE(script.isDone());
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/p000-tone.jpg")));
        EXPECT_TRUE(view.Focus()->Pending().isEmpty());
    }
}

TEST(FocusView, ThePropertyButtonTogglesThePanelAndAClickOnThePictureItsSelection)
{
    const QString folder = support::TestPath(QStringLiteral("focus-panel"));
    MakeColouredPictures(folder, 3, {160, 120});
    support::SavePicture(folder + QStringLiteral("/p000.jpg"), support::PhotoLikePicture({640, 480}),
                         {QStringLiteral("Make=Kestrel Optics"), QStringLiteral("Model=K-20"),
                          QStringLiteral("ExposureTime=0.008"), QStringLiteral("FNumber=5.6"),
                          QStringLiteral("DateTimeOriginal=2026:07:14 09:30:05")});
    ViewHost host({1000, 720});
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();
    const CThumbnail* first = CentreCopy(view, 0);
    ASSERT_NO_FATAL_FAILURE(EnterFocusOn(host, 0));
    CGFXManager& engine = *view.Device().Engine();

    const QPoint property = host.PointWithHit(kHitFocusPropertyButton);
    ASSERT_FALSE(property.isNull());
    QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, property);
    EXPECT_EQ(engine.Property_IsShow(), 1);
    EXPECT_EQ(engine.PropGetMaxPage(), 3) << "the file, the camera and the format";
    QTest::qWait(200);
    support::KeepScreenshot(host.pane(), QStringLiteral("focus-property"));
    const QPoint next = host.PointWithHit(kHitPropertyNext);
    ASSERT_FALSE(next.isNull());
    QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, next);
    EXPECT_EQ(engine.Property_GetPage(), 1);
    QTest::qWait(200);
    support::KeepScreenshot(host.pane(), QStringLiteral("focus-property-camera"));
    QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, next);
    QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, next);
    EXPECT_EQ(engine.Property_GetPage(), 0) << "forward from the last page is the first";
    QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, property);
    EXPECT_NE(engine.Property_IsShow(), 1);

    // Six windows for three pictures: three show them, the others are empty and offer nothing.
    ASSERT_TRUE(view.OnThumbnailCountSliderPosition(3));
    ASSERT_TRUE(host.WaitIdle());
    FOCUS_COUNT windows = 0;
    engine.Focus_GetWindowCount(&windows);
    EXPECT_EQ(windows, 6);
    EXPECT_EQ(view.Focus()->ShownFrames().size(), 3u);
    EXPECT_EQ(engine.Focus_Button_IsEnable(kFocusButtonTrash | kFocusButtonEffect, kGfxNoId), 0);
    ASSERT_TRUE(view.OnThumbnailCountSliderPosition(0));
    ASSERT_TRUE(host.WaitIdle());

    // The picture's selection follows a click on it, and the selection count of the window with it.
    const QPoint picture = host.PointWithHit(kHitFocusWindow);
    ASSERT_FALSE(picture.isNull());
    QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, picture);
    EXPECT_FALSE(first->IsSelect());
    uint32_t selected = 7;
    EXPECT_EQ(view.QuerySelectCount(QUERYSELECT_CENTER, &selected), S_OK);
    EXPECT_EQ(selected, 0u);
    QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, picture);
    EXPECT_TRUE(first->IsSelect());
    EXPECT_EQ(view.QuerySelectCount(QUERYSELECT_CENTER, &selected), S_OK);
    EXPECT_EQ(selected, 1u);
}

TEST(FocusView, LeftAndRightShowTheNextSetThenTheNextPageAndTheTrashDeletesThePicture)
{
    const QString folder = support::TestPath(QStringLiteral("focus-keys"));
    MakeColouredPictures(folder, 40, {64, 48});
    ViewHost host({1000, 720});
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();
    const int perPage = view.Settings().PerPage();
    ASSERT_GT(perPage, 4);
    ASSERT_LT(perPage, 40);
    ASSERT_NO_FATAL_FAILURE(EnterFocusOn(host, 0));
    ASSERT_TRUE(view.OnThumbnailCountSliderPosition(2));
    ASSERT_TRUE(host.WaitIdle());
    const auto firstShown = [&] { return RealOf(const_cast<CThumbnail*>(CentreCopy(view, 0))); };
    const auto shownIndex = [&] {
        const uint32_t frame = view.Focus()->ShownFrames().front();
        for (int i = 0; i < perPage; ++i)
            if (CentreCopy(view, i)->GetUniqueID() == frame)
                return i;
        return -1;
    };
    EXPECT_EQ(shownIndex(), 0);
    ASSERT_TRUE(host.TakeKeyboard());
    desktop::PressKeys(QStringLiteral("Right"));
    ASSERT_TRUE(support::WaitFor([&] { return shownIndex() == 4; }));
    // Sets go on until the last four pictures of the page; then the page turns.
    while (perPage - shownIndex() > 4) {
        const int before = shownIndex();
        desktop::PressKeys(QStringLiteral("Right"));
        ASSERT_TRUE(support::WaitFor([&] { return shownIndex() != before; }));
    }
    EXPECT_EQ(view.Book().Centre().page, 0);
    const CThumbnail* lastOfFirst = firstShown();
    desktop::PressKeys(QStringLiteral("Right"));
    ASSERT_TRUE(support::WaitFor([&] { return view.Book().Centre().page == 1; }));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(shownIndex(), 0) << "a new page starts at its first picture";
    EXPECT_NE(firstShown(), lastOfFirst);
    desktop::PressKeys(QStringLiteral("Left"));
    ASSERT_TRUE(support::WaitFor([&] { return view.Book().Centre().page == 0; }));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(shownIndex(), perPage - 4) << "going back shows the end of the page";

    // The trash button deletes the window's picture after asking, and the windows stay full.
    const uint32_t frame = view.Focus()->ShownFrames().front();
    QString path;
    for (int i = 0; i < perPage; ++i)
        if (CentreCopy(view, i)->GetUniqueID() == frame)
            path = CentreCopy(view, i)->GetFullPath();
    const QPoint trash = host.PointWithHit(kHitFocusTrashButton | (frame & 0xFFFF));
    ASSERT_FALSE(trash.isNull());
    support::DialogScript script;
    script.press(QStringLiteral("Yes"));
    QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, trash);
    EXPECT_TRUE(script.isDone());
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_TRUE(view.Settings().Is(mode::kFocus));
    EXPECT_EQ(view.Focus()->ShownFrames().size(), 4u);
    for (const ThumbnailPtr& entry : view.Groups().Page(0)->Entries())
        EXPECT_NE(entry->GetFullPath(), path);
}

TEST(FocusView, TheSaveButtonTriesAgainAndATurnOfThePageAsksFirst)
{
    UseStandinAdjuster();
    const QString section = QStringLiteral("TonevaneStandin");
    const QString folder = support::TestPath(QStringLiteral("focus-save"));
    MakeColouredPictures(folder, 40, {64, 48});
    ViewHost host({1000, 720});
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();
    const QString path = CentreCopy(view, 0)->GetFullPath();
    ASSERT_NO_FATAL_FAILURE(EnterFocusOn(host, 0));
    const auto click = [&](uint32_t tag) {
        const QPoint point = host.PointWithHit(tag);
        ASSERT_FALSE(point.isNull()) << tag;
        QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, point);
    };

    // The first run fails; asked whether to try again, the user says Yes, and the second run's file is announced.
    click(kHitFocusEffectButton);
    ASSERT_EQ(view.Focus()->Pending(), QStringList{path});
    CMWriteProfileInt(section, QStringLiteral("Answer"), 2);
    {
        support::DialogScript script;
        script.then([&](QWidget& dialog) {
            CMWriteProfileInt(section, QStringLiteral("Answer"), 1);
            support::FindButton(dialog, QStringLiteral("Yes"))->click();
        });
        click(kHitFocusSaveButton);
        EXPECT_TRUE(script.isDone());
    }
    EXPECT_TRUE(view.Focus()->Pending().isEmpty());
    const QString written = folder + QStringLiteral("/p000-tone.jpg");
    ASSERT_TRUE(QFileInfo::exists(written));
    ASSERT_TRUE(host.WaitIdle());
    bool listed = false;
    for (const ThumbnailPtr& entry : view.Groups().Page(0)->Entries())
        listed = listed || entry->GetFullPath() == written;
    EXPECT_TRUE(listed) << "the second run's file is shown too";

    // An adjustment that waits when the page turns is asked about; No drops it.
    ASSERT_TRUE(view.Settings().Is(mode::kFocus));
    click(kHitFocusEffectButton);
    ASSERT_FALSE(view.Focus()->Pending().isEmpty());
    const int runs = int(CMGetProfileInt(section, QStringLiteral("Runs"), 0));
    {
        support::DialogScript script;
        script.press(QStringLiteral("No"));
        ASSERT_TRUE(view.OnCommand(ViewCommand::kNextPage));
        EXPECT_TRUE(script.isDone());
    }
    EXPECT_EQ(view.Book().Centre().page, 1);
    EXPECT_TRUE(view.Focus()->Pending().isEmpty());
    EXPECT_EQ(int(CMGetProfileInt(section, QStringLiteral("Runs"), 0)), runs);

    // With the tool's notice turned off, leaving drops what waits without asking.
    ASSERT_TRUE(host.WaitIdle());
    CMWriteProfileInt(section, QStringLiteral("Attention"), 0);
    click(kHitFocusEffectButton);
    ASSERT_FALSE(view.Focus()->Pending().isEmpty());
    ASSERT_TRUE(view.OnCommand(ViewCommand::kThumbnailMode));
    EXPECT_FALSE(view.Settings().Is(mode::kFocus));
    EXPECT_EQ(int(CMGetProfileInt(section, QStringLiteral("Runs"), 0)), runs);
    CMWriteProfileInt(section, QStringLiteral("Attention"), 1);

    // A picture that went from the disk while its adjustment waited is no longer asked about.
    ASSERT_NO_FATAL_FAILURE(EnterFocusOn(host, 0));
    click(kHitFocusEffectButton);
    ASSERT_EQ(view.Focus()->Pending().size(), 1);
    ASSERT_TRUE(QFile::remove(view.Focus()->Pending().front()));
    support::DialogScript none;
    ASSERT_TRUE(view.OnCommand(ViewCommand::kThumbnailMode));
    EXPECT_TRUE(none.messages().isEmpty());
    EXPECT_EQ(int(CMGetProfileInt(section, QStringLiteral("Runs"), 0)), runs);
}

TEST(FocusView, ItReturnsToTheListItCameFromWithItsPages)
{
    const QString folder = support::TestPath(QStringLiteral("focus-list"));
    MakeColouredPictures(folder, 30, {64, 48});
    ViewHost host({1000, 720});
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();
    ASSERT_TRUE(view.OnCommand(ViewCommand::kFileInfoMode));
    ASSERT_TRUE(host.WaitIdle());
    ASSERT_EQ(StoredMode(), 3u);
    const QSize listGrid = view.Settings().frames;
    const CThumbnail* second = CentreCopy(view, 1);
    ASSERT_TRUE(view.SelectThumbnail(second->GetUniqueID() | kHitFrame, true));
    ASSERT_TRUE(view.OnCommand(ViewCommand::kFocusMode));
    ASSERT_TRUE(view.Settings().Is(mode::kFocus));
    ASSERT_TRUE(host.WaitIdle());
    view.Device().Engine()->ResizeBuffer(900, 600, true);
    host.pane().resize(980, 700);
    ASSERT_TRUE(host.WaitIdle());
    host.pane().resize(1000, 720);
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(view.Settings().frames, listGrid) << "the focus view keeps the pages of the list";
    const QPoint anywhere = host.PointWithHit(kHitFocusWindow);
    ASSERT_FALSE(anywhere.isNull());
    QTest::mouseClick(&host.pane(), Qt::RightButton, {}, anywhere);
    EXPECT_FALSE(view.Settings().Is(mode::kFocus));
    EXPECT_EQ(StoredMode(), 3u);
    EXPECT_EQ(view.Settings().frames, listGrid);
    EXPECT_TRUE(CentreCopy(view, 1)->IsSelect());
}

TEST(FocusView, NewThumbnailSettingsLayOutThePagesThatItReturnsTo)
{
    const QString folder = support::TestPath(QStringLiteral("focus-settings"));
    MakeColouredPictures(folder, 40, {64, 48});
    ViewHost host({1000, 720});
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();
    CGFXManager& engine = *view.Device().Engine();
    // The grids that the sheets take by themselves with the largest and the smallest thumbnails, and as a list.
    ASSERT_EQ(view.SheetSetting(0, 255, 255, 255, 255, true), 1);
    ASSERT_TRUE(host.WaitIdle());
    const QSize large = view.Settings().frames;
    ASSERT_EQ(view.SheetSetting(2, 255, 255, 255, 255, true), 1);
    ASSERT_TRUE(host.WaitIdle());
    const QSize small = view.Settings().frames;
    ASSERT_NE(large, small);
    ASSERT_TRUE(view.OnCommand(ViewCommand::kFileInfoMode));
    ASSERT_TRUE(host.WaitIdle());
    const QSize list = view.Settings().frames;
    ASSERT_TRUE(view.OnCommand(ViewCommand::kThumbnailMode));
    ASSERT_TRUE(host.WaitIdle());
    ASSERT_EQ(view.SheetSetting(0, 255, 255, 255, 255, true), 1);
    ASSERT_TRUE(host.WaitIdle());

    const struct
    {
        uint32_t from;
        uint32_t thumbSize;
        bool toggleFolders;
        QSize grid;
        CUBELUME_THUMBNAILMODE layout;
    } cases[] = {
        {ViewCommand::kThumbnailMode, 2, false, small, CUBELUME_THUMBNAILMODE_GRID},
        {ViewCommand::kThumbnailMode, 0, true, large, CUBELUME_THUMBNAILMODE_GRID},
        {ViewCommand::kFileInfoMode, 2, false, list, CUBELUME_THUMBNAILMODE_FILE_LIST},
        {ViewCommand::kFileInfoMode, 0, true, list, CUBELUME_THUMBNAILMODE_FILE_LIST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << ", size " << c.thumbSize << ", folders "
                                        << c.toggleFolders);
        ASSERT_TRUE(view.OnCommand(c.from));
        ASSERT_TRUE(host.WaitIdle());
        ASSERT_NO_FATAL_FAILURE(EnterFocusOn(host, 0));
        const uint32_t folders = view.Settings().folderVisible ? 0 : 1;
        ASSERT_EQ(view.SheetSetting(c.thumbSize, 255, 255, 255, c.toggleFolders ? folders : 255, true), 1);
        ASSERT_TRUE(host.WaitIdle());
        EXPECT_TRUE(view.Settings().Is(mode::kFocus));
        EXPECT_EQ(view.Settings().frames, c.grid);
        EXPECT_EQ(engine.GetThumbnailMode(), c.layout);
        ASSERT_TRUE(view.SetFocusMode(false));
        ASSERT_TRUE(host.WaitIdle());
        EXPECT_EQ(view.Settings().frames, c.grid) << "the pages stay those of the view it returned to";
    }
}

TEST(FocusView, ThePropertyPanelClosesWithTheSheets)
{
    const QString folder = support::TestPath(QStringLiteral("focus-panel-erase"));
    MakeColouredPictures(folder, 3, {160, 120});
    ViewHost host({1000, 720});
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();
    CGFXManager& engine = *view.Device().Engine();
    ASSERT_NO_FATAL_FAILURE(EnterFocusOn(host, 0));
    const QPoint property = host.PointWithHit(kHitFocusPropertyButton);
    ASSERT_FALSE(property.isNull());
    QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, property);
    ASSERT_EQ(engine.Property_IsShow(), 1);

    // A new thumbnail size builds every sheet again, and the panel does not outlive the picture it described.
    ASSERT_EQ(view.SheetSetting(view.Settings().thumbSize == 2 ? 0 : 2, 255, 255, 255, 255, true), 1);
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_NE(engine.Property_IsShow(), 1);
    for (const uint32_t frame : view.Focus()->ShownFrames())
        EXPECT_NE(engine.Focus_PropertyButton_IsSelect(frame), 1);
    // A second click on the button opens it again.
    QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, host.PointWithHit(kHitFocusPropertyButton));
    EXPECT_EQ(engine.Property_IsShow(), 1);
}

} // namespace
} // namespace trevant::test
