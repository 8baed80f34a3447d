#pragma once

#include <platform/color.h>
#include <platform/export.h>

#include <QColor>
#include <QTabWidget>

#include <optional>

class QStackedWidget;

/// Flat tabs above a framed page. Pages are added with the inherited `addTab`; the mouse and the keys Home, End, Left
/// and Right change the page and emit `currentChanged`. User-interface thread only.
class PICTAVO_API CDesignTabCtrl : public QTabWidget
{
    Q_OBJECT

public:
    struct Colors
    {
        QColor text{0, 0, 0};
        QColor frame{100, 100, 100};
        QColor background{209, 233, 241}; ///< Of the tabs and the page.
        std::optional<QColor> erase;      ///< Around them; the background colour unless set.
    };

    explicit CDesignTabCtrl(QWidget* parent = nullptr);

    /// Sets the background colour, and whether the area around the tabs and the page is painted at all.
    void SetBkColor(bool designOn, COLORREF color);
    /// Replaces all colours.
    void setColors(const Colors& colors);
    /// The colours in use.
    const Colors& colors() const { return m_colors; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    void placeChildren();

    QStackedWidget* m_stack = nullptr;
    bool m_designOn = true;
    Colors m_colors;
};
