#pragma once

// The slide list of the slide show: the slides in show order with the selection, the one-slide edit buffer and the
// record of the last edit that undo reverses. No widgets; the user-interface thread owns it.

#include <cmlib/dib.h>
#include <platform/rect.h>

#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace slidora {

/// The display time of a slide that has none of its own, in seconds.
inline constexpr int kDefaultSlideTime = 5;

/// A time as a slide keeps it: 0 to 99 seconds, anything else becomes the default.
constexpr int SlideTime(int seconds)
{
    return seconds < 0 || seconds >= 100 ? kDefaultSlideTime : seconds;
}

/// One slide.
struct CSlideItem
{
    CCMDIB thumbnail; ///< 64 × 64, 24 bits
    QString path;
    int time = kDefaultSlideTime; ///< seconds; 0 skips the slide in a show
    QSize size;                   ///< of the picture that the thumbnail was made from
    Rect pictureRect;             ///< where the picture lies in the thumbnail
    QString text;
    int displayFlag = 0;
    Rect displayRect;
    Rect regionRect;
    int regionFlag = 0;
};

using SlidePointer = std::unique_ptr<CSlideItem>;

/// What undo reverses.
enum class LastOperation { None = 0, Cut = 2, Paste = 3, Move = 4 };

class SlideList
{
public:
    int count() const { return int(m_slides.size()); }
    const CSlideItem& at(int index) const { return *m_slides[size_t(index)]; }
    CSlideItem& at(int index) { return *m_slides[size_t(index)]; }

    /// The selected index: -1 for none, and it may be the count (the empty place after the last slide).
    int selected() const { return m_selected; }
    void select(int index) { m_selected = std::clamp(index, -1, count()); }
    bool isSlideSelected() const { return m_selected >= 0 && m_selected < count(); }
    /// The selected slide's path, or an empty text.
    QString selectedPath() const { return isSlideSelected() ? at(m_selected).path : QString(); }
    /// The selected slide's path, else the first slide's: where the file dialogs start. Empty without slides.
    QString workedOnPath() const { return isSlideSelected() ? selectedPath() : count() > 0 ? at(0).path : QString(); }

    int firstVisible() const { return m_firstVisible; }
    void setFirstVisible(int index) { m_firstVisible = std::max(0, index); }

    bool isBufferFull() const { return m_buffer != nullptr; }
    LastOperation lastOperation() const { return m_last; }

    void append(SlidePointer slide) { m_slides.push_back(std::move(slide)); }
    /// Frees every slide and the edit buffer.
    void clear();

    // The edit commands. Each gives false when it could not act.

    /// Moves the selected slide into the edit buffer.
    bool cut();
    /// Inserts the buffered slide at the selected index.
    bool paste();
    /// Removes and frees the selected slide. The caller has asked the user.
    bool remove();
    /// Reverses the last cut, paste or move.
    bool undo();

    /// A drag takes the slide at `source` out of the list into the edit buffer.
    bool beginMove(int source);
    /// ... and puts it back at `target`, capped to the end; at its old place without a target.
    void endMove(std::optional<int> target);
    int moveSource() const { return m_source; }

    /// Moves the last slide to `index`, capped to the end.
    void moveLastTo(int index);

    /// Frees a slide in the edit buffer and forgets the last operation.
    void forgetLastOperation();
    /// Frees a slide in the edit buffer, whatever the last operation was, and forgets it.
    void emptyBuffer();

private:
    void insert(int index, SlidePointer slide);
    SlidePointer take(int index);

    std::vector<SlidePointer> m_slides;
    int m_selected = -1;
    int m_firstVisible = 0;
    SlidePointer m_buffer;
    LastOperation m_last = LastOperation::None;
    int m_source = -1;
    int m_target = -1;
};

} // namespace slidora
