#pragma once

// The general tool bar at the left edge of the main window: the two mode buttons, the zoom shown as text, Actual
// Size, the zoom tool, Undo and Redo, and the two turns, in a light blue panel. Each button sends its command to the
// main window; the main window tells the bar which buttons apply. For the user-interface thread.

#include <QWidget>

#include <array>

class QLabel;

namespace retouch {

class CHoverBitmapButton;

/// The commands of the tool bar's buttons.
enum class ToolCommand { LayoutMode, EditMode, ActualSize, Zoom, Undo, Redo, RotateLeft, RotateRight };

class CDlgBarGeneral : public QWidget
{
    Q_OBJECT

public:
    /// What the buttons show, as the main window works it out.
    struct State
    {
        bool editMode = false;
        int zoom = 100;
        bool zoomTool = false;
        bool canUndo = false;
        bool canRedo = false;
        bool canRotate = false;
    };

    explicit CDlgBarGeneral(QWidget* parent = nullptr);

    void Update(const State& state);
    CHoverBitmapButton* Button(ToolCommand command) const { return m_buttons[size_t(command)]; }
    QLabel* ZoomText() const { return m_zoom; }
    /// The light blue panel behind the buttons.
    QRect Panel() const { return m_panel; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void Command(ToolCommand command);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Layout();

    std::array<CHoverBitmapButton*, 8> m_buttons{};
    QLabel* m_zoom = nullptr;
    QRect m_panel;
};

} // namespace retouch
