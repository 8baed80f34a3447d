#pragma once

// The folder-navigation bar below the 3D area: one slider over all pages of all groups, its coloured sections named
// after the groups, the thumb on the centre page, and an arrow button at each end. Dragging, the wheel and the arrows
// ask the pane for a page with `OV3D_FOLDER_NAVI` 50 (lParam = group << 16 | page); the bar never moves the view
// itself, and the pane's answer comes back as a new position. It knows of the groups only their names, page counts
// and colours. Keys that reach the bar go on to the pane. User-interface thread only.

#include "model/groups.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace trevant {

class CFolderSlider;
class CHoverBitmapButton;

/// The place of a position among groups of these page counts: {group, page}; nothing past the last page.
std::optional<PageInfo> PlaceOfPosition(const std::vector<uint16_t>& pages, int position);
/// The position of a group's page among groups of these page counts.
int PositionOfPlace(const std::vector<uint16_t>& pages, int group, int page);

class CDlgFolderNavi : public QWidget
{
public:
    static constexpr int kSliderId = 101;
    static constexpr int kPreviousId = 102;
    static constexpr int kNextId = 103;
    /// The announcements and the request of `OV3D_FOLDER_NAVI`.
    static constexpr int64_t kCreated = 1;
    static constexpr int64_t kDestroyed = 15;
    static constexpr int64_t kGoToPage = 50;

    /// A bar in `pane`, to which it sends its requests.
    explicit CDlgFolderNavi(QWidget* pane);
    ~CDlgFolderNavi() override;

    /// The groups to show, in order.
    void SetFolderList(const std::vector<CDlgFolderNaviInfo>& list);
    /// Moves the thumb to a group's page.
    void SetPosition(int group, int page);
    void ShowSlider(bool show);
    /// Shows or hides the arrow buttons; the slider takes their room.
    void ShowArrows(bool show);
    bool ArrowsShown() const { return m_arrowsShown; }
    /// The height that the bar needs.
    int BarHeight() const;

    CFolderSlider& Slider() const { return *m_slider; }
    CHoverBitmapButton& PreviousButton() const { return *m_previous; }
    CHoverBitmapButton& NextButton() const { return *m_next; }
    int LastPosition() const { return m_lastPosition; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();
    void UpdateArrows();
    void ReportPosition();
    void Step(int command);
    void Ask(int position);

    QPointer<QWidget> m_pane;
    CFolderSlider* m_slider = nullptr;
    CHoverBitmapButton* m_previous = nullptr;
    CHoverBitmapButton* m_next = nullptr;
    std::vector<uint16_t> m_pages;
    std::recursive_mutex m_mutex;
    int m_lastPosition = 0;
    bool m_arrowsShown = false;
};

} // namespace trevant
