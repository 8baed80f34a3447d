#include "input/mouse_input.h"

#include <cubelume/hit_ids.h>

#include <gtest/gtest.h>

namespace trevant {
namespace {

/// One sheet whose every point hits the same thing.
class OneHit : public MouseInput::Actions
{
public:
    uint32_t hit = kHitFrame | 7;
    bool selected = false;
    bool refuse = false;
    int selections = 0;
    ViewSettings settings;

    uint32_t HitTest(QPoint) const override { return hit; }
    int SelectionCount() const override { return selected ? 1 : 0; }
    bool IsLastSelectedFrame(uint32_t) const override { return selected; }
    bool IsSelectedHit(uint32_t) const override { return selected; }
    bool SelectThumbnail(uint32_t, bool select) override
    {
        ++selections;
        if (refuse)
            return false;
        selected = select;
        return true;
    }
    int ShiftSelectThumbnail(uint32_t) override { return 0; }
    void UnSelectAllThumbnail() override { selected = false; }
    void MoveToSheet(uint32_t) override {}
    void MoveToBundle(uint32_t) override {}
    void MovePage(int, bool) override {}
    void OpenHit(uint32_t) override {}
    void SelectAllCategory() override {}
    void MoveHybridSheet(bool) override {}
    void SwapHybridSheet(int) override {}
    void ChangeHybridSheet(int, int, bool) override {}
    void Redraw() override {}
    bool IsBusy() const override { return false; }
    const ViewSettings& ViewState() const override { return settings; }
    void ShowContextMenu(bool) override {}
};

TEST(DragStart, TenPixelsOneWayFromAPressOnAThumbnailOrAFocusPicture)
{
    struct Case
    {
        const char* what;
        uint32_t hit;
        uint32_t mode;
        QPoint move;
        bool starts;
    };
    const Case cases[] = {
        {"nine both ways", kHitFrame | 7, mode::kThumbnail, {9, -9}, false},
        {"ten across", kHitFrame | 7, mode::kThumbnail, {10, 0}, true},
        {"ten up", kHitFrame | 7, mode::kThumbnail, {0, -10}, true},
        {"the sheet outside its frames", kHitCenterSheet | 1, mode::kThumbnail, {30, 0}, false},
        {"a focus picture", kHitFocusPicture | 7, mode::kFocus, {12, 0}, true},
        {"a navigator picture", kHitNaviPicture | 7, mode::kFocus, {12, 0}, true},
        {"a frame behind the focus view", kHitFrame | 7, mode::kFocus, {12, 0}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        OneHit actions;
        actions.hit = test.hit;
        actions.settings.viewMode = test.mode;
        MouseInput input(actions);
        input.LeftPress({100, 100}, false, false);
        const std::optional<uint32_t> drag = input.DragStart(QPoint(100, 100) + test.move);
        EXPECT_EQ(drag.has_value(), test.starts);
        EXPECT_EQ(drag.value_or(0), test.starts ? test.hit : 0);
        if (test.starts) {
            EXPECT_FALSE(input.DragStart(QPoint(100, 100) + test.move * 3)) << "one press starts one drag";
        }
    }
}

TEST(DragStart, AnUnselectedThumbnailIsSelectedFirstAndARefusalEndsIt)
{
    OneHit actions;
    MouseInput input(actions);
    // A press with Ctrl leaves the selection to the release; the drag selects the thumbnail itself.
    input.LeftPress({50, 50}, true, false);
    EXPECT_FALSE(actions.selected);
    EXPECT_TRUE(input.DragStart({70, 50}));
    EXPECT_TRUE(actions.selected);

    OneHit refusing;
    refusing.refuse = true;
    MouseInput refused(refusing);
    refused.LeftPress({50, 50}, true, false);
    EXPECT_FALSE(refused.DragStart({70, 50}));

    // A release disarms.
    OneHit released;
    MouseInput input2(released);
    input2.LeftPress({50, 50}, false, false);
    input2.LeftRelease({50, 50}, true, false, false);
    EXPECT_FALSE(input2.DragStart({70, 50}));
}

} // namespace
} // namespace trevant
