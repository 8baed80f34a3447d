#pragma once

// The two panels at the top of the slide show's window, in place of a title bar and a menu bar: the caption panel
// with the logo and the minimise and close buttons, which moves the window, and the menu panel whose four buttons
// drop down the menus. For the user-interface thread.

#include <QWidget>

#include <array>
#include <functional>

class QMenu;

namespace slidora {

class HoverBitmapButton;

class CaptionPanel : public QWidget
{
public:
    explicit CaptionPanel(QWidget* frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    HoverBitmapButton* m_minimise;
    HoverBitmapButton* m_close;
};

class MenuPanel : public QWidget
{
public:
    /// `prepare` sets the items of a menu before it opens; `run` carries out a chosen command.
    MenuPanel(std::function<void(QMenu&)> prepare, std::function<void(int command)> run, QWidget* frame);

    /// Off while a show plays.
    void setPanelEnabled(bool enabled);
    /// Drops down sub-menu `index` under its button.
    void openMenu(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<HoverBitmapButton*, 4> m_buttons{};
    std::function<void(QMenu&)> m_prepare;
    std::function<void(int)> m_run;
    int m_open = -1;
    int m_switchTo = -1;
};

} // namespace slidora
