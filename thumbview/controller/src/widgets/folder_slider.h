#pragma once

// The page slider of the folder-navigation bar: one position for every page of the groups shown, the channel
// divided into one coloured segment per group with the group's name on it. Pointing at a segment tells the group and
// the page; pressing another group's segment jumps to its first page; a burst of wheel turns moves once, by all of
// them. Without pages it shows one position and is disabled. User-interface thread only.

#include "widgets/skin_slider.h"

#include <platform/color.h>

#include <optional>
#include <vector>

namespace trevant {

class CFolderSlider : public CSkinSlider
{
public:
    struct Segment
    {
        int pages = 0;
        COLORREF color = 0;
        QString name;
        QRect rect;
    };
    /// A position as a segment and a page inside it, both from 0.
    struct Place
    {
        int segment = 0;
        int page = 0;
        bool operator==(const Place&) const = default;
    };

    explicit CFolderSlider(QWidget* parent);

    void AddSegment(int pages, COLORREF color, const QString& name);
    void ClearSegments();
    /// The segment and page of a position; nothing outside all segments and past the range.
    std::optional<Place> GetSegmentAt(int position) const;
    const std::vector<Segment>& Segments() const { return m_segments; }

    /// Up to three sets of thumb pictures (normal, pressed, hot, disabled), from the widest to the narrowest.
    void SetThumbSets(const std::vector<std::array<uint32_t, 4>>& sets);
    /// The range; an empty one (minimum >= maximum) disables the slider, which then shows one position.
    void SetRange(int minimum, int maximum);
    /// The text that the tool tip shows over a position.
    QString SegmentText(int position) const;

    SliderTrack Track() const override;

protected:
    void PaintOverChannel(QPainter& painter) override;
    void DrawTick(QPainter& painter, int x, bool above) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    /// The band that the names stand in.
    QRect LabelBand() const;
    void LayoutSegments();
    void ChooseThumbSet();

    std::vector<Segment> m_segments;
    std::vector<std::array<uint32_t, 4>> m_thumbSets;
    QString m_shownTip;
    bool m_singlePosition = true;
};

} // namespace trevant
