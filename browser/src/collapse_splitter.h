#pragma once

#include <QSplitter>
#include <QSplitterHandle>

namespace ovidra {

/// A splitter of two columns (or rows) whose bar may be fixed, and may carry a button in its middle that hides and
/// shows the column on one side. The column on the other side always keeps at least 498 pixels.
class CollapseSplitter : public QSplitter
{
    Q_OBJECT

public:
    enum class Button { None, Left, Right };

    /// `Toggle` hid the column...
    static constexpr int kHidden = 0;
    /// ...or showed it again...
    static constexpr int kShown = 5;
    /// ...or the splitter has no button.
    static constexpr int kNoButton = -1;

    /// The width of the button on the bar, and its height.
    static constexpr QSize kButtonSize{11, 80};
    /// How close to the splitter's far edge the bar may be dragged.
    static constexpr int kDragLimit = 500;
    /// What the other column keeps when the button's column comes back or the splitter grows small.
    static constexpr int kKeptWidth = 498;

    explicit CollapseSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

    void setFixed(bool fixed) { m_fixed = fixed; }
    bool isFixed() const { return m_fixed; }
    void setButton(Button button);
    Button button() const { return m_button; }
    /// The width that the button's column comes back with.
    void setSavedWidth(int width) { m_savedWidth = width; }

    /// Hides or shows the button's column. `kHidden`, `kShown` or `kNoButton`.
    int Toggle();
    /// Whether the column of the button is shown.
    bool isButtonColumnShown() const;

    /// Sets the width of one column; the other takes the rest.
    void setColumnWidth(int column, int width);
    int columnWidth(int column) const;

protected:
    QSplitterHandle* createHandle() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_fixed = true;
    Button m_button = Button::None;
    int m_savedWidth = 0;
};

/// The bar of a `CollapseSplitter`, which draws the button and tells a click on it from a drag.
class CollapseHandle : public QSplitterHandle
{
    Q_OBJECT

public:
    CollapseHandle(Qt::Orientation orientation, CollapseSplitter* parent);

    /// Where the button lies on the bar; empty when the splitter has none.
    QRect buttonRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CollapseSplitter& owner() const;
    void setHot(bool hot);
    void dragTo(QPoint point);

    bool m_hot = false;
    bool m_pressed = false; ///< on the button, not yet dragged
    bool m_dragging = false;
    int m_grabOffset = 0;
    QPoint m_pressPoint;
};

} // namespace ovidra
